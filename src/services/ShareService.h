#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace Brickfold::Scripts::Services {

// What the platform offers for sharing a result: a title, a text and
// optionally a picture go to the system's share sheet (Android) or, on the
// desktop, to a PNG file and the clipboard. NativeManager builds the texts
// and hands them here; a platform replaces the service, not the callers.
class ShareService {
public:
    struct Request {
        std::string title;
        std::string text;
        // Null for a share without a picture.
        std::shared_ptr<const Engine::Texture> picture;
        // The name the picture travels under ("Image.png").
        std::string pictureName;
    };

    // What became of a share, for the player: a sheet that just opened
    // reports it opened; the desktop says where the picture went and whether
    // the text is on the clipboard.
    struct Result {
        bool pictureSaved = false;
        std::string picturePath;  // where the picture was saved, if it was
        bool textCopied = false;
        // One or two short lines telling the player what happened.
        std::string message;
    };

    using Done = std::function<void(const Result&)>;

    virtual ~ShareService() = default;

    // Shares request and calls done once the share is over (at once on the
    // desktop; when the sheet reports back on a phone), on the main thread.
    virtual void Share(const Request& request, const Done& done) = 0;
};

}  // namespace Brickfold::Scripts::Services
