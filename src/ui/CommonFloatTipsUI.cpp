/*
 * Plays one floating message from setup to pool: Init finds the elements and resets their look,
 * then Show waits, runs a single tween sequence and returns the object. Init must come before Show
 * for each message, because the previous run left a reused object faded and moved.
 */
#include "ui/CommonFloatTipsUI.h"

#include <utility>

#include "app/PoolManager.h"
#include "content/BrickfoldConst.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/TweenShortcuts.h"
#include "ui/ReducedMotion.h"
#include "ui/UIClassRegistry.h"

namespace Orvane::UI {

// Looks up only what is still null, so elements already assigned are kept. A missing one stays
// null, and the callers skip it.
void CommonFloatTipsUI::FindElements() {
    Engine::GameObject* self = GetGameObject();
    if (self == nullptr) return;
    if (bgImage == nullptr) {
        if (Engine::GameObject* bg = self->Find("bg")) bgImage = bg->GetComponent<Engine::Image>();
    }
    if (tipsText == nullptr) {
        if (Engine::GameObject* text = self->Find("bg/text")) tipsText = text->GetComponent<Engine::Text>();
    }
}

void CommonFloatTipsUI::Init(const std::string& msg) {
    FindElements();
    if (bgImage != nullptr) bgImage->SetColor(Engine::Color::White());
    if (tipsText != nullptr) {
        tipsText->SetColor(Engine::Color::White());
        tipsText->SetText(msg);
    }
    if (GetGameObject() != nullptr) GetGameObject()->Rect().SetLocalPosition({0, 0, 0});
}

void CommonFloatTipsUI::Show(std::function<void()> next) {
    Delay(SHOW_DELAY, [this, next = std::move(next)] {
        Engine::GameObject* self = GetGameObject();
        Engine::Sequence sequence = Engine::Sequence::Create(self);
        // With reduced motion the message fades where it stands.
        const float rise = ReducedMotion::IsOn() ? 0.0f : RISE_WORLD_UNITS;
        // The move is added even when rise is 0, so the fades below still have a step to join.
        sequence.Append(Engine::TweenShortcuts::MoveWorldBy(self, {0, rise}, RISE_DURATION));
        if (bgImage != nullptr) sequence.Join(Engine::TweenShortcuts::Fade(bgImage, 0, FADE_DURATION));
        if (tipsText != nullptr) sequence.Join(Engine::TweenShortcuts::Fade(tipsText, 0, FADE_DURATION));
        // Counted from the start of the sequence, not from Show: 0.2 s of delay plus 0.2 s makes
        // about 0.4 s in total.
        if (next) sequence.InsertCallback(NEXT_AFTER, next);
        sequence.OnComplete([this] { ReturnToPool(); });
    });
}

void CommonFloatTipsUI::ReturnToPool() {
    if (auto* pools = Pool::PoolManager::Instance())
        pools->Return(Brickfold::BrickfoldConst::Res::PREFAB_COMMON_FLOAT_TIPS, GetGameObject());
}

}  // namespace Orvane::UI
