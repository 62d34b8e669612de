// A window template of any content: a bad one gives an error naming the
// place, nothing throws.

#include <string>

#include "FuzzTarget.h"
#include "engine/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    Engine::Template::TryParse(Fuzz::AsText(data, size), "Assets/Fuzz/input.prefab", error);
    return 0;
}
