/*
 * Checks the file listing on a real temporary folder and the wildcard matcher on its own. Tables
 * of patterns give the expected names, covering what is left out as well as what is found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FileTool.h"
#include "support/TempDir.h"

using Orvane::FileTool;

namespace {

// Directory listings come in no fixed order, so names are sorted before comparing.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileToolTest, ListsMatchingFilesOfTheFolderOnly) {
    TestSupport::TempDir dir("filetool");
    for (const char* name : {"en5.txt", "en6.txt", "fr5.txt", "table.bytes", "notes.txt.bak"}) dir.Write(name, "x");
    // A directory whose name fits *.txt, and below it a matching file one level down; neither may
    // be listed.
    std::filesystem::create_directory(dir.GetPath() / "folder.txt");
    std::filesystem::create_directory(dir.GetPath() / "sub");
    dir.Write("sub/en7.txt", "x");
    const std::string folder = dir.GetPath().string();

    // A pattern must cover the whole name, so *.txt leaves out notes.txt.bak, and letter case
    // counts.
    const struct {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"*.txt", {"en5.txt", "en6.txt", "fr5.txt"}},
        {"en?.txt", {"en5.txt", "en6.txt"}},
        {"*5*", {"en5.txt", "fr5.txt"}},
        {"*", {"en5.txt", "en6.txt", "fr5.txt", "notes.txt.bak", "table.bytes"}},
        {"table.bytes", {"table.bytes"}},
        {"*.TXT", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sorted(FileTool::GetFileNames(folder, c.pattern)), c.names) << c.pattern;
    }
    // Full names are the folder path joined with the file name.
    EXPECT_EQ(Sorted(FileTool::GetFileFullNames(folder, "en?.txt")),
              (std::vector<std::string>{(dir.GetPath() / "en5.txt").string(), (dir.GetPath() / "en6.txt").string()}));
}

TEST(FileToolTest, AMissingFolderGivesNoFiles) {
    EXPECT_TRUE(FileTool::GetFileNames("/nonexistent/tessary/folder", "*").empty());
    EXPECT_TRUE(FileTool::GetFileFullNames("", "*").empty());
}

// A star takes any number of characters, even none, and a question mark exactly one. For abcbd and
// a*bd the first b is followed by c, so the star has to widen to bc before bd fits; in abcbde the
// last e is left over.
TEST(FileToolTest, WildcardMatching) {
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"abc", "abc", true},   {"abc", "a?c", true},     {"ac", "a?c", false},   {"abc", "a*", true},
        {"abc", "*c", true},    {"abc", "*b*", true},     {"abc", "*d*", false},  {"", "*", true},
        {"", "?", false},       {"abcbd", "a*bd", true},  {"abcbde", "a*bd", false}, {"a.b.c", "*.c", true},
        {"aaa", "a**a", true},  {"ab", "abc", false},     {"abc", "ab", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileTool::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
}

}  // namespace
