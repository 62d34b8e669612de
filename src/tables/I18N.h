#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// Display texts by text key, from the text table.
class I18N {
public:
    I18N() = delete;

    // The English text of the key, after trimming spaces, line feeds and
    // carriage returns from both ends of it; the trimmed key itself when the
    // table has no such text (or no table is loaded). The game shows English
    // whatever the device language.
    static std::string T(std::string_view i18NCode);
};

}  // namespace Orvane
