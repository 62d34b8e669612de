#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "ui/UICameraData.h"
#include "ui/UIType.h"

namespace Orvane::UI {

class UIWindowBase;

// The camera sets and their layers. Placing a window re-parents it to the
// layer of its type and, for every type but GameUI, stretches it over the
// layer and brings it to the front.
class UILayerManager : public Engine::Component {
public:
    std::vector<UICameraData> uiCameraList;

    // cameraKey: the set to use; none means the window's own cameraKey, and
    // an empty key means the first set. Throws std::runtime_error when there
    // is no set at all or none with that key.
    void SetLayer(UIWindowBase* ui, const std::optional<std::string>& cameraKey = std::nullopt);

    // The set with that key (the first set for an empty key); throws like
    // SetLayer when there is none.
    UICameraData& GetUICameraDataByKey(const std::string& key);

    // The layer parent of a window type in a set, or null for a type
    // outside the six.
    static Engine::GameObject* GetLayerParent(const UICameraData& data, UIType type);
};

}  // namespace Orvane::UI
