#pragma once

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/WordPosData.h"

namespace OrvaneGame {

// What SaveManager needs to know about the game being played, without the
// player data depending on the puzzle core: GameManager implements it and
// installs itself with SaveManager::SetRunningGameSource.
class RunningGameSource {
public:
    virtual ~RunningGameSource() = default;

    // The mode of the running game: Daily selects the daily save, every
    // other mode the practice save.
    virtual GameMode GetSaveGameMode() const = 0;

    // The boards of the running game that have a hidden word, in board
    // order, each with its word (answer), guess count, result and, in
    // hasGuessedWords, the words of its submitted rows top to bottom (the
    // saver keeps only whole words). dataValidFlag is not read.
    virtual std::vector<WordPosData> GetSaveGameBoards() const = 0;

    // What tells this game apart from every other one the player has begun
    // (kept with its save, and by the player record once its result is
    // counted); "" when the game has none.
    virtual std::string GetSaveGameId() const { return ""; }
};

}  // namespace OrvaneGame
