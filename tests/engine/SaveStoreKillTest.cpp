#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/SaveStore.h"
#include "support/TempDir.h"

using Engine::SaveStore;
using nlohmann::json;

namespace {

constexpr const char* FILE_NAME = "/GameSaveSetting";
constexpr int ROUNDS = 50;
constexpr int64_t VERSIONS_PER_ROUND = 1'000'000;

// Version n of the record: its size and letters change with n, so a file
// holding parts of two versions cannot pass for either.
json Version(int64_t n) {
    const size_t length = 200 + static_cast<size_t>(n % 997) * 13;
    return {{"n", n}, {"payload", std::string(length, static_cast<char>('a' + n % 26))}};
}

// The writer: writes versions first, first + 1, ... and reports each one
// on the pipe once Set has returned. It runs until it is killed.
[[noreturn]] void RunWriter(const std::filesystem::path& folder, int64_t first, int reportFd) {
    if (!SaveStore::Open(folder)) _exit(2);
    for (int64_t n = first; n < first + VERSIONS_PER_ROUND; ++n) {
        if (!SaveStore::Set(FILE_NAME, "record", Version(n))) _exit(3);
        if (::write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
    _exit(0);
}

std::vector<int64_t> ReadReports(int fd) {
    std::vector<int64_t> reports;
    int64_t n = 0;
    while (::read(fd, &n, sizeof n) == sizeof n) reports.push_back(n);
    return reports;
}

// The version a fresh reader finds, or nothing when the record does not
// load or does not match its own version number.
std::optional<int64_t> LoadedVersion(const std::filesystem::path& folder) {
    SaveStore::Open(folder);
    const std::optional<json> record = SaveStore::Get(FILE_NAME, "record");
    SaveStore::Close();
    if (!record || !(*record)["n"].is_number_integer()) return std::nullopt;
    const int64_t n = (*record)["n"].get<int64_t>();
    if (*record != Version(n)) return std::nullopt;
    return n;
}

TEST(SaveStoreKillTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewVersion) {
    TestSupport::TempDir dir("savestore-kill");
    std::mt19937 random(20220101);
    std::uniform_int_distribution<int> pauseMicros(0, 12000);

    ASSERT_TRUE(SaveStore::Open(dir.GetPath()));
    ASSERT_TRUE(SaveStore::Set(FILE_NAME, "record", Version(0)));
    SaveStore::Close();

    int64_t lastDone = 0;  // the newest version whose write completed
    int roundsOnTheNewVersion = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const int64_t first = (round + 1) * VERSIONS_PER_ROUND;
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(fds[0]);
            RunWriter(dir.GetPath(), first, fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own, status " << status;
        const std::vector<int64_t> reports = ReadReports(fds[0]);
        ::close(fds[0]);

        // The write in flight was the one after the last reported.
        const int64_t inFlight = reports.empty() ? first : reports.back() + 1;
        if (!reports.empty()) lastDone = reports.back();
        const std::optional<int64_t> found = LoadedVersion(dir.GetPath());
        ASSERT_TRUE(found.has_value()) << "round " << round << ": the file did not load whole";
        EXPECT_TRUE(*found == lastDone || *found == inFlight)
            << "round " << round << ": found version " << *found << ", expected " << lastDone << " or " << inFlight;
        if (*found == inFlight) {
            lastDone = inFlight;
            ++roundsOnTheNewVersion;
        }
    }
    RecordProperty("RoundsEndingOnTheNewVersion", roundsOnTheNewVersion);
}

}  // namespace
