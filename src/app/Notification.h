#pragma once

#include <any>
#include <string>

namespace Orvane {

// One named message of the facade: a name, an optional body of any type and
// an optional type text.
class Notification {
public:
    // A C string body is kept as std::string, so receivers can always ask
    // for text as GetBodyAs<std::string>() whatever the sender passed.
    explicit Notification(std::string name, std::any body = {}, std::string type = {});

    const std::string& GetName() const { return mName; }
    const std::any& GetBody() const { return mBody; }
    const std::string& GetType() const { return mType; }
    bool HasBody() const { return mBody.has_value(); }

    // The body when it holds a T; null when it is absent or of another type,
    // which receivers treat the same way.
    template <typename T>
    const T* GetBodyAs() const {
        return std::any_cast<T>(&mBody);
    }

private:
    std::string mName;
    std::any mBody;
    std::string mType;
};

}  // namespace Orvane
