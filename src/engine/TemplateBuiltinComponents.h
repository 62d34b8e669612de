#pragma once

namespace Engine {

// Registers the engine's own components (Image, Text, Button, Toggle,
// ScrollRect; fields in TemplateBuiltinFields.h) with the template
// registry. Templates do it before they parse or build anything, so these
// names are always known; a name someone registered first is left alone.
class TemplateBuiltinComponents {
public:
    static void EnsureRegistered();
};

}  // namespace Engine
