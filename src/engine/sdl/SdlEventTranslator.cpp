/*
 * Feeds SDL events one at a time through Apply into Input and Application, and returns an Outcome
 * that tells the caller what is left to do for the window. Positions travel in two steps: mouse
 * points or finger fractions become drawable pixels, then WorldAt turns pixels into world points,
 * which can come back empty. Mouse and fingers share the three pointer methods at the end, so
 * Input sees the same calls from both. The open presses are kept between events, and a lost focus
 * or a minimised window drops them all.
 */
#include "engine/sdl/SdlEventTranslator.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Canvas.h"

namespace Engine {

SdlEventTranslator::SdlEventTranslator(std::function<Vec2(Vec2 point)> pointToPixel,
                                       std::function<Vec2()> drawableSize, std::function<PixelRect()> viewport)
    : mPointToPixel(std::move(pointToPixel)), mDrawableSize(std::move(drawableSize)), mViewport(std::move(viewport)) {}

Key SdlEventTranslator::KeyOf(const SDL_KeyboardEvent& key) {
    // Shift, Caps Lock and Num Lock are not in the mask, so a letter typed with them still counts.
    if ((key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return Key::Count;
    const SDL_Keycode code = key.keysym.sym;
    Key mapped = Key::Count;
    // SDL's letter codes run without gaps from a to z, so Key must list A to Z in the same order:
    // SDLK_c is 2 past SDLK_a and gives Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) mapped = static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    else if (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_RETURN2) mapped = Key::Enter;
    else if (code == SDLK_BACKSPACE) mapped = Key::Backspace;
    else if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) mapped = Key::Escape;
    // Tested after the mapping because the exception depends on which key it became.
    if (key.repeat != 0 && mapped != Key::Backspace) return Key::Count;
    return mapped;
}

SdlEventTranslator::Outcome SdlEventTranslator::Apply(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Application::Main().Quit();
            return Outcome::Quit;
        case SDL_APP_WILLENTERBACKGROUND:
            Application::Main().Pause();
            return Outcome::Ignored;
        case SDL_APP_DIDENTERFOREGROUND:
            Application::Main().Resume();
            return Outcome::Changed;
        case SDL_WINDOWEVENT:
            return ApplyWindowEvent(event.window);
        case SDL_KEYDOWN: {
            const SDL_Keysym& keysym = event.key.keysym;
            // Ctrl+Q has to be caught before KeyOf, which answers Key::Count for anything held
            // with Ctrl. Shift does not stop it.
            const bool onlyCtrl = (keysym.mod & KMOD_CTRL) != 0 && (keysym.mod & (KMOD_ALT | KMOD_GUI)) == 0;
            if (keysym.sym == SDLK_q && onlyCtrl) {
                Application::Main().Quit();
                return Outcome::Quit;
            }
            // Repeats are left out so that holding F11 does not flip the window back and forth.
            if (keysym.sym == SDLK_F11 && event.key.repeat == 0 && (keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0)
                return Outcome::ToggleFullScreen;
            const Key key = KeyOf(event.key);
            if (key == Key::Count) return Outcome::Ignored;
            Input::Main().PressKey(key);
            return Outcome::Changed;
        }
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as fingers; the mouse copies of them are left out.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return Outcome::Ignored;
            // Set even when the press lands beside the game area, so later moves and the release
            // still reach the pointer methods.
            mMousePressed = true;
            return PointerDownAtPixel(MousePixel(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            // Hovering without a press sends nothing to Input.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mMousePressed) return Outcome::Ignored;
            return PointerMoveAtPixel(MousePixel(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONUP:
            // A release whose press was forgotten when the window lost focus stops here and cannot
            // tap.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mMousePressed)
                return Outcome::Ignored;
            mMousePressed = false;
            return PointerUpAtPixel(MousePixel(event.button.x, event.button.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return ApplyFinger(event.tfinger);
        default:
            return Outcome::Ignored;
    }
}

SdlEventTranslator::Outcome SdlEventTranslator::ApplyWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            Application::Main().Quit();
            return Outcome::Quit;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // A press that began before the window lost the pointer never ends here.
            mMousePressed = false;
            // With the set empty, a finger lifted later is unknown to ApplyFinger and is ignored.
            mFingersDown.clear();
            mPointerFinger.reset();
            Input::Main().CancelPointer();
            Application::Main().Pause();
            return Outcome::Ignored;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::Main().Resume();
            return Outcome::Changed;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Outcome::Resized;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            return Outcome::Changed;
        default:
            return Outcome::Ignored;
    }
}

// The latest finger down drives the gesture (a new one cuts the last
// short); a finger that is no longer the pointer still taps where it lifts.
SdlEventTranslator::Outcome SdlEventTranslator::ApplyFinger(const SDL_TouchFingerEvent& finger) {
    const Vec2 pixel = FingerPixel(finger);
    // An empty mPointerFinger equals no id, so once the pointer finger has lifted, the moves of
    // those still down are ignored; none of them takes over the gesture.
    const bool isPointer = mPointerFinger == finger.fingerId;
    switch (finger.type) {
        case SDL_FINGERDOWN:
            mFingersDown.insert(finger.fingerId);
            mPointerFinger = finger.fingerId;
            return PointerDownAtPixel(pixel);
        case SDL_FINGERMOTION:
            return isPointer ? PointerMoveAtPixel(pixel) : Outcome::Ignored;
        default:
            // Nothing to erase means this finger's press was dropped or never seen, so its lift
            // must not tap.
            if (mFingersDown.erase(finger.fingerId) == 0) return Outcome::Ignored;
            if (isPointer) {
                mPointerFinger.reset();
                return PointerUpAtPixel(pixel);
            }
            // With finger 1 down and then finger 2, finger 2 is the pointer: lifting 1 taps where
            // it lifts, and lifting 2 goes through PointerUpAtPixel.
            if (const std::optional<Vec2> world = WorldAt(pixel)) Input::Main().TapWorld(*world);
            // Reached when the pointer finger lifted earlier and this was the last one left down.
            if (mFingersDown.empty()) Input::Main().ReleasePress();
            return Outcome::Changed;
    }
}

std::optional<Vec2> SdlEventTranslator::WorldAt(Vec2 pixel) const {
    // The viewport is asked for on every call, so a resize counts from the next event on.
    return ScreenViewport::OutputToWorld(pixel, mViewport());
}

Vec2 SdlEventTranslator::FingerPixel(const SDL_TouchFingerEvent& finger) const {
    // SDL gives finger positions as fractions of the window: x = 0.5 on a drawable 1080 pixels
    // wide is pixel 540.
    const Vec2 size = mDrawableSize();
    return {finger.x * size.x, finger.y * size.y};
}

Vec2 SdlEventTranslator::MousePixel(int x, int y) const {
    return mPointToPixel({static_cast<float>(x), static_cast<float>(y)});
}

// Converts the slop from points to pixels to canvas units. If a point covers 2 pixels and a canvas
// unit half a pixel, 8 points become 8 * 2 / 0.5 = 32 canvas units.
float SdlEventTranslator::DragSlopInCanvasUnits() const {
    const Canvas* canvas = ScreenViewport::TopCanvas();
    if (canvas == nullptr) return Input::kDefaultDragSlop;
    // Subtracting the mapped origin leaves only the scale, whatever offset the mapping adds.
    const Vec2 point = mPointToPixel({1, 0}) - mPointToPixel({0, 0});
    const float pixelsPerPoint = std::hypot(point.x, point.y);
    const float pixelsPerCanvasUnit = ScreenViewport::OutputScale(*canvas, mViewport());
    // Written as a negated comparison so that NaN takes the default too, as do zero scales that
    // would spoil the division.
    if (!(pixelsPerPoint > 0) || !(pixelsPerCanvasUnit > 0)) return Input::kDefaultDragSlop;
    return kDragSlopPoints * pixelsPerPoint / pixelsPerCanvasUnit;
}

SdlEventTranslator::Outcome SdlEventTranslator::PointerDownAtPixel(Vec2 pixel) {
    Input& input = Input::Main();
    // Set anew for each press, since the window or the top canvas may have changed since the last
    // one.
    input.SetDragSlop(DragSlopInCanvasUnits());
    if (const std::optional<Vec2> world = WorldAt(pixel)) input.PointerDown(*world);
    else input.CancelPointer();
    return Outcome::Changed;
}

// Moves over a bar beside the game area are skipped; the drag picks up
// again where the pointer comes back.
SdlEventTranslator::Outcome SdlEventTranslator::PointerMoveAtPixel(Vec2 pixel) {
    Input& input = Input::Main();
    // Read before the move, which may itself start the drag; a move that neither starts nor
    // continues one needs no redraw.
    const bool wasDragging = input.IsDragging();
    if (const std::optional<Vec2> world = WorldAt(pixel)) input.PointerMove(*world);
    return wasDragging || input.IsDragging() ? Outcome::Changed : Outcome::Ignored;
}

SdlEventTranslator::Outcome SdlEventTranslator::PointerUpAtPixel(Vec2 pixel) {
    // A release outside the game area has no world point, so the gesture is cancelled instead of
    // ending in a tap.
    if (const std::optional<Vec2> world = WorldAt(pixel)) Input::Main().PointerUp(*world);
    else Input::Main().CancelPointer();
    return Outcome::Changed;
}

}  // namespace Engine
