/*
 * Turns the window manager's own object into the root of the interface: canvas and scale first,
 * then the camera set with its layers, then the touch shield. Creation order matters, since later
 * siblings lie above earlier ones and the shield has to cover the layers. A non-null uiRootNode
 * marks the tree as built.
 */
#include "ui/UISceneBuilder.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "ui/CustomParam.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

namespace {

Engine::GameObject* MakeStretched(const char* name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->Rect().StretchToParent();
    return object;
}

void AddCameraSet(UIManager& manager, Engine::GameObject* root) {
    UICameraData data;
    data.key = "";
    data.root = root;
    data.camera = Engine::GameObject::Create("UICamera", root);
    data.gameUILayerParent = MakeStretched("GameUILayer", root);
    data.fixedLayerParent = MakeStretched("FixedLayer", root);
    data.normalLayerParent = MakeStretched("NormalLayer", root);
    data.topbarLayerParent = MakeStretched("TopBarLayer", root);
    data.upperLayerParent = MakeStretched("UpperLayer", root);
    data.popUpLayerParent = MakeStretched("PopUpLayer", root);
    manager.uiCamera = data.camera;
    // The list stores a copy, so the fields must be complete by now. UIManager::Init takes this
    // same component.
    root->GetOrAddComponent<UILayerManager>()->uiCameraList.push_back(data);
}

Engine::GameObject* MakeTouchShield(Engine::GameObject* root) {
    Engine::GameObject* shield = MakeStretched("TouchShield", root);
    auto* image = shield->AddComponent<Engine::Image>();
    image->color = Engine::Color::Clear();
    // Invisible, yet still hit by touches, which is how it keeps them from the layers below.
    image->raycastTarget = true;
    shield->SetActive(false);
    return shield;
}

}  // namespace

UIManager* UISceneBuilder::Build(Engine::Vec2 screenPixels) {
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) return nullptr;
    // Ahead of the early return, so a later Build still passes on a changed screen size.
    if (CustomParam* param = CustomParam::Instance()) param->SetScreenSize(screenPixels);
    if (manager->uiRootNode != nullptr) return manager;

    Engine::GameObject* root = manager->GetGameObject();
    auto* canvas = root->GetOrAddComponent<Engine::Canvas>();
    canvas->referenceResolution = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
    canvas->matchWidthOrHeight = 0;
    canvas->SetScreenSize(screenPixels);
    const float scale = 1 / PIXELS_PER_UNIT;
    root->Rect().localScale = {scale, scale, scale};
    root->GetOrAddComponent<UIAnimManager>();
    root->GetOrAddComponent<UIStackManager>();

    manager->uiRootNode = root;
    AddCameraSet(*manager, root);
    manager->touchShield = MakeTouchShield(root);
    return manager;
}

}  // namespace Orvane::UI
