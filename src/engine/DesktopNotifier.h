#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The desktop's notification popups: shows one now, takes it down, and
// tells which were clicked. The backend installs one for the process (over
// the freedesktop notification service); until then a null notifier answers
// that there is no service. Main thread only, and it never blocks for long:
// Poll reads what has arrived and returns.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;

    // Whether popups can be shown; the first call connects and, when there is
    // no service, writes one debug line saying why.
    virtual bool IsAvailable() = 0;
    // Shows a popup now; its id (never 0), or 0 when it could not be shown.
    virtual uint32_t Show(const std::string& title, const std::string& text) = 0;
    virtual void Close(uint32_t id) = 0;
    // The ids of popups the player clicked since the last call.
    virtual std::vector<uint32_t> Poll() = 0;

    static DesktopNotifier& Current();
    // Installs notifier for the rest of the process (null: the null one
    // again). It must outlive every use.
    static void Install(DesktopNotifier* notifier);
};

}  // namespace Engine
