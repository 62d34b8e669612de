#include "app/AppWorld.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/GameFacade.h"
#include "app/Mediator.h"
#include "app/MonoSingleton.h"
#include "engine/Scene.h"

namespace Orvane {
namespace {

class LoneManager : public MonoSingleton<LoneManager> {};

// The state the frame keeps beside the scene must not outlive the world it
// was made in, even after the application quit.
TEST(AppWorldTest, TheNextWorldStartsWithoutTheRegistrationsOrTheQuitOfTheLastOne) {
    {
        AppWorld world;
        Brickfold::Scripts::GameFacade::Instance().RegisterMediator(std::make_shared<Mediator>("SoundManager"));
        ASSERT_NE(LoneManager::Instance(), nullptr);
        MonoSingletonBase::ApplicationQuit();
        ASSERT_EQ(LoneManager::Instance(), nullptr);
    }
    AppWorld next;
    EXPECT_FALSE(Brickfold::Scripts::GameFacade::Instance().HasMediator("SoundManager"));
    EXPECT_EQ(Engine::Scene::Current().GetRootCount(), 0u);
    LoneManager* manager = LoneManager::Instance();
    ASSERT_NE(manager, nullptr) << "scene singletons can be made again";
    EXPECT_EQ(Engine::Scene::Current().GetRootCount(), 1u);
}

}  // namespace
}  // namespace Orvane
