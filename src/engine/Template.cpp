/*
 * Turns template JSON into a checked node tree and builds GameObjects from that tree. Parse fills
 * the nodes once, and Instantiate only reads them, so one template can be built many times. Both
 * register the engine's components first, because parsing and building each look component names
 * up in TemplateRegistry.
 */
#include "engine/Template.h"

#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"
#include "engine/TemplateBuiltinComponents.h"
#include "engine/TemplateParser.h"
#include "engine/TemplateRegistry.h"

namespace Engine {

std::shared_ptr<Template> Template::Parse(std::string_view text, const std::string& assetPath) {
    TemplateBuiltinComponents::EnsureRegistered();
    nlohmann::json document = JsonFields::ParseDocument(text);
    auto result = std::make_shared<Template>();
    result->SetAssetPath(assetPath);
    result->mRoot = TemplateParser::ParseNode(document, "");
    return result;
}

std::shared_ptr<Template> Template::TryParse(std::string_view text, const std::string& assetPath,
                                             std::string& error) {
    try {
        return Parse(text, assetPath);
    } catch (const JsonFieldError& e) {
        error = e.Describe(assetPath);
    }
    return nullptr;
}

GameObject* Template::Instantiate(GameObject* parent) const {
    TemplateBuiltinComponents::EnsureRegistered();
    GameObject* root = GameObject::Create(mRoot.name, parent);
    // Held inactive while it is built, so every component is complete
    // before any of them is enabled.
    root->SetActive(false);
    try {
        Build(*root, mRoot);
    } catch (const JsonFieldError& e) {
        // The partial tree hangs off root, so destroying root also removes the children built so
        // far.
        Orvane::OrvaneLog::LogError("Template: ", e.Describe(GetAssetPath()));
        GameObject::Destroy(root);
        return nullptr;
    } catch (const std::exception& e) {
        Orvane::OrvaneLog::LogError("Template: ", GetAssetPath(), ": ", e.what());
        GameObject::Destroy(root);
        return nullptr;
    }
    // The root's own flag is applied last; a template with "active": false therefore comes back
    // built but still inactive.
    root->SetActive(mRoot.active);
    return root;
}

// Works depth first: rect, then components, then children. A factory runs before its object's
// children exist, so it cannot look them up; the Toggle and ScrollRect factories store paths
// instead.
void Template::Build(GameObject& object, const TemplateNode& node) const {
    RectTransform& rect = object.Rect();
    rect.anchorMin = node.anchorMin;
    rect.anchorMax = node.anchorMax;
    rect.pivot = node.pivot;
    rect.anchoredPosition = node.anchoredPosition;
    rect.sizeDelta = node.sizeDelta;
    rect.localScale = node.scale;
    rect.rotation = node.rotation;
    rect.posZ = node.posZ;
    for (const TemplateComponentSpec& spec : node.components) {
        const TemplateRegistry::Entry* entry = TemplateRegistry::Find(spec.type);
        // An entry without a factory comes from a checks-only registration: the template parses,
        // but the component cannot be added.
        if (entry == nullptr || !entry->factory)
            throw JsonFieldError(spec.pointer + "/type", "component \"" + spec.type + "\" cannot be built here");
        entry->factory(object, JsonFields(spec.fields, spec.pointer));
    }
    for (const TemplateNode& childNode : node.children) {
        GameObject* child = GameObject::Create(childNode.name, &object);
        child->SetActive(childNode.active);
        Build(*child, childNode);
    }
}

}  // namespace Engine
