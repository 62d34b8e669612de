#include "startup/StageLoader.h"

#include "app/LogManager.h"
#include "content/AssetLoader.h"
#include "content/ViewportAdjust.h"
#include "engine/AssetStore.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SpriteAtlas.h"
#include "engine/Template.h"
#include "startup/ComponentCatalogue.h"
#include "startup/GameEntry.h"
#include "startup/LoadingPage.h"
#include "startup/StartupCommand.h"
#include "ui/UIManager.h"
#include "ui/UISceneBuilder.h"

namespace Brickfold::Scripts {
namespace {

using Orvane::UI::UISceneBuilder;

Engine::Vec2& ScreenSize() {
    static Engine::Vec2 size{UISceneBuilder::REFERENCE_WIDTH, UISceneBuilder::REFERENCE_HEIGHT};
    return size;
}

Engine::Camera* MakeMainCamera(Engine::GameObject* parent) {
    auto* camera = Engine::GameObject::Create(StageLoader::MAIN_CAMERA, parent)->AddComponent<Engine::Camera>();
    camera->orthographicSize = UISceneBuilder::ORTHOGRAPHIC_SIZE;
    return camera;
}

// The loading stage's canvas has the window manager's shape: the same
// reference size, matched by width, one world unit per 96 pixels.
Engine::GameObject* MakeLoadingCanvas() {
    Engine::GameObject* root = Engine::GameObject::Create(StageLoader::LOADING_SCENE);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->referenceResolution = {UISceneBuilder::REFERENCE_WIDTH, UISceneBuilder::REFERENCE_HEIGHT};
    canvas->matchWidthOrHeight = 0;
    canvas->SetScreenSize(ScreenSize());
    const float scale = 1 / UISceneBuilder::PIXELS_PER_UNIT;
    root->Rect().localScale = {scale, scale, scale};
    return root;
}

// Drops an atlas and its page from the asset store's cache.
void ForgetAtlas(const std::string& atlasPath) {
    Engine::AssetStore& store = Engine::AssetStore::Main();
    if (!store.IsCached(atlasPath, Engine::AssetKind::SpriteAtlas)) return;
    if (auto atlas = store.Load<Engine::SpriteAtlas>(atlasPath, Engine::AssetKind::SpriteAtlas)) {
        if (const auto& page = atlas->GetTexture()) store.Release(page->name);
    }
    store.Release(atlasPath);
}

}  // namespace

void StageLoader::SetScreenSize(Engine::Vec2 pixels) { ScreenSize() = pixels; }
Engine::Vec2 StageLoader::GetScreenSize() { return ScreenSize(); }

Engine::Subject<std::string>& StageLoader::OnSceneLoaded() {
    static Engine::Subject<std::string> loaded;
    return loaded;
}

void StageLoader::ReadLoadingStageAhead() {
    Engine::AssetStore::Main().Prefetch({{LoadingPage::PREFAB, Engine::AssetKind::Template},
                                         {BrickfoldConst::Res::ATLAS_LOADING, Engine::AssetKind::SpriteAtlas}});
}

LoadingPage* StageLoader::LoadLoadingStage() {
    ComponentCatalogue::RegisterAll();

    Engine::GameObject* root = MakeLoadingCanvas();
    auto* viewport = root->AddComponent<Orvane::ViewportAdjust>();
    viewport->isLoadingPage = true;
    viewport->mainCamera = MakeMainCamera(root);
    viewport->Adjust();

    auto prefab = Orvane::AssetLoader::LoadAsset<Engine::Template>(LoadingPage::PREFAB);
    Engine::GameObject* page = prefab != nullptr ? prefab->Instantiate(root) : nullptr;
    LoadingPage* loadingPage = page != nullptr ? page->GetComponent<LoadingPage>() : nullptr;
    if (loadingPage == nullptr) {
        Orvane::LogManager::LogError("StageLoader: no loading page in ", LoadingPage::PREFAB);
        return nullptr;
    }
    // Once the page is on screen: the reading competes with the first frame
    // otherwise. The page is built before the first frame's step, so a
    // callback for the next frame would run in that very step; the second
    // frame's step comes after the first picture is shown.
    Engine::Scheduler::Main().NextFrame(
        [] { Engine::Scheduler::Main().NextFrame([] { StartupCommand::ReadAhead(); }); });
    return loadingPage;
}

void StageLoader::LoadScene(const std::string& sceneName) {
    if (sceneName != GameEntry::MAIN_SCENE) {
        Orvane::LogManager::LogError("StageLoader: no scene named ", sceneName);
        return;
    }
    if (Engine::GameObject* loading = Engine::Scene::Current().Find(LOADING_SCENE))
        Engine::GameObject::Destroy(loading);
    // Nothing after the loading page draws from its atlas: its memory goes
    // with the page (the page's images hold it until they are freed).
    ForgetAtlas(BrickfoldConst::Res::ATLAS_LOADING);
    // A scene arrives once the caller's own notification is over, in the
    // same frame.
    Engine::Scheduler::Main().Soon([sceneName] {
        BuildMainStage();
        OnSceneLoaded().OnNext(sceneName);
    });
}

void StageLoader::BuildMainStage() {
    Orvane::UI::UIManager* manager = UISceneBuilder::Build(ScreenSize());
    Engine::Camera* mainCamera = MakeMainCamera(nullptr);
    if (manager == nullptr || manager->uiRootNode == nullptr) return;
    auto* viewport = manager->uiRootNode->GetOrAddComponent<Orvane::ViewportAdjust>();
    viewport->mainCamera = mainCamera;
    if (manager->uiCamera != nullptr) {
        viewport->uiCamera = manager->uiCamera->GetOrAddComponent<Engine::Camera>();
        viewport->uiCamera->orthographicSize = UISceneBuilder::ORTHOGRAPHIC_SIZE;
    }
    viewport->Adjust();
}

}  // namespace Brickfold::Scripts
