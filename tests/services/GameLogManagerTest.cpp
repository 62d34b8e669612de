/*
 * Checks which analytics events the game's log manager sends, to which service, with which
 * parameters and in which order. Three recording services are put behind the Firebase, Adjust and
 * Facebook wrappers and write into one shared journal, so a test can compare the order across
 * services. A test normally starts the services, triggers a log call or changes the player's
 * counts, and then reads the journal. The wrappers and the manager are singletons, so they are
 * reset before and after each test. One test replaces the recorders with the desktop's log file
 * and reads that back.
 */
#include "services/GameLogManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/AnalyticsLogFile.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "services/AdjustManager.h"
#include "services/DesktopAnalytics.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"
#include "support/RecordingAnalyticsService.h"

namespace ServicesTests {
namespace {

using Brickfold::Scripts::Services::AdjustManager;
using Brickfold::Scripts::Services::DesktopAnalytics;
using Brickfold::Scripts::Services::FacebookManager;
using Brickfold::Scripts::Services::FirebaseManager;
using Brickfold::Scripts::Services::GameLogManager;
using Brickfold::Scripts::Services::GameLogSource;
using Engine::AnalyticsParameters;
using TestSupport::RecordingAnalyticsService;

// The running game as the manager sees it. The numbers differ from each other, so a parameter
// filled from the wrong getter shows up: 6 is expected as guessTurns, 3 as guessWords and 12 as
// levelID. 42.5 has an exact float form, so it still equals the double in the expected spendTime.
struct FakeGame : GameLogSource {
    std::string answers = "CRANE,SLATE,PLUMB,GHOST";
    int maxGuesses = 6;
    float time = 42.5f;
    int solved = 3;
    std::string GetAnwsers() const override { return answers; }
    int GetMaxGuessCount() const override { return maxGuesses; }
    float GetGameTime() const override { return time; }
    int GetSolvedBoardCount() const override { return solved; }
    int GetEventLevelNumber() const override { return 12; }
    std::string GetEventDisplayName() const override { return "Summer Beach"; }
};

// The services of the three wrappers record into one journal; the build
// has tokens for a few events only.
class GameLogManagerTest : public ServicesFixture {
protected:
    // The order matters: the base fixture provides the assets and the player, the settings must be
    // written and reloaded before a wrapper starts with them, and the reset has to come before the
    // installs, or it would act on the new services.
    void SetUp() override {
        ServicesFixture::SetUp();
        assets.Write("Assets/Game/GameRes/Configs/BuildSettings.json",
                     R"({"adjust.app.token": "abcdefghij12", "adjust.app.secret": "1,2,3,4,5",
                         "facebook.app.id": "123456789012345",
                         "adjust.event.NewRegister": "reg001", "adjust.event.Guide01_Howtoplay": "gui001",
                         "adjust.event.ShowWinGame3": "win003", "adjust.event.CompleteGame4": "cpl004",
                         "adjust.event.CompleteGame500": "cpl500", "adjust.event.Rv_Watch3": "rvw003",
                         "adjust.event.NewGame1": "new001", "adjust.event.NewGame5": ""})");
        Brickfold::BuildSettings::Reload();
        ResetAnalytics();
        firebase = Install<FirebaseManager>("firebase");
        adjust = Install<AdjustManager>("adjust");
        facebook = Install<FacebookManager>("facebook");
        Log().Init();
        // The manager gets the address of a fixture member while living longer than the fixture
        // itself, so TearDown resets it while the game still exists.
        Log().SetGameSource(&game);
    }
    // The singletons are reset before the base fixture takes down what they work with.
    void TearDown() override {
        ResetAnalytics();
        ServicesFixture::TearDown();
    }

    static void ResetAnalytics() {
        FirebaseManager::Instance().ResetForTests();
        AdjustManager::Instance().ResetForTests();
        FacebookManager::Instance().ResetForTests();
        GameLogManager::Instance().ResetForTests();
    }

    // The wrapper and the test share the service. The test keeps its pointer to delay the start
    // answer, to read the setup the wrapper passed in and to count the starts. The name is what
    // tells the services apart in the common journal.
    template <typename Wrapper>
    std::shared_ptr<RecordingAnalyticsService> Install(const char* name) {
        auto service = std::make_shared<RecordingAnalyticsService>(name, journal);
        Wrapper::Instance().SetService(service);
        return service;
    }

    // Starts every wrapper as the start-up does.
    void StartServices() {
        FacebookManager::Instance().Init();
        FirebaseManager::Instance().Init();
        AdjustManager::Instance().Init();
        // Starting the app-events service already records an activation, so the journal is emptied
        // to let a test count only its own events.
        journal->clear();
    }

    static GameLogManager& Log() { return GameLogManager::Instance(); }

    // registerTime is a number here. The attribution service gets the same three values with
    // registerTime as text, which is why its test spells them out instead of using this list.
    AnalyticsParameters Base() const {
        return {{"userID", std::string("5a1f")}, {"registerTime", player->GetRegTimeStamp()},
                {"version", std::string("1.20.0")}};
    }
    // Takes the list by value and appends to that copy: an own list of pos becomes pos, userID,
    // registerTime, version. The tests compare whole lists, so this order is part of what they
    // check.
    AnalyticsParameters WithBase(AnalyticsParameters own) const {
        for (auto& p : Base()) own.push_back(p);
        return own;
    }

    // The journal as "service name" lines.
    std::vector<std::string> Names() const {
        // Keeps the journal's order, so comparing the result checks both which services were
        // reached and who came first.
        std::vector<std::string> names;
        for (const auto& logged : *journal) names.push_back(logged.service + " " + logged.event.name);
        return names;
    }

    // Created together with the fixture, since SetUp hands this same pointer to all three
    // services. Tests clear the journal in place and do not replace it, or the services would go
    // on writing to the old one.
    std::shared_ptr<RecordingAnalyticsService::Journal> journal = std::make_shared<RecordingAnalyticsService::Journal>();
    std::shared_ptr<RecordingAnalyticsService> firebase, adjust, facebook;
    FakeGame game;
};

AnalyticsParameters P(std::initializer_list<Engine::AnalyticsParameter> list) { return list; }
Engine::AnalyticsParameter S(const char* name, const char* value) { return {name, std::string(value)}; }
Engine::AnalyticsParameter I(const char* name, int64_t value) { return {name, value}; }
Engine::AnalyticsParameter F(const char* name, double value) { return {name, value}; }

// Every event with parameters of its own, as a service receives it: its
// name, its own parameters in their order, then the three base ones.
TEST_F(GameLogManagerTest, EachEventCarriesItsOwnParametersInOrderThenTheBaseOnes) {
    // This is 10:00 UTC. The daily start event is expected to write the date without leading
    // zeros, as 2024-3-15.
    Engine::Clock::SetNow(1710496800);  // 2024-03-15 (a Friday) in UTC
    // The player values that come back in the table: 5 as letterCount and 17 as playCount.
    player->SetGuessLetterCount(5);
    player->SetDarkMode(true);
    player->SetMultiColor(true);
    player->SetTotalPlayedRound(17);
    StartServices();

    struct Case {
        std::function<void()> send;
        std::string name;
        AnalyticsParameters own;
    };
    const auto realWord = S("realWord", "CRANE,SLATE,PLUMB,GHOST");
    // The three kinds of level differ in what they carry. Practice events have letterCount,
    // language and playCount. Daily ones, marked DC, leave out playCount, and the daily start adds
    // levelDate. Event levels have levelID and eventName in place of letterCount and language. The
    // true passed to SendStartEventLog arrives as isWatchRv 1, and an empty creative is still sent
    // as a parameter. Click, popup, window and sound events have nothing of their own, so only the
    // base parameters are expected.
    const Case cases[] = {
        {[] { Log().SendStartLog(); }, "StartLevel",
         P({realWord, I("isSoundOn", 1), I("useSkin", 1), I("blindMode", 0), I("letterCount", 5), I("language", 0),
            I("playCount", 17), I("indicatorMode", 1)})},
        {[] { Log().SendStartDCLog(); }, "StartLevel_DC",
         P({realWord, I("isSoundOn", 1), I("useSkin", 1), I("blindMode", 0), I("letterCount", 5), I("language", 0),
            S("levelDate", "2024-3-15"), I("indicatorMode", 1)})},
        {[] { Log().SendStartEventLog(true); }, "StartLevel_Event",
         P({realWord, I("isSoundOn", 1), I("useSkin", 1), I("blindMode", 0), I("levelID", 12), I("isWatchRv", 1),
            S("eventName", "Summer Beach"), I("indicatorMode", 1)})},
        {[] { Log().SendWinLog(); }, "WinLevel",
         P({realWord, I("guessTurns", 6), F("spendTime", 42.5), I("letterCount", 5), I("language", 0),
            I("playCount", 17)})},
        {[] { Log().SendWinDCLog(); }, "WinLevel_DC",
         P({realWord, I("guessTurns", 6), F("spendTime", 42.5), I("letterCount", 5), I("language", 0)})},
        {[] { Log().SendEventWinLog(); }, "WinLevel_Event",
         P({realWord, I("guessTurns", 6), F("spendTime", 42.5), S("eventName", "Summer Beach"), I("levelID", 12)})},
        {[] { Log().SendFailedLog(); }, "FailLevel",
         P({realWord, F("spendTime", 42.5), I("letterCount", 5), I("language", 0), I("guessWords", 3),
            I("playCount", 17)})},
        {[] { Log().SendEventFailedLog(); }, "FailLevel_Event",
         P({realWord, I("guessTurns", 6), F("spendTime", 42.5), S("eventName", "Summer Beach"), I("levelID", 12)})},
        {[] { Log().SendReviveLog(); }, "GameRevive",
         P({realWord, I("letterCount", 5), I("language", 0), I("guessWords", 3)})},
        {[] { Log().SendAdShowRVLog("game_revive"); }, "AdShow_Rv", P({S("pos", "game_revive")})},
        {[] { Log().SendAdClickRVLog("game_revive"); }, "AdClick_Rv", P({S("pos", "noUse")})},
        {[] { Log().SendNoAdsLoadLog("NoAdsLoad_Rv", "event_restart_rv"); }, "NoAdsLoad_Rv",
         P({S("pos", "event_restart_rv")})},
        {[] { Log().SendRvDisplayedEvent("game_revive", "house", ""); }, "AdShowSucceed_Rv",
         P({S("pos", "game_revive"), S("network", "house"), S("creative", "")})},
        {[] { Log().SendRvReceiveRewardEvent("game_revive", "house", "c9"); }, "AdShowFin_Rv",
         P({S("pos", "game_revive"), S("network", "house"), S("creative", "c9")})},
        {[] { Log().SendUserClickLog("ClickSkip"); }, "ClickSkip", {}},
        {[] { Log().SendPopupLog("ShowSetting"); }, "ShowSetting", {}},
        {[] { Log().LogUIOpenEvents("Orvane.UI.LevelView"); }, "ShowEventLobby", {}},
        {[] { Log().LogSoundState(false); }, "Click_Sound_Off", {}},
        {[] { Log().LogMusicState(true); }, "Click_Music_On", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so a size of 1 proves that the call sent one event and that
        // neither of the other two services got a copy.
        journal->clear();
        c.send();
        // Stops the test here if nothing was sent, because the next lines read the first entry.
        ASSERT_EQ(journal->size(), 1u);
        EXPECT_EQ((*journal)[0].service, "firebase");
        EXPECT_EQ((*journal)[0].event.name, c.name);
        // Compares the complete lists, so a missing, additional or reordered parameter fails as
        // well as a wrong value.
        EXPECT_EQ((*journal)[0].event.parameters, WithBase(c.own));
    }
    // The clock is set for the whole process, so a fixed time would carry over into later tests.
    Engine::Clock::UseSystemTime();
}

// With no source the manager still sends the event: the words become an empty text and the guess
// count becomes -1, which cannot be mistaken for a real count. The two indexes rely on realWord
// and guessTurns leading the WinLevel_DC parameters.
TEST_F(GameLogManagerTest, WithoutAGameTheWordsAreEmptyAndNoBoardHasACount) {
    Log().SetGameSource(nullptr);
    StartServices();
    Log().SendWinDCLog();
    ASSERT_EQ(journal->size(), 1u);
    const AnalyticsParameters& sent = (*journal)[0].event.parameters;
    EXPECT_EQ(sent[0], S("realWord", ""));
    EXPECT_EQ(sent[1], I("guessTurns", -1));
}

// Opening LevelView does send ShowEventLobby, as the table above shows, so the second call checks
// that closing the same window stays silent.
TEST_F(GameLogManagerTest, WindowsWithoutAnEventAndClosingWindowsSendNothing) {
    StartServices();
    Log().LogUIOpenEvents("Orvane.UI.CoreGameView");
    Log().LogUICloseEvents("Orvane.UI.LevelView");
    EXPECT_TRUE(journal->empty());
}

// Milestones: a count on its list sends, a count between them sends
// nothing; the services' order differs per milestone.
TEST_F(GameLogManagerTest, MilestonesSendAtTheirCountsInTheirServicesOrder) {
    StartServices();
    // The step that moves a count, and the journal lines it must cause, in order. An empty list
    // means that nothing may be sent.
    struct Case {
        std::function<void()> reach;
        std::vector<std::string> sent;
    };
    // The cases run in this order on one player and build on each other. The win milestone adds
    // daily and practice wins: 2 + 1 = 3 sends ShowWinGame3, and the next case raises only the
    // practice wins, so 2 + 2 = 4 sends nothing. The setters of total wins and new games send by
    // themselves, while the shown wins and watched ads need the log call after the setter. The
    // attribution service is left out when the build has no token for the event, or an empty one.
    const Case cases[] = {
        {[&] { player->SetTotalWinGameInEveryMode(4); },
         {"firebase CompleteGame4", "adjust CompleteGame4"}},
        {[&] { player->SetTotalWinGameInEveryMode(5); }, {}},
        {[&] { player->SetTotalWinGameInEveryMode(500); },
         {"firebase CompleteGame500", "adjust CompleteGame500"}},
        {[&] { player->SetTotalWinGameInEveryMode(501); }, {}},
        {[&] { player->SetTotalWinGameInEveryMode(8); }, {"firebase CompleteGame8"}},  // no token in this build
        {[&] {
             player->SetWinDailyGameRound(2);
             player->SetWinRound(1);
             Log().SendShowWinGameLog();
         },
         {"adjust ShowWinGame3", "firebase ShowWinGame3"}},
        {[&] {
             player->SetWinRound(2);
             Log().SendShowWinGameLog();
         },
         {}},
        {[&] {
             player->SetRvAdWatched(3);
             Log().SendRvWatchedLog();
         },
         {"adjust Rv_Watch3", "firebase Rv_Watch3", "facebook Rv_Watch3"}},
        {[&] {
             player->SetRvAdWatched(4);
             Log().SendRvWatchedLog();
         },
         {}},
        {[&] { player->SetNewGameCount(1); }, {"adjust NewGame1"}},
        {[&] { player->SetNewGameCount(5); }, {}},  // its token is empty
        {[&] { player->SetNewGameCount(6); }, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The cases have no names, so a failure is reported with the index of its case.
        SCOPED_TRACE(i);
        journal->clear();
        cases[i].reach();
        EXPECT_EQ(Names(), cases[i].sent);
    }
}

// The setup values come from the settings written in SetUp, which shows that the wrapper hands
// them on when it starts. For CompleteGame4 the event service is served first, so the attribution
// event is the second journal entry and carries the token configured for that name.
TEST_F(GameLogManagerTest, AttributionEventsCarryTheirTokenAndThePlayersCallbackParameters) {
    StartServices();
    EXPECT_EQ(adjust->GetSetup().appKey, "abcdefghij12");
    EXPECT_EQ(adjust->GetSetup().appSecret, "1,2,3,4,5");
    EXPECT_TRUE(adjust->GetSetup().production);
    player->SetTotalWinGameInEveryMode(4);
    ASSERT_EQ(journal->size(), 2u);
    const Engine::AnalyticsEvent& tracked = (*journal)[1].event;
    EXPECT_EQ(tracked.token, "cpl004");
    EXPECT_EQ(tracked.parameters,
              P({S("userID", "5a1f"), {"registerTime", std::to_string(player->GetRegTimeStamp())},
                 S("version", "1.20.0")}));
}

// Only the attribution wrapper is started here. The record is held until Init and then sent
// without a further call, with its six fields in the order of the initializer and without the base
// parameters.
TEST_F(GameLogManagerTest, AnAdRevenueRecordWaitsForTheAttributionServiceAndKeepsItsFieldsInOrder) {
    AdjustManager::Instance().TrackAdRevenue({"house_mediation", 0.004, "USD", "house", "unit-1", "game_revive"});
    EXPECT_TRUE(journal->empty());
    AdjustManager::Instance().Init();
    ASSERT_EQ(journal->size(), 1u);
    EXPECT_EQ((*journal)[0].event.name, "ad_revenue");
    EXPECT_EQ((*journal)[0].event.parameters,
              P({S("source", "house_mediation"), F("revenue", 0.004), S("currency", "USD"), S("network", "house"),
                 S("unit", "unit-1"), S("placement", "game_revive")}));
}

// The guide steps are sent once per installation: the guide log is kept
// with the player record, so a later run sends nothing either.
TEST_F(GameLogManagerTest, GuideStepsAreSentOncePerPlayerToEveryService) {
    StartServices();
    // Each step is reported twice, yet six lines are expected: two steps times three services. The
    // app-events service gets its own standard event names instead of the guide's, and the
    // attribution service takes part because SetUp gives both steps a token.
    Log().SendGuideLog("NewRegister");
    Log().SendGuideLog("Guide01_Howtoplay");
    Log().SendGuideLog("NewRegister");
    Log().SendGuideLog("Guide01_Howtoplay");
    EXPECT_EQ(Names(), (std::vector<std::string>{"firebase NewRegister", "adjust NewRegister",
                                                 "facebook fb_mobile_complete_registration", "firebase Guide01_Howtoplay",
                                                 "adjust Guide01_Howtoplay", "facebook fb_mobile_tutorial_completion"}));
    // Entry 2 is the first app-events line. Unlike the events of the other services, it carries no
    // parameters.
    EXPECT_EQ((*journal)[2].event.valueToSum, 0);
    EXPECT_TRUE((*journal)[2].event.parameters.empty());

    journal->clear();
    // A new player record takes the place of the old one, as after a restart, so the step can only
    // be known from what was saved.
    auto restarted = std::make_shared<Brickfold::Scripts::Proxies::UserProxy>();
    Brickfold::Scripts::GameFacade::Instance().RemoveProxy(Brickfold::Scripts::Proxies::UserProxy::NAME);
    Brickfold::Scripts::GameFacade::Instance().RegisterProxy(restarted);
    Log().SendGuideLog("NewRegister");
    EXPECT_TRUE(journal->empty());
    // An empty journal could also come from a failed guide log, so that message is ruled out too.
    EXPECT_FALSE(log.Has({"Add guide log error"}));
}

// Events that come before a service is ready wait for it: the app-events
// and attribution services replay theirs in order, the one that takes every
// event replays those without parameters first.
TEST_F(GameLogManagerTest, EventsBeforeAServiceIsReadyAreReplayedOnceItIs) {
    // Has to come before Init: the service then withholds its answer until Answer is called, and
    // the wrapper stays not ready in between. The attribution wrapper is not started at all yet,
    // so two of the three services are waiting.
    firebase->AnswerLater();
    FacebookManager::Instance().Init();
    FirebaseManager::Instance().Init();
    Log().SendStartLog();           // A, with parameters
    Log().SendUserClickLog("B");     // sent with the base parameters only
    FirebaseManager::Instance().LogFirebaseEvent("C");  // no parameters at all
    Log().SendStartLog();           // A again
    Log().SendGuideLog("NewRegister");
    // The app-events service is ready, so its registration event goes out at once and does not
    // wait for the others.
    EXPECT_EQ(Names(), (std::vector<std::string>{"facebook fb_mobile_activate_app",
                                                 "facebook fb_mobile_complete_registration"}));

    journal->clear();
    // Events with parameters are replayed grouped by name, in the order in which each name first
    // came. StartLevel, B, StartLevel, NewRegister therefore returns as StartLevel twice, then B,
    // then NewRegister. C was logged without parameters and comes ahead of them all.
    firebase->Answer(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"firebase C", "firebase StartLevel", "firebase StartLevel",
                                                 "firebase B", "firebase NewRegister"}));
    journal->clear();
    // Only the guide step concerned this service, so it is the one event left to replay.
    AdjustManager::Instance().Init();
    EXPECT_EQ(Names(), (std::vector<std::string>{"adjust NewRegister"}));
}

// A negative answer must not release the waiting events: the click stays unsent, the reason is
// logged and the wrapper goes on reporting that it is not started.
TEST_F(GameLogManagerTest, AServiceThatIsNeverAvailableKeepsItsEventsAndSaysWhy) {
    firebase->AnswerLater();
    FirebaseManager::Instance().Init();
    Log().SendUserClickLog("ClickSkip");
    firebase->Answer(false);
    EXPECT_TRUE(journal->empty());
    EXPECT_TRUE(log.Has({"Could not resolve all Firebase dependencies: "}));
    EXPECT_FALSE(FirebaseManager::Instance().IsFirebaseInitSucceed());
}

// StartServices has already removed the first activation from the journal, so the single entry
// left comes from the resume. The start count shows that resuming does not set the service up a
// second time.
TEST_F(GameLogManagerTest, TheAppEventsServiceActivatesAgainOnEveryResume) {
    StartServices();
    Engine::Application::Main().Pause();
    Engine::Application::Main().Resume();
    EXPECT_EQ(Names(), (std::vector<std::string>{"facebook fb_mobile_activate_app"}));
    EXPECT_EQ(facebook->StartCount(), 1) << "started once, activated again";
}

// The desktop stands in for the services with one file; the build
// settings can switch it off.
TEST_F(GameLogManagerTest, TheDesktopFileTakesEveryServiceUnlessTheBuildSwitchesItOff) {
    TestSupport::TempDir state("analytics-state");
    const std::filesystem::path file = state.GetPath() / "analytics.jsonl";
    for (const char* setting : {"on", "off"}) {
        SCOPED_TRACE(setting);
        // Clears what the previous pass wrote. Removing a file that does not exist is no error, so
        // the first pass is fine as well.
        std::filesystem::remove(file);
        // The raw text ends inside an open quote, and the setting and the closing characters
        // complete it, for example to "analytics.file": "on"}.
        assets.Write("Assets/Game/GameRes/Configs/BuildSettings.json",
                     std::string(R"({"adjust.app.token": "abcdefghij12", "facebook.app.id": "1",
                                     "adjust.event.NewGame1": "new001", "analytics.file": ")") +
                         setting + "\"}");
        Brickfold::BuildSettings::Reload();
        // SetUp already put the recorders in place under other settings, so the wrappers are reset
        // after the reload and before the desktop file is installed.
        ResetAnalytics();
        DesktopAnalytics::Install(file);
        Log().Init();
        // This clears the journal but not the file, so the activation made at the start stays
        // there as the first of three lines.
        StartServices();
        Log().SendUserClickLog("ClickSkip");
        player->SetNewGameCount(1);
        if (std::string(setting) == "off") {
            // Switched off means that the file is not even created, so there is nothing to read in
            // this pass.
            EXPECT_FALSE(std::filesystem::exists(file));
            continue;
        }
        const auto lines = Engine::AnalyticsLogFile::Read(file);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0]["service"], "facebook");
        EXPECT_EQ(lines[0]["event"], "fb_mobile_activate_app");
        EXPECT_EQ(lines[1]["service"], "firebase");
        EXPECT_EQ(lines[1]["event"], "ClickSkip");
        EXPECT_EQ(lines[1]["player"], "5a1f");
        EXPECT_EQ(lines[2]["service"], "adjust");
        EXPECT_EQ(lines[2]["event"], "NewGame1");
    }
}

}  // namespace
}  // namespace ServicesTests
