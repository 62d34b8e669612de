#pragma once

namespace Orvane::UI {

// The kind of a window: it picks the layer the window is placed on and the
// list that tracks it. The values are fixed; templates store them as numbers.
enum class UIType : int {
    GameUI = 0,  // game layer; the window keeps its own x and y
    Fixed = 1,
    Normal = 2,
    TopBar = 3,
    Upper = 4,
    PopUp = 5,
};

}  // namespace Orvane::UI
