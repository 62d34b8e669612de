#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

class GameObject;

// Cancels a scheduled callback. Copies share the same callback; a handle
// that outlives its callback (fired, cancelled, owner gone) does nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    void Cancel();
    bool IsActive() const;

private:
    friend class Scheduler;
    explicit TimerHandle(std::shared_ptr<bool> cancelled) : mCancelled(std::move(cancelled)) {}
    std::shared_ptr<bool> mCancelled;
};

// The main-thread timing service: one-shot timers, intervals, next-frame
// and per-frame callbacks, all driven by the frame's delta time through
// Tick, so a test steps time by hand. A callback bound to an owner object
// stops when the owner is destroyed. Post is the one thread-safe entry: it
// queues work from another thread to run on the main thread at the next
// Tick.
//
// A callback scheduled during a Tick first runs in a later Tick, so a
// callback that schedules itself again cannot spin within one frame.
class Scheduler {
public:
    static Scheduler& Main();

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    TimerHandle After(double seconds, std::function<void()> callback, const GameObject* owner = nullptr);
    // After, for a wait whose end starts the next step: while frames run for
    // animations the frame loop wakes when it is due instead of at the next
    // frame's time, so the step starts on time. Ordinary timers do not, or
    // every timer would add a frame to the animations it overlaps.
    TimerHandle OnTime(double seconds, std::function<void()> callback, const GameObject* owner = nullptr);
    TimerHandle Every(double seconds, std::function<void()> callback, const GameObject* owner = nullptr);
    TimerHandle NextFrame(std::function<void()> callback, const GameObject* owner = nullptr);
    TimerHandle EveryFrame(std::function<void(float deltaSeconds)> callback, const GameObject* owner = nullptr);

    // Thread-safe: runs callback on the main thread during the next Tick.
    void Post(std::function<void()> callback);

    // Runs callback once the code now running has returned, still in this
    // frame: before the Tick in progress ends, or, asked outside a Tick, when
    // the frame's step calls RunSoon (Frame::Step does, after the scene
    // update) or at the next Tick, whichever comes first. In the order
    // asked; work that Soon work asks for runs in the same round. A step
    // whose inputs are ready goes on in the frame it was asked for instead
    // of a frame later, and still never inside its caller.
    void Soon(std::function<void()> callback);
    // Runs the work queued with Soon until none is left.
    void RunSoon();

    // Advances the scheduler's time and runs what is due, in due-time order
    // (ties in the order they were scheduled).
    void Tick(double deltaSeconds);

    // Seconds of game time since the scheduler started.
    double GetTime() const { return mTime; }
    uint64_t GetFrameCount() const { return mFrame; }

    // Whether anything is waiting (a frame loop may sleep when nothing is).
    bool HasPendingWork() const;
    // Seconds until the earliest timer is due; negative when none waits and
    // 0 when per-frame or next-frame work is queued.
    double SecondsUntilNextDue() const;
    // Seconds until the earliest OnTime timer is due; negative when none waits.
    double SecondsUntilOnTimeDue() const;

    // Drops every callback; the world does it as it ends.
    void Clear();

private:
    enum class Kind { Once, Interval, NextFrame, EveryFrame };
    struct Entry {
        Kind kind = Kind::Once;
        double due = 0;
        double interval = 0;
        uint64_t order = 0;
        uint64_t frameAdded = 0;
        uint64_t lastFiredFrame = 0;
        std::function<void()> callback;
        std::function<void(float)> frameCallback;
        std::shared_ptr<bool> cancelled;
        std::weak_ptr<void> owner;
        bool hasOwner = false;
        bool onTime = false;
    };

    TimerHandle Add(Entry entry, const GameObject* owner);
    bool IsDead(const Entry& entry) const;
    void RunPosted();
    void RunDueTimers();
    void RunFrameCallbacks(float deltaSeconds);

    std::vector<Entry> mEntries;
    std::vector<Entry> mAdded;  // scheduled during a Tick
    std::vector<size_t> mDueScratch;
    bool mTicking = false;
    double mTime = 0;
    uint64_t mFrame = 0;
    uint64_t mNextOrder = 0;

    std::vector<std::function<void()>> mSoon;
    size_t mSoonNext = 0;  // the first of mSoon not run yet
    bool mRunningSoon = false;

    mutable std::mutex mPostMutex;
    std::vector<std::function<void()>> mPosted;
    std::vector<std::function<void()>> mPostedScratch;
};

}  // namespace Engine
