#pragma once

#include <stdexcept>
#include <string>

namespace AtlasGen {

// A sprite description that cannot be used. The message names the file and
// the place as a JSON pointer: "assets-src/sprites/keys.json: /sprites/3/size: ...".
class DescriptionError : public std::runtime_error {
public:
    explicit DescriptionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace AtlasGen
