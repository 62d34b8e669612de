#pragma once

// What the description readers of the content tools (atlasgen's sprites,
// cardgen's cards) share: a file's text and the JSON pointers that their
// messages name a bad value by.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "atlasgen/DescriptionError.h"
#include "engine/JsonFields.h"

namespace AtlasGen {

// Throws DescriptionError naming the file when it cannot be read.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DescriptionError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

[[noreturn]] inline void FailAt(const std::string& pointer, const std::string& message) {
    throw Engine::JsonFieldError(pointer, message);
}

inline std::string Child(const std::string& pointer, std::string_view key) {
    return pointer + "/" + Engine::JsonFields::EscapePointerPart(key);
}

inline std::string Child(const std::string& pointer, size_t index) { return pointer + "/" + std::to_string(index); }

}  // namespace AtlasGen
