#pragma once

namespace Brickfold::Scripts {

// The game-flow events of the typed event bus (Orvane::EventManager). They
// carry no data: the class itself is the message.
class GameEvents {
public:
    // Restore the saved game or start a new one.
    class StartGame {};
    class StartNewGame {};
    class StartEventGame {};
    // Heard by the rating prompt.
    class RateClose {};
    class RecordRateOpen {};
    class RecordRateWinCount {};
    class RecordHasRate {};
    class GameAgain {};
    class Hint {};
};

}  // namespace Brickfold::Scripts
