#pragma once

#include "engine/Scheduler.h"

namespace Engine {
class Text;
}

namespace Orvane::UI {

// Counts a number shown in a text from start to end over duration seconds,
// one step a frame: the text shows start + (elapsed / duration) * (end -
// start), truncated and never past end (counting up or down). It stops by
// itself at end, or when the text's object goes away.
class NumberRollAnimation {
public:
    NumberRollAnimation(Engine::Text* text, int start, int end, float duration);

    void Stop() { mHandle.Cancel(); }
    bool IsRunning() const { return mHandle.IsActive(); }

    // The value shown after elapsed seconds.
    static int ValueAt(int start, int end, float duration, float elapsed);

private:
    Engine::TimerHandle mHandle;
};

}  // namespace Orvane::UI
