/*
 * Gives windows their key, their default destruction and the conversion between world and
 * interface positions. The conversions only scale by the camera set's root and ignore its
 * position; they need a live UIManager.
 */
#include "ui/UIBase.h"

#include <typeinfo>

#include "engine/GameObject.h"
#include "ui/UIClassRegistry.h"
#include "ui/UILayerManager.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

std::string UIBase::GetUIClassName() const {
    if (!mUIClassName.empty()) return mUIClassName;
    // typeid on the dereferenced object yields the derived window's class, not UIBase.
    return UIClassRegistry::GetClassKey(typeid(*this));
}

void UIBase::OnUIDestroy() { Engine::GameObject::Destroy(GetGameObject()); }

namespace {

Engine::Vec3 RootScale(const std::string& cameraKey) {
    const UICameraData& data = UIManager::Instance()->GetUILayerManager().GetUICameraDataByKey(cameraKey);
    if (data.root == nullptr) return {1, 1, 1};
    return data.root->Rect().localScale;
}

}  // namespace

Engine::Vec3 UIBase::WorldPosToUIPos(Engine::Vec3 worldPos, const std::string& cameraKey) {
    const Engine::Vec3 scale = RootScale(cameraKey);
    // With a root scale of 0.01, world x 5 becomes 500.
    return {worldPos.x / scale.x, worldPos.y / scale.y, worldPos.z / scale.z};
}

Engine::Vec3 UIBase::UIPosToWorldPos(Engine::Vec3 uiPos, const std::string& cameraKey) {
    const Engine::Vec3 scale = RootScale(cameraKey);
    return {uiPos.x * scale.x, uiPos.y * scale.y, uiPos.z * scale.z};
}

}  // namespace Orvane::UI
