/*
 * Keeps a toggle's value and its graphic in step: both setters store the value and refresh the
 * graphic, and SetIsOn then notifies subscribers last.
 */
#include "engine/Toggle.h"

#include "engine/GameObject.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (on == mIsOn) return;
    mIsOn = on;
    RefreshGraphic();
    mOnValueChanged.OnNext(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    mIsOn = on;
    RefreshGraphic();
}

void Toggle::RefreshGraphic() {
    if (graphicPath.empty() || GetGameObject() == nullptr) return;
    if (GameObject* graphic = GetGameObject()->Find(graphicPath)) graphic->SetActive(mIsOn);
}

}  // namespace Engine
