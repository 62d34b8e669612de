// The settings window and the small dialogs from their real templates over
// the game screen: what each switch writes and announces, the buttons, the
// guide's tiles by theme and the back key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExitView.h"
#include "core/ExitViewMediator.h"
#include "core/GameGuide.h"
#include "core/GameGuideMediator.h"
#include "core/RateUsView.h"
#include "core/RateUsViewMediator.h"
#include "core/ScreenFixture.h"
#include "core/SettingViewUI.h"
#include "core/SettingViewUIMediator.h"
#include "content/BuildSettings.h"
#include "engine/Application.h"
#include "engine/ScrollRect.h"
#include "support/LinkRecordingPlatform.h"
#include "engine/Toggle.h"
#include "player/UserProxy.h"

namespace ScreenTests {
namespace {

using Brickfold::Scripts::Proxies::UserProxy;
using Orvane::UI::ExitView;
using Orvane::UI::GameGuide;
using Orvane::UI::RateUsView;
using Orvane::UI::SettingViewUI;

// Drives the settings window, the guide, the exit dialog and the rating dialog on top of a running
// practice game, by taps and by direct calls. SetUp adds their windows, mediators, templates and
// tiles to what ScreenFixture builds, and the settings tests reach their window through the game
// screen's own button. The effect of a tap is then read in separate places: the player proxy, the
// save store, the notification logs and the window's objects. Frames run only when stepped by hand
// and Tap steps one itself, so a check straight after a Tap sees the state one frame later.
class SettingViewUITest : public ScreenFixture {
protected:
    void SetUp() override {
        // The base goes first: it creates the asset root, the window manager and the player proxy
        // that the lines below and the tests build on.
        ScreenFixture::SetUp();
        using namespace Orvane::UI;
        UIClassRegistry::RegisterWindow<SettingViewUI>();
        UIClassRegistry::RegisterMediator<SettingViewUI, SettingViewUIMediator>();
        UIClassRegistry::RegisterWindow<GameGuide>();
        UIClassRegistry::RegisterMediator<GameGuide, GameGuideMediator>();
        UIClassRegistry::RegisterWindow<ExitView>();
        UIClassRegistry::RegisterMediator<ExitView, ExitViewMediator>();
        UIClassRegistry::RegisterWindow<RateUsView>();
        UIClassRegistry::RegisterMediator<RateUsView, RateUsViewMediator>();
        for (const char* path : {"Assets/Game/GameRes/Prefabs/UI/prefab_setting_view_ui.prefab",
                                 "Assets/Game/GameRes/Prefabs/UI/prefab_game_guide.prefab",
                                 "Assets/Game/GameRes/Prefabs/UI/prefab_exit_view.prefab",
                                 "Assets/Game/GameRes/Prefabs/UI/prefab_rate_us_view.prefab"})
            assets.Write(path, ReadSourceAsset(path));
        // The guide's tiles.
        WriteGameAtlas({{"tex_green_block_l", 0, 40, 10, 10}, {"tex_green_block_d", 10, 40, 10, 10},
                        {"tex_yellow_block_l", 20, 40, 10, 10}, {"tex_yellow_block_d", 30, 40, 10, 10},
                        {"tex_gray_block_l", 40, 40, 10, 10}, {"tex_gray_block_d", 50, 40, 10, 10},
                        {"tex_orange_block_l", 60, 40, 10, 10}, {"tex_blue_block_l", 70, 40, 10, 10}});
        // A second log beside the fixture's own. The two lists of names have no entry in common,
        // which lets Sent add the counts without counting a message twice.
        settingsLog = std::make_shared<NotificationLog>(
            "SettingsNotificationLog",
            std::vector<std::string>{"play.home.bg.music", "pause.bg.music", "update.enter.delete.btn.pos",
                                     "update.main.theme.state"});
        Brickfold::Scripts::GameFacade::Instance().RegisterMediator(settingsLog);
        // Last, once the assets and the log are in place. It also opens the game screen, whose
        // settings button OpenSettings taps.
        StartPractice();
    }

    // Uses EXPECT because a fatal ASSERT can't stand in a function that returns a value. A null
    // view therefore reaches the caller, which has to check it before use.
    SettingViewUI* OpenSettings() {
        Tap(Screen()->setting);
        Step(1);
        SettingViewUI* view = ui->GetUI<SettingViewUI>();
        EXPECT_NE(view, nullptr);
        return view;
    }

    static bool IsOn(const Engine::Toggle* toggle) { return toggle != nullptr && toggle->GetIsOn(); }

    // The settings record as the store holds it.
    static bool Stored(const char* field) {
        // Reads the store and not the proxy, so a value that was changed in memory but not written
        // shows up as a difference. A missing record or a missing field reads as false.
        const auto record = Engine::SaveStore::Get(Engine::SaveStore::DEFAULT_FILE, UserProxy::SETTING_DATA_SAVE_KEY);
        return record && record->value(field, false);
    }

    size_t Sent(const std::string& name) const {
        return settingsLog->Count(name) + notifications->Count(name);
    }

    // Registered before the practice game starts, so messages sent during that start would be
    // counted too.
    std::shared_ptr<NotificationLog> settingsLog;
};

TEST_F(SettingViewUITest, EverySwitchShowsItsSettingAndWritesItAtOnce) {
    // The proxy is set before the window opens, since the checks below are about the state the
    // toggles take on opening.
    player->SetMusicOpened(true);
    SettingViewUI* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(IsOn(view->soundToggle));
    EXPECT_TRUE(IsOn(view->musicToggle));
    EXPECT_FALSE(IsOn(view->themeToggle));

    // The pointer to a member function lets one loop read eight different getters; `field` is the
    // key of the same setting in the stored record.
    struct Case {
        Engine::Toggle* toggle;
        const char* field;
        bool (UserProxy::*read)() const;
    };
    const Case cases[] = {
        {view->soundToggle, "soundOpened", &UserProxy::GetSoundOpened},
        {view->musicToggle, "musicOpened", &UserProxy::GetMusicOpened},
        {view->themeToggle, "darkMode", &UserProxy::GetDarkMode},
        {view->blindModeToggle, "blindMode", &UserProxy::GetBlindMode},
        {view->switchKeysToggle, "switchKeys", &UserProxy::GetSwitchKeys},
        {view->multiColorToggle, "multiColor", &UserProxy::GetMultiColor},
        {view->hardModeToggle, "hardMode", &UserProxy::GetHardMode},
        {view->reduceMotionToggle, "reduceMotion", &UserProxy::GetReduceMotion},
    };
    // The old value is read just before each tap, so the loop doesn't depend on defaults. Music
    // was set to true above, so its tap must leave false in the proxy, the store and the toggle;
    // dark mode starts false and must end true in all three. No Step follows the tap: the write
    // has to be done within its single frame.
    for (const Case& c : cases) {
        const bool before = (player.get()->*c.read)();
        ASSERT_TRUE(Tap(c.toggle)) << c.field;
        EXPECT_EQ((player.get()->*c.read)(), !before) << c.field;
        EXPECT_EQ(Stored(c.field), !before) << c.field << " is saved at once";
        EXPECT_EQ(IsOn(c.toggle), !before) << c.field;
    }
}

TEST_F(SettingViewUITest, SwitchesAnnounceOnlyRealChanges) {
    SettingViewUI* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    // Opening the window gives the toggles their states, and that must not count as a change by
    // the player.
    EXPECT_EQ(Sent("update.mode.btn"), 0u) << "the first states change nothing";

    Tap(view->themeToggle);
    EXPECT_EQ(Sent("update.mode.btn"), 1u);
    EXPECT_EQ(Sent("update.main.theme.state"), 1u);
    EXPECT_TRUE(IsOn(Screen()->theme)) << "the game screen's toggle follows";
    // The same value again: only the mode buttons hear of it.
    auto* mediator = dynamic_cast<Orvane::UI::SettingViewUIMediator*>(
        Brickfold::Scripts::GameFacade::Instance().RetrieveMediator(Orvane::UI::SettingViewUIMediator::NAME).get());
    ASSERT_NE(mediator, nullptr);
    // Called directly because a tap would flip the toggle. The tap above already made the theme
    // dark, so true is no change: the mode button count goes from 1 to 2 while the theme state
    // count stays at 1.
    mediator->OnThemeChanged(true);
    EXPECT_EQ(Sent("update.mode.btn"), 2u);
    EXPECT_EQ(Sent("update.main.theme.state"), 1u);

    Tap(view->musicToggle);
    EXPECT_EQ(Sent("play.home.bg.music"), 1u);
    Tap(view->musicToggle);
    EXPECT_EQ(Sent("pause.bg.music"), 1u);

    // The label is compared after both taps, so it has to follow the switch in each direction and
    // not just the first time.
    Tap(view->switchKeysToggle);
    EXPECT_EQ(Sent("update.enter.delete.btn.pos"), 1u);
    ASSERT_NE(view->switchKeysText, nullptr);
    EXPECT_EQ(view->switchKeysText->GetText(), SettingViewUI::SWITCH_KEYS_ON_TEXT);
    Tap(view->switchKeysToggle);
    EXPECT_EQ(view->switchKeysText->GetText(), SettingViewUI::SWITCH_KEYS_OFF_TEXT);
}

TEST_F(SettingViewUITest, MultiColourKeysShowACornerPerBoardFromTheNextGuess) {
    SettingViewUI* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    Tap(view->multiColorToggle);
    Tap(view->closeButton);
    Step(1);
    // The window has to be gone before Submit, whose taps act like a finger's and would meet a
    // window lying over the keyboard.
    EXPECT_EQ(ui->GetUI<SettingViewUI>(), nullptr);
    Submit(MISSES[0]);
    Step(2);
    // MISSES[0] is FIGHT, so this is the F key. F occurs in none of the answers, so the corners
    // have to show even for a letter that misses on every board.
    Orvane::UI::KeyboardKey* key = Screen()->keyboardController->FindKey(std::string(1, MISSES[0][0]));
    ASSERT_NE(key, nullptr);
    Engine::GameObject* corners = key->GetGameObject()->Find("corners");
    ASSERT_NE(corners, nullptr);
    EXPECT_TRUE(corners->IsActiveInHierarchy());
}

TEST_F(SettingViewUITest, TheAwardMarkFollowsTheRecordEvenWhileTheWindowIsHidden) {
    SettingViewUI* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->awardTips->GetActiveSelf());
    Tap(view->closeButton);
    Step(1);
    player->SetHasNewAward(true);
    // The old pointer is used after the close, so the test needs the closed window's object to
    // live on. GetActiveSelf reads the mark's own flag, as the window around it is hidden; once it
    // is open again, IsActiveInHierarchy can be asked.
    EXPECT_TRUE(view->awardTips->GetActiveSelf());
    view = OpenSettings();
    EXPECT_TRUE(Shown(view->awardsButton) && view->awardTips->IsActiveInHierarchy());
}

TEST_F(SettingViewUITest, HardModeHelpGrowsTheBubbleThenFadesIt) {
    SettingViewUI* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view->hardModeBubble));
    Tap(view->hardModeHelp);
    EXPECT_TRUE(Shown(view->hardModeBubble));
    // The extra 0.1 s carries on into the next steps. Counted from the end of the growth, the
    // check after the second Step falls 0.1 + show time - 0.5, that is 0.4 s before the fade is
    // due, and the last one 0.3 s after the fade should have ended.
    Step(SettingViewUI::BUBBLE_GROW_DELAY + SettingViewUI::BUBBLE_GROW_SECONDS + 0.1);
    EXPECT_NEAR(view->hardModeBubble->GetGameObject()->Rect().localScale.x, 1, 1e-3);
    Step(SettingViewUI::BUBBLE_SHOW_SECONDS - 0.5);
    EXPECT_TRUE(Shown(view->hardModeBubble)) << "it stays five seconds";
    Step(0.5 + SettingViewUI::BUBBLE_FADE_SECONDS + 0.2);
    EXPECT_FALSE(Shown(view->hardModeBubble));
}

TEST_F(SettingViewUITest, WithoutAMailProgramSupportSaysWhereToWriteAndChangesNothing) {
    Engine::Platform& previous = Engine::Platform::Current();
    TestSupport::LinkRecordingPlatform noMailProgram;
    noMailProgram.refuse = true;
    // Installed by address while the object is a local of this test, so the previous platform has
    // to be put back before the test returns.
    Engine::Platform::Install(&noMailProgram);
    assets.Write("Assets/Game/GameRes/Configs/BuildSettings.json", R"({"support.email": "help@tessary.example"})");
    // Reload comes after the file is written and before the tap, so that the address in the
    // message is the one from this file.
    Brickfold::BuildSettings::Reload();
    SettingViewUI* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    // Taken after the window has opened, so the comparison at the end covers the support tap and
    // not the opening.
    const auto settingsBefore = Engine::SaveStore::Get(Engine::SaveStore::DEFAULT_FILE, UserProxy::SETTING_DATA_SAVE_KEY);
    Tap(view->supportButton);
    EXPECT_EQ(ui->GetFloatMessageCount(), 1u);
    // The platform records the link even though it refuses it, which shows that opening the mail
    // was really tried.
    EXPECT_EQ(noMailProgram.opened.size(), 1u);
    EXPECT_TRUE(log.Has({"the support mail was not opened", "no program opens this link"}));
    EXPECT_EQ(ui->GetUI<SettingViewUI>(), view) << "the window stays open";
    const std::string message = std::string(Orvane::UI::SettingViewUIMediator::NO_MAIL_APP_MESSAGE) +
                                "help@tessary.example";
    // The test holds no pointer to the floating message, so it looks through the texts under every
    // root of the scene for one that equals the whole message.
    bool told = false;
    Engine::Scene::Current().ForEachRoot([&](Engine::GameObject& root) {
        std::vector<Engine::Text*> texts;
        root.GetComponentsInChildren(texts, true);
        for (Engine::Text* text : texts) told = told || text->GetText() == message;
    });
    EXPECT_TRUE(told) << "the floating message gives the address";
    Engine::Platform::Install(&previous);
    Brickfold::BuildSettings::Reload();
    EXPECT_EQ(Engine::SaveStore::Get(Engine::SaveStore::DEFAULT_FILE, UserProxy::SETTING_DATA_SAVE_KEY),
              settingsBefore);
}

TEST_F(SettingViewUITest, TheGuideButtonSwapsSettingsForTheGuide) {
    SettingViewUI* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    Tap(view->guideButton);
    Step(1);
    EXPECT_EQ(ui->GetUI<SettingViewUI>(), nullptr);
    EXPECT_NE(ui->GetUI<GameGuide>(), nullptr);
}

TEST_F(SettingViewUITest, GuideTilesFollowTheThemeAndTheStepIsRecordedOnce) {
    struct Case {
        bool dark, blind;
        const char *green, *yellow, *black;
    };
    // Blind mode decides the two coloured tiles before the theme does: orange and blue keep their
    // _l sprites in the dark as well. The grey tile follows the theme alone, so dark and blind
    // together give orange _l, blue _l and grey _d.
    const Case cases[] = {
        {false, false, "tex_green_block_l", "tex_yellow_block_l", "tex_gray_block_l"},
        {true, false, "tex_green_block_d", "tex_yellow_block_d", "tex_gray_block_d"},
        {false, true, "tex_orange_block_l", "tex_blue_block_l", "tex_gray_block_l"},
        {true, true, "tex_orange_block_l", "tex_blue_block_l", "tex_gray_block_d"},
    };
    for (const Case& c : cases) {
        // Both settings are in place before the guide opens, and each case opens it anew, so the
        // tiles are checked as chosen on opening.
        player->SetDarkMode(c.dark);
        player->SetBlindMode(c.blind);
        GameGuide* guide = ui->OpenUIWindow<GameGuide>();
        ASSERT_NE(guide, nullptr);
        // The loop below would pass without a single check on an empty list.
        ASSERT_FALSE(guide->greenImages.empty());
        for (Engine::Image* tile : guide->greenImages) EXPECT_EQ(SpriteOf(tile), c.green);
        for (Engine::Image* tile : guide->yellowImages) EXPECT_EQ(SpriteOf(tile), c.yellow);
        for (Engine::Image* tile : guide->blackImages) EXPECT_EQ(SpriteOf(tile), c.black);
        // Moved away from the top, which is y = 0 here, so that the last check can tell a reset on
        // opening from a position that was never changed.
        guide->scrollRect->SetNormalizedPosition({0, 1});
        ui->CloseUIWindow(guide, false);
    }
    EXPECT_TRUE(player->HasGuideLog(GameGuide::GUIDE_STEP_HOW_TO_PLAY));
    // The guide has been opened four times by now, yet the step may be logged once.
    EXPECT_EQ(log.Count({"guide step: Guide01_Howtoplay"}), 1u);
    GameGuide* guide = ui->OpenUIWindow<GameGuide>();
    EXPECT_EQ(guide->scrollRect->GetNormalizedPosition().y, 0) << "it opens at the top";
}

TEST_F(SettingViewUITest, DialogsIgnoreTheBackKeyAndExitQuitsOnlyOnOk) {
    // The three windows are all opened before the first pass, so the guide and the exit dialog get
    // the back key while later ones are open too.
    for (Orvane::UI::UIWindowBase* window : std::vector<Orvane::UI::UIWindowBase*>{
             ui->OpenUIWindow<GameGuide>(), ui->OpenUIWindow<ExitView>(), ui->OpenUIWindow<RateUsView>()}) {
        ASSERT_NE(window, nullptr);
        Step(1);
        window->OnBackPressed();
        Step(1);
        // Looked up by class name and compared with the same pointer: a window that had closed on
        // the back key would not be found here.
        EXPECT_EQ(ui->GetUI(window->GetUIClassName()), window) << window->GetUIClassName();
        ui->CloseUIWindow(window, false);
    }
    ExitView* exit = ui->OpenUIWindow<ExitView>();
    Step(1);
    Tap(exit->cancelBtn);
    Step(1);
    EXPECT_EQ(ui->GetUI<ExitView>(), nullptr);
    EXPECT_FALSE(Engine::Application::Main().IsQuitting());
    // Cancel closed the first dialog, so OK needs one opened again. No Step follows its tap, as
    // quitting has to be requested within that frame.
    exit = ui->OpenUIWindow<ExitView>();
    Step(1);
    Tap(exit->okBtn);
    EXPECT_TRUE(Engine::Application::Main().IsQuitting());
}

TEST_F(SettingViewUITest, TheGameScreenAsksToLeaveOnlyWhenNothingElseIsOpen) {
    Screen()->OnBackPressed();
    EXPECT_NE(ui->GetUI<ExitView>(), nullptr);
    // Closed again so that the guide is the one window over the game screen in the second half;
    // otherwise the old dialog would spoil the last check.
    ui->CloseUIWindow<ExitView>(false);
    ui->OpenUIWindow<GameGuide>({}, false);
    Screen()->OnBackPressed();
    EXPECT_EQ(ui->GetUI<ExitView>(), nullptr);
}

}  // namespace
}  // namespace ScreenTests
