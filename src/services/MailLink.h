#pragma once

#include <string>
#include <string_view>

namespace Brickfold::Scripts::Services {

// A mailto: link that any mail program reads back as it was written: the
// address, the subject and the body are percent-encoded as UTF-8, so spaces,
// line breaks, "&", "?" and "#" in them stay text and cannot start another
// field of the link.
class MailLink {
public:
    static std::string Build(std::string_view address, std::string_view subject, std::string_view body);
    // Every byte except the unreserved characters (A-Z a-z 0-9 - . _ ~) and
    // those in `keep` as %XX with upper-case hex digits.
    static std::string PercentEncode(std::string_view text, std::string_view keep = {});
};

}  // namespace Brickfold::Scripts::Services
