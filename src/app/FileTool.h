#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// Lists the files directly inside a folder (not its sub-folders) whose
// names match a pattern, where '*' stands for any run of characters and
// '?' for one character. The order is the file system's. A missing or
// unreadable folder gives an empty list.
class FileTool {
public:
    // Bare file names.
    static std::vector<std::string> GetFileNames(const std::string& folderPath, std::string_view searchPattern);
    // The same files as full paths (the folder path joined with the name).
    static std::vector<std::string> GetFileFullNames(const std::string& folderPath, std::string_view searchPattern);

    static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

}  // namespace Orvane
