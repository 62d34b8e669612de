/*
 * Feeds hand-made SDL events to SdlEventTranslator::Apply and checks both the returned outcome and
 * what follows in the engine: key presses, button clicks, scrolling, and pause, resume and quit.
 * No window is opened, as the translator learns the scale, the output size and the game area from
 * three callbacks. It remembers a press between calls, so the order of events within a test
 * matters, and the click counts run on from one step to the next.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/ScrollRect.h"
#include "engine/sdl/RenderFixture.h"
#include "engine/sdl/SdlEventTranslator.h"

namespace {

using namespace RenderTest;
using Engine::Key;
using Engine::SdlEventTranslator;
using Outcome = SdlEventTranslator::Outcome;

// A nonzero repeat marks the events SDL sends while a key is held down.
SDL_Event KeyDown(SDL_Keycode code, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// Serves both press and release, chosen by type. The position is in window points, and which set
// to SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// The held-button state of the event is not filled in, so whether a move is a drag has to follow
// from an earlier press.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives touch positions as fractions of the window, 0 to 1, not in points. The id ties the
// moves and the release of one finger to its press.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// A window of 540 x 960 points on a screen with two pixels per point; the
// drawable is the reference 1080 x 1920.
class RenderSdlInputTest : public RenderFixture {
protected:
    void SetUp() override {
        // Must come first: the button is placed under the root that the base fixture provides.
        RenderFixture::SetUp();
        button = Box(root, "button", {200, 300}, {200, 100});
        button->AddComponent<Engine::Image>();
        // Kept in a member so that the subscription lasts beyond SetUp, through the whole test.
        clickSubscription =
            button->AddComponent<Engine::Button>()->OnClick().Subscribe([this](Engine::Unit) { ++clicks; });
    }

    // The callbacks turn points into pixels, give the output size in pixels and give the game
    // area. Point (370, 330) thus becomes pixel (740, 660), which is 200 right of and 300 above
    // the centre, where the button lies.
    SdlEventTranslator translator{[](Vec2 point) { return point * 2.0f; }, [] { return Vec2{1080, 1920}; },
                                  [] { return Engine::PixelRect{0, 0, 1080, 1920}; }};
    GameObject* button = nullptr;
    Engine::Subscription clickSubscription;
    int clicks = 0;
    // The button's centre is pixel (740, 660), point (370, 330).
};

TEST_F(RenderSdlInputTest, KeysTheGameKnowsArePressedAndOthersIgnored) {
    std::vector<Key> pressed;
    auto subscription = Engine::Input::Main().OnKeyDown().Subscribe([&](Key key) { pressed.push_back(key); });
    // Key::Count stands for no key at all, so one table holds both accepted and ignored events.
    struct Case {
        SDL_Event event;
        Key expected;  // Key::Count: ignored
    };
    // Backspace is passed on again while held, and a letter is not. Shift leaves a letter as it
    // is, whereas Alt suppresses it. Both Enter keys give the same key, and so do Escape and the
    // back key.
    const Case cases[] = {
        {KeyDown(SDLK_a), Key::A},
        {KeyDown(SDLK_z), Key::Z},
        {KeyDown(SDLK_a, KMOD_LSHIFT), Key::A},
        {KeyDown(SDLK_RETURN), Key::Enter},
        {KeyDown(SDLK_KP_ENTER), Key::Enter},
        {KeyDown(SDLK_BACKSPACE), Key::Backspace},
        {KeyDown(SDLK_BACKSPACE, 0, 1), Key::Backspace},  // held down
        {KeyDown(SDLK_ESCAPE), Key::Escape},
        {KeyDown(SDLK_AC_BACK), Key::Escape},
        {KeyDown(SDLK_q, KMOD_LALT), Key::Count},
        {KeyDown(SDLK_e, 0, 1), Key::Count},  // a held letter types once
        {KeyDown(SDLK_F1), Key::Count},
        {KeyDown(SDLK_1), Key::Count},
    };
    for (const Case& c : cases) {
        // The list is shared by all cases, so it is emptied to compare one event at a time.
        pressed.clear();
        const Outcome outcome = translator.Apply(c.event);
        if (c.expected == Key::Count) {
            EXPECT_TRUE(pressed.empty()) << c.event.key.keysym.sym;
            EXPECT_EQ(outcome, Outcome::Ignored);
        } else {
            EXPECT_EQ(pressed, std::vector<Key>{c.expected}) << c.event.key.keysym.sym;
            EXPECT_EQ(outcome, Outcome::Changed);
        }
    }
}

TEST_F(RenderSdlInputTest, ReleasingAPressTapsWhatLiesUnderItInWorldSpace) {
    // Recording the click count with each change shows the order of the two signals: {false, 1}
    // means the click had already been counted when the button was let go.
    std::vector<std::pair<bool, int>> held;  // each press change with the clicks seen by then
    auto holdSubscription = button->GetComponent<Engine::Button>()->OnPressed().Subscribe(
        [&](bool pressed) { held.emplace_back(pressed, clicks); });
    // The press redraws: the element under the finger shows it is held.
    EXPECT_EQ(translator.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 370, 330)), Outcome::Changed);
    EXPECT_EQ(clicks, 0) << "a press alone is not a tap";
    EXPECT_EQ(held, (std::vector<std::pair<bool, int>>{{true, 0}}));
    EXPECT_EQ(translator.Apply(Mouse(SDL_MOUSEBUTTONUP, 370, 330)), Outcome::Changed);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(held, (std::vector<std::pair<bool, int>>{{true, 0}, {false, 1}})) << "the tap comes before the release";

    // The earlier release has used up the press, so a second one finds nothing to finish.
    translator.Apply(Mouse(SDL_MOUSEBUTTONUP, 370, 330));
    EXPECT_EQ(clicks, 1) << "a release without a press";
    translator.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 370, 330, SDL_BUTTON_RIGHT));
    translator.Apply(Mouse(SDL_MOUSEBUTTONUP, 370, 330, SDL_BUTTON_RIGHT));
    EXPECT_EQ(clicks, 1) << "the right button";
    translator.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 370, 330, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    translator.Apply(Mouse(SDL_MOUSEBUTTONUP, 370, 330, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(clicks, 1) << "the mouse copy of a touch";
    // Point (100, 330) is 340 units left of the centre, while the button starts 100 units to the
    // right of it.
    translator.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 100, 330));
    translator.Apply(Mouse(SDL_MOUSEBUTTONUP, 100, 330));
    EXPECT_EQ(clicks, 1) << "beside the button";

    // Dividing by the output size gives the fractions SDL would send, which lead back to pixel
    // (740, 660), the button's centre.
    translator.Apply(Finger(SDL_FINGERDOWN, 740.0f / 1080, 660.0f / 1920));
    translator.Apply(Finger(SDL_FINGERUP, 740.0f / 1080, 660.0f / 1920));
    EXPECT_EQ(clicks, 2) << "a finger";
    translator.Apply(Finger(SDL_FINGERUP, 740.0f / 1080, 660.0f / 1920, 7));
    EXPECT_EQ(clicks, 2) << "a finger that was never down";
    // Two changes from the mouse tap and two from the finger. The right button, the touch copy and
    // the press beside the button therefore never showed the button as held.
    EXPECT_EQ(held.size(), 4u) << "the finger held and let go too";
    EXPECT_FALSE(held.back().first);

    // Added last under the root, so it lies above the button. It is fully transparent and still
    // takes the tap: what counts is where it is, not whether it can be seen.
    auto* shield = SolidBox(root, "TouchShield", {0, 0}, {1080, 1920}, Color::Clear());
    translator.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 370, 330));
    translator.Apply(Mouse(SDL_MOUSEBUTTONUP, 370, 330));
    EXPECT_EQ(clicks, 2) << "the touch shield swallows it";
    shield->GetGameObject()->SetActive(false);
    translator.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 370, 330));
    translator.Apply(Mouse(SDL_MOUSEBUTTONUP, 370, 330));
    EXPECT_EQ(clicks, 3);
}

// A list 400 wide over a strip of 1200 (its normalized position starts at
// 0.5, 800 units of slack) with a cell at its centre, point (170, 630).
// The slop of 8 points is 16 pixels, 16 canvas units here.
TEST_F(RenderSdlInputTest, TheMouseHeldAndMovedOrAFingerDragsBeyondTheSlopInPointsAndDoesNotTap) {
    GameObject* list = Box(root, "list", {-200, -300}, {400, 200});
    // Invisible, and there so that the list has an area of its own around the cell.
    list->AddComponent<Engine::Image>()->color = Color::Clear();
    auto* scroll = list->AddComponent<Engine::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    GameObject* cell = Box(Box(list, "content", {0, 0}, {1200, 200}), "cell", {0, 0}, {100, 100});
    cell->AddComponent<Engine::Image>();
    // Counted apart from the fixture's clicks, which belong to the other button.
    int cellClicks = 0;
    auto cellSubscription =
        cell->AddComponent<Engine::Button>()->OnClick().Subscribe([&](Engine::Unit) { ++cellClicks; });
    auto position = [&] { return scroll->GetNormalizedPosition().x; };

    EXPECT_EQ(translator.Apply(MouseMotion(300, 300)), Outcome::Ignored) << "a move with no button held";
    // Seven points are 14 pixels, under the slop of 16. The release at x = 177 is still over the
    // 100 unit cell, so the tap counts and the list stays where it was.
    translator.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 170, 630));
    EXPECT_EQ(translator.Apply(MouseMotion(177, 630)), Outcome::Ignored) << "7 points: still a tap";
    translator.Apply(Mouse(SDL_MOUSEBUTTONUP, 177, 630));
    EXPECT_EQ(cellClicks, 1);
    EXPECT_FLOAT_EQ(position(), 0.5f);

    translator.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 170, 630));
    EXPECT_EQ(translator.Apply(MouseMotion(161, 630)), Outcome::Changed) << "9 points: a drag";
    EXPECT_TRUE(scroll->IsDragged());
    // Goes down by 10 points as well, which changes nothing in a list that scrolls sideways only.
    translator.Apply(MouseMotion(140, 640));
    // The release lies 10 points beyond the last move and its position still counts. The total is
    // measured from the press, with no slop taken off: 170 - 130 = 40 points, or 80 units.
    translator.Apply(Mouse(SDL_MOUSEBUTTONUP, 130, 630));
    EXPECT_EQ(cellClicks, 1) << "the drag gave no tap";
    EXPECT_FALSE(scroll->IsDragged());
    EXPECT_NEAR(position(), 0.5f + 80.0f / 800, 1e-4) << "40 points to the left, 80 units";

    // A finger 54 pixels (27 points) to the right.
    translator.Apply(Finger(SDL_FINGERDOWN, 340.0f / 1080, 1260.0f / 1920));
    translator.Apply(Finger(SDL_FINGERMOTION, 394.0f / 1080, 1260.0f / 1920, 9));  // another finger
    EXPECT_FALSE(scroll->IsDragged());
    translator.Apply(Finger(SDL_FINGERMOTION, 394.0f / 1080, 1260.0f / 1920));
    translator.Apply(Finger(SDL_FINGERUP, 394.0f / 1080, 1260.0f / 1920));
    EXPECT_EQ(cellClicks, 1);
    EXPECT_NEAR(position(), 0.6f - 54.0f / 800, 1e-4);

    // Losing the window ends a drag under way, without a tap.
    translator.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 170, 630));
    // Fifty points is well past the slop, so the drag is under way when the focus goes.
    translator.Apply(MouseMotion(120, 630));
    translator.Apply(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(scroll->IsDragged());
    // The press ended with the focus, so this late release back at the starting point is not taken
    // for a tap.
    translator.Apply(Mouse(SDL_MOUSEBUTTONUP, 170, 630));
    EXPECT_EQ(cellClicks, 1);
}

TEST_F(RenderSdlInputTest, TapsOnTheBarsOfAWideWindowTouchNothing) {
    // 1920 x 1080 pixels: the game area is 608 wide from x = 656.
    SdlEventTranslator wide{[](Vec2 point) { return point; }, [] { return Vec2{1920, 1080}; },
                            [] { return Engine::ScreenViewport::Fit({1920, 1080}, {1080, 1920}); }};
    // The canvas has to be told the size of the game area, or its scale would not match the 608
    // pixels that the translator maps into.
    root->GetComponent<Engine::Canvas>()->SetScreenSize({608, 1080});
    // The button's centre: 200 right of and 300 above the centre, at 608 / 1080 scale.
    const float scale = 608.0f / 1080;
    // The middle of the area is x = 656 + 304 = 960, so the button's centre falls at (1072, 371)
    // after the fractions are cut off.
    const int x = static_cast<int>(656 + 304 + 200 * scale), y = static_cast<int>(540 - 300 * scale);
    wide.Apply(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
    wide.Apply(Mouse(SDL_MOUSEBUTTONUP, x, y));
    EXPECT_EQ(clicks, 1);
    // x = 100 lies on the left bar, which ends at 656. The release still reports a change, but no
    // click follows.
    wide.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 100, y));
    EXPECT_EQ(wide.Apply(Mouse(SDL_MOUSEBUTTONUP, 100, y)), Outcome::Changed);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RenderSdlInputTest, FocusMinimisingAndClosingDriveTheApplicationLifecycle) {
    Engine::Application& app = Engine::Application::Main();
    int pauses = 0, resumes = 0, quits = 0;
    // The three subscriptions are kept in named variables so that they stay in place for the whole
    // test.
    auto a = app.OnPause().Subscribe([&](Engine::Unit) { ++pauses; });
    auto b = app.OnResume().Subscribe([&](Engine::Unit) { ++resumes; });
    auto c = app.OnQuit().Subscribe([&](Engine::Unit) { ++quits; });

    // Minimising a window can bring both events, and together they must pause the application
    // once. Coming back works the same way: restored already resumes it, and the focus event after
    // it adds no second resume.
    translator.Apply(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    translator.Apply(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(app.IsPaused());
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(translator.Apply(Window(SDL_WINDOWEVENT_RESTORED)), Outcome::Changed);
    translator.Apply(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(app.IsPaused());
    EXPECT_EQ(resumes, 1);

    EXPECT_EQ(translator.Apply(Window(SDL_WINDOWEVENT_SIZE_CHANGED)), Outcome::Resized);
    // SDL follows the closing of the last window with SDL_QUIT, so both reach the translator. Each
    // asks the caller to stop, but the application announces its quit once.
    EXPECT_EQ(translator.Apply(Window(SDL_WINDOWEVENT_CLOSE)), Outcome::Quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(translator.Apply(quit), Outcome::Quit);
    EXPECT_EQ(quits, 1) << "quit is sent once";
}

// Ctrl+Q quits through the application's quit, as closing the window does
// (the game saves on it and the run ends with status 0); F11 is the
// window's own key.
TEST_F(RenderSdlInputTest, CtrlQQuitsAndF11SwitchesFullScreenWithoutTypingALetter) {
    Engine::Application& app = Engine::Application::Main();
    int quits = 0;
    std::vector<Key> pressed;
    auto quit = app.OnQuit().Subscribe([&](Engine::Unit) { ++quits; });
    auto keys = Engine::Input::Main().OnKeyDown().Subscribe([&](Key key) { pressed.push_back(key); });

    EXPECT_EQ(translator.Apply(KeyDown(SDLK_F11)), Outcome::ToggleFullScreen);
    EXPECT_EQ(translator.Apply(KeyDown(SDLK_F11, 0, 1)), Outcome::Ignored) << "held down: one switch";
    // Alt cancels both shortcuts, even when Ctrl is held along with it, so nothing has quit up to
    // this point.
    EXPECT_EQ(translator.Apply(KeyDown(SDLK_F11, KMOD_LALT)), Outcome::Ignored);
    EXPECT_EQ(translator.Apply(KeyDown(SDLK_q, KMOD_LALT | KMOD_LCTRL)), Outcome::Ignored);
    EXPECT_EQ(quits, 0);
    // The right Ctrl key is used here. This step comes last because it leaves the application
    // quitting.
    EXPECT_EQ(translator.Apply(KeyDown(SDLK_q, KMOD_RCTRL)), Outcome::Quit);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(app.IsQuitting());
    // Covers all the events above: neither F11 nor any form of Q reached the game as a key.
    EXPECT_TRUE(pressed.empty());
}

}  // namespace
