#pragma once

#include <any>
#include <vector>

#include "ui/CallbackChain.h"

namespace Orvane::UI {

class UIWindowBase;

// The loose arguments a caller hands through an open or close to its own
// callback.
using UIObjects = std::vector<std::any>;

// Called with a window and the caller's objects; may hold several targets.
using UICallBack = CallbackChain<UIWindowBase*, const UIObjects&>;

}  // namespace Orvane::UI
