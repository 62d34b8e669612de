#pragma once

#include "engine/Component.h"
#include "ui/UICallBack.h"

namespace Orvane::UI {

class UIWindowBase;

// The enter and exit animation steps of windows, around the window's own
// EnterAnim and ExitAnim.
class UIAnimManager : public Engine::Component {
public:
    // Raises OnStartEnterAnim and runs the window's enter animation, which
    // ends in EndEnterAnim.
    void StartEnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIObjects& objs);
    // Raises OnCompleteEnterAnim, marks the window open and calls callBack.
    // An exception here is logged and ends the step.
    void EndEnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIObjects& objs);

    // Marks the window closing, raises OnStartExitAnim and runs its exit
    // animation, which ends in EndExitAnim.
    void StartExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIObjects& objs);
    // Raises OnCompleteExitAnim, marks the window closed, calls callBack and
    // then hides the window through the manager's close steps. An exception
    // before the close steps is logged; the window still closes.
    void EndExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIObjects& objs);
};

}  // namespace Orvane::UI
