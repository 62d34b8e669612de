#pragma once

namespace Orvane::UI {

// Lifecycle events of a window, raised through UISystemEvent. OnHide and
// OnShow exist in the vocabulary but nothing raises them.
enum class UIEvent : int {
    OnOpen = 0,
    OnOpened = 1,
    OnClose = 2,
    OnClosed = 3,
    OnHide = 4,
    OnShow = 5,
    OnInit = 6,
    OnDestroy = 7,
    OnRefresh = 8,
    OnStartEnterAnim = 9,
    OnCompleteEnterAnim = 10,
    OnStartExitAnim = 11,
    OnCompleteExitAnim = 12,
};

}  // namespace Orvane::UI
