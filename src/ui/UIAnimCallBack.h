#pragma once

#include "ui/UICallBack.h"

namespace Orvane::UI {

// What an enter or exit animation calls when it ends: the window, the
// caller's callback to pass on and the caller's objects.
using UIAnimCallBack = CallbackChain<UIWindowBase*, const UICallBack&, const UIObjects&>;

}  // namespace Orvane::UI
