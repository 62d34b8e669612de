/*
 * Drives the keyboard of the four-board word game with taps and simulated physical keys, and
 * checks the typed word, the sounds and tips sent out, the key colours and the running animations.
 * A key adds to or shortens the typed string, Enter submits it to the boards, and the marks that
 * come back raise a state per board on each key. The keys' colours, greying and letter style are
 * then derived from those states, from which boards are solved and from the player's settings.
 * Tests that look at colours after a guess let the reveal settle first, and those on animations
 * advance the simulated time by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "GameManagerFixture.h"
#include "app/ConstDefine.h"
#include "core/ThemePalette.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Template.h"

namespace GameTests {
namespace {

using Brickfold::Scripts::ConstDefine;

// Daily boards of START_TIME: MOUTH, ABBEY, PLUSH, CRANE.
constexpr double PRESS_FRAMES_SECONDS = 0.03;

class KeyboardTest : public GameFixture {
protected:
    // The key press is only queued on the input object, and the frame that follows lets the
    // keyboard react to it. Tap, in contrast, goes to the key on the screen.
    void Press(Engine::Key key) {
        Engine::Input::Main().PressKey(key);
        Frame();
    }
    // An unknown key name throws from at() and so fails the test. The default branch serves
    // RightBottom and gives every path a return value.
    Engine::Color CornerColor(const std::string& key, WordPos wordPos) {
        KeyboardKey* k = keys.at(key);
        switch (wordPos) {
            case WordPos::LeftTop: return k->leftTop->GetColor();
            case WordPos::RightTop: return k->rightTop->GetColor();
            case WordPos::LeftBottom: return k->leftBottom->GetColor();
            default: return k->rightBottom->GetColor();
        }
    }
    // Reads the holder's own active flag, so the answer does not depend on whether its parents are
    // shown.
    bool CornersShown(const std::string& key) { return keys.at(key)->GetCornerHolder()->GetActiveSelf(); }
};

// The sixth letter of CRANES is dropped, and six backspaces on five letters check that deleting
// from an empty word does nothing. The row on the board has to follow the typed string.
TEST_F(KeyboardTest, TypingStopsAtFiveLettersAndBackspaceStopsAtNone) {
    StartDaily();
    Type("CRANES");
    EXPECT_EQ(keyboard->GetTypedString(), "CRANE");
    for (int i = 0; i < 6; ++i) Tap("Backspace");
    EXPECT_EQ(keyboard->GetTypedString(), "");
    EXPECT_EQ(Row(WordPos::LeftTop, 0)->GetCurWord(), "");

    Type("CR");
    Game().SetTyping(false);
    Tap("A");
    EXPECT_EQ(keyboard->GetTypedString(), "CR") << "no letters while the game takes no typing";
    Tap("Backspace");
    EXPECT_EQ(keyboard->GetTypedString(), "C") << "deleting does not ask";
}

TEST_F(KeyboardTest, EachKeyPlaysItsSound) {
    StartDaily();
    Tap("C");
    Tap("Backspace");
    // The word is empty again at this point, so Enter makes its sound even when there is nothing
    // to submit.
    Tap("Enter");
    EXPECT_EQ(notifications->Count("play.sound", KeyboardKey::SND_CHARACTER), 1u);
    EXPECT_EQ(notifications->Count("play.sound", KeyboardKey::SND_BACKSPACE), 1u);
    EXPECT_EQ(notifications->Count("play.sound", KeyboardKey::SND_ENTER), 1u);
}

// ABBEY solves the right top board, which leaves three to shake. The tip is still counted four
// times. A refused guess costs nothing: the guess count stays at 1 and the four letters stay typed
// for the player to complete.
TEST_F(KeyboardTest, AShortGuessIsRefusedWithATipAndShakesTheUnsolvedBoards) {
    StartDaily();
    Submit("ABBEY");
    SettleReveal();
    // Drops what ABBEY caused, so the count below covers the refused guess alone.
    notifications->received.clear();
    Submit("CRAN");
    EXPECT_EQ(notifications->Count("update.tips.text", "Not enough letters"), 4u);
    EXPECT_FALSE(Engine::TweenManager::Main().IsTweening(Row(WordPos::RightTop, 0)->GetGameObject()))
        << "the solved board does not shake";
    // Row 0 already holds ABBEY, so the unsolved boards shake the row being typed, which is row 1.
    EXPECT_TRUE(Engine::TweenManager::Main().IsTweening(Row(WordPos::LeftTop, 1)->GetGameObject()));
    EXPECT_EQ(Game().GetGuessCount(WordPos::LeftTop), 1);
    EXPECT_EQ(keyboard->GetTypedString(), "CRAN");
}

TEST_F(KeyboardTest, AHeldKeySinksUntilLetGoAndAPhysicalKeyPressesItBriefly) {
    StartDaily();
    Engine::GameObject* q = keys["Q"]->GetGameObject();
    const Engine::Rect local = q->Rect().GetLocalRect();
    // The pointer works in world coordinates, so the centre of the key's local rectangle is
    // converted first.
    const Engine::Vec2 centre = q->Rect().GetLocalToWorld().Apply(local.Center());
    EXPECT_EQ(Engine::Input::Main().PressWorld(centre), q);
    Step(0.2);
    EXPECT_TRUE(keys["Q"]->IsHeld());
    EXPECT_FLOAT_EQ(q->Rect().localScale.x, KeyboardKey::PRESSED_SCALE) << "held down as long as the finger stays";
    EXPECT_EQ(keyboard->GetTypedString(), "") << "a press alone types nothing";
    // The letter comes from the tap, not from the press or its release, which is why the string is
    // checked as empty before this and as Q afterwards.
    Engine::Input::Main().TapWorld(centre);
    Engine::Input::Main().ReleasePress();
    EXPECT_FALSE(keys["Q"]->IsHeld());
    EXPECT_EQ(keyboard->GetTypedString(), "Q");
    Step(0.3);
    EXPECT_FLOAT_EQ(q->Rect().localScale.x, 1.0f);

    Engine::GameObject* w = keys["W"]->GetGameObject();
    Press(Engine::Key::W);
    // This short step catches the animation under way, as a physical key has no held phase. The
    // later 0.3 seconds are enough for the key to return to full size.
    Step(PRESS_FRAMES_SECONDS);
    EXPECT_LT(w->Rect().localScale.x, 1.0f) << "a physical key shows the same press";
    Step(0.3);
    EXPECT_FLOAT_EQ(w->Rect().localScale.x, 1.0f);
}

// With reduced motion the press is shown by the background's alpha while the scale stays at 1. The
// setting is made before the game starts.
TEST_F(KeyboardTest, WithReducedMotionAHeldKeyPalesInPlace) {
    player->SetReduceMotion(true);
    StartDaily();
    Engine::GameObject* q = keys["Q"]->GetGameObject();
    const Engine::Rect local = q->Rect().GetLocalRect();
    const Engine::Vec2 centre = q->Rect().GetLocalToWorld().Apply(local.Center());
    Engine::Input::Main().PressWorld(centre);
    Step(0.2);
    EXPECT_FLOAT_EQ(q->Rect().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(keys["Q"]->GetBackground()->GetColor().a, KeyboardKey::PRESSED_ALPHA);
    Engine::Input::Main().ReleasePress();
    // No time passes between the release and this check, so the held key must regain its full
    // alpha at once. The brief paling of a physical key is given 0.3 seconds instead.
    EXPECT_FLOAT_EQ(keys["Q"]->GetBackground()->GetColor().a, 1.0f);

    Press(Engine::Key::W);
    Step(PRESS_FRAMES_SECONDS);
    EXPECT_LT(keys["W"]->GetBackground()->GetColor().a, 1.0f) << "a physical key pales briefly";
    EXPECT_FLOAT_EQ(keys["W"]->GetGameObject()->Rect().localScale.x, 1.0f);
    Step(0.3);
    EXPECT_FLOAT_EQ(keys["W"]->GetBackground()->GetColor().a, 1.0f);
}

TEST_F(KeyboardTest, TypedSquaresPopBackspaceGivesWayAndAFullRowSwells) {
    StartDaily();
    Line* row = Row(WordPos::LeftBottom, 0);
    auto scaleOf = [row](int i) { return row->letterSquares[i]->GetGameObject()->Rect().localScale.x; };
    Tap("C");
    // Checked straight after the tap without a step, so the pop must already be above normal size
    // when it starts.
    EXPECT_GT(scaleOf(0), 1.0f) << "the typed square pops";
    EXPECT_EQ(scaleOf(1), 1.0f);
    Type("RAN");
    // Four letters are in, and the row itself must not move until the fifth arrives. The squares
    // animate as separate objects.
    EXPECT_FALSE(Engine::TweenManager::Main().IsTweening(row->GetGameObject()));
    Tap("E");
    EXPECT_TRUE(Engine::TweenManager::Main().IsTweening(row->GetGameObject())) << "the full row swells";
    // Lets the pop and the swell run out, so that the shrinking after Backspace is measured from
    // rest.
    Step(0.5);
    Tap("Backspace");
    EXPECT_LT(scaleOf(4), 1.0f) << "the emptied square gives way";
    Step(0.5);
    // Exact equality is intended: animations must end on 1 precisely, or small errors would remain
    // in the scale of the squares.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scaleOf(i), 1.0f) << i;
    EXPECT_EQ(row->GetGameObject()->Rect().localScale.x, 1.0f);
}

// The wrong X is removed before T, so the submitted word proves that letters, Backspace and Enter
// all arrive from the physical keys and in order.
TEST_F(KeyboardTest, PhysicalKeysActAsTapsOnTheirKeys) {
    StartDaily();
    for (Engine::Key key : {Engine::Key::F, Engine::Key::I, Engine::Key::G, Engine::Key::H, Engine::Key::X})
        Press(key);
    Press(Engine::Key::Backspace);
    Press(Engine::Key::T);
    Press(Engine::Key::Enter);
    EXPECT_EQ(Row(WordPos::LeftTop, 0)->GetCurWord(), "FIGHT");
    // Without a board the count is the sum over the four boards, and one guess on each gives 4.
    EXPECT_EQ(Game().GetGuessCount(), 4);
    EXPECT_EQ(notifications->Count("play.sound", KeyboardKey::SND_ENTER), 1u);

    Press(Engine::Key::Escape);
    EXPECT_EQ(keyboard->GetTypedString(), "") << "Escape is the back key, not a letter";

    ui->LockTouch();
    Press(Engine::Key::C);
    EXPECT_EQ(keyboard->GetTypedString(), "") << "the touch shield takes the press as it takes a tap";
    ui->UnlockTouch();

    // A window's button lying over the key, as the guide's OK lies over U
    // and I in a wide window: the letter must not press it.
    int coverTaps = 0;
    // The cover is a child of the C key stretched over its whole area, so it lies on top and would
    // receive a tap aimed at the key's position.
    Engine::GameObject* cover = Engine::GameObject::Create("okBtn", keys.at("C")->GetGameObject());
    cover->Rect().StretchToParent();
    cover->AddComponent<Engine::Image>();
    Engine::Subscription coverSubscription =
        cover->AddComponent<Engine::Button>()->OnClick().Subscribe([&](const Engine::Unit&) { ++coverTaps; });
    Press(Engine::Key::C);
    EXPECT_EQ(coverTaps, 0) << "a typed letter presses nothing but its own key";
    EXPECT_EQ(keyboard->GetTypedString(), "") << "a covered key does nothing";
    Engine::GameObject::Destroy(cover);
    // Gives the destroyed cover a frame to disappear before the key is used again.
    Frame();

    keyboard->GetGameObject()->SetActive(false);
    Press(Engine::Key::C);
    keyboard->GetGameObject()->SetActive(true);
    EXPECT_EQ(keyboard->GetTypedString(), "") << "a hidden keyboard does not listen";
    Press(Engine::Key::C);
    // A single C also shows that the presses made while the touch was locked, the key covered or
    // the keyboard hidden were dropped and not kept for later.
    EXPECT_EQ(keyboard->GetTypedString(), "C");
}

// The daily words are MOUTH, ABBEY, PLUSH and CRANE. After FIGHT the F is absent from all four,
// while H occurs in MOUTH and PLUSH and stays usable. The refusal must hold for taps and physical
// keys alike and end when hard mode is switched off.
TEST_F(KeyboardTest, HardModeRefusesALetterKnownAbsentFromEveryUnsolvedBoard) {
    StartDaily();
    Submit("FIGHT");
    ASSERT_TRUE(keys["F"]->IsAllWrong()) << "F is in none of the four words";
    EXPECT_FALSE(keys["H"]->IsAllWrong());

    player->SetHardMode(true);
    Tap("F");
    Press(Engine::Key::F);
    EXPECT_EQ(keyboard->GetTypedString(), "");
    // The five sounds are those of typing FIGHT, and the two refused attempts at F add none.
    EXPECT_EQ(notifications->Count("play.sound", KeyboardKey::SND_CHARACTER), 5u) << "a refused key is silent";
    Tap("H");
    EXPECT_EQ(keyboard->GetTypedString(), "H");

    player->SetHardMode(false);
    Tap("F");
    EXPECT_EQ(keyboard->GetTypedString(), "HF");
}

// A state is -1 for a letter not tried, 0 for absent, 1 for elsewhere in the word and 2 for in
// place. On ABBEY the first B of BRAIN is elsewhere, which gives 1, while MOUTH has no B and gives
// 0.
TEST_F(KeyboardTest, KeyStatesOnlyRise) {
    StartDaily();
    KeyboardKey* b = keys["B"];
    Submit("BRAIN");
    EXPECT_EQ(b->GetState(WordPos::RightTop), 1);
    EXPECT_EQ(b->GetState(WordPos::LeftTop), 0);
    Submit("KEBAB");  // B in place at 3, elsewhere at 5
    EXPECT_EQ(b->GetState(WordPos::RightTop), 2);
    // On ABBEY the marks for the three Bs are elsewhere, in place and absent. Taking the last mark
    // as the state would lose what KEBAB already showed.
    Submit("BOBBY");  // the fourth B is marked absent
    EXPECT_EQ(b->GetState(WordPos::RightTop), 2);

    struct Case {
        int current, mark, expected;
    };
    // RaiseState keeps the larger of the two values: 0 then 1 gives 1, but 2 then 0 stays 2.
    // SetState overwrites without comparing, which is how each case gets its starting value.
    for (const Case& c : {Case{-1, 0, 0}, Case{0, 1, 1}, Case{1, 0, 1}, Case{1, 2, 2}, Case{2, 1, 2}, Case{2, 0, 2},
                          Case{-1, -1, -1}, Case{0, 0, 0}}) {
        b->SetState(WordPos::LeftBottom, c.current);
        b->RaiseState(WordPos::LeftBottom, c.mark);
        EXPECT_EQ(b->GetState(WordPos::LeftBottom), c.expected) << c.current << " then " << c.mark;
    }
}

// Both arrays follow BOARD_ORDER, so states[i] and solved[i] describe the same board.
struct GreyCase {
    std::array<int, 4> states;
    std::array<bool, 4> solved;
    bool greyed;
};

class KeyGreyTest : public KeyboardTest, public ::testing::WithParamInterface<GreyCase> {};

// The states are set directly on the key, so mixes can be tested that would be awkward to reach by
// guessing real words.
TEST_P(KeyGreyTest, AKeyGreysWhenItsLetterIsAbsentFromEveryUnsolvedBoard) {
    const GreyCase& c = GetParam();
    StartDaily();
    KeyboardKey* key = keys["Q"];
    for (size_t i = 0; i < 4; ++i) {
        key->SetState(OrvaneGame::BOARD_ORDER[i], c.states[i]);
        if (c.solved[i]) Game().SetWordResult(OrvaneGame::BOARD_ORDER[i], 0);
    }
    EXPECT_EQ(key->IsAllWrong(), c.greyed);
}

// What a solved board knows about the letter no longer matters, so states 0, 0, 2, 1 grey the key
// once the last two boards are solved. A single unsolved board that is untried or contains the
// letter prevents it. With all four solved and the letter never tried, the key stays as it was.
INSTANTIATE_TEST_SUITE_P(
    States, KeyGreyTest,
    ::testing::Values(GreyCase{{0, 0, 0, 0}, {false, false, false, false}, true},
                      // Absent from two boards, the other two solved.
                      GreyCase{{0, 0, -1, -1}, {false, false, true, true}, true},
                      GreyCase{{0, 0, 2, 1}, {false, false, true, true}, true},
                      GreyCase{{0, 0, -1, -1}, {false, false, false, false}, false},
                      GreyCase{{0, 0, 0, -1}, {false, false, false, false}, false},
                      GreyCase{{0, 1, 0, 0}, {false, false, false, false}, false},
                      // A solved board where the letter was absent still counts once.
                      GreyCase{{0, 0, 0, -1}, {true, false, false, true}, true},
                      GreyCase{{-1, -1, -1, -1}, {true, true, true, true}, false}));

// H is known to be in MOUTH and PLUSH, yet without multi-colour the key gives no hint of it. Only
// F, absent everywhere, changes its background and letter colour.
TEST_F(KeyboardTest, WithoutMultiColourOnlyGreyedKeysChange) {
    StartDaily();
    Submit("FIGHT");
    SettleReveal();
    EXPECT_EQ(keys["F"]->GetBackground()->GetColor(), ConstDefine::NOT_IN_WORD_COLOR);
    EXPECT_EQ(keys["F"]->GetLetter()->GetColor(), Orvane::UI::ThemePalette::Color(Orvane::UI::ColorRole::KeyGreyedLetter, Orvane::UI::ThemeId::Light));
    EXPECT_EQ(keys["H"]->GetBackground()->GetColor(), ConstDefine::KEYBOARD_LIGHT_COLOR);
    EXPECT_EQ(keys["H"]->GetLetter()->GetColor(), Engine::Color::Black());
    EXPECT_FALSE(CornersShown("H"));
    EXPECT_FALSE(CornersShown("F"));
    EXPECT_EQ(keys["Enter"]->GetBackground()->GetColor(), ConstDefine::KEYBOARD_LIGHT_COLOR);
}

TEST_F(KeyboardTest, MultiColourCornersShowEachBoardsStateUntilTheBoardIsSolved) {
    player->SetMultiColor(true);
    StartDaily();
    Submit("AMBER");  // A: absent on MOUTH and PLUSH, in place on ABBEY, elsewhere on CRANE
    SettleReveal();
    // This one colour serves both for a board where the letter is absent and for a board that is
    // solved.
    const Engine::Color grey = Orvane::UI::ThemePalette::Color(Orvane::UI::ColorRole::KeyEmptyCorner, Orvane::UI::ThemeId::Light);
    EXPECT_TRUE(CornersShown("A"));
    EXPECT_EQ(CornerColor("A", WordPos::LeftTop), grey);
    EXPECT_EQ(CornerColor("A", WordPos::RightTop), ConstDefine::IN_WORD_RIGHT_POS);
    EXPECT_EQ(CornerColor("A", WordPos::LeftBottom), grey);
    EXPECT_EQ(CornerColor("A", WordPos::RightBottom), ConstDefine::IN_WORD_WRONG_POS);
    EXPECT_EQ(keys["A"]->GetLetter()->GetColor(), Engine::Color::White());
    EXPECT_TRUE(keys["A"]->GetLetter()->outline);
    EXPECT_FALSE(CornersShown("Q")) << "an untried letter shows no marks";
    EXPECT_EQ(CornerColor("M", WordPos::LeftTop), ConstDefine::IN_WORD_WRONG_POS);

    player->SetBlindMode(true);
    // The corners are repainted by this call, so the switch to the blind palette is checked after
    // it.
    keyboard->RefreshAllKeysColor();
    EXPECT_EQ(CornerColor("A", WordPos::RightTop), ConstDefine::IN_WORD_RIGHT_POS_BLIND);
    player->SetBlindMode(false);

    Submit("ABBEY");
    SettleReveal();
    EXPECT_EQ(keys["A"]->GetState(WordPos::RightTop), 2) << "the state stays";
    // The stored state and the painted colour are separate here: solving ABBEY leaves the state at
    // 2, and only the painting treats the corner as finished.
    EXPECT_EQ(CornerColor("A", WordPos::RightTop), grey) << "a solved board's corner turns grey";
    EXPECT_EQ(CornerColor("A", WordPos::RightBottom), ConstDefine::IN_WORD_WRONG_POS);

    // Greyed keys paint every corner absent.
    Submit("FIGHT");
    SettleReveal();
    // With multi-colour a greyed key is painted the other way round: the corners take the absent
    // colour and the background keeps the normal key colour.
    EXPECT_EQ(CornerColor("F", WordPos::LeftBottom), ConstDefine::NOT_IN_WORD_COLOR);
    EXPECT_EQ(keys["F"]->GetBackground()->GetColor(), ConstDefine::KEYBOARD_LIGHT_COLOR);
}

// The states follow BOARD_ORDER, and someSolved marks the right bottom board as solved.
struct LetterStyleCase {
    std::array<int, 4> states;
    bool someSolved;
    bool outlinedWhite;
};

class KeyLetterStyleTest : public KeyboardTest, public ::testing::WithParamInterface<LetterStyleCase> {};

TEST_P(KeyLetterStyleTest, TheLetterStyleFollowsTheMixOfStates) {
    const LetterStyleCase& c = GetParam();
    player->SetMultiColor(true);
    StartDaily();
    if (c.someSolved) Game().SetWordResult(WordPos::RightBottom, 0);
    KeyboardKey* key = keys["Q"];
    for (size_t i = 0; i < 4; ++i) key->SetState(OrvaneGame::BOARD_ORDER[i], c.states[i]);
    // The font is reset before the corners are painted, because the outline and letter colour
    // under test are read after both calls.
    key->ResetFont();
    key->SetCornersColor();
    EXPECT_EQ(key->GetLetter()->outline, c.outlinedWhite);
    EXPECT_EQ(key->GetLetter()->GetColor(), c.outlinedWhite ? Engine::Color::White() : Engine::Color::Black());
}

// The outline appears once a board shows the letter as in its word, whether elsewhere or in place.
// The exception is in place on four unsolved boards, which gives a plain black letter. With one of
// them solved the corners differ again and the outline returns. Untried and absent states alone
// never outline.
INSTANTIATE_TEST_SUITE_P(States, KeyLetterStyleTest,
                         ::testing::Values(LetterStyleCase{{2, 2, 2, 2}, true, true},
                                           LetterStyleCase{{2, 2, 2, 2}, false, false},
                                           LetterStyleCase{{1, 1, 1, 1}, false, true},
                                           LetterStyleCase{{-1, 0, -1, 0}, false, false},
                                           LetterStyleCase{{-1, 1, -1, 0}, false, true},
                                           LetterStyleCase{{2, 0, 0, 0}, false, true}));

// Locks are counted, and two are taken so that a refresh releasing just one would leave 1 and
// fail.
TEST_F(KeyboardTest, RefreshingTheKeysReleasesEveryTouchLock) {
    StartDaily();
    ui->LockTouch();
    ui->LockTouch();
    keyboard->RefreshAllKeysColor();
    EXPECT_EQ(ui->GetLockTouchRefCount(), 0);
}

// Runs without starting a game, since the positions depend only on the setting. The two keys trade
// their x values of -300 and 300.
TEST_F(KeyboardTest, SwitchKeysPutsEnterOnTheRight) {
    keyboard->RefreshEnterAndDeleteBtn();
    EXPECT_EQ(keyboard->enterBtn->anchoredPosition.x, -300);
    EXPECT_EQ(keyboard->deleteBtn->anchoredPosition.x, 300);
    player->SetSwitchKeys(true);
    keyboard->RefreshEnterAndDeleteBtn();
    EXPECT_EQ(keyboard->enterBtn->anchoredPosition.x, 300);
    EXPECT_EQ(keyboard->deleteBtn->anchoredPosition.x, -300);
    EXPECT_EQ(keyboard->enterBtn->anchoredPosition.y, -330) << "only the sides change";
}

// GH is left unsubmitted on purpose, so the new game has a typed word to clear as well as key
// states.
TEST_F(KeyboardTest, ANewGameResetsKeysAndTheSkinFollowsDarkMode) {
    StartDaily();
    Type("FIGHT");
    Tap("Enter");
    SettleReveal();
    Type("GH");
    player->SetDarkMode(true);
    // The skin is applied key by key here. It must recolour H but leave F, which is greyed by its
    // states and not by the theme.
    for (auto& [name, key] : keys) key->UpdateSkin();
    EXPECT_EQ(keys["H"]->GetBackground()->GetColor(), ConstDefine::KEYBOARD_DARK_COLOR);
    EXPECT_EQ(keys["F"]->GetBackground()->GetColor(), ConstDefine::NOT_IN_WORD_COLOR) << "greyed keys stay";

    StartPractice();
    EXPECT_EQ(keyboard->GetTypedString(), "");
    EXPECT_EQ(keys["F"]->GetState(WordPos::LeftTop), -1);
    // With its states back at -1 the key is no longer greyed, so it takes the dark background that
    // UpdateSkin withheld before.
    EXPECT_EQ(keys["F"]->GetBackground()->GetColor(), ConstDefine::KEYBOARD_DARK_COLOR);
    EXPECT_EQ(keys["F"]->GetLetter()->GetColor(), Engine::Color::Black());
}

TEST_F(KeyboardTest, TemplatesWireKeysByNameUnderTheirKeyboard) {
    const std::string key = R"({"name": "K", "components": [{"type": "Image"}, {"type": "Button"},
        {"type": "Orvane.UI.KeyboardKey"}], "children": [
        {"name": "letter", "components": [{"type": "Text", "text": "K"}]},
        {"name": "corners", "children": [
          {"name": "leftTop", "components": [{"type": "Image"}]},
          {"name": "rightTop", "components": [{"type": "Image"}]},
          {"name": "leftBottom", "components": [{"type": "Image"}]},
          {"name": "rightBottom", "components": [{"type": "Image"}]}]}]})";
    // Only enterBtn is given as a path, and deleteBtn is left out. The controller still has to end
    // up with both, as checked below.
    const std::string text = R"({"name": "keys", "components": [{"type": "Orvane.UI.KeyboardController",
        "enterBtn": "row/Enter"}], "children": [{"name": "row", "children": [)" + key +
                             R"(, {"name": "Enter", "components": [{"type": "Orvane.UI.KeyboardKey"}]},
        {"name": "Backspace", "components": [{"type": "Orvane.UI.KeyboardKey"}]}]}]})";
    Engine::GameObject* object = Engine::Template::Parse(text, "Assets/keys.prefab")->Instantiate();
    ASSERT_NE(object, nullptr);
    auto* controller = object->GetComponent<KeyboardController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->enterBtn, nullptr);
    ASSERT_NE(controller->deleteBtn, nullptr);
    // The three keys are K, Enter and Backspace, found although they sit one level down under row.
    EXPECT_EQ(controller->CollectKeys().size(), 3u);
    KeyboardKey* k = controller->FindKey("K");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetKeyCharacter(), "K");
    // The template does not set this link, so the wiring has to connect each key to the keyboard
    // above it.
    EXPECT_EQ(k->mKeyController, controller);
    EXPECT_NE(k->rightBottom, nullptr);
    EXPECT_FALSE(k->GetCornerHolder()->GetActiveSelf()) << "letter keys start with hidden marks";
    EXPECT_EQ(k->GetState(WordPos::LeftTop), -1);
}

}  // namespace
}  // namespace GameTests
