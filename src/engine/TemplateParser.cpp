/*
 * Walks the JSON document recursively and produces the TemplateNode tree. Every object carries a
 * JSON pointer that grows on the way down, so an error deep in the tree still names its place.
 * Component fields are checked through the registry and then moved into the node, which leaves the
 * document partly emptied and not fit for a second parse.
 */
#include "engine/TemplateParser.h"

#include "engine/TemplateRegistry.h"

namespace Engine {

TemplateNode TemplateParser::ParseNode(nlohmann::json& value, const std::string& pointer) {
    const JsonFields fields(value, pointer);
    fields.RejectUnknownKeys({"name", "active", "rect", "components", "children"});
    TemplateNode node;
    node.pointer = pointer;
    node.name = fields.RequireString("name");
    node.active = fields.GetBool("active", node.active);
    if (fields.Has("rect")) ReadRect(JsonFields(value["rect"], fields.PointerOf("rect")), node);

    // The array is checked through the view first, then fetched as mutable JSON so ReadComponent
    // can move from it. The guard matters because operator[] would insert a null member for an
    // absent key.
    if (!fields.GetArray("components").empty()) {
        nlohmann::json& components = value["components"];
        for (size_t i = 0; i < components.size(); ++i)
            node.components.push_back(
                ReadComponent(components[i], fields.PointerOf("components") + "/" + std::to_string(i)));
    }

    if (!fields.GetArray("children").empty()) {
        nlohmann::json& children = value["children"];
        // The index extends the pointer: the third child of the root gets "/children/2", and its
        // first component "/children/2/components/0".
        for (size_t i = 0; i < children.size(); ++i)
            node.children.push_back(ParseNode(children[i], fields.PointerOf("children") + "/" + std::to_string(i)));
    }
    return node;
}

// Keys that are absent keep the node's defaults, e.g. a sizeDelta of 100 by 100.
void TemplateParser::ReadRect(const JsonFields& rect, TemplateNode& node) {
    rect.RejectUnknownKeys(
        {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "scale", "rotation", "posZ"});
    node.anchorMin = rect.GetVec2("anchorMin", node.anchorMin);
    node.anchorMax = rect.GetVec2("anchorMax", node.anchorMax);
    node.pivot = rect.GetVec2("pivot", node.pivot);
    node.anchoredPosition = rect.GetVec2("anchoredPosition", node.anchoredPosition);
    node.sizeDelta = rect.GetVec2("sizeDelta", node.sizeDelta);
    node.scale = rect.GetVec3("scale", node.scale);
    node.rotation = rect.GetFloat("rotation", node.rotation);
    node.posZ = rect.GetFloat("posZ", node.posZ);
}

TemplateComponentSpec TemplateParser::ReadComponent(nlohmann::json& value, const std::string& pointer) {
    const JsonFields fields(value, pointer);
    TemplateComponentSpec spec;
    spec.type = fields.RequireString("type");
    spec.pointer = pointer;
    const TemplateRegistry::Entry* entry = TemplateRegistry::Find(spec.type);
    if (entry == nullptr) fields.Fail("type", "unknown component \"" + spec.type + "\"");
    // The validator has to run before the move below, because fields is a view of value. A
    // component registered without one is first checked by its factory.
    if (entry->validator) entry->validator(fields);
    spec.fields = std::move(value);
    return spec;
}

}  // namespace Engine
