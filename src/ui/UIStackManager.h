#pragma once

#include <vector>

#include "engine/Component.h"
#include "ui/UIType.h"

namespace Orvane::UI {

class UIWindowBase;

// The open windows of the listed types, in the order they were opened.
// A window opened twice is listed twice; GameUI and Upper windows are in no
// list.
class UIStackManager : public Engine::Component {
public:
    std::vector<UIWindowBase*> normalStack;
    std::vector<UIWindowBase*> fixedStack;
    std::vector<UIWindowBase*> popupStack;
    std::vector<UIWindowBase*> topBarStack;

    // Appends ui to the list of its type, even when it is already there.
    void PushBackUI(UIWindowBase* ui);
    // Removes the first occurrence of ui from the list of its type.
    void RemoveUI(UIWindowBase* ui);

    // The list of a type, or null for types without one.
    std::vector<UIWindowBase*>* GetStack(UIType type);
    // Removes every occurrence of ui from every list.
    void RemoveAllOf(const UIWindowBase* ui);
    // How many times ui is listed.
    size_t CountOf(const UIWindowBase* ui) const;

    void Clear();
};

}  // namespace Orvane::UI
