/*
 * Paints the finished game's guesses and results onto a card, draws the card to a texture, cuts
 * out the band that holds the rows and hands it on with the emoji grid. The three public share
 * methods all run through CaptureAndShare and differ only in the NativeManager call they pass to
 * it. GenGrids must come first, since the row counts it returns set the height and start of the
 * band. Arrays of four, indexed by board, tie names, rows, boxes and puzzle boards together.
 * OnShared ends the run by switching the card off.
 */
#include "core/ShareComponent.h"

#include <algorithm>

#include "app/ConstDefine.h"
#include "app/GameTypes.h"
#include "app/LogManager.h"
#include "content/OrvaneAPIExtension.h"
#include "core/GameManager.h"
#include "core/GuessStateGenerator.h"
#include "core/Puzzle.h"
#include "core/ShareLine.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/JsonFields.h"
#include "engine/RectTransform.h"
#include "engine/Screenshot.h"
#include "engine/TemplateRegistry.h"
#include "engine/Text.h"
#include "services/NativeManager.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

namespace {

using Brickfold::Scripts::ConstDefine;
using Brickfold::Scripts::Services::NativeManager;
using Brickfold::Scripts::Services::ShareService;
using OrvaneGame::GameManager;

// The index also addresses OrvaneGame::BOARD_ORDER, boards and results, so the orders must agree.
// Entries 0 and 1 are treated as the upper boards, 2 and 3 as the lower ones.
constexpr const char* BOARD_NAMES[] = {"leftTop", "rightTop", "leftBottom", "rightBottom"};

ShareComponent*& CurrentCard() {
    static ShareComponent* card = nullptr;
    return card;
}

// Takes only the red, green and blue of the new colour; the image keeps the alpha it had, which
// SetColor would otherwise replace.
void SetColorKeepingAlpha(Engine::Image* image, const Engine::Color& color) {
    if (image == nullptr) return;
    const float alpha = image->GetAlpha();
    image->SetColor(color);
    image->SetAlpha(alpha);
}

// Keeps an object active for the lifetime of the scope.
class ActiveScope {
public:
    // Remembers whether the object was already on, so the destructor switches off only what this
    // scope switched on. A card turned on through SetShareCameraActive stays on after the drawing.
    explicit ActiveScope(Engine::GameObject* object) : mObject(object), mWasActive(object && object->GetActiveSelf()) {
        if (mObject != nullptr && !mWasActive) mObject->SetActive(true);
    }
    ~ActiveScope() {
        if (mObject != nullptr && !mWasActive) mObject->SetActive(false);
    }
    ActiveScope(const ActiveScope&) = delete;
    ActiveScope& operator=(const ActiveScope&) = delete;

private:
    Engine::GameObject* mObject;
    bool mWasActive;
};

}  // namespace

ShareComponent* ShareComponent::Current() { return CurrentCard(); }

bool ShareComponent::RegisterComponent() {
    // The first callback checks the template's fields and adds the component; the second makes the
    // same check without touching an object. A key other than "type" is rejected by both.
    Engine::TemplateRegistry::RegisterComponent(
        COMPONENT_NAME,
        [](Engine::GameObject& object, const Engine::JsonFields& fields) {
            fields.RejectUnknownKeys({"type"});
            object.AddComponent<ShareComponent>();
        },
        [](const Engine::JsonFields& fields) { fields.RejectUnknownKeys({"type"}); });
    return true;
}

ShareComponent::ShareComponent() { CurrentCard() = this; }

ShareComponent::~ShareComponent() {
    mCaptureTimer.Cancel();
    // A newer card may have registered itself before this one goes. The test keeps its pointer
    // from being cleared by the older card's destructor.
    if (CurrentCard() == this) CurrentCard() = nullptr;
}

void ShareComponent::Bind() {
    Engine::GameObject* card = GetGameObject();
    if (card == nullptr) return;
    // Set before the search, so a card with missing parts is searched and logged once and not on
    // each share. Without a game object the flag stays false and the next use tries again.
    mBound = true;
    shareCam = card->GetOrAddComponent<Engine::Camera>();
    for (size_t b = 0; b < boards.size(); ++b) {
        boards[b].clear();
        for (int row = 0; row < ROWS; ++row) {
            const std::string path = std::string(BOARD_NAMES[b]) + "Lines/row" + std::to_string(row);
            Engine::GameObject* object = card->Find(path);
            ShareLine* line = object != nullptr ? object->GetComponent<ShareLine>() : nullptr;
            if (line == nullptr) LogManager::LogError("ShareComponent: no share row ", path);
            // A missing row is stored as null and not skipped, so that the index in the vector
            // stays the row number.
            boards[b].push_back(line);
        }
        const std::string box = std::string(BOARD_NAMES[b]) + "Result";
        Engine::GameObject* result = card->Find(box);
        // The number sits below its box: for board 0 the path is
        // "leftTopResult/leftTopResultText".
        Engine::GameObject* number = card->Find(box + "/" + BOARD_NAMES[b] + "ResultText");
        results[b] = result != nullptr ? result->GetComponent<Engine::Image>() : nullptr;
        resultTexts[b] = number != nullptr ? number->GetComponent<Engine::Text>() : nullptr;
        if (results[b] == nullptr || resultTexts[b] == nullptr) LogManager::LogError("ShareComponent: no result box ", box);
    }
}

void ShareComponent::SetShareCameraActive(bool active) {
    if (Engine::GameObject* card = GetGameObject()) card->SetActive(active);
}

bool ShareComponent::IsShareCameraActive() const {
    const Engine::GameObject* card = GetGameObject();
    return card != nullptr && card->GetActiveSelf();
}

std::pair<int, int> ShareComponent::GenGrids() {
    if (!mBound) Bind();
    const GameManager& game = GameManager::Instance();
    const int top = game.GetMaxTopGuessCount();
    const int bottom = game.GetMaxBottomGuessCount();
    for (size_t b = 0; b < boards.size(); ++b) {
        const OrvaneGame::PuzzleBoard& board = game.GetPuzzle().GetBoard(OrvaneGame::BOARD_ORDER[b]);
        const int limit = b < 2 ? top : bottom;
        // All rows are hidden first, so rows left over from a longer game do not show up in this
        // picture.
        for (ShareLine* line : boards[b])
            if (line != nullptr) line->GetGameObject()->SetActive(false);
        int shown = static_cast<int>(board.GetRows().size());
        // A negative limit means no limit. With 7 rows on the board, a limit of 5 and 9 lines on
        // the card, 5 rows are shown.
        if (limit >= 0 && limit < shown) shown = limit;
        shown = std::min(shown, static_cast<int>(boards[b].size()));
        for (int row = 0; row < shown; ++row) {
            ShareLine* line = boards[b][row];
            if (line == nullptr) continue;
            line->GetGameObject()->SetActive(true);
            const std::string& word = board.GetRows()[row].word;
            const std::vector<Engine::Image*>& squares = line->GetImages();
            // The marks give one colour index per letter. A row with an empty word is not compared
            // and has its squares painted black below.
            const std::vector<int> marks = word.empty() ? std::vector<int>() : OrvaneGame::Puzzle::CompareWord(word, board.GetWord());
            for (size_t i = 0; i < squares.size(); ++i) {
                if (word.empty()) {
                    SetColorKeepingAlpha(squares[i], ConstDefine::SHARE_BLACK_COLOR);
                } else if (i < marks.size() && marks[i] >= 0 && marks[i] < 3) {
                    SetColorKeepingAlpha(squares[i], ConstDefine::SHARE_WORD_COLORS[marks[i]]);
                }
            }
        }
        LayOutRows(b, shown);
    }
    return {top, bottom};
}

// The rows shown stack from the line between the upper and the lower
// boards outwards: the first row of an upper board is its highest.
void ShareComponent::LayOutRows(size_t board, int shown) {
    const bool upper = board < 2;
    for (int row = 0; row < shown; ++row) {
        ShareLine* line = boards[board][row];
        if (line == nullptr) continue;
        // Worked example with 3 rows shown: the first upper row has its centre at 983.5 + 150 +
        // 37.5 = 1171, which is 211 above the card's middle. The first lower row is centred at
        // 716.5 - 37.5 = 679, so y is -281.
        const float centreFromBottom = upper ? UPPER_ROWS_BOTTOM + (shown - 1 - row) * ROW_PITCH + ROW_PITCH / 2.0f
                                             : LOWER_ROWS_TOP - row * ROW_PITCH - ROW_PITCH / 2.0f;
        // The board objects are centred on the card: y from its middle.
        line->GetGameObject()->Rect().anchoredPosition.y = centreFromBottom - PICTURE_HEIGHT / 2.0f;
    }
}

void ShareComponent::GenResult() {
    if (!mBound) Bind();
    const GameManager& game = GameManager::Instance();
    for (size_t b = 0; b < results.size(); ++b) {
        const OrvaneGame::WordPos wordPos = OrvaneGame::BOARD_ORDER[b];
        const bool solved = game.GetWordResult(wordPos) == GameManager::RESULT_SOLVED;
        SetColorKeepingAlpha(results[b], solved ? ConstDefine::SHARE_RESULT_RIGHT_COLOR : ConstDefine::SHARE_RESULT_WRONG_COLOR);
        if (resultTexts[b] == nullptr) continue;
        // The box gets a single digit, so a count of 12 is written as 9. The number is visible
        // only for a solved board.
        resultTexts[b]->SetText(std::to_string(std::clamp(game.GetGuessCount(wordPos), 0, 9)));
        resultTexts[b]->GetGameObject()->SetActive(solved);
    }
}

std::shared_ptr<Engine::Texture> ShareComponent::RenderCamera() {
    Engine::GameObject* card = GetGameObject();
    if (card == nullptr) return nullptr;
    // The card has to be active while it is drawn; the scope restores its earlier state on both
    // the successful and the failed path.
    ActiveScope on(card);
    std::string error;
    Engine::Color background = Engine::Color::White();
    if (auto* image = card->GetComponent<Engine::Image>()) background = image->GetColor();
    auto picture = Engine::Screenshot::CaptureObject(*card, PICTURE_WIDTH, PICTURE_HEIGHT, background, &error);
    if (picture == nullptr) LogManager::LogError("ShareComponent: the share picture was not drawn: ", error);
    return picture;
}

// Each row adds its pitch once: 6 upper and 8 lower rows give 14 * 75 + 347 = 1397.
int ShareComponent::PictureHeight(int top, int bottom) { return (top + bottom) * ROW_PITCH + BAND_EXTRA_HEIGHT; }

int ShareComponent::BandStartY(int top, int bottom) {
    // For 6 upper and 8 lower rows this is (1353 - 1050) / 2 = 151, and the next line takes off 2
    // * 75 * 0.5 = 75, giving 76. The band then runs from 76 to 1473, around rows that reach from
    // 116.5 to 1433.5. The upper count cancels out apart from rounding, so extra upper rows only
    // raise the top edge.
    const int startY = (BAND_CENTRE_BASE - (top + bottom) * ROW_PITCH) / 2;
    return static_cast<int>(startY - (bottom - top) * ROW_PITCH * 0.5f);
}

std::string ShareComponent::StatisticsText(int played, int winRate, int maxStreak) {
    std::string text = STATISTICS_TEXT;
    const std::pair<const char*, int> values[] = {{"{0}", played}, {"{1}", winRate}, {"{2}", maxStreak}};
    // The 3 is the length of a mark such as "{0}". Each mark must stay in STATISTICS_TEXT, because
    // replace throws when find has no match.
    for (const auto& [mark, value] : values) text.replace(text.find(mark), 3, std::to_string(value));
    return text;
}

void ShareComponent::ShareWin() {
    CaptureAndShare([](const std::string& grid, std::shared_ptr<const Engine::Texture> picture, ShareService::Done done) {
        NativeManager::Instance().WinShare(grid, std::move(picture), std::move(done));
    });
}

void ShareComponent::ShareWinDC(int64_t todayTimeStamp) {
    CaptureAndShare([todayTimeStamp](const std::string& grid, std::shared_ptr<const Engine::Texture> picture,
                                     ShareService::Done done) {
        NativeManager::Instance().WinShareDC(grid, std::move(picture), todayTimeStamp, std::move(done));
    });
}

void ShareComponent::ShareEventWin(const std::string& eventInfo) {
    // The event text is captured by value, since the send runs after the delay, when the caller's
    // string may be gone.
    CaptureAndShare([eventInfo](const std::string& grid, std::shared_ptr<const Engine::Texture> picture,
                                ShareService::Done done) {
        NativeManager::Instance().WinEventShare(grid, eventInfo, std::move(picture), std::move(done));
    });
}

// Paint the card, render it once, and a moment later (touch locked in
// between) copy the band of the rows shown and share it with the grid.
void ShareComponent::CaptureAndShare(Send send) {
    const auto [top, bottom] = GenGrids();
    GenResult();
    UIManager* manager = UIManager::Instance();
    if (manager != nullptr) manager->LockTouch();
    const int height = PictureHeight(top, bottom);
    const int startY = BandStartY(top, bottom);
    std::shared_ptr<Engine::Texture> rendered = RenderCamera();
    mCaptureTimer.Cancel();
    // The callback shares ownership of the texture, which keeps it alive through the delay. The
    // handle is stored so that the destructor can cancel a callback that would use this card.
    mCaptureTimer = Engine::Scheduler::Main().After(
        CAPTURE_DELAY,
        [this, rendered, startY, height, send = std::move(send)] {
            if (UIManager* ui = UIManager::Instance()) ui->UnlockTouch();
            // If the drawing failed, the band is null but the share still goes out with the emoji
            // grid.
            std::shared_ptr<const Engine::Texture> band =
                rendered != nullptr ? OrvaneAPIExtension::Texture2D(*rendered, startY, height) : nullptr;
            const std::string grid = OrvaneGame::GuessStateGenerator::Instance().GetGuessCountEmoji();
            send(grid, band, [this](const ShareService::Result& result) { OnShared(result); });
        },
        GetGameObject());
}

void ShareComponent::OnShared(const ShareService::Result& result) {
    // The card goes off whatever the result was; a message is shown only if the result carries
    // one.
    SetShareCameraActive(false);
    if (UIManager* manager = UIManager::Instance(); manager != nullptr && !result.message.empty())
        manager->PushMessage(result.message);
}

}  // namespace Orvane::UI
