/*
 * Checks that UUID formatting forces the version and variant bits whatever the input bytes, and
 * that generated ids have that form and differ.
 */
#include "services/UdidGenerator.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace Brickfold::Scripts::Services {
namespace {

TEST(UdidGeneratorTest, AnIdIsAVersionFourUuidFromTheBytes) {
    UdidGenerator::Bytes bytes{};
    EXPECT_EQ(UdidGenerator::FormatUuidV4(bytes), "00000000-0000-4000-8000-000000000000");
    bytes.fill(0xFF);
    EXPECT_EQ(UdidGenerator::FormatUuidV4(bytes), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    // 17 is 0x11, so byte i shows its own hex digit twice. Byte 6 turns from 66 into 46 for the
    // version, while byte 8 stays 88 because its top bits are already 10.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 17);
    EXPECT_EQ(UdidGenerator::FormatUuidV4(bytes), "00112233-4455-4677-8899-aabbccddeeff");
}

TEST(UdidGeneratorTest, NewIdsAreWellFormedAndDiffer) {
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        const std::string id = UdidGenerator::GetUdid();
        EXPECT_TRUE(std::regex_match(id, uuid)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 8u);
}

}  // namespace
}  // namespace Brickfold::Scripts::Services
