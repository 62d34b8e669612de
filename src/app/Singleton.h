#pragma once

#include <atomic>
#include <mutex>
#include <type_traits>

namespace Orvane {

// The base of a plain manager reached through T::Instance(). The instance
// is made on first use, from any thread, exactly once; OnSingletonCreate
// runs right after it is made, and Init (empty by default) is for the
// start-up to call. The instance lives until the process ends.
//
// A manager declares itself like this:
//
//     class WordManager : public Orvane::Singleton<WordManager> {
//     public:
//         void Init() override;
//     private:
//         friend class Orvane::Singleton<WordManager>;
//         WordManager() = default;
//     };
//
// Only the singleton itself may construct T: a T with a public default
// constructor is refused when Instance() is compiled.
template <typename T>
class Singleton {
public:
    static T& Instance() {
        static_assert(std::is_base_of_v<Singleton<T>, T>, "T must derive from Orvane::Singleton<T>");
        static_assert(!std::is_default_constructible_v<T>,
                      "Non-Public Constructor() not found! in this Singleton<T>: give T a private default "
                      "constructor and declare friend class Orvane::Singleton<T>");
        if (T* ready = mPublished.load(std::memory_order_acquire)) return *ready;
        return CreateOnce();
    }

    virtual void Init() {}
    virtual void OnSingletonCreate() {}

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    static T& CreateOnce() {
        // Recursive: OnSingletonCreate may itself reach T::Instance() and
        // then gets the instance being set up instead of a deadlock.
        std::lock_guard<std::recursive_mutex> lock(mLock);
        if (mInstance == nullptr) {
            mInstance = new T();
            mInstance->OnSingletonCreate();
            mPublished.store(mInstance, std::memory_order_release);
        }
        return *mInstance;
    }

    static inline T* mInstance = nullptr;
    // Set once the instance is fully created, so other threads never see a
    // half-made one without taking the lock.
    static inline std::atomic<T*> mPublished{nullptr};
    static inline std::recursive_mutex mLock;
};

}  // namespace Orvane
