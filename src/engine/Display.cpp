/*
 * The display state belongs to the current world. Redraw requests share one flag, so however many
 * are made, the first ConsumeRedrawRequest reports and clears them together.
 */
#include "engine/Display.h"

#include "engine/World.h"

namespace Engine {
namespace {

DisplayState& State() { return World::Current().GetDisplay(); }

}  // namespace

void Display::SetBackgroundColor(const Color& color) {
    State().background = color;
    State().redrawRequested = true;
}

Color Display::GetBackgroundColor() { return State().background; }

void Display::RequestRedraw() { State().redrawRequested = true; }

bool Display::ConsumeRedrawRequest() {
    const bool requested = State().redrawRequested;
    State().redrawRequested = false;
    return requested;
}

}  // namespace Engine
