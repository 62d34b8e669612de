/*
 * Plays a rewarded ad from load to close with two built-in cards. A load marks one ad unit as
 * ready, a show uses up that mark and opens the window, a one-second timer counts down to the
 * reward, and a close tap ends it. mShowing carries the impression from the show to the later
 * callbacks, and mView doubles as the sign that an ad is on screen. Load and show results go out
 * on a later frame through Later; reward, click and hide run straight from the timer or the tap.
 */
#include "ads/HouseAdNetwork.h"

#include <algorithm>
#include <array>

#include "ads/HouseAdView.h"
#include "app/LogManager.h"
#include "content/BuildSettings.h"
#include "ui/UIManager.h"

namespace Brickfold::Scripts::Ads {
namespace {

using Orvane::LogManager;

// The house ads take turns; each is a card about the game.
struct Creative {
    const char* id;
    const char* title;
    // At most five letters, since the view has five tiles and drops the rest.
    const char* word;
    const char* caption;
};
constexpr std::array<Creative, 2> CREATIVES{{
    {"house_daily", "Today's puzzle is waiting", "DAILY", "Four new words for everyone, every day."},
    {"house_practice", "Practice without limits", "WORDS", "Four boards, one keyboard: play as many as you like."},
}};

}  // namespace

HouseAdNetwork::Behaviour HouseAdNetwork::FromBuildSettings() {
    const BuildSettings& settings = BuildSettings::Main();
    Behaviour behaviour;
    behaviour.fill = settings.GetBool(BuildSettings::HOUSE_ADS_FILL, behaviour.fill);
    behaviour.loadFailuresFirst =
        std::max(0, settings.GetInt(BuildSettings::HOUSE_ADS_LOAD_FAILURES, behaviour.loadFailuresFirst));
    behaviour.showFails = settings.GetBool(BuildSettings::HOUSE_ADS_SHOW_FAILS, behaviour.showFails);
    // Keeps the countdown within 1 to 60 seconds: a setting of 0 becomes 1, and 90 becomes 60.
    behaviour.countdownSeconds = std::clamp(
        settings.GetInt(BuildSettings::HOUSE_ADS_COUNTDOWN, behaviour.countdownSeconds), 1, MAX_COUNTDOWN_SECONDS);
    return behaviour;
}

HouseAdNetwork::HouseAdNetwork(Behaviour behaviour) : mBehaviour(behaviour) {}

HouseAdNetwork::~HouseAdNetwork() {
    *mAlive = false;
    mCountdown.Cancel();
}

void HouseAdNetwork::Later(double seconds, std::function<void()> work) {
    std::weak_ptr<bool> alive = mAlive;
    auto guarded = [alive, work = std::move(work)] {
        // Queued work captures the network's this pointer, so it runs only while the flag still
        // exists and is true. The weak pointer keeps waiting work from holding the flag alive.
        if (auto live = alive.lock(); live && *live) work();
    };
    if (seconds <= 0)
        Engine::Scheduler::Main().NextFrame(std::move(guarded));
    else
        Engine::Scheduler::Main().After(seconds, std::move(guarded));
}

void HouseAdNetwork::Initialize(const std::string& sdkKey, std::function<void()> initialised) {
    if (sdkKey.empty()) {
        // initialised is never called on this path, so whatever the caller chains to it does not
        // run.
        LogManager::LogWarning("HouseAdNetwork: the build has no ad SDK key; no ads this run");
        return;
    }
    Later(0, std::move(initialised));
}

void HouseAdNetwork::SetRewardedCallbacks(RewardedCallbacks callbacks) { mCallbacks = std::move(callbacks); }

void HouseAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    Later(LOAD_SECONDS, [this, adUnitId] {
        // With loadFailuresFirst at 2, the counter reads 0, 1, 2 on the first three loads, so two
        // fail and the third fills. Failures for an empty unit or for fill being off raise the
        // same counter.
        const bool fails = adUnitId.empty() || !mBehaviour.fill || mLoadsFailed < mBehaviour.loadFailuresFirst;
        if (fails) {
            ++mLoadsFailed;
            if (mCallbacks.loadFailed) mCallbacks.loadFailed(adUnitId, NO_FILL);
            return;
        }
        mLoadedUnit = adUnitId;
        if (mCallbacks.loaded) mCallbacks.loaded(adUnitId);
    });
}

bool HouseAdNetwork::IsRewardedAdReady(const std::string& adUnitId) {
    // An open window blocks readiness even when the next ad has already loaded behind it.
    return !mLoadedUnit.empty() && mLoadedUnit == adUnitId && mView == nullptr;
}

AdImpressionInfo HouseAdNetwork::Impression(const std::string& adUnitId) const {
    const Creative& creative = CREATIVES[static_cast<size_t>(mShownCount) % CREATIVES.size()];
    return {0.0, NETWORK_NAME, adUnitId, AD_FORMAT, "", creative.id};
}

void HouseAdNetwork::ShowRewardedAd(const std::string& adUnitId) {
    if (!IsRewardedAdReady(adUnitId)) return;
    // The ad is spent before the window opens, so a failed show also needs a new load.
    mLoadedUnit.clear();
    // Must run before the count goes up below, so that the reported creative id and the card shown
    // agree: at count 0 both pick house_daily, at 1 house_practice.
    mShowing = Impression(adUnitId);
    const Creative& creative = CREATIVES[static_cast<size_t>(mShownCount++) % CREATIVES.size()];
    Orvane::UI::UIManager* ui = Orvane::UI::UIManager::Instance();
    auto* view = (mBehaviour.showFails || ui == nullptr) ? nullptr : ui->OpenUIWindow<Orvane::UI::HouseAdView>();
    if (view == nullptr) {
        const AdImpressionInfo info = mShowing;
        Later(0, [this, info] {
            if (mCallbacks.displayFailed) mCallbacks.displayFailed("the house ad could not be shown", info);
        });
        return;
    }
    mView = view;
    view->ShowCreative(creative.title, creative.word, creative.caption);
    mViewTaps += view->OnCloseTapped().Subscribe([this](const Engine::Unit&) { Close(); });
    mViewTaps += view->OnCardTapped().Subscribe([this](const Engine::Unit&) {
        if (mCallbacks.clicked) mCallbacks.clicked(mShowing);
    });
    StartCountdown();
    const AdImpressionInfo info = mShowing;
    Later(0, [this, info] {
        if (mCallbacks.displayed) mCallbacks.displayed(info);
        if (mCallbacks.revenuePaid) mCallbacks.revenuePaid(info);
    });
}

void HouseAdNetwork::StartCountdown() {
    mSecondsLeft = mBehaviour.countdownSeconds;
    mView->ShowSecondsLeft(mSecondsLeft);
    mCountdown.Cancel();
    std::weak_ptr<bool> alive = mAlive;
    mCountdown = Engine::Scheduler::Main().Every(1.0, [this, alive] {
        if (auto live = alive.lock(); live && *live) Tick();
    });
}

void HouseAdNetwork::Tick() {
    if (mView == nullptr) return;
    // A countdown of 5 shows 5 at once, then 4, 3, 2 and 1, and the fifth tick earns the reward.
    if (--mSecondsLeft > 0) {
        mView->ShowSecondsLeft(mSecondsLeft);
        return;
    }
    mCountdown.Cancel();
    mView->ShowRewardEarned();
    if (mCallbacks.rewardReceived) mCallbacks.rewardReceived(mShowing);
}

void HouseAdNetwork::Close() {
    if (mView == nullptr) return;
    mCountdown.Cancel();
    mViewTaps.Dispose();
    if (Orvane::UI::UIManager* ui = Orvane::UI::UIManager::Instance()) ui->CloseUIWindow(mView, false);
    // Cleared before hidden is called, so that callback already finds the network free to show a
    // loaded ad.
    mView = nullptr;
    if (mCallbacks.hidden) mCallbacks.hidden(mShowing);
}

void HouseAdNetwork::SetRewardedAdLocalExtraParameter(const std::string&, const std::string&, std::any) {
    // The house network takes no bids.
}

void HouseAdNetwork::InitializeBidder(const std::string&) {}

void HouseAdNetwork::RequestBid(const BidRequest&, BidSucceeded, BidFailed failed) {
    Later(0, [failed = std::move(failed)] {
        if (failed) failed("the desktop has no pre-bid partner", std::any());
    });
}

}  // namespace Brickfold::Scripts::Ads
