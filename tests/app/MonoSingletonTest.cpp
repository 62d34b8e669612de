/*
 * Takes scene-bound singletons through their life: found or made on first use, made again after
 * their object is destroyed or disposed, and refused once the application has quit. The managers
 * declared here differ mainly in whether they name a path in the hierarchy, which decides where a
 * new instance is placed. Every test gets its own AppWorld, but the creation counter is static and
 * has to be reset by hand.
 */
#include "app/MonoSingleton.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/AppWorld.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane {
namespace {

class AudioManager : public MonoSingleton<AudioManager> {
public:
    // Shared by all instances, so it counts the replacements as well as the first one. SetUp puts
    // it back to zero because the value outlives a test.
    static inline int creations = 0;
    void OnSingletonCreate() override { ++creations; }
};

class PathManager : public MonoSingleton<PathManager> {
public:
    static constexpr std::string_view PathInHierarchy = "GameRoot/Managers/Path";
};

class EmptyPathManager : public MonoSingleton<EmptyPathManager> {
public:
    static constexpr std::string_view PathInHierarchy = "";
};

// Not touched before the quit test, which uses it to show that quitting also blocks a first
// creation.
class NeverUsedManager : public MonoSingleton<NeverUsedManager> {};

class MonoSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { AudioManager::creations = 0; }

    AppWorld world;
};

TEST_F(MonoSingletonTest, FirstUseMakesOneInstanceOnARootNamedAfterTheClass) {
    AudioManager* first = AudioManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_EQ(AudioManager::creations, 1);
    EXPECT_EQ(first->GetGameObject()->GetParent(), nullptr);
    EXPECT_EQ(first->GetGameObject()->GetName(), "AudioManager");
    EXPECT_EQ(Engine::Scene::Current().GetRootCount(), 1u);
}

TEST_F(MonoSingletonTest, InstanceAlreadyInTheSceneIsUsedEvenUnderAnInactiveObject) {
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    Engine::GameObject* child = Engine::GameObject::Create("Audio", holder);
    holder->SetActive(false);
    AudioManager* placed = child->AddComponent<AudioManager>();

    EXPECT_EQ(AudioManager::Instance(), placed);
    // The create hook runs once for an instance that was placed in the scene too, not just for one
    // that Instance() had to make.
    EXPECT_EQ(AudioManager::creations, 1);
    EXPECT_EQ(Engine::Scene::Current().GetRootCount(), 1u);
}

TEST_F(MonoSingletonTest, PathVariantBuildsTheMissingPartsAndReusesTheExistingOnes) {
    Engine::GameObject* root = Engine::GameObject::Create("GameRoot");

    PathManager* manager = PathManager::Instance();

    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetGameObject(), Engine::Scene::Current().Find("GameRoot/Managers/Path"));
    EXPECT_EQ(manager->GetGameObject()->GetParent()->GetParent(), root);
    // Still one root: the path starts at the existing GameRoot, and only Managers and Path were
    // added below it.
    EXPECT_EQ(Engine::Scene::Current().GetRootCount(), 1u);
}

TEST_F(MonoSingletonTest, PathThatNamesNoObjectFallsBackToAnOwnRoot) {
    EmptyPathManager* manager = EmptyPathManager::Instance();
    ASSERT_NE(manager, nullptr);
    // This fallback root carries the prefix "Singleton of ", while a manager without a path gets a
    // root with the bare class name.
    EXPECT_EQ(manager->GetGameObject()->GetName(), "Singleton of EmptyPathManager");
}

TEST_F(MonoSingletonTest, DestroyedOrDisposedInstanceIsForgottenAndMadeAgain) {
    AudioManager* first = AudioManager::Instance();
    Engine::GameObject::Destroy(first->GetGameObject());
    AudioManager* second = AudioManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetGameObject(), first->GetGameObject());

    second->Dispose();
    // Read before CollectGarbage; after the collection the old pointers are no longer used.
    EXPECT_TRUE(second->GetGameObject()->IsDestroyed());
    Engine::Scene::Current().CollectGarbage();
    EXPECT_EQ(Engine::Scene::Current().GetRootCount(), 0u);

    ASSERT_NE(AudioManager::Instance(), nullptr);
    // Three: the first instance, its replacement after Destroy, and the one made after Dispose.
    EXPECT_EQ(AudioManager::creations, 3);
}

TEST_F(MonoSingletonTest, ApplicationQuitDestroysEverySingletonAndInstanceIsNullAfterwards) {
    AudioManager* audio = AudioManager::Instance();
    PathManager* path = PathManager::Instance();

    MonoSingletonBase::ApplicationQuit();

    EXPECT_TRUE(audio->GetGameObject()->IsDestroyed());
    EXPECT_TRUE(path->GetGameObject()->IsDestroyed());
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(NeverUsedManager::Instance(), nullptr);
    EXPECT_EQ(AudioManager::creations, 1);

    // After a quit, Instance() keeps answering null. Clearing the scene and then resetting the
    // base ends that state, so the next call creates again.
    Engine::Scene::Current().Clear();
    MonoSingletonBase::ResetForTests();
    EXPECT_NE(AudioManager::Instance(), nullptr) << "a world's end lets singletons be made again";
}

}  // namespace
}  // namespace Orvane
