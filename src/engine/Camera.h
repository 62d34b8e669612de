#pragma once

#include "engine/Component.h"

namespace Engine {

// An orthographic camera: it sees orthographicSize world units from its
// centre to the top edge of the screen (half the visible height). A
// renderer draws what the camera sees; layout code reads and adjusts the
// size for screens of other shapes.
class Camera : public CloneableComponent<Camera> {
public:
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 10;

    float orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;

    float GetOrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
};

}  // namespace Engine
