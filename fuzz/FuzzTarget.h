#pragma once

// The entry point every fuzz target defines, in libFuzzer's form: it is
// given one input and must return 0. A crash, a sanitizer report or an
// exception that escapes it is a finding. The same targets run under
// libFuzzer (fuzz/run) and, over their committed corpus, under ./check
// (ReplayMain.cpp).

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Fuzz
