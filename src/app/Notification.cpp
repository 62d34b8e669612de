/*
 * Builds a message whose C string body is copied into a std::string, so it no longer depends on
 * the sender's buffer.
 */
#include "app/Notification.h"

#include <utility>

namespace Orvane {
namespace {

std::any NormaliseBody(std::any body) {
    // any_cast needs the exact type, so char* has its own test; a null pointer becomes empty text.
    if (const auto* text = std::any_cast<const char*>(&body)) return std::string(*text != nullptr ? *text : "");
    if (const auto* text = std::any_cast<char*>(&body)) return std::string(*text != nullptr ? *text : "");
    return body;
}

}  // namespace

Notification::Notification(std::string name, std::any body, std::string type)
    : mName(std::move(name)), mBody(NormaliseBody(std::move(body))), mType(std::move(type)) {}

}  // namespace Orvane
