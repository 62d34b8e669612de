#include "ui/CommonTipsDialog.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/UIClassRegistry.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

namespace {

template <typename T>
T* FindComponent(Engine::GameObject& root, const char* path) {
    Engine::GameObject* object = root.Find(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// Text handed over as std::string or as a C string; anything else is no text.
const std::string* AsText(const UIObjects& args, size_t index, std::string& scratch) {
    if (index >= args.size()) return nullptr;
    if (const auto* text = std::any_cast<std::string>(&args[index])) return text;
    if (const auto* chars = std::any_cast<const char*>(&args[index]); chars != nullptr && *chars != nullptr) {
        scratch = *chars;
        return &scratch;
    }
    return nullptr;
}

}  // namespace

void CommonTipsDialog::OnInit() {
    Engine::GameObject* self = GetGameObject();
    if (self == nullptr) return;
    titleText = FindComponent<Engine::Text>(*self, "uiRoot/title");
    contentText = FindComponent<Engine::Text>(*self, "uiRoot/content");
    okBtn = FindComponent<Engine::Button>(*self, "uiRoot/okBtn");
    if (okBtn != nullptr) {
        mOkClick = okBtn->OnClick().Subscribe([this](const Engine::Unit&) {
            if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindow(this, true);
        });
    }
}

void CommonTipsDialog::OnRefresh(const UIObjects& args) {
    std::string scratch;
    if (const std::string* title = AsText(args, 0, scratch); title != nullptr && titleText != nullptr)
        titleText->SetText(*title);
    if (const std::string* content = AsText(args, 1, scratch); content != nullptr && contentText != nullptr)
        contentText->SetText(*content);
}

}  // namespace Orvane::UI
