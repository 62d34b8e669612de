// The big window templates are written by tools/layout/make_templates.py
// and committed; the build uses the committed files. Regenerating them must
// give exactly what is committed, so a layout change cannot land without
// its templates, nor a hand edit of a template without the script.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WindowTemplatesTest, RegeneratedTemplatesEqualTheCommittedOnes) {
    const fs::path source = TESSARY_SOURCE_DIR;
    TestSupport::TempDir output("templates");
    const std::string command = "python3 " + (source / "tools/layout/make_templates.py").string() + " " +
                                output.GetPath().string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(output.GetPath())) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), output.GetPath());
        const fs::path committed = source / "assets" / relative;
        ASSERT_TRUE(fs::exists(committed)) << "assets/" << relative.string() << " is generated but not committed";
        EXPECT_TRUE(ReadFile(entry.path()) == ReadFile(committed))
            << "assets/" << relative.string() << " differs from what tools/layout/make_templates.py writes; "
            << "run the script and commit its output";
        ++compared;
    }
    EXPECT_GT(compared, 0) << "the script wrote no template";
}

}  // namespace
