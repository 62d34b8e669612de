/*
 * Counts a text's number towards its target with a per-frame timer that ValueAt feeds and that
 * cancels itself at the target. The timer is bound to the text's object, and mHandle shares it
 * with Stop and IsRunning.
 */
#include "ui/NumberRollAnimation.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace Orvane::UI {

int NumberRollAnimation::ValueAt(int start, int end, float duration, float elapsed) {
    if (duration <= 0) return end;
    const double progress = static_cast<double>(elapsed) / duration;
    // Truncation goes towards zero: 0 to 10 at a quarter of the time gives 2, while 10 to 0 gives
    // 7.
    const int value = static_cast<int>(start + progress * (static_cast<double>(end) - start));
    return end >= start ? std::min(value, end) : std::max(value, end);
}

NumberRollAnimation::NumberRollAnimation(Engine::Text* text, int start, int end, float duration) {
    if (text == nullptr || text->GetGameObject() == nullptr) return;
    text->SetText(std::to_string(start));
    auto handle = std::make_shared<Engine::TimerHandle>();
    auto elapsed = std::make_shared<float>(0.0f);
    *handle = Engine::Scheduler::Main().EveryFrame(
        [text, start, end, duration, handle, elapsed](float deltaSeconds) {
            *elapsed += deltaSeconds;
            const int value = ValueAt(start, end, duration, *elapsed);
            text->SetText(std::to_string(value));
            // The clamp in ValueAt lands exactly on end, so equality is enough to stop.
            if (value == end) handle->Cancel();
        },
        text->GetGameObject());
    mHandle = *handle;
}

}  // namespace Orvane::UI
