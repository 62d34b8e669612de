#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/UIPathPair.h"
#include "engine/Asset.h"
#include "engine/JsonFields.h"

namespace Orvane::UI {

// The stored table of window template paths,
// "Assets/Game/GameRes/Configs/UIAssetPathConfig.asset":
//
//   { "type": "UIAssetPathConfig",
//     "pathList": [ { "uiBaseClassName": "Orvane.UI.LevelView",
//                     "uiPrefabPath": "Assets/Game/GameRes/Prefabs/UI/prefab_level_view.prefab" } ] }
//
// Null entries of pathList are skipped; a missing field reads as empty.
class UIAssetPathConfig : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "UIAssetPathConfig";

    std::vector<UIPathPair> pathList;

    // Builds the configuration from its document; throws JsonFieldError at a bad field.
    static std::shared_ptr<UIAssetPathConfig> FromJson(const Engine::JsonFields& document);

    // The path of the first pair with that key, else empty.
    std::string GetUIPathByClassName(const std::string& className) const;
    // Ignored when either field is empty; otherwise updates the pair with the
    // same key, else the pair with the same path, else appends.
    void AddUIPath(const UIPathPair& pair);
    // Gives the first pair with the same key the new path; true when one was found.
    bool UpdatePairByClassName(const UIPathPair& pair);
    // Gives the first pair with the same path the new key; true when one was found.
    bool UpdatePairByPath(const UIPathPair& pair);
};

}  // namespace Orvane::UI
