#pragma once

#include <nlohmann/json.hpp>

#include "engine/JsonFields.h"
#include "engine/TemplateNode.h"

namespace Engine {

// Reads the object tree of a window template (format in Template.h),
// checking every field and every component name as it goes.
class TemplateParser {
public:
    // Throws JsonFieldError at the first problem.
    static TemplateNode ParseNode(const nlohmann::json& value, const std::string& pointer);

private:
    static void ReadRect(const JsonFields& rect, TemplateNode& node);
    static TemplateComponentSpec ReadComponent(const nlohmann::json& value, const std::string& pointer);
};

}  // namespace Engine
