#include "engine/sdl/SdlEventTranslator.h"

#include "engine/Application.h"

namespace Engine {

SdlEventTranslator::SdlEventTranslator(std::function<Vec2(Vec2 point)> pointToPixel,
                                       std::function<Vec2()> drawableSize, std::function<PixelRect()> viewport)
    : mPointToPixel(std::move(pointToPixel)), mDrawableSize(std::move(drawableSize)), mViewport(std::move(viewport)) {}

Key SdlEventTranslator::KeyOf(const SDL_KeyboardEvent& key) {
    if ((key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return Key::Count;
    const SDL_Keycode code = key.keysym.sym;
    Key mapped = Key::Count;
    if (code >= SDLK_a && code <= SDLK_z) mapped = static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    else if (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_RETURN2) mapped = Key::Enter;
    else if (code == SDLK_BACKSPACE) mapped = Key::Backspace;
    else if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) mapped = Key::Escape;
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
            const bool onlyCtrl = (keysym.mod & KMOD_CTRL) != 0 && (keysym.mod & (KMOD_ALT | KMOD_GUI)) == 0;
            if (keysym.sym == SDLK_q && onlyCtrl) {
                Application::Main().Quit();
                return Outcome::Quit;
            }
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
            mMousePressed = true;
            return PressAtPixel(mPointToPixel({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mMousePressed)
                return Outcome::Ignored;
            mMousePressed = false;
            return TapAtPixel(mPointToPixel({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}),
                              true);
        case SDL_FINGERDOWN: {
            mFingersDown.insert(event.tfinger.fingerId);
            const Vec2 size = mDrawableSize();
            return PressAtPixel({event.tfinger.x * size.x, event.tfinger.y * size.y});
        }
        case SDL_FINGERUP: {
            if (mFingersDown.erase(event.tfinger.fingerId) == 0) return Outcome::Ignored;
            const Vec2 size = mDrawableSize();
            return TapAtPixel({event.tfinger.x * size.x, event.tfinger.y * size.y}, mFingersDown.empty());
        }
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
            mFingersDown.clear();
            Input::Main().ReleasePress();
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

// The tap first, then the release: the pressed element knows, when the tap
// arrives, that a finger is still on it.
SdlEventTranslator::Outcome SdlEventTranslator::TapAtPixel(Vec2 pixel, bool release) {
    if (const std::optional<Vec2> world = ScreenViewport::OutputToWorld(pixel, mViewport()))
        Input::Main().TapWorld(*world);
    if (release) Input::Main().ReleasePress();
    return Outcome::Changed;
}

SdlEventTranslator::Outcome SdlEventTranslator::PressAtPixel(Vec2 pixel) {
    if (const std::optional<Vec2> world = ScreenViewport::OutputToWorld(pixel, mViewport()))
        Input::Main().PressWorld(*world);
    return Outcome::Changed;
}

}  // namespace Engine
