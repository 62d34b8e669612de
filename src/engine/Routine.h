#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Scheduler.h"

namespace Engine {

// A step-wise routine on the main thread, written as a C++ coroutine:
//
//   Routine Startup() {
//       co_await WaitSeconds{0.5};
//       co_await WaitFrame{};
//       WaitUntil ready{[&] { return loaded; }};
//       co_await ready;
//   }
//   Routine::Start(Startup());
//
// Each wait resumes from the scheduler, so a routine never blocks a frame.
// Give a WaitUntil a name before awaiting it: g++ 12 destroys a temporary
// awaiter that holds a capturing lambda twice when it is built inside the
// co_await expression itself.
// A started routine owns itself and is freed when it finishes; Stop (or the
// destruction of the owner object given to Start) ends it at its next wait.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Scheduler* scheduler = nullptr;
        std::weak_ptr<void> owner;
        bool hasOwner = false;
        std::shared_ptr<bool> stopped = std::make_shared<bool>(false);
        std::exception_ptr exception;
    };
    using Handle = std::coroutine_handle<promise_type>;

    // Stops a started routine at its next wait.
    class Control {
    public:
        Control() = default;
        void Stop() {
            if (mStopped) *mStopped = true;
        }
        bool IsRunning() const { return mStopped && !*mStopped && mStopped.use_count() > 1; }

    private:
        friend class Routine;
        explicit Control(std::shared_ptr<bool> stopped) : mStopped(std::move(stopped)) {}
        std::shared_ptr<bool> mStopped;
    };

    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }

    // Runs the routine up to its first wait at once and the rest from the
    // scheduler. An exception inside the routine ends it and is logged.
    static Control Start(Routine routine, const GameObject* owner = nullptr,
                         Scheduler& scheduler = Scheduler::Main());

    // Continues a suspended routine, or frees it when it is done or stopped.
    static void Resume(Handle handle);

private:
    explicit Routine(Handle handle) : mHandle(handle) {}
    Handle mHandle;
};

// Resumes after this many seconds of game time.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes on the first frame on which the condition holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace Engine
