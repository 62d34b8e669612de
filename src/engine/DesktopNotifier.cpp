/*
 * Holds one pointer for the process, and Current answers with the null notifier while that pointer
 * is null. Install stores the bare pointer and takes no ownership.
 */
#include "engine/DesktopNotifier.h"

namespace Engine {
namespace {

class NullNotifier : public DesktopNotifier {
public:
    bool IsAvailable() override { return false; }
    uint32_t Show(const std::string&, const std::string&) override { return 0; }
    void Close(uint32_t) override {}
    std::vector<uint32_t> Poll() override { return {}; }
};

DesktopNotifier*& Installed() {
    static DesktopNotifier* notifier = nullptr;
    return notifier;
}

}  // namespace

// The reference is to the notifier of this moment; a caller that keeps it does not follow a later
// Install.
DesktopNotifier& DesktopNotifier::Current() {
    static NullNotifier none;
    DesktopNotifier* installed = Installed();
    return installed != nullptr ? *installed : none;
}

void DesktopNotifier::Install(DesktopNotifier* notifier) { Installed() = notifier; }

}  // namespace Engine
