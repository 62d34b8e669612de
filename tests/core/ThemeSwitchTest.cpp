// Switching the theme on an open game screen: every key takes the new key
// colour (Enter and Backspace too) while greyed keys stay greyed, and every
// element of the screen ends up drawn as on a screen opened in that theme.

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "ScreenFixture.h"
#include "app/ConstDefine.h"
#include "core/ThemePalette.h"
#include "engine/Toggle.h"

namespace ScreenTests {
namespace {

using Orvane::UI::ColorRole;
using Orvane::UI::KeyboardKey;
using Orvane::UI::ThemeId;
using Orvane::UI::ThemePalette;

// What one element looks like.
struct Look {
    Engine::Color color;
    std::string sprite;
    bool bold = false;
    bool operator==(const Look&) const = default;
};

std::string Describe(const Look& look) {
    std::ostringstream out;
    out << look.color.r << "," << look.color.g << "," << look.color.b << "," << look.color.a << " '" << look.sprite
        << "'" << (look.bold ? " bold" : "");
    return out.str();
}

class ThemeSwitchTest : public ScreenFixture {
protected:
    // Today's daily game after two guesses and two typed letters, so the
    // screen holds evaluated rows, greyed keys, a typing row and blank rows.
    void PlayOpening() {
        StartDaily();
        Submit(MISSES[0]);
        Submit(MISSES[1]);
        Orvane::UI::KeyboardController* keyboard = Screen()->keyboardController;
        for (const char* letter : {"A", "B"}) Tap(keyboard->FindKey(letter));
        Step(1.0);
    }

    // A new run of the game on an empty data folder.
    void Restart() {
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(data.GetPath()))
            std::filesystem::remove_all(entry.path());
        SetUp();
    }

    void SwitchTheme() {
        ASSERT_TRUE(Tap(Screen()->theme));
        Step(0.5);
    }

    // Colour, sprite and weight of every image and text shown on the screen,
    // by path.
    std::map<std::string, Look> Snapshot() const {
        std::vector<Engine::Graphic*> graphics;
        Screen()->GetGameObject()->GetComponentsInChildren(graphics, true);
        std::map<std::string, Look> looks;
        for (Engine::Graphic* graphic : graphics) {
            if (!graphic->GetGameObject()->IsActiveInHierarchy()) continue;
            Look look{graphic->GetColor(), {}, false};
            if (const auto* image = dynamic_cast<Engine::Image*>(graphic); image != nullptr && image->sprite)
                look.sprite = image->sprite->name;
            if (const auto* text = dynamic_cast<Engine::Text*>(graphic)) look.bold = text->bold;
            looks[graphic->GetGameObject()->GetPath() + (dynamic_cast<Engine::Text*>(graphic) ? "#text" : "")] = look;
        }
        return looks;
    }

    void ExpectKeysIn(ThemeId theme) {
        for (KeyboardKey* key : Game().allKeys) {
            const Engine::Color expected = key->IsAllWrong() ? ThemePalette::Color(ColorRole::AbsentState, theme)
                                                             : ThemePalette::Color(ColorRole::KeyBackground, theme);
            EXPECT_EQ(key->GetBackground()->GetColor(), expected) << key->GetKeyCharacter();
        }
    }
};

TEST_F(ThemeSwitchTest, EveryKeyTakesTheNewKeyColourEnterAndBackspaceIncluded) {
    PlayOpening();
    ASSERT_TRUE(Game().allLetterKeys.at("F")->IsAllWrong()) << "the opening greys keys out";
    ExpectKeysIn(ThemeId::Light);
    SwitchTheme();
    ASSERT_TRUE(player->GetDarkMode());
    ExpectKeysIn(ThemeId::Dark);
    EXPECT_EQ(Screen()->keyboardController->FindKey("Enter")->GetBackground()->GetColor(),
              Brickfold::Scripts::ConstDefine::KEYBOARD_DARK_COLOR);
    SwitchTheme();
    ExpectKeysIn(ThemeId::Light);

    player->SetBlindMode(true);
    SwitchTheme();
    ExpectKeysIn(ThemeId::ColorBlindDark);
}

TEST_F(ThemeSwitchTest, ATypedButUnsubmittedAnswerDoesNotSolveItsBoard) {
    StartDaily();
    const std::string answer = Game().GetWord(WordPos::LeftTop);
    for (const char letter : answer) Tap(Screen()->keyboardController->FindKey(std::string(1, letter)));
    SwitchTheme();
    EXPECT_EQ(Game().GetWordResult(WordPos::LeftTop), OrvaneGame::GameManager::RESULT_UNSOLVED);
    EXPECT_EQ(Game().GetCorrectWordNum(), 0);
    EXPECT_EQ(Game().GetCurLineIndex(WordPos::LeftTop), 0);
}

TEST_F(ThemeSwitchTest, ASwitchedScreenLooksLikeOneOpenedInTheNewTheme) {
    for (const bool blind : {false, true}) {
        Restart();
        player->SetBlindMode(blind);
        PlayOpening();
        SwitchTheme();
        const std::map<std::string, Look> switched = Snapshot();

        Restart();
        player->SetBlindMode(blind);
        player->SetDarkMode(true);
        PlayOpening();
        const std::map<std::string, Look> opened = Snapshot();

        ASSERT_EQ(switched.size(), opened.size());
        for (const auto& [path, look] : opened) {
            const auto it = switched.find(path);
            ASSERT_NE(it, switched.end()) << path;
            EXPECT_TRUE(it->second == look) << path << (blind ? " (colour-blind)" : "") << ": switched "
                                        << Describe(it->second) << ", opened dark " << Describe(look);
        }
    }
}

}  // namespace
}  // namespace ScreenTests
