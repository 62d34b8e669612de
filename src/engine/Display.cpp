#include "engine/Display.h"

namespace Engine {
namespace {

struct DisplayState {
    Color background = Color::Black();
    bool redrawRequested = false;
};

DisplayState& State() {
    static DisplayState state;
    return state;
}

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
