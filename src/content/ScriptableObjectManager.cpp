/*
 * Registers the window path configuration's JSON parser with the main asset store, then loads the
 * configuration through that same store, the one piece of state both calls share.
 */
#include "content/ScriptableObjectManager.h"

#include "content/BrickfoldConst.h"
#include "content/UIAssetPathConfig.h"
#include "engine/AssetStore.h"

namespace Orvane {

void ScriptableObjectManager::RegisterTypes() {
    Engine::AssetStore& store = Engine::AssetStore::Main();
    // An already known type name ends the call here, so repeated calls register the parser once.
    if (store.HasScriptableType(UI::UIAssetPathConfig::TYPE_NAME)) return;
    store.RegisterScriptableType(UI::UIAssetPathConfig::TYPE_NAME, [](const Engine::JsonFields& document) {
        return UI::UIAssetPathConfig::FromJson(document);
    });
}

std::shared_ptr<UI::UIAssetPathConfig> ScriptableObjectManager::GetUIPathConfig() {
    RegisterTypes();
    return Engine::AssetStore::Main().Load<UI::UIAssetPathConfig>(Brickfold::BrickfoldConst::Res::UIASSETPATHCONFIG,
                                                                  Engine::AssetKind::Scriptable);
}

}  // namespace Orvane
