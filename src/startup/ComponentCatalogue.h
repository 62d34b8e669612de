#pragma once

#include <string>
#include <vector>

namespace Brickfold::Scripts {

// Registers every template component and window class of the game from the
// one list in ComponentCatalogue.def, so nothing depends on a source file
// being linked for its static initialisers. The start-up calls RegisterAll
// before the first template loads; calling it again changes nothing.
class ComponentCatalogue {
public:
    struct Entry {
        const char* name;      // the name templates use (a window's key)
        bool isWindow;
        void (*registerIt)();  // registers this entry alone
    };

    ComponentCatalogue() = delete;

    // The engine's own components, then every line of the list.
    static void RegisterAll();

    // The lines of the list, in order.
    static const std::vector<Entry>& Entries();
};

}  // namespace Brickfold::Scripts
