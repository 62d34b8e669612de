#include "core/CoreGameView.h"

#include "core/CoreGameViewMediator.h"
#include "core/ViewElements.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "ui/UIClassRegistry.h"

namespace Orvane::UI {

namespace {
const bool kRegistered = UIClassRegistry::RegisterWindow<CoreGameView>() &&
                         UIClassRegistry::RegisterMediator<CoreGameView, CoreGameViewMediator>();

Engine::RectTransform* RectOf(Engine::GameObject* object) { return object != nullptr ? &object->Rect() : nullptr; }
}  // namespace

void CoreGameView::OnInit() { FindElements(); }

void CoreGameView::FindElements() {
    ViewElements elements(GetGameObject(), UI_CLASS_NAME);
    vertGapLine = elements.Find<Engine::Image>("vertGapLine");
    horGapLine = elements.Find<Engine::Image>("horGapLine");
    leftTop = RectOf(elements.FindObject("leftTop"));
    rightTop = RectOf(elements.FindObject("rightTop"));
    leftBottom = RectOf(elements.FindObject("leftBottom"));
    rightBottom = RectOf(elements.FindObject("rightBottom"));
    leftTopAnswer = elements.Find<Engine::Image>("leftTopAnswer");
    rightTopAnswer = elements.Find<Engine::Image>("rightTopAnswer");
    leftBottomAnswer = elements.Find<Engine::Image>("leftBottomAnswer");
    rightBottomAnswer = elements.Find<Engine::Image>("rightBottomAnswer");
    leftTopText = elements.Find<Engine::Text>("leftTopText");
    rightTopText = elements.Find<Engine::Text>("rightTopText");
    leftBottomText = elements.Find<Engine::Text>("leftBottomText");
    rightBottomText = elements.Find<Engine::Text>("rightBottomText");
    tipsText = elements.Find<Engine::Text>("tipsText");
    tipsBg = elements.Find<Engine::Image>("tipsBg");
    theme = elements.Find<Engine::Toggle>("theme");
    setting = elements.Find<Engine::Button>("setting");
    eventSetting = elements.Find<Engine::Button>("eventSetting");
    statistics = elements.Find<Engine::Button>("statistics");
    skip = elements.Find<Engine::Button>("skip");
    dailyBtn = elements.Find<Engine::Button>("dailyBtn");
    practiceBtn = elements.Find<Engine::Button>("practiceBtn");
    dailyBtn_Img = elements.Find<Engine::Image>("dailyBtn_Img");
    practiceBtn_Img = elements.Find<Engine::Image>("practiceBtn_Img");
    dailyBtnText = elements.Find<Engine::Text>("dailyBtnText");
    practiceBtnText = elements.Find<Engine::Text>("practiceBtnText");
    dailyRedPoint_Img = elements.Find<Engine::Image>("dailyRedPoint_Img");
    settting_Img = elements.Find<Engine::Image>("settting_Img");
    statistics_Img = elements.Find<Engine::Image>("statistics_Img");
    topBound = RectOf(elements.FindObject("topBound"));
    bottomBound = RectOf(elements.FindObject("bottomBound"));
    textZone = RectOf(elements.FindObject("textZone"));
    keyboardBg = elements.Find<Engine::Image>("keyboardBg");
    eventEntry = elements.Find<Engine::Button>("eventEntry");
    normalNode = elements.FindObject("normalNode");
    eventNode = elements.FindObject("eventNode");
    backLevelBtn = elements.Find<Engine::Button>("backLevelBtn");
    settingRedTip1 = elements.FindObject("settingRedTip1");
    settingRedTip2 = elements.FindObject("settingRedTip2");
    eventRedTip = elements.FindObject("eventRedTip");
    eventInfo = elements.Find<Engine::Text>("eventInfo");
    elements.LogMissing();
    mMissingElements = elements.GetMissing();
}

void CoreGameView::OnRefresh(const UIObjects& /*args*/) {}

void CoreGameView::SkinUpdate() {}

void CoreGameView::OnBackPressed() {}

void CoreGameView::Update(float deltaSeconds) { UIWindowBase::Update(deltaSeconds); }

void CoreGameView::RefreshModeBtn() {}
void CoreGameView::RefreshSkipBtn() {}
void CoreGameView::ShowTips(const std::string& /*text*/) {}
void CoreGameView::ShowAnswer(int /*wordPos*/) {}
void CoreGameView::PlaySkipWords() {}
void CoreGameView::RefreshRedTips() {}
void CoreGameView::SetSettingRedTips(bool /*show*/) {}
void CoreGameView::SetEventRedTip(bool /*show*/) {}
void CoreGameView::RefreshThemeToggle() {}
void CoreGameView::FitBoardArea() {}
void CoreGameView::PlaceAnswerLabels() {}

std::vector<Engine::Image*> CoreGameView::AnswerLabels() const {
    return {leftTopAnswer, rightTopAnswer, leftBottomAnswer, rightBottomAnswer};
}

std::vector<Engine::Text*> CoreGameView::AnswerTexts() const {
    return {leftTopText, rightTopText, leftBottomText, rightBottomText};
}

}  // namespace Orvane::UI
