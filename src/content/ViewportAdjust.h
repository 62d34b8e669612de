#pragma once

#include "engine/Component.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Orvane {

// Fits the cameras to screens taller than the canvas's reference shape, so
// that the full reference width stays visible and the extra height shows
// more of the scene instead of cutting the sides off. It sits on a canvas
// object; whoever builds the stage sets the cameras and calls Adjust() once
// when the object is made (this layer cannot reach the window manager,
// whose interface camera it adjusts).
class ViewportAdjust : public Engine::Component {
public:
    // The loading page has no interface camera yet: only the main camera
    // is adjusted.
    bool isLoadingPage = false;
    Engine::Camera* uiCamera = nullptr;
    Engine::Camera* mainCamera = nullptr;

    // With the reference size x by y and the screen w by h: nothing when
    // y / x >= h / w; otherwise the interface camera (unless isLoadingPage)
    // takes s * x * (h / w) / y from the main camera's size s, the main
    // camera the same from its own size, and the canvas then scales by its
    // width only. Answers whether it changed anything.
    bool Adjust();
};

}  // namespace Orvane
