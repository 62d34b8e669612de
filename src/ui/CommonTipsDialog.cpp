/*
 * Shows a title and a content text above an OK button that closes the window; the constructor
 * names the elements by path, OnInit wires the button, and OnRefresh takes the texts from the
 * first two arguments.
 */
#include "ui/CommonTipsDialog.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/UIClassRegistry.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

namespace {

// Text handed over as std::string or as a C string; anything else is no text.
const std::string* AsText(const UIObjects& args, size_t index, std::string& scratch) {
    if (index >= args.size()) return nullptr;
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The stored type
    // must match exactly, so a std::string_view counts as no text.
    if (const auto* text = std::any_cast<std::string>(&args[index])) return text;
    if (const auto* chars = std::any_cast<const char*>(&args[index]); chars != nullptr && *chars != nullptr) {
        scratch = *chars;
        return &scratch;
    }
    return nullptr;
}

}  // namespace

CommonTipsDialog::CommonTipsDialog() {
    uiType = UIType::PopUp;
    BindElement(titleText, "uiRoot/title");
    BindElement(contentText, "uiRoot/content");
    BindElement(okBtn, "uiRoot/okBtn");
}

void CommonTipsDialog::OnInit() {
    if (okBtn != nullptr) {
        mOkClick = okBtn->OnClick().Subscribe([this](const Engine::Unit&) {
            if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindow(this, true);
        });
    }
}

void CommonTipsDialog::OnRefresh(const UIObjects& args) {
    // One buffer serves both texts because the title is set before the second call can overwrite
    // it. A missing argument leaves the text already shown.
    std::string scratch;
    if (const std::string* title = AsText(args, 0, scratch); title != nullptr && titleText != nullptr)
        titleText->SetText(*title);
    if (const std::string* content = AsText(args, 1, scratch); content != nullptr && contentText != nullptr)
        contentText->SetText(*content);
}

}  // namespace Orvane::UI
