#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "ui/SkinMode.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Orvane::UI {

// Window template paths by window key, and re-skinning of theme sprites.
class UIHelper {
public:
    static std::map<std::string, std::string> mUIPaths;

    // Adds every complete pair of the stored window path configuration.
    static void InitUIAssetPath();
    static void AddUIPath(const std::string& uiName, const std::string& uiPath);
    // The template path of a window key; empty (and logged when the key is
    // empty) when there is none.
    static std::string GetAssetPathByUIName(const std::string& uiClassName);

    // Swaps every theme sprite of the images for the one of the current
    // theme, found in the game atlas; simple images take the new sprite's
    // size. Images without a sprite or without a theme suffix stay as they are.
    static void ChangeImages(const std::vector<Engine::Image*>& images);
    // The sprite name of the current theme for a sprite name, or nothing
    // when the sprite is not themed or already of that theme.
    static std::optional<std::string> GetSkinnedSpriteName(const std::string& spriteName, SkinMode mode);

    // Where the theme comes from: the player's settings install a source;
    // until then (and with an empty source) the theme is light.
    static void SetSkinModeSource(std::function<SkinMode()> source);
    static SkinMode GetSkinMode();

    static void RecycleUIWindow(Engine::GameObject* go);

    // An event card's picture, decoded from the image bytes of
    // "Assets/Game/GameRes/Textures/Cards/<cardName>.bytes" and kept for the
    // run; null (logged once per name) when the file is missing or not a
    // picture. The small variant shares the cache: the renderer scales.
    static Engine::SpritePtr GetEventCardImage(const std::string& cardName);
    static Engine::SpritePtr GetEventCardTinyImage(const std::string& cardName);
    static constexpr const char* EVENT_CARD_FOLDER = "Assets/Game/GameRes/Textures/Cards/";

    // Forgets the paths and the theme source. UIWorld calls it as a world
    // ends.
    static void Clear();

private:
    static std::function<SkinMode()>& SkinModeSource();
    static std::map<std::string, Engine::SpritePtr>& CardCache();
};

}  // namespace Orvane::UI
