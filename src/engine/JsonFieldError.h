#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A value of a JSON document that is missing or of the wrong shape, with
// the place as a JSON pointer ("/children/2/components/0/color") so the
// message leads straight to it.
class JsonFieldError : public std::runtime_error {
public:
    JsonFieldError(std::string pointer, const std::string& message)
        : std::runtime_error(message), mPointer(std::move(pointer)) {}

    const std::string& GetPointer() const { return mPointer; }

    // "file: /pointer: message" (the pointer of the document itself is "/").
    std::string Describe(const std::string& file) const {
        return file + ": " + (mPointer.empty() ? std::string("/") : mPointer) + ": " + what();
    }

private:
    std::string mPointer;
};

}  // namespace Engine
