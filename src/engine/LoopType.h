#pragma once

namespace Engine {

// How a looping tween or sequence repeats.
enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every other loop plays backwards, back to the start
};

}  // namespace Engine
