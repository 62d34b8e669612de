/*
 * Checks how the support mail link is built and what happens when it cannot be opened. The first
 * test covers the encoding alone, and the others send through the native manager and read the
 * links that the fixture's platform recorded.
 */
#include "services/NativeManager.h"

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "services/MailLink.h"

namespace ServicesTests {
namespace {

using Brickfold::Scripts::Services::MailLink;
using Brickfold::Scripts::Services::NativeManager;

// Letters, digits and - . _ ~ stay as they are, and other bytes become % and two hex digits. A
// character outside ASCII is encoded byte by byte, so ⌫ gives three groups. The address is treated
// more mildly: + and @ remain, but a space becomes %20.
TEST(MailLinkTest, FieldsStayTextWhateverTheyHold) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"Tessary Support!", "Tessary%20Support%21"},
        {"a&body=x?y#z", "a%26body%3Dx%3Fy%23z"},
        {"line\n next", "line%0A%20next"},
        {"ver:1.20.0 ~_-", "ver%3A1.20.0%20~_-"},
        {"⌫", "%E2%8C%AB"},
    };
    for (const Case& c : cases) EXPECT_EQ(MailLink::PercentEncode(c.text), c.encoded) << c.text;
    EXPECT_EQ(MailLink::Build("a+b@x.example", "S&T", "b?"), "mailto:a+b@x.example?subject=S%26T&body=b%3F");
    EXPECT_EQ(MailLink::Build("x y@z", "", ""), "mailto:x%20y@z?subject=&body=");
}

using NativeManagerTest = ServicesFixture;

TEST_F(NativeManagerTest, TheSupportMailNamesThePlatformTheVersionAndThePlayer) {
    ASSERT_TRUE(NativeManager::Instance().SendEmail());
    ASSERT_EQ(platform.opened.size(), 1u);
    EXPECT_EQ(platform.opened[0],
              "mailto:help+game@tessary.example?subject=Tessary%20Support%21&body="
              "platform%3ATestOS%20ver%3A1.20.0%20userid%3A5a1f%0A%20I%20need%20some%20help.%20My%20question%20is%3A%20");
    EXPECT_FALSE(log.Has({"tessary.example"})) << "the address is never logged";
}

TEST_F(NativeManagerTest, WithoutAMailProgramTheCallerHearsOfIt) {
    platform.refuse = true;
    EXPECT_FALSE(NativeManager::Instance().SendEmail());
    EXPECT_TRUE(log.Has({"the support mail was not opened", "no program opens this link"}));

    // A build without a support address opens nothing.
    assets.Write("Assets/Game/GameRes/Configs/BuildSettings.json", "{}");
    Brickfold::BuildSettings::Reload();
    // Drops the links of the first attempt, so the last check concerns only the second call.
    platform.opened.clear();
    EXPECT_FALSE(NativeManager::Instance().SendEmail());
    EXPECT_TRUE(platform.opened.empty());
}

}  // namespace
}  // namespace ServicesTests
