/*
 * Reads one folder level, keeps the regular files whose bare name fits the pattern, and hands them
 * out as names or as paths. Both listings share MatchingFiles, so they select by the same rule.
 * File system errors are taken as error codes and shorten the list instead of throwing.
 */
#include "app/FileTool.h"

#include <filesystem>
#include <system_error>

namespace Orvane {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> MatchingFiles(const std::string& folderPath, std::string_view searchPattern) {
    std::vector<fs::path> files;
    std::error_code ec;
    fs::directory_iterator it(folderPath, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // A separate code, so an entry whose type cannot be read is skipped without ending the
        // loop.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (FileTool::MatchesPattern(it->path().filename().string(), searchPattern)) files.push_back(it->path());
    }
    return files;
}

}  // namespace

bool FileTool::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy matching that backtracks to the last '*' on a mismatch.
    size_t n = 0;
    size_t p = 0;
    size_t starAt = std::string_view::npos;
    size_t resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt != std::string_view::npos) {
            // The last star takes one more character and matching resumes behind it. With a*bc on
            // abbc, the star first takes nothing, c fails against the second b, then the star
            // takes one b and the rest fits.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> FileTool::GetFileNames(const std::string& folderPath, std::string_view searchPattern) {
    std::vector<std::string> names;
    for (const fs::path& file : MatchingFiles(folderPath, searchPattern)) names.push_back(file.filename().string());
    return names;
}

std::vector<std::string> FileTool::GetFileFullNames(const std::string& folderPath, std::string_view searchPattern) {
    std::vector<std::string> names;
    for (const fs::path& file : MatchingFiles(folderPath, searchPattern)) names.push_back(file.string());
    return names;
}

}  // namespace Orvane
