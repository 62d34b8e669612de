/*
 * Runs callbacks on a clock that moves only when Tick adds to it. The kinds of timer and frame
 * work become an Entry in Add, and the Run methods pick out theirs during a Tick. While mTicking
 * is set, new entries wait in mAdded, so mEntries neither grows nor moves under the loops.
 * Cancelling only sets a flag shared with the handle; the end of Tick removes dead entries and
 * then merges mAdded. Soon and Post have queues of their own, and the Post queue is the one behind
 * a mutex.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace Engine {

void TimerHandle::Cancel() {
    if (mCancelled) *mCancelled = true;
}

bool TimerHandle::IsActive() const { return mCancelled && !*mCancelled && mCancelled.use_count() > 1; }

Scheduler& Scheduler::Main() { return World::Current().GetScheduler(); }

Scheduler::Scheduler() {
    mEntries.reserve(64);
    mAdded.reserve(64);
    mDueScratch.reserve(64);
}

Scheduler::~Scheduler() = default;

TimerHandle Scheduler::Add(Entry entry, const GameObject* owner) {
    entry.cancelled = std::make_shared<bool>(false);
    entry.order = mNextOrder++;
    entry.frameAdded = mFrame;
    // The entry holds the owner's token weakly, so it does not keep it alive. hasOwner tells an
    // entry that never had an owner from one whose owner has expired, since an empty weak_ptr also
    // reads as expired.
    if (owner != nullptr) {
        entry.owner = owner->GetLifeToken();
        entry.hasOwner = true;
    }
    TimerHandle handle(entry.cancelled);
    (mTicking ? mAdded : mEntries).push_back(std::move(entry));
    return handle;
}

TimerHandle Scheduler::After(double seconds, std::function<void()> callback, const GameObject* owner) {
    Entry e;
    e.kind = Kind::Once;
    // A delay below zero counts as zero, which makes the timer due at the next Tick.
    e.due = mTime + std::max(0.0, seconds);
    e.callback = std::move(callback);
    return Add(std::move(e), owner);
}

TimerHandle Scheduler::OnTime(double seconds, std::function<void()> callback, const GameObject* owner) {
    Entry e;
    e.kind = Kind::Once;
    e.due = mTime + std::max(0.0, seconds);
    e.onTime = true;
    e.callback = std::move(callback);
    return Add(std::move(e), owner);
}

TimerHandle Scheduler::Every(double seconds, std::function<void()> callback, const GameObject* owner) {
    Entry e;
    e.kind = Kind::Interval;
    e.interval = std::max(seconds, 0.0);
    e.due = mTime + e.interval;
    e.callback = std::move(callback);
    return Add(std::move(e), owner);
}

TimerHandle Scheduler::NextFrame(std::function<void()> callback, const GameObject* owner) {
    Entry e;
    e.kind = Kind::NextFrame;
    e.callback = std::move(callback);
    return Add(std::move(e), owner);
}

TimerHandle Scheduler::EveryFrame(std::function<void(float)> callback, const GameObject* owner) {
    Entry e;
    e.kind = Kind::EveryFrame;
    e.frameCallback = std::move(callback);
    return Add(std::move(e), owner);
}

void Scheduler::Post(std::function<void()> callback) {
    std::lock_guard lock(mPostMutex);
    mPosted.push_back(std::move(callback));
}

void Scheduler::Soon(std::function<void()> callback) { mSoon.push_back(std::move(callback)); }

void Scheduler::RunSoon() {
    if (mRunningSoon) return;  // the round in progress picks it up
    mRunningSoon = true;
    // By index: a callback may queue more while the vector is walked.
    while (mSoonNext < mSoon.size()) {
        // Moved into a local because the callback may call Soon, and the vector may then
        // reallocate and move the function that is running.
        std::function<void()> callback = std::move(mSoon[mSoonNext++]);
        // Clear empties waiting slots instead of removing them while a round runs, so an empty
        // function is skipped here.
        if (callback) callback();
    }
    mSoon.clear();
    mSoonNext = 0;
    mRunningSoon = false;
}

bool Scheduler::IsDead(const Entry& entry) const {
    return *entry.cancelled || (entry.hasOwner && entry.owner.expired());
}

// Soon work is drained after each stage, so a step asked for by a posted callback, a timer or a
// frame callback still runs in this Tick. Time and the frame number move first, because the stages
// compare against them.
void Scheduler::Tick(double deltaSeconds) {
    mTicking = true;
    ++mFrame;
    mTime += std::max(0.0, deltaSeconds);
    RunSoon();
    RunPosted();
    RunSoon();
    RunDueTimers();
    RunSoon();
    RunFrameCallbacks(static_cast<float>(deltaSeconds));
    RunSoon();
    mTicking = false;

    std::erase_if(mEntries, [this](const Entry& e) { return IsDead(e); });
    for (auto& e : mAdded) mEntries.push_back(std::move(e));
    mAdded.clear();
}

void Scheduler::RunPosted() {
    {
        // The lock covers only the swap. Callbacks run without it, so one may call Post itself;
        // that work goes to mPosted and waits for the next Tick.
        std::lock_guard lock(mPostMutex);
        if (mPosted.empty()) return;
        mPostedScratch.swap(mPosted);
    }
    for (auto& fn : mPostedScratch) fn();
    mPostedScratch.clear();
}

// Each pass collects the due entries, sorts them and runs each once, then looks again until
// nothing is due. With an interval of 1 first due at 1 and the time jumping to 3.5, three passes
// fire it for 1, 2 and 3, and the due time of 4 ends the loop.
void Scheduler::RunDueTimers() {
    // An interval that fell behind (a long frame) fires once for each period
    // it missed; a zero interval fires once a Tick.
    for (;;) {
        mDueScratch.clear();
        for (size_t i = 0; i < mEntries.size(); ++i) {
            const Entry& e = mEntries[i];
            const bool timed = e.kind == Kind::Once || e.kind == Kind::Interval;
            // The small tolerance absorbs rounding in the summed time: ten steps of 0.1 add up to
            // slightly less than 1, and a timer due at 1 should still fire on the tenth.
            if (!timed || IsDead(e) || e.due > mTime + 1e-9) continue;
            // A zero interval never moves its due time, so without this check the outer loop would
            // not end.
            if (e.kind == Kind::Interval && e.interval == 0 && e.lastFiredFrame == mFrame) continue;
            mDueScratch.push_back(i);
        }
        if (mDueScratch.empty()) return;
        std::sort(mDueScratch.begin(), mDueScratch.end(), [this](size_t a, size_t b) {
            const Entry& ea = mEntries[a];
            const Entry& eb = mEntries[b];
            return ea.due != eb.due ? ea.due < eb.due : ea.order < eb.order;
        });
        // Entries scheduled meanwhile go to mAdded, so these references stay valid.
        for (size_t index : mDueScratch) {
            Entry& e = mEntries[index];
            // Checked again because a callback earlier in this pass may have cancelled this entry
            // or destroyed its owner.
            if (IsDead(e)) continue;
            if (e.kind == Kind::Once) {
                *e.cancelled = true;  // spent before the call: its handle reads inactive inside it
            } else {
                e.lastFiredFrame = mFrame;
                // Counted from the previous due time and not from mTime, so late frames do not
                // make the interval drift.
                e.due += e.interval;
            }
            e.callback();
        }
    }
}

void Scheduler::RunFrameCallbacks(float deltaSeconds) {
    for (size_t i = 0; i < mEntries.size(); ++i) {
        Entry& e = mEntries[i];
        if (IsDead(e) || e.frameAdded >= mFrame) continue;
        if (e.kind == Kind::NextFrame) {
            *e.cancelled = true;
            e.callback();
        } else if (e.kind == Kind::EveryFrame) {
            e.frameCallback(deltaSeconds);
        }
    }
}

bool Scheduler::HasPendingWork() const {
    if (mSoonNext < mSoon.size()) return true;
    {
        std::lock_guard lock(mPostMutex);
        if (!mPosted.empty()) return true;
    }
    for (const auto& e : mEntries)
        if (!IsDead(e)) return true;
    // Entries in mAdded count as pending without a check for cancelled ones.
    return !mAdded.empty();
}

double Scheduler::SecondsUntilNextDue() const {
    if (mSoonNext < mSoon.size()) return 0;
    // Stays negative until a live timer is found, which lets the first wait replace it whatever
    // its length.
    double best = -1;
    for (const auto& e : mEntries) {
        if (IsDead(e)) continue;
        if (e.kind == Kind::NextFrame || e.kind == Kind::EveryFrame) return 0;
        const double wait = std::max(0.0, e.due - mTime);
        if (best < 0 || wait < best) best = wait;
    }
    return best;
}

double Scheduler::SecondsUntilOnTimeDue() const {
    double best = -1;
    // mAdded is included so that a wait started during the Tick in progress is already counted.
    for (const std::vector<Entry>* entries : {&mEntries, &mAdded}) {
        for (const auto& e : *entries) {
            if (!e.onTime || IsDead(e)) continue;
            const double wait = std::max(0.0, e.due - mTime);
            if (best < 0 || wait < best) best = wait;
        }
    }
    return best;
}

// During a Tick the vectors must keep their elements, so entries are only flagged: those in
// mEntries go at the end of this Tick, those in mAdded are merged and go at the end of the next
// one.
void Scheduler::Clear() {
    if (mTicking) {
        // Entries are being run by reference: retire them instead.
        for (auto& e : mEntries) *e.cancelled = true;
        for (auto& e : mAdded) *e.cancelled = true;
        for (size_t i = mSoonNext; i < mSoon.size(); ++i) mSoon[i] = nullptr;
        std::lock_guard lock(mPostMutex);
        mPosted.clear();
        return;
    }
    mEntries.clear();
    mAdded.clear();
    // RunSoon can also be running outside a Tick. It is then walking mSoon by index, so the slots
    // are emptied in place and RunSoon resets the queue itself.
    if (mRunningSoon) {
        for (size_t i = mSoonNext; i < mSoon.size(); ++i) mSoon[i] = nullptr;
    } else {
        mSoon.clear();
        mSoonNext = 0;
    }
    std::lock_guard lock(mPostMutex);
    mPosted.clear();
}

}  // namespace Engine
