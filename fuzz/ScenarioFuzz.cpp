// A scenario script of any content: a bad line gives its number and a
// message, nothing throws; every time it accepts is one the clock can hold.

#include <cstdlib>

#include "FuzzTarget.h"
#include "startup/ScenarioScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Brickfold::Scripts::ScenarioScript;
    const std::string_view text = Fuzz::AsText(data, size);
    ScenarioScript::ParseError error;
    ScenarioScript::Parse(text, error);
    const std::optional<double> time = ScenarioScript::ParseTime(text.substr(0, text.find('\n')));
    if (time && (*time < ScenarioScript::EARLIEST_TIME || *time > ScenarioScript::LATEST_TIME)) std::abort();
    return 0;
}
