#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ConstDefine.h"

namespace OrvaneGame {

// A list of words of ConstDefine::WORD_LEN letters A to Z, each held as one
// 32-bit code of 5-bit letters (A = 1 ... Z = 26, the first letter in the
// highest bits), so a 12,000-word dictionary takes 48 KB instead of the
// ~1 MB of strings and hash nodes. Codes compare like the words they
// stand for, so a sorted list is in alphabetical order and answers
// membership by binary search.
//
// The list keeps the order and the duplicates it was given until Sort.
class PackedWordList {
public:
    using Code = uint32_t;

    static constexpr int BITS_PER_LETTER = 5;
    static_assert(Brickfold::Scripts::ConstDefine::WORD_LEN * BITS_PER_LETTER <= 32,
                  "a word's letters must fit in one 32-bit code");

    // The code of word, or none unless it is exactly WORD_LEN letters A to Z
    // (upper case only).
    static std::optional<Code> Encode(std::string_view word);
    static std::string Decode(Code code);

    void Add(Code code) { mCodes.push_back(code); }
    void Reserve(size_t count) { mCodes.reserve(count); }
    // Gives back the room that Reserve asked for beyond the words added.
    void ShrinkToFit() { mCodes.shrink_to_fit(); }
    void Clear() { mCodes = {}; }

    size_t size() const { return mCodes.size(); }
    bool empty() const { return mCodes.empty(); }
    // The word at index (index < size()).
    std::string operator[](size_t index) const { return Decode(mCodes[index]); }
    const std::vector<Code>& Codes() const { return mCodes; }
    std::vector<std::string> ToStrings() const;

    // Sorts the codes alphabetically and drops duplicates, for Contains.
    void SortDistinct();
    // True when the sorted list holds exactly this word (case-sensitive).
    bool Contains(std::string_view word) const;

private:
    std::vector<Code> mCodes;
};

}  // namespace OrvaneGame
