#pragma once

// The text of a shipped asset, read from the source tree's assets/ folder by
// its asset path ("Assets/Game/GameRes/X" -> <source>/assets/Game/GameRes/X),
// so that a test's throw-away asset root can hold the real file.

#include <fstream>
#include <sstream>
#include <string>

namespace TestSupport {

inline std::string ReadSourceAsset(const std::string& assetPath) {
    const std::string relative = assetPath.substr(std::string("Assets/").size());
    std::ifstream in(std::string(TESSARY_SOURCE_DIR) + "/assets/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace TestSupport
