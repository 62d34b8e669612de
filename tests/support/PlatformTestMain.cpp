// The main of every test executable whose tests draw, decode pictures or
// play sound: they run on the desktop platform, as the game does.

#include <gtest/gtest.h>

#include "engine/sdl/SdlPlatform.h"

int main(int argc, char** argv) {
    Engine::SdlPlatform::Install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
