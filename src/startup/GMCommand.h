#pragma once

#include <string>

namespace Orvane {

// The debug console's commands, reached from the scenario runner's
// "gm COMMAND [ARG]". The game core is above the content layer, so this
// lives with the start-up.
class GMCommand {
public:
    GMCommand() = delete;

    // Writes the current answers (GameManager::GetAnwsers) as a debug
    // warning; num is not used.
    static void AddItem(int num);
    // Marks all four boards solved (bottom left, top left, bottom right, top
    // right) and opens the win screen with its opening animation; num is not
    // used. Event games have no win dialog yet: that is logged instead.
    static void Win(int num);

    // Runs a command by name ("AddItem", "Win"); false for an unknown name.
    static bool Run(const std::string& name, int num);
    static bool IsKnown(const std::string& name);
};

}  // namespace Orvane
