#include "engine/Routine.h"

#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"

namespace Engine {
namespace {

bool ShouldEnd(Routine::Handle handle) {
    const auto& promise = handle.promise();
    return handle.done() || *promise.stopped || (promise.hasOwner && promise.owner.expired());
}

void Finish(Routine::Handle handle) {
    auto& promise = handle.promise();
    if (promise.exception) {
        try {
            std::rethrow_exception(promise.exception);
        } catch (const std::exception& e) {
            Orvane::OrvaneLog::LogError("Routine stopped by an exception: ", e.what());
        } catch (...) {
            Orvane::OrvaneLog::LogError("Routine stopped by an unknown exception");
        }
    }
    *promise.stopped = true;
    handle.destroy();
}

// Travels with the scheduler callback that will resume a routine. If the
// callback is dropped unrun (the scheduler was cleared), the suspended
// routine would never resume, so its frame is freed here instead.
class PendingResume {
public:
    explicit PendingResume(Routine::Handle handle) : mHandle(handle) {}
    PendingResume(const PendingResume&) = delete;
    PendingResume& operator=(const PendingResume&) = delete;
    ~PendingResume() {
        if (mHandle) mHandle.destroy();
    }
    void Resume() { Routine::Resume(std::exchange(mHandle, {})); }

private:
    Routine::Handle mHandle;
};

}  // namespace

Routine::Control Routine::Start(Routine routine, const GameObject* owner, Scheduler& scheduler) {
    Handle handle = std::exchange(routine.mHandle, {});
    if (!handle) return {};
    auto& promise = handle.promise();
    promise.scheduler = &scheduler;
    if (owner != nullptr) {
        promise.owner = owner->GetLifeToken();
        promise.hasOwner = true;
    }
    Control control(promise.stopped);
    Resume(handle);
    return control;
}

void Routine::Resume(Handle handle) {
    if (!ShouldEnd(handle)) handle.resume();
    if (ShouldEnd(handle)) Finish(handle);
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
    auto pending = std::make_shared<PendingResume>(handle);
    handle.promise().scheduler->After(seconds, [pending] { pending->Resume(); });
}

void WaitFrame::await_suspend(Routine::Handle handle) const {
    auto pending = std::make_shared<PendingResume>(handle);
    handle.promise().scheduler->NextFrame([pending] { pending->Resume(); });
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
    // Polled from a per-frame callback that cancels itself once it fires.
    auto timer = std::make_shared<TimerHandle>();
    auto pending = std::make_shared<PendingResume>(handle);
    auto condition = this->condition;
    *timer = handle.promise().scheduler->EveryFrame([handle, timer, pending, condition](float) {
        if (!timer->IsActive()) return;
        // A stopped routine is resumed at once so that it ends and is freed.
        if (!ShouldEnd(handle) && !condition()) return;
        timer->Cancel();
        pending->Resume();
    });
}

}  // namespace Engine
