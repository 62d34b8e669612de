#pragma once

#include <string>

namespace Brickfold::Scripts::Services {

// What the analytics events report about the game being played, without
// the services depending on the puzzle core: the game manager implements
// it and installs itself with GameLogManager::SetGameSource.
class GameLogSource {
public:
    virtual ~GameLogSource() = default;

    // The four hidden words joined with "," in board order; "" when none.
    virtual std::string GetAnwsers() const = 0;
    // The most guesses used on any board; -1 when no board has a count.
    virtual int GetMaxGuessCount() const = 0;
    // Seconds played in the current game.
    virtual float GetGameTime() const = 0;
    // How many boards are solved.
    virtual int GetSolvedBoardCount() const = 0;
    // The current event level's index plus 1.
    virtual int GetEventLevelNumber() const = 0;
    // The current seasonal event's display name; "" when none.
    virtual std::string GetEventDisplayName() const = 0;
};

}  // namespace Brickfold::Scripts::Services
