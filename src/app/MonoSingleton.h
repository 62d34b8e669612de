#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "app/MonoSingletonBase.h"
#include "app/MonoSingletonPath.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane {

// The base of a manager that is a component in the scene (it wants
// per-frame calls or children of its own), reached through T::Instance().
//
// First use finds a T already in the scene, or else adds one to the object
// at T's MonoSingletonPath (built when missing), or else to a new root
// object named after the class ("Singleton of " + the class name when the
// class has a path that names no object); then OnSingletonCreate runs. Init
// (empty by default) is for the start-up to call.
//
// Instance() is null once the application quits. Destroying the object, or
// Dispose(), forgets the instance, and the next use makes a new one.
//
//     class SoundManager : public Orvane::MonoSingleton<SoundManager> {
//     public:
//         static constexpr std::string_view PathInHierarchy = "GameRoot/SoundManager";  // optional
//         void Init() override;
//     };
//
// Main thread only.
template <typename T>
class MonoSingleton : public MonoSingletonBase {
public:
    static T* Instance() {
        static_assert(std::is_base_of_v<MonoSingleton<T>, T>, "T must derive from Orvane::MonoSingleton<T>");
        TrackOnce();
        if (mOnApplicationQuit || IsApplicationQuitting()) return nullptr;
        if (T* live = LiveInstance()) return live;
        return Create();
    }

    virtual void Init() {}
    virtual void OnSingletonCreate() {}

    // Destroys the object that carries this singleton and forgets it.
    virtual void Dispose() {
        if (mInstance == this) Forget();
        if (Engine::GameObject* object = GetGameObject()) Engine::GameObject::Destroy(object);
    }

protected:
    MonoSingleton() = default;

private:
    static T* LiveInstance() {
        // The object's life token ends the moment it is destroyed, however
        // that happens, so a destroyed singleton is never handed out.
        if (mInstance != nullptr && mInstanceLife.expired()) Forget();
        return mInstance;
    }

    static T* Create() {
        T* instance = FindInScene();
        if (instance == nullptr) instance = AddToOwnObject();
        mInstance = instance;
        mInstanceLife = instance->GetGameObject()->GetLifeToken();
        instance->OnSingletonCreate();
        return instance;
    }

    static T* FindInScene() {
        T* found = nullptr;
        Engine::Scene::Current().ForEachRoot([&found](Engine::GameObject& root) {
            if (found == nullptr) found = root.GetComponentInChildren<T>(true);
        });
        return found;
    }

    static T* AddToOwnObject() {
        using Path = MonoSingletonPath<T>;
        Engine::GameObject* host = Path::IsPresent ? FindOrBuildPath(Path::PathInHierarchy) : nullptr;
        if (host == nullptr) {
            const std::string className = ShortTypeName(typeid(T));
            host = Engine::GameObject::Create(Path::IsPresent ? "Singleton of " + className : className);
        }
        return host->template AddComponent<T>();
    }

    static void Forget() {
        mInstance = nullptr;
        mInstanceLife.reset();
    }

    static void OnApplicationQuit() {
        mOnApplicationQuit = true;
        T* live = LiveInstance();
        Forget();
        if (live != nullptr) Engine::GameObject::Destroy(live->GetGameObject());
    }

    static void ResetQuitState() { mOnApplicationQuit = false; }

    static void TrackOnce() {
        static const bool tracked = (TrackType({&OnApplicationQuit, &ResetQuitState}), true);
        (void)tracked;
    }

    static inline T* mInstance = nullptr;
    static inline std::weak_ptr<void> mInstanceLife;
    static inline bool mOnApplicationQuit = false;
};

}  // namespace Orvane
