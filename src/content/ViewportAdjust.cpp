/*
 * Enlarges the orthographic cameras when the screen is taller in shape than the canvas's
 * reference, then makes the canvas scale by width. All checks come before the first write, so a
 * false answer leaves cameras and canvas untouched.
 */
#include "content/ViewportAdjust.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"

namespace Orvane {

bool ViewportAdjust::Adjust() {
    Engine::GameObject* object = GetGameObject();
    Engine::Canvas* canvas = object != nullptr ? object->GetComponent<Engine::Canvas>() : nullptr;
    if (canvas == nullptr) {
        OrvaneLog::LogWarning("ViewportAdjust: no canvas on ", object != nullptr ? object->GetPath() : "?");
        return false;
    }
    const float x = canvas->referenceResolution.x;
    const float y = canvas->referenceResolution.y;
    const float w = canvas->GetScreenSize().x;
    const float h = canvas->GetScreenSize().y;
    if (x <= 0 || y <= 0 || w <= 0 || h <= 0) return false;
    if (y / x >= h / w) return false;

    // Above 1 here: a 1080 by 1920 reference on a 1080 by 2400 screen gives 1080 * 2.2222 / 1920 =
    // 1.25, so a size of 5 becomes 6.25.
    const float stretch = x * (h / w) / y;
    // Both sizes follow from the main camera's size before it changes.
    const float mainSize = mainCamera != nullptr ? mainCamera->orthographicSize : Engine::Camera::DEFAULT_ORTHOGRAPHIC_SIZE;
    if (!isLoadingPage && uiCamera != nullptr) uiCamera->orthographicSize = mainSize * stretch;
    if (mainCamera != nullptr) mainCamera->orthographicSize = mainSize * stretch;

    canvas->matchWidthOrHeight = 0;
    canvas->SetScreenSize(canvas->GetScreenSize());
    return true;
}

}  // namespace Orvane
