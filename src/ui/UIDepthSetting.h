#pragma once

#include <string>

#include "engine/Component.h"

namespace Orvane::UI {

// The draw depth a template asks for on an element: a sorting order and
// layer for an interface element (isUI) or for the renderers below it.
//
// The engine draws strictly in hierarchy order and has no sorting layers,
// so the values are kept for whoever places the element but change nothing
// on screen; an element that must draw above its siblings is placed after
// them in the template.
class UIDepthSetting : public Engine::CloneableComponent<UIDepthSetting> {
public:
    int order = 0;
    bool isUI = true;
    std::string sortingLayerName = "Default";
};

}  // namespace Orvane::UI
