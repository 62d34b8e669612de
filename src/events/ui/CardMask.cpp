/*
 * Draws and handles one cell of an event card. CardItem takes the cell from a pool and calls Bind,
 * Reset, Resize and InitMask in that order; Bind comes first because the others skip parts that
 * have not been found. InitMask then hides a solved level's cell, or sets up its cover, lock and
 * progress bar. A tap leads to SelectGrid, which passes the level to EventActivityManager and
 * notifies the rest of the map.
 */
#include "events/ui/CardMask.h"

#include "engine/ScrollRect.h"

#include <algorithm>
#include <string>

#include "app/GameFacade.h"
#include "app/NotiName.h"
#include "content/AssetLoader.h"
#include "content/BrickfoldConst.h"
#include "content/OrvaneAPIExtension.h"
#include "core/Puzzle.h"
#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "events/CardMapManager.h"
#include "events/EventActivityManager.h"

namespace Orvane::UI {

namespace {

// Cover colours by difficulty while the difficulty pictures are missing:
// easy green, then blue, purple and orange.
Engine::Color CoverColour(int difficulty) {
    static constexpr Engine::Color COLOURS[] = {{0.36f, 0.74f, 0.5f}, {0.33f, 0.56f, 0.9f}, {0.58f, 0.42f, 0.84f},
                                                {0.93f, 0.55f, 0.24f}};
    // Difficulty counts from 1 and the table from 0, and values outside the table take its nearest
    // end: 1 gives the first colour, 0 also the first, and 7 the fourth.
    const int index = std::clamp(difficulty - 1, 0, static_cast<int>(std::size(COLOURS)) - 1);
    return COLOURS[index];
}

// Changes the alpha alone, so the theme or difficulty colours of the graphics stay as they are.
void SetAlphaBelow(Engine::GameObject* object, float alpha) {
    if (object == nullptr) return;
    std::vector<Engine::Graphic*> graphics;
    object->GetComponentsInChildren(graphics, true);
    for (Engine::Graphic* graphic : graphics) graphic->color.a = alpha;
}

}  // namespace

bool CardMask::Bind() {
    // Pooled cells are bound again on each reuse. Without this early return the button would gain
    // another subscription every time, and one tap would run SelectGrid repeatedly.
    if (mBound) return maskImage != nullptr;
    mBound = true;
    Engine::GameObject* self = GetGameObject();
    if (self == nullptr) return false;
    if (Engine::GameObject* mask = self->Find("maskImage")) maskImage = mask->GetComponent<Engine::Image>();
    lockIcon = self->Find("lockIcon");
    lightBorder = self->Find("lightBorder");
    progressFrame = self->Find("progressFrame");
    if (Engine::GameObject* bar = self->Find("progressFrame/progressBar"))
        progressBar = bar->GetComponent<Engine::Image>();
    if (maskImage != nullptr)
        if (auto* button = maskImage->GetGameObject()->GetComponent<Engine::Button>())
            mTaps += OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(button).Subscribe(
                [this](const Engine::Unit&) { SelectGrid(); });
    return maskImage != nullptr;
}

void CardMask::InitMask(int level) {
    // Set before anything else because SetMaskBg reads the level from here.
    mLevel = level;
    Engine::GameObject* self = GetGameObject();
    self->SetActive(true);
    OrvaneGame::EventActivityManager& events = OrvaneGame::EventActivityManager::Instance();
    if (events.IsCompleted(level)) {
        // The level number stays set on the hidden cell, so CardItem::DefaultSelect also checks
        // that a cell is active before selecting it.
        self->SetActive(false);
        return;
    }
    SetMaskBg();
    SetAlphaBelow(maskImage != nullptr ? maskImage->GetGameObject() : nullptr, 1);
    SetAlphaBelow(lockIcon, 1);
    if (maskImage != nullptr) maskImage->GetGameObject()->SetActive(true);
    // A cell that last served a locked card comes back with its lock hidden by
    // CardItem::SetLocked, so it is shown again here. CardItem therefore locks a card only after
    // filling its grid.
    if (lockIcon != nullptr) lockIcon->SetActive(true);
    // Without a record the frame is hidden outright, as a reused cell may still show the bar of
    // its former level.
    if (events.GetEventDataStruct(level) != nullptr)
        SetProgress(GetProgressByLevel(level));
    else if (progressFrame != nullptr)
        progressFrame->SetActive(false);
}

void CardMask::SelectGrid() {
    OrvaneGame::EventActivityManager::Instance().SetCurEventLevelId(mLevel);
    Brickfold::Scripts::GameFacade::Instance().SendNotification(Brickfold::Scripts::NotiName::CANCEL_OTHER_SELECT);
    // The frame is lit after the notification, since CardItem::CancelSelectGrids clears every cell
    // it holds, this one included.
    if (lightBorder != nullptr) lightBorder->SetActive(true);
}

void CardMask::UnSelectGrid() {
    if (lightBorder != nullptr) lightBorder->SetActive(false);
}

void CardMask::Reset() {
    if (maskImage != nullptr) {
        maskImage->color.a = 1;
        maskImage->GetGameObject()->SetActive(true);
    }
    UnSelectGrid();
}

// The parts scale with the cell. At 300 by 300 the border is 297 square, the progress frame 240 by
// 30 and 96 below its anchor, and the lock 126 square. A cell 100 high keeps a 16 unit bar instead
// of 10.
void CardMask::Resize(float wid, float hgt) {
    GetGameObject()->Rect().sizeDelta = {wid, hgt};
    if (maskImage != nullptr) maskImage->GetGameObject()->Rect().sizeDelta = {wid, hgt};
    if (lightBorder != nullptr) lightBorder->Rect().sizeDelta = {wid - 3, hgt - 3};
    if (progressFrame != nullptr) {
        // A bar along the cell's foot, as wide as the description's frame.
        progressFrame->Rect().sizeDelta = {wid - 60, std::max(16.0f, hgt * 0.1f)};
        progressFrame->Rect().anchoredPosition = {0, -hgt * 0.32f};
    }
    if (lockIcon != nullptr) {
        const float side = std::min(wid, hgt) * 0.42f;
        lockIcon->Rect().sizeDelta = {side, side};
    }
}

void CardMask::SetMaskBg() {
    if (maskImage == nullptr) return;
    // Config ids run one ahead of level numbers, so level 0 reads id 1. A level without a config
    // counts as difficulty 1.
    auto config = OrvaneGame::CardMapManager::Instance().GetConfigById(mLevel + 1);
    const int difficulty = config ? config->diff : 1;
    const std::string name = "tex_diff_" + std::to_string(difficulty);
    if (Engine::SpritePtr sprite = AssetLoader::LoadSprite(name, Brickfold::BrickfoldConst::Res::ATLAS_EVENT_ART)) {
        maskImage->SetSprite(sprite);
        maskImage->type = Engine::Image::Type::Simple;
        maskImage->color = Engine::Color::White();
    } else {
        ThemePaint::Color(maskImage, CoverColour(difficulty));
    }
}

void CardMask::SetProgress(float prog) {
    if (progressFrame != nullptr) progressFrame->SetActive(prog > 0);
    if (progressBar != nullptr) progressBar->fillAmount = prog;
}

// A missing or invalid record gives 0, which makes SetProgress hide the bar.
float CardMask::GetProgressByLevel(int level) {
    const OrvaneGame::EventActivityDataStruct* record =
        OrvaneGame::EventActivityManager::Instance().GetEventDataStruct(level);
    if (record == nullptr || !record->IsValid()) return 0;
    int total = 0;
    for (const OrvaneGame::WordPosData& board : *record->wordPosDataList) {
        if (board.answer.empty()) continue;
        int best = 0;
        for (const std::string& word : board.hasGuessedWords) {
            if (word.empty()) continue;
            int score = 0;
            // A guess with three marks of 2 and one of 1 scores 70. If the board's other guess
            // scored 50, the board adds 70, and alone it gives 70 / 400 = 0.175.
            for (int mark : OrvaneGame::Puzzle::CompareWord(word, board.answer)) score += mark == 2 ? 20 : mark == 1 ? 10 : 0;
            best = std::max(best, score);
        }
        total += best;
    }
    return static_cast<float>(total) / 400.0f;
}

}  // namespace Orvane::UI
