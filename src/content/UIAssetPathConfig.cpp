/*
 * Turns a JSON document into a list of key and path pairs, looks paths up by key and merges new
 * pairs in. Searches scan from the front, so among duplicate keys the first pair wins.
 */
#include "content/UIAssetPathConfig.h"

namespace Orvane::UI {

std::shared_ptr<UIAssetPathConfig> UIAssetPathConfig::FromJson(const Engine::JsonFields& document) {
    document.RejectUnknownKeys({"type", "pathList"});
    auto config = std::make_shared<UIAssetPathConfig>();
    const nlohmann::json& list = document.GetArray("pathList");
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_null()) continue;
        // The location handed on ends in the entry's index in the document, 2 for the third;
        // skipped nulls still count, so it stays exact.
        const Engine::JsonFields pair(list[i], document.PointerOf("pathList") + "/" + std::to_string(i));
        pair.RejectUnknownKeys({"uiBaseClassName", "uiPrefabPath"});
        config->pathList.push_back({pair.GetString("uiBaseClassName"), pair.GetString("uiPrefabPath")});
    }
    return config;
}

std::string UIAssetPathConfig::GetUIPathByClassName(const std::string& className) const {
    for (const UIPathPair& pair : pathList)
        if (pair.uiBaseClassName == className) return pair.uiPrefabPath;
    return {};
}

void UIAssetPathConfig::AddUIPath(const UIPathPair& pair) {
    if (pair.uiBaseClassName.empty() || pair.uiPrefabPath.empty()) return;
    // Key before path: a pair matching one entry by key and another by path changes the former and
    // leaves the latter alone.
    if (UpdatePairByClassName(pair)) return;
    if (UpdatePairByPath(pair)) return;
    pathList.push_back(pair);
}

bool UIAssetPathConfig::UpdatePairByClassName(const UIPathPair& pair) {
    for (UIPathPair& existing : pathList) {
        if (existing.uiBaseClassName != pair.uiBaseClassName) continue;
        existing.uiPrefabPath = pair.uiPrefabPath;
        return true;
    }
    return false;
}

bool UIAssetPathConfig::UpdatePairByPath(const UIPathPair& pair) {
    for (UIPathPair& existing : pathList) {
        if (existing.uiPrefabPath != pair.uiPrefabPath) continue;
        existing.uiBaseClassName = pair.uiBaseClassName;
        return true;
    }
    return false;
}

}  // namespace Orvane::UI
