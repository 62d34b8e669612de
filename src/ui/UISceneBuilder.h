#pragma once

#include "engine/Math.h"

namespace Orvane::UI {

class UIManager;

// Builds the window manager's part of the scene:
//
//   UIRoot            UIManager with its layer, animation and list
//                     components; a Canvas of the 1080 x 1920 portrait
//                     reference size, matched by width
//     UICamera        the interface camera of the one camera set (key "")
//     GameUILayer, FixedLayer, NormalLayer, TopBarLayer, UpperLayer,
//     PopUpLayer      the layer parents, each stretched over the canvas,
//                     in this draw order
//     TouchShield     a transparent full-screen raycast target above all
//                     layers, active only while touch is locked
//
// World units: the root is scaled by 1 / PIXELS_PER_UNIT, so one world
// unit is 96 reference pixels and the reference screen is 11.25 x 20 world
// units (an orthographic camera of size 10). Moving a window element "up
// by 2 world units" moves it 192 reference pixels, a tenth of the screen.
class UISceneBuilder {
public:
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;
    static constexpr float PIXELS_PER_UNIT = 96;
    static constexpr float ORTHOGRAPHIC_SIZE = REFERENCE_HEIGHT / PIXELS_PER_UNIT / 2;

    // Builds the tree once (later calls answer the same manager) for a
    // screen of the given size in pixels, and tells CustomParam the size.
    static UIManager* Build(Engine::Vec2 screenPixels = {REFERENCE_WIDTH, REFERENCE_HEIGHT});
};

}  // namespace Orvane::UI
