#include "engine/WindowPlacement.h"

#include <gtest/gtest.h>

#include "engine/SaveStore.h"
#include "support/TempDir.h"

namespace {

using Engine::WindowPlacement;
using Engine::WindowRect;

// The 540 x 960 window the game asks for, on screens of several sizes and
// shapes (usable area: the screen less a top panel or a dock): it keeps its
// 9:16 shape, never starts above the usable area's top edge and is centred.
TEST(WindowPlacementTest, TheWindowIsFittedToTheUsableAreaKeepingItsShape) {
    struct Case {
        const char* screen;
        WindowRect usable;
        WindowRect expected;
    };
    const Case cases[] = {
        {"1920 x 1080, top panel", {0, 27, 1920, 1053}, {690, 73, 540, 960}},
        {"1366 x 768, top panel", {0, 27, 1366, 741}, {492, 59, 381, 677}},
        {"1366 x 768, bottom dock", {0, 0, 1366, 720}, {498, 32, 369, 656}},
        {"2560 x 1440, room to spare", {0, 0, 2560, 1440}, {1010, 240, 540, 960}},
        {"second screen right of the first", {1920, 0, 1280, 1024}, {2290, 32, 540, 960}},
        {"a screen smaller than the smallest window: the top edge stays", {0, 0, 200, 200}, {10, 0, 180, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const WindowRect rect = WindowPlacement::Fit(c.usable, 540, 960);
        EXPECT_GE(rect.y, c.usable.y);
        EXPECT_NEAR(static_cast<double>(rect.width) / rect.height, 9.0 / 16.0, 0.01);
        EXPECT_EQ(rect, c.expected);
    }
}

// A remembered window comes back where it was, moved and shrunk only as far
// as it takes to lie wholly on the usable area again.
TEST(WindowPlacementTest, ARememberedWindowIsKeptOrPulledBackOnToTheScreen) {
    struct Case {
        const char* label;
        WindowRect saved;
        WindowRect usable;
        WindowRect expected;
    };
    const WindowRect small{0, 27, 1366, 741};
    const Case cases[] = {
        {"on the screen: kept", {200, 50, 381, 677}, small, {200, 50, 381, 677}},
        {"its bottom below the screen: moved up", {100, 100, 400, 700}, small, {100, 68, 400, 700}},
        {"from a larger screen: shrunk and moved on", {3000, 100, 540, 960}, small, {949, 27, 417, 741}},
        {"above the top edge: moved down", {10, -50, 540, 960}, {0, 0, 2560, 1440}, {10, 0, 540, 960}},
        {"too small to be a window: fitted afresh", {5, 5, 10, 10}, small, {492, 59, 381, 677}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(WindowPlacement::Restore(c.saved, c.usable, 540, 960), c.expected);
    }
}

TEST(WindowPlacementTest, ThePlaceIsRememberedInTheSaveStoreAndAPartialRecordIsNone) {
    TestSupport::TempDir dir("window-placement");
    ASSERT_TRUE(Engine::SaveStore::Open(dir.GetPath()));
    EXPECT_FALSE(WindowPlacement::Load("/WindowSettings").has_value());
    WindowPlacement::Save("/WindowSettings", {12, 34, 400, 711});
    WindowPlacement::Save("/WindowSettings", {12, 34, 400, 711});
    EXPECT_EQ(Engine::SaveStore::GetWriteCount("/WindowSettings"), 1) << "an unchanged place is not written again";
    EXPECT_EQ(WindowPlacement::Load("/WindowSettings"), (WindowRect{12, 34, 400, 711}));
    Engine::SaveStore::DeleteKey("/WindowSettings", "window.height");
    EXPECT_FALSE(WindowPlacement::Load("/WindowSettings").has_value());
    Engine::SaveStore::Close();
}

}  // namespace
