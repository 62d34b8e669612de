#pragma once

#include <string>
#include <string_view>

#include "engine/Asset.h"

namespace Engine {

// The raw content of a file: text files, word lists, the table file and
// anything else read as bytes.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string bytes) : mBytes(std::move(bytes)) {}

    const std::string& GetText() const { return mBytes; }
    std::string_view GetBytes() const { return mBytes; }
    size_t GetSize() const { return mBytes.size(); }

private:
    std::string mBytes;
};

}  // namespace Engine
