/*
 * Gives a test a scratch folder tied to the life of an object: the constructor makes it empty,
 * files are written and read by name below it, and the destructor deletes it. Paths taken from the
 * object are of use only while it lives.
 */
#pragma once

// A folder of its own under the test temp folder (TESSARY_TEST_TMP when
// set, else the system temp folder), removed with everything in it.

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace TestSupport {

class TempDir {
public:
    explicit TempDir(std::string_view tag = "tmp") {
        static std::atomic<int> counter{0};
        const char* root = std::getenv("TESSARY_TEST_TMP");
        const std::filesystem::path base =
            root != nullptr ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
        // The process id keeps test programs running side by side apart, and the counter, shared
        // by every tag, keeps objects of one process apart: in process 4321 the first two folders
        // could be "tmp-4321-0" and "assets-4321-1".
        mPath = base / (std::string(tag) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // The counter starts at 0 in each process, so a reused process id can meet a folder left
        // by a run that was killed.
        std::filesystem::remove_all(mPath);
        std::filesystem::create_directories(mPath);
    }
    ~TempDir() {
        std::error_code ignored;
        // The overload with an error code does not throw when the removal fails; an exception
        // leaving a destructor would end the test program.
        std::filesystem::remove_all(mPath, ignored);
    }
    // Two copies would own one folder, and the first to go would delete it under the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& GetPath() const { return mPath; }

    std::filesystem::path Write(const std::string& name, std::string_view content) const {
        const std::filesystem::path file = mPath / name;
        // The temporary stream closes at the end of this statement, so the content is in the file
        // before the path is returned. Folders inside the name must already exist.
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(mPath / name, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Names of the entries directly in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mPath)) {
            names.push_back(entry.path().filename().string());
        }
        // The directory iterator promises no order, so tests could not compare the list without
        // this.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path mPath;
};

}  // namespace TestSupport
