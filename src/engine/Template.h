#pragma once

// Window templates: the layout of a window (or any reusable object tree) as
// a JSON file with the extension ".prefab", instantiated into a fresh
// GameObject tree. Layout lives here, behaviour in the classes of the
// components the template names.
//
// Format (every field optional unless marked):
//
//   {
//     "name": "prefab_common_float_tips",      // required, not empty
//     "active": true,
//     "rect": {
//       "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//       "anchoredPosition": [0, 0], "sizeDelta": [100, 100],
//       "scale": [1, 1, 1],                    // or [x, y]
//       "rotation": 0,                         // degrees, counter-clockwise
//       "posZ": 0
//     },
//     "components": [
//       { "type": "Image", "sprite": "tex_tips_bg", "color": [1, 1, 1, 0.8] },
//       { "type": "Text", "text": "", "fontSize": 36, "alignment": "MiddleCenter" }
//     ],
//     "children": [ { "name": "icon", ... } ]  // objects of the same shape, in draw order
//   }
//
// Each component object has a required "type": a name registered with
// TemplateRegistry (the fields of the engine's own components are listed in
// TemplateBuiltinFields.h). Unknown fields of objects, rects and
// engine components are errors, so misspellings do not pass unnoticed.
// A template that breaks any rule fails to load with a message naming the
// file and the place as a JSON pointer, e.g.
//   "Assets/…/prefab_x.prefab: /children/2/components/0/color: expected an array of 3 to 4 numbers".

#include <memory>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/TemplateNode.h"

namespace Engine {

class GameObject;

class Template : public Asset {
public:
    // Parses and checks a template; throws JsonFieldError at the first
    // problem. The components it names must be registered.
    static std::shared_ptr<Template> Parse(std::string_view text, const std::string& assetPath);

    // Parses and checks a template; the message "file: /place: problem" in
    // error when it fails.
    static std::shared_ptr<Template> TryParse(std::string_view text, const std::string& assetPath,
                                              std::string& error);

    // Builds a fresh tree under parent (a scene root when null). Components
    // see OnEnable only once the whole tree is built. When a component
    // factory fails, the partial tree is destroyed, the failure is logged
    // with the file and place, and the result is null.
    GameObject* Instantiate(GameObject* parent = nullptr) const;

    const TemplateNode& GetRoot() const { return mRoot; }
    const std::string& GetName() const { return mRoot.name; }

private:
    void Build(GameObject& object, const TemplateNode& node) const;

    TemplateNode mRoot;
};

}  // namespace Engine
