/*
 * Tracks open windows in four lists, picked by window type through GetStack. The pointers do not
 * own the windows, so UIManager calls RemoveAllOf before it tells a window to destroy itself.
 */
#include "ui/UIStackManager.h"

#include <algorithm>

#include "ui/UIWindowBase.h"

namespace Orvane::UI {

std::vector<UIWindowBase*>* UIStackManager::GetStack(UIType type) {
    switch (type) {
        case UIType::Normal: return &normalStack;
        case UIType::Fixed: return &fixedStack;
        case UIType::PopUp: return &popupStack;
        case UIType::TopBar: return &topBarStack;
        default: return nullptr;
    }
}

void UIStackManager::PushBackUI(UIWindowBase* ui) {
    if (ui == nullptr) return;
    if (auto* stack = GetStack(ui->uiType)) stack->push_back(ui);
}

void UIStackManager::RemoveUI(UIWindowBase* ui) {
    if (ui == nullptr) return;
    auto* stack = GetStack(ui->uiType);
    if (stack == nullptr) return;
    // Takes out one opening only: with A, B, A in the list, removing A leaves B, A.
    auto it = std::find(stack->begin(), stack->end(), ui);
    if (it != stack->end()) stack->erase(it);
}

void UIStackManager::RemoveAllOf(const UIWindowBase* ui) {
    // Searches all four lists without looking at uiType, so an entry is found even if the type has
    // changed since it was pushed.
    for (auto* stack : {&normalStack, &fixedStack, &popupStack, &topBarStack}) std::erase(*stack, ui);
}

size_t UIStackManager::CountOf(const UIWindowBase* ui) const {
    size_t count = 0;
    for (const auto* stack : {&normalStack, &fixedStack, &popupStack, &topBarStack})
        count += static_cast<size_t>(std::count(stack->begin(), stack->end(), ui));
    return count;
}

void UIStackManager::Clear() {
    normalStack.clear();
    fixedStack.clear();
    popupStack.clear();
    topBarStack.clear();
}

}  // namespace Orvane::UI
