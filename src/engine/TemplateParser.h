#pragma once

#include <nlohmann/json.hpp>

#include "engine/JsonFields.h"
#include "engine/TemplateNode.h"

namespace Engine {

// Reads the object tree of a window template (format in Template.h),
// checking every field and every component name as it goes.
class TemplateParser {
public:
    // Throws JsonFieldError at the first problem. The components' fields
    // are moved out of value, not copied: a window's document and the
    // template read from it are not held twice.
    static TemplateNode ParseNode(nlohmann::json& value, const std::string& pointer);

private:
    static void ReadRect(const JsonFields& rect, TemplateNode& node);
    static TemplateComponentSpec ReadComponent(nlohmann::json& value, const std::string& pointer);
};

}  // namespace Engine
