/*
 * Looks a trimmed key up in the text table and returns a copy of its English text or of the key.
 */
#include "tables/I18N.h"

#include "tables/TableManager.h"

namespace Orvane {

namespace {

constexpr std::string_view TRIMMED_CHARACTERS = "\n\r ";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(TRIMMED_CHARACTERS);
    // Text made only of trimmed characters ends here; npos passed to substr would throw.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(TRIMMED_CHARACTERS);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string I18N::T(std::string_view i18NCode) {
    const std::string_view key = Trim(i18NCode);
    const OrvaneTable::Tab_I18n* record = TableManager::GetI18nByID(key);
    // Only a missing record falls back to the key; an empty En is returned as it is.
    return record != nullptr ? record->En : std::string(key);
}

}  // namespace Orvane
