#include "core/SaveTroubleNotice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ScreenFixture.h"
#include "engine/Button.h"
#include "ui/CommonTipsDialog.h"

namespace ScreenTests {
namespace {

using OrvaneGame::SaveTroubleNotice;
using Orvane::UI::CommonTipsDialog;

class SaveTroubleNoticeTest : public ScreenFixture {
protected:
    CommonTipsDialog* Dialog() const { return ui->GetUI<CommonTipsDialog>(); }
    std::string DialogTitle() const {
        return Dialog() != nullptr && Dialog()->titleText != nullptr ? Dialog()->titleText->GetText() : std::string();
    }
    void CloseDialog() {
        ASSERT_NE(Dialog(), nullptr);
        Tap(Dialog()->okBtn);
        Step(1);
    }
    // A folder where a save file's temporary copy goes fails every write of it.
    void BlockWrites() {
        for (const char* name : {"GameSaveSetting.json.tmp", "SaveFile.json.tmp"})
            std::filesystem::create_directory(data.GetPath() / name);
    }
};

// Both troubles at once: the damaged file first, the failed save when its
// dialog is closed; each once, however often saving fails again.
TEST_F(SaveTroubleNoticeTest, ASetAsideFileAndAFailedSaveAreEachToldOnceInTurn) {
    StartPractice();
    Step(0.5);
    EXPECT_EQ(Dialog(), nullptr) << "nothing to tell";

    data.Write("EventSetting.json", "{\"cut\": ");
    Engine::SaveStore::Get("/EventSetting", "cut");
    Frame();
    ASSERT_EQ(DialogTitle(), SaveTroubleNotice::SET_ASIDE_TITLE_KEY) << log.All();
    EXPECT_NE(Dialog()->contentText->GetText().find(data.GetPath().string()), std::string::npos)
        << "says where the copies are";
    BlockWrites();
    EXPECT_FALSE(Engine::SaveStore::Set("/SaveFile", "k", 1));
    Step(0.5);
    EXPECT_EQ(DialogTitle(), SaveTroubleNotice::SET_ASIDE_TITLE_KEY) << "the next message waits";
    CloseDialog();
    EXPECT_EQ(DialogTitle(), SaveTroubleNotice::SAVE_FAILED_TITLE_KEY);
    CloseDialog();
    EXPECT_EQ(Dialog(), nullptr);

    Submit(MISSES[1]);
    Submit(MISSES[2]);
    Step(1);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_GE(Engine::SaveStore::GetTroubles().failedWrites, 3);
    EXPECT_EQ(log.Count({"SaveTroubleNotice: told the player"}), 2) << log.All();
}

}  // namespace
}  // namespace ScreenTests
