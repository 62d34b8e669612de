// A scenario script of any content: a bad line gives its number and a
// message, nothing throws; every time it accepts is one the clock can hold,
// every drag it accepts stays within its reach and time.

#include <cmath>
#include <cstdlib>

#include "FuzzTarget.h"
#include "startup/ScenarioScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Brickfold::Scripts::ScenarioScript;
    const std::string_view text = Fuzz::AsText(data, size);
    ScenarioScript::ParseError error;
    if (const std::optional<ScenarioScript> script = ScenarioScript::Parse(text, error)) {
        for (const auto& command : script->GetCommands()) {
            if (command.kind != Brickfold::Scripts::ScenarioCommand::Kind::Drag) continue;
            const bool inReach = std::fabs(command.offset.x) <= ScenarioScript::MAX_DRAG_DISTANCE &&
                                 std::fabs(command.offset.y) <= ScenarioScript::MAX_DRAG_DISTANCE;
            const bool inTime = command.seconds >= 0 && command.seconds <= ScenarioScript::MAX_DRAG_SECONDS;
            if (!inReach || !inTime) std::abort();
        }
    }
    const std::optional<double> time = ScenarioScript::ParseTime(text.substr(0, text.find('\n')));
    if (time && (*time < ScenarioScript::EARLIEST_TIME || *time > ScenarioScript::LATEST_TIME)) std::abort();
    return 0;
}
