/*
 * Places a window in the scene: SetLayer picks a camera set by key, takes from it the layer parent
 * for the window's type, moves the window there and resets its transform. A missing set throws,
 * while an unknown window type merely leaves the parent as it was.
 */
#include "ui/UILayerManager.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "ui/UIWindowBase.h"

namespace Orvane::UI {

UICameraData& UILayerManager::GetUICameraDataByKey(const std::string& key) {
    if (uiCameraList.empty()) throw std::runtime_error("UICameraList is null ! " + key);
    if (key.empty()) return uiCameraList.front();
    for (auto& data : uiCameraList)
        if (data.key == key) return data;
    throw std::runtime_error("Dont Find UILayerData by " + key);
}

Engine::GameObject* UILayerManager::GetLayerParent(const UICameraData& data, UIType type) {
    switch (type) {
        case UIType::GameUI: return data.gameUILayerParent;
        case UIType::Fixed: return data.fixedLayerParent;
        case UIType::Normal: return data.normalLayerParent;
        case UIType::TopBar: return data.topbarLayerParent;
        case UIType::Upper: return data.upperLayerParent;
        case UIType::PopUp: return data.popUpLayerParent;
    }
    return nullptr;
}

void UILayerManager::SetLayer(UIWindowBase* ui, const std::optional<std::string>& cameraKey) {
    if (ui == nullptr || ui->GetGameObject() == nullptr) return;
    Engine::GameObject& window = *ui->GetGameObject();
    // An explicit empty key still counts as a value, so it selects the first set instead of
    // falling back to the window's own cameraKey.
    const UICameraData& data = GetUICameraDataByKey(cameraKey.value_or(ui->cameraKey));

    // Read before SetParent and the resets below, because a GameUI window gets its own x and y
    // back afterwards.
    const Engine::Vec3 before = window.Rect().GetLocalPosition();
    if (Engine::GameObject* parent = GetLayerParent(data, ui->uiType)) window.SetParent(parent);

    Engine::RectTransform& rect = window.Rect();
    rect.localScale = {1, 1, 1};
    rect.sizeDelta = {0, 0};
    if (ui->uiType == UIType::GameUI) {
        rect.SetLocalPosition({before.x, before.y, 0});
        return;
    }
    rect.StretchToParent();
    rect.SetLocalPosition({0, 0, ui->posZ});
    window.SetAsLastSibling();
}

}  // namespace Orvane::UI
