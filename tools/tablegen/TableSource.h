#pragma once

#include <string>

namespace TableGen {

// One table's plain-text source: where it came from (for messages; its file
// name without ".tsv" names the table) and its text.
struct TableSource {
    std::string path;
    std::string text;
};

}  // namespace TableGen
