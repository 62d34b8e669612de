#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <set>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/ScreenViewport.h"

namespace Engine {

// Turns SDL's events into the game's: the left mouse button and the latest
// finger as a pointer gesture (a press, moves while held, a release that
// taps or ends a drag, see Input) at the world points under them, the
// release of any other finger as a tap, the keys the game knows, the
// window's focus and minimising as the application's pause and resume,
// and closing as quitting. Two keys belong to the window rather than the
// game: Ctrl+Q quits as closing the window does, F11 switches full screen.
class SdlEventTranslator {
public:
    enum class Outcome {
        Ignored,  // nothing the game or the picture cares about
        Changed,  // the game got input, or the window needs drawing again
        Resized,  // the drawable size changed
        Quit,     // the window closes (the application's quit was sent)
        ToggleFullScreen,  // F11: the window goes to full screen or back
    };

    // pointToPixel maps window points (mouse positions) to drawable pixels;
    // viewport answers where the game area lies on the drawable now.
    SdlEventTranslator(std::function<Vec2(Vec2 point)> pointToPixel, std::function<Vec2()> drawableSize,
                       std::function<PixelRect()> viewport);

    Outcome Apply(const SDL_Event& event);

    // The game's key for a key press, or Key::Count for keys it ignores
    // (with Ctrl, Alt or the system key held, or held down and repeating,
    // except Backspace, which repeats as on any keyboard).
    static Key KeyOf(const SDL_KeyboardEvent& key);

    // How far a pointer may move, in window points, and still tap.
    static constexpr float kDragSlopPoints = 8;

private:
    Outcome ApplyWindowEvent(const SDL_WindowEvent& window);
    Outcome ApplyFinger(const SDL_TouchFingerEvent& finger);
    std::optional<Vec2> WorldAt(Vec2 pixel) const;
    Vec2 FingerPixel(const SDL_TouchFingerEvent& finger) const;
    Vec2 MousePixel(int x, int y) const;
    // The slop in canvas units on the drawable and the game area as they are now.
    float DragSlopInCanvasUnits() const;
    Outcome PointerDownAtPixel(Vec2 pixel);
    Outcome PointerMoveAtPixel(Vec2 pixel);
    Outcome PointerUpAtPixel(Vec2 pixel);

    std::function<Vec2(Vec2)> mPointToPixel;
    std::function<Vec2()> mDrawableSize;
    std::function<PixelRect()> mViewport;
    bool mMousePressed = false;
    std::set<SDL_FingerID> mFingersDown;
    // The finger whose gesture Input follows, while it is down.
    std::optional<SDL_FingerID> mPointerFinger;
};

}  // namespace Engine
