/*
 * Gives a test a directory of its own for real files and clears it away when the object goes.
 */
#pragma once

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace TableTest {

// A folder of its own under the test temp dir, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // Tells folders of one process apart; the process ID does so between processes running at
        // once.
        static std::atomic<int> counter{0};
        const char* root = std::getenv("TESSARY_TEST_TMP");
        const std::filesystem::path base = root != nullptr ? std::filesystem::path(root)
                                                           : std::filesystem::temp_directory_path();
        mPath = base / ("tables-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier process with the same ID may have left files behind.
        std::filesystem::remove_all(mPath);
        std::filesystem::create_directories(mPath);
    }
    ~TempFolder() {
        // Without the error code a failed removal would throw from the destructor and end the
        // program.
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    // A copy would delete the folder under the other object.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& GetPath() const { return mPath; }

    std::string Write(const std::string& name, std::string_view content) const {
        const std::filesystem::path file = mPath / name;
        // The temporary stream closes at the semicolon, so the file is complete before its path is
        // returned.
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }

private:
    std::filesystem::path mPath;
};

}  // namespace TableTest
