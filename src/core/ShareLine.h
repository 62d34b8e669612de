#pragma once

#include <vector>

#include "engine/Component.h"

namespace Engine {
class Image;
class JsonFields;
}  // namespace Engine

namespace Orvane::UI {

// One row of squares in the share picture (component "Orvane.UI.ShareLine"
// on the row object; the squares are its children "square0".."square4",
// each an Image). The squares are found the first time the row is used.
class ShareLine : public Engine::Component {
public:
    static constexpr const char* COMPONENT_NAME = "Orvane.UI.ShareLine";
    static constexpr int SQUARE_COUNT = 5;

    // The five squares, left to right (null for a missing one).
    std::vector<Engine::Image*> images;

    static bool RegisterComponent();

    // Finds the squares (again, for a row built in code).
    void Bind();
    const std::vector<Engine::Image*>& GetImages();
};

}  // namespace Orvane::UI
