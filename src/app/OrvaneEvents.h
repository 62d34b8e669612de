#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Brickfold::Scripts {

// Further message classes of the event bus vocabulary.
class OrvaneEvents {
public:
    // Asks for a common message panel to be shown or hidden.
    class CommonMessagePanel {
    public:
        // An empty callback becomes one that does nothing, so whoever shows
        // the panel can always call it.
        CommonMessagePanel(bool isShow, std::string title, std::string content, std::function<void()> callback)
            : IsShow(isShow), Title(std::move(title)), Content(std::move(content)) {
            if (callback) Callback = std::move(callback);
        }

        bool IsShow = false;
        std::string Title;
        std::string Content;
        std::function<void()> Callback = [] {};
    };
};

}  // namespace Brickfold::Scripts
