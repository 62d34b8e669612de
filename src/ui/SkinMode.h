#pragma once

namespace Orvane::UI {

// The colour theme windows are skinned in. Theme sprites end in "_l"
// (light), "_d" (dark) or "_z" (colour-blind).
enum class SkinMode { Light, Dark, ColorBlind };

}  // namespace Orvane::UI
