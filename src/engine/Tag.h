#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Engine {

// A label on an object that code can ask about, e.g. "IgnoreFadeAnim" on
// an image that group fades must leave alone. An object has at most one
// tag; templates set it with {"type": "Tag", "tag": "IgnoreFadeAnim"}.
class Tag : public CloneableComponent<Tag> {
public:
    Tag() = default;
    explicit Tag(std::string value) : tag(std::move(value)) {}

    std::string tag;

    const std::string& GetTag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    // Whether the object carries the tag; an untagged or null object does not.
    static bool Has(const GameObject* object, std::string_view value) {
        if (object == nullptr) return false;
        const Tag* own = object->GetComponent<Tag>();
        return own != nullptr && own->tag == value;
    }

    // Tags the object, replacing the tag it had.
    static void Set(GameObject& object, std::string value) {
        object.GetOrAddComponent<Tag>()->tag = std::move(value);
    }
};

}  // namespace Engine
