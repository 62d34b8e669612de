/*
 * Turns words into integer codes and back, so that sorting and searching work on plain numbers.
 * Contains relies on the order SortDistinct leaves, so SortDistinct must run after the last Add
 * and before the first lookup.
 */
#include "core/PackedWordList.h"

#include <algorithm>

namespace OrvaneGame {
namespace {

constexpr int WORD_LEN = Brickfold::Scripts::ConstDefine::WORD_LEN;
constexpr PackedWordList::Code LETTER_MASK = (1u << PackedWordList::BITS_PER_LETTER) - 1;

}  // namespace

std::optional<PackedWordList::Code> PackedWordList::Encode(std::string_view word) {
    if (word.size() != static_cast<size_t>(WORD_LEN)) return std::nullopt;
    Code code = 0;
    for (const char letter : word) {
        if (letter < 'A' || letter > 'Z') return std::nullopt;
        // Earlier letters move up five bits to make room: after "AB" the code is 1 * 32 + 2 = 34.
        code = (code << BITS_PER_LETTER) | static_cast<Code>(letter - 'A' + 1);
    }
    return code;
}

std::string PackedWordList::Decode(Code code) {
    std::string word(static_cast<size_t>(WORD_LEN), 'A');
    // Fills from the back, because the last letter sits in the lowest bits.
    for (int i = WORD_LEN - 1; i >= 0; --i, code >>= BITS_PER_LETTER) {
        word[static_cast<size_t>(i)] = static_cast<char>('A' - 1 + (code & LETTER_MASK));
    }
    return word;
}

std::vector<std::string> PackedWordList::ToStrings() const {
    std::vector<std::string> words;
    words.reserve(mCodes.size());
    for (const Code code : mCodes) words.push_back(Decode(code));
    return words;
}

void PackedWordList::SortDistinct() {
    std::sort(mCodes.begin(), mCodes.end());
    // unique drops only equal neighbours, so the sort must come first.
    mCodes.erase(std::unique(mCodes.begin(), mCodes.end()), mCodes.end());
    mCodes.shrink_to_fit();
}

bool PackedWordList::Contains(std::string_view word) const {
    const std::optional<Code> code = Encode(word);
    return code && std::binary_search(mCodes.begin(), mCodes.end(), *code);
}

}  // namespace OrvaneGame
