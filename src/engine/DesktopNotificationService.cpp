/*
 * Keeps two lists, the pending notifications sorted by time and the ids of popups that are up, and
 * mirrors them in the save store. Calls that use the lists run Load first, which reads them once
 * the store is open. Schedule and CancelAll change and save them, while a repeating timer runs
 * Poll, which takes clicks, handles what is due and saves if a list changed size. Poll cancels the
 * timer once both lists are empty.
 */
#include "engine/DesktopNotificationService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/OrvaneLog.h"
#include "engine/Platform.h"
#include "engine/SaveStore.h"

namespace Engine {
namespace {

constexpr const char* PENDING_KEY = "pending";
constexpr const char* SHOWN_KEY = "shown";

bool Earlier(const NotificationService::Notification& a, const NotificationService::Notification& b) {
    return a.fireTime < b.fireTime;
}

// Entries of another shape (a foreign or hand-edited file) are skipped.
std::vector<NotificationService::Notification> ReadPending(const std::optional<nlohmann::json>& value) {
    std::vector<NotificationService::Notification> pending;
    if (!value || !value->is_array()) return pending;
    for (const nlohmann::json& entry : *value) {
        if (!entry.is_object()) continue;
        const auto time = entry.find("time");
        const auto title = entry.find("title");
        const auto text = entry.find("text");
        if (time == entry.end() || !time->is_number_integer() || title == entry.end() || !title->is_string() ||
            text == entry.end() || !text->is_string())
            continue;
        pending.push_back({time->get<int64_t>(), title->get<std::string>(), text->get<std::string>()});
    }
    // ShowDue needs this order, since it takes the due entries as one run from the front.
    std::stable_sort(pending.begin(), pending.end(), Earlier);
    return pending;
}

// Keeps ids from 1 to UINT32_MAX. 0 stands for no popup, and a larger number would be cut to
// another id: 4294967297 would become 1.
std::vector<uint32_t> ReadShown(const std::optional<nlohmann::json>& value) {
    std::vector<uint32_t> shown;
    if (!value || !value->is_array()) return shown;
    for (const nlohmann::json& id : *value)
        if (id.is_number_unsigned() && id.get<uint64_t>() > 0 && id.get<uint64_t>() <= UINT32_MAX)
            shown.push_back(id.get<uint32_t>());
    return shown;
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(DesktopNotifier& notifier) : mNotifier(notifier) {}

// The timer's callback holds this, so it must not outlive the service.
DesktopNotificationService::~DesktopNotificationService() { mPollTimer.Cancel(); }

bool DesktopNotificationService::AreNotificationsEnabled() {
    Load();
    return mNotifier.IsAvailable();
}

void DesktopNotificationService::RequestPermission(std::function<void(bool granted)> answered) {
    // A desktop asks nobody: the popups are the game's own windows.
    if (answered) answered(true);
}

void DesktopNotificationService::RegisterChannel(const Channel& /*channel*/) {
    // Popups have no channels; the player silences them in the notification
    // service itself.
}

void DesktopNotificationService::Schedule(const std::vector<Notification>& notifications,
                                          const std::string& /*channelId*/) {
    Load();
    if (notifications.empty()) return;
    mPending.insert(mPending.end(), notifications.begin(), notifications.end());
    // The sort is stable, so of entries with equal times the one scheduled last stays last, and
    // that is the one ShowDue picks.
    std::stable_sort(mPending.begin(), mPending.end(), Earlier);
    Save();
    ArmPoll();
}

void DesktopNotificationService::CancelAll() {
    Load();
    // With both lists empty there is no popup to close, and the write to the store is spared.
    if (mPending.empty() && mShown.empty()) return;
    for (uint32_t id : mShown) mNotifier.Close(id);
    mPending.clear();
    mShown.clear();
    Save();
    mPollTimer.Cancel();
}

const std::vector<NotificationService::Notification>& DesktopNotificationService::GetPending() {
    Load();
    return mPending;
}

const std::vector<uint32_t>& DesktopNotificationService::GetShown() {
    Load();
    return mShown;
}

void DesktopNotificationService::Poll() {
    Load();
    // A click that removes one id and a popup that adds another leave mShown the same size, but
    // that popup also took an entry from mPending, so both sizes are compared.
    const size_t pending = mPending.size();
    const size_t shown = mShown.size();
    TakeClicks();
    ShowDue();
    if (mPending.size() != pending || mShown.size() != shown) Save();
    if (mPending.empty() && mShown.empty()) mPollTimer.Cancel();
}

// A click on a popup of ours brings the game back; clicks on popups of other
// programs are not ours to take.
void DesktopNotificationService::TakeClicks() {
    if (mShown.empty()) return;
    bool opened = false;
    for (uint32_t id : mNotifier.Poll()) {
        const auto found = std::find(mShown.begin(), mShown.end(), id);
        if (found == mShown.end()) continue;
        mShown.erase(found);
        opened = true;
    }
    // Several clicks found in one look raise the window and call back only once.
    if (!opened) return;
    mOpened = true;
    Orvane::OrvaneLog::Log("DesktopNotificationService: opened from a notification");
    Platform::Current().RaiseWindow();
    if (mOnOpened) mOnOpened();
}

void DesktopNotificationService::ShowDue() {
    const int64_t now = Clock::NowUnixSeconds();
    // With times 10, 20 and 30 and now at 20, firstLater points at 30 and due is 2: the entry for
    // 20 is the latest and the one for 10 is skipped.
    const auto firstLater =
        std::find_if(mPending.begin(), mPending.end(), [now](const Notification& n) { return n.fireTime > now; });
    const size_t due = static_cast<size_t>(firstLater - mPending.begin());
    if (due == 0) return;
    // A copy, because the erase below destroys the entry.
    const Notification latest = mPending[due - 1];
    // Due entries leave the list before the outcome is known, so each gets one chance: if the game
    // is in the foreground or Show returns 0, it is not tried again.
    mPending.erase(mPending.begin(), firstLater);
    if (!Application::Main().IsPaused()) {
        Orvane::OrvaneLog::Log("DesktopNotificationService: ", due, " notification(s) fell due in the foreground, not shown");
        return;
    }
    if (due > 1) Orvane::OrvaneLog::Log("DesktopNotificationService: ", due - 1, " older notification(s) skipped");
    if (const uint32_t id = mNotifier.Show(latest.title, latest.text); id != 0) {
        mShown.push_back(id);
        Orvane::OrvaneLog::Log("DesktopNotificationService: notification shown");
    }
}

void DesktopNotificationService::Load() {
    // While the store is closed mLoaded stays false, so later calls try again until it opens.
    if (mLoaded || !SaveStore::IsOpen()) return;
    mLoaded = true;
    mPending = ReadPending(SaveStore::Get(FILE, PENDING_KEY));
    mShown = ReadShown(SaveStore::Get(FILE, SHOWN_KEY));
    // Picks up the polling for entries and popups left by an earlier run.
    if (!mPending.empty() || !mShown.empty()) ArmPoll();
}

void DesktopNotificationService::Save() const {
    nlohmann::json pending = nlohmann::json::array();
    for (const Notification& n : mPending)
        pending.push_back({{"time", n.fireTime}, {"title", n.title}, {"text", n.text}});
    SaveStore::SetMany(FILE, {{PENDING_KEY, std::move(pending)}, {SHOWN_KEY, mShown}});
}

void DesktopNotificationService::ArmPoll() {
    // A running timer is kept, so repeated Schedule calls do not put off the next look.
    if (mPollTimer.IsActive()) return;
    mPollTimer = Scheduler::Main().Every(POLL_SECONDS, [this] { Poll(); });
}

}  // namespace Engine
