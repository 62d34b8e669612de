/*
 * Pins down the random helpers: the fixed ones must give the same number for the same date or
 * seed, and the fresh ones must stay in their half-open ranges and vary between calls.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "app/CommonUtils.h"

using Orvane::CommonUtils;
using Date = Orvane::TimeTool::Date;

namespace {

// Fifteen significant digits leave out the last bits of a double, so the expected value can be
// written as short text.
std::string Significant15(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

TEST(CommonUtilsTest, DailySeedOfNewYear2022) {
    EXPECT_EQ(Significant15(CommonUtils::GetFixedRandom(Date(2022, 1, 1))), "0.597715393164435");
    // The seed is year * 380 + month * 31 + day, here 768360 + 31 + 1 = 768392.
    EXPECT_EQ(CommonUtils::GetFixedRandom(Date(2022, 1, 1)), CommonUtils::GetFixedDouble(2022 * 380 + 31 + 1));
}

TEST(CommonUtilsTest, FixedRandomStaysInTheUnitRangeAndDiffersByDay) {
    std::set<double> seen;
    for (int year = 2021; year <= 2030; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                const double value = CommonUtils::GetFixedRandom(Date(year, month, day));
                ASSERT_GE(value, 0.0);
                ASSERT_LT(value, 1.0);
                seen.insert(value);
            }
        }
    }
    // The loops make 10 * 12 * 31 = 3720 dates, 31 February included. Month and day span 372
    // values, less than the 380 between years, so no two seeds are equal; the limit leaves room
    // for 19 repeated results.
    EXPECT_GT(seen.size(), 3700u) << "dates with distinct seeds give distinct numbers";
    EXPECT_EQ(CommonUtils::GetFixedDouble(0), 0.0);
    const double negative = CommonUtils::GetFixedDouble(-768392);
    EXPECT_TRUE(negative >= 0.0 && negative < 1.0);
}

TEST(CommonUtilsTest, FreshRandomIntegersCoverTheHalfOpenRange) {
    std::set<int32_t> seen;
    for (int i = 0; i < 400; ++i) {
        const int32_t value = CommonUtils::GetRandom(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 2);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{-2, -1, 0, 1}));
    EXPECT_EQ(CommonUtils::GetRandom(5, 5), 5);
    EXPECT_EQ(CommonUtils::GetRandom(7, 3), 7) << "an empty range gives its start";
}

TEST(CommonUtilsTest, FreshRandomDoublesLieInTheUnitRange) {
    std::set<double> seen;
    for (int i = 0; i < 200; ++i) {
        const double value = CommonUtils::GetRandom();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 200u) << "each call draws from a fresh seed";
}

}  // namespace
