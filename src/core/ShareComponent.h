#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Scheduler.h"
#include "engine/Texture.h"
#include "services/ShareService.h"

namespace Engine {
class Camera;
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

class ShareLine;

// Builds and captures the share picture of a finished game and hands it,
// with the emoji grid, to the platform bridge. One instance is part of the
// game screen's layout (component "Orvane.UI.ShareComponent" on the card
// object, which the screen keeps behind its own background, off while no
// share runs); Current() finds it.
//
// The card is drawn off screen at the reference size, 1080 x 1920 (the
// share camera's image). Its rows are ROW_PITCH apart: the two upper
// boards' rows stack upwards from UPPER_ROWS_BOTTOM and the two lower
// boards' rows downwards from LOWER_ROWS_TOP (pixels from the picture's
// bottom edge), so that the copied band of (top + bottom) x 75 + 347
// pixels holds exactly the rows shown, the result boxes between them and a
// margin above and below.
//
// Template children (paths below the card): "<board>Lines/row0".."row8" (each a
// ShareLine with five squares), "<board>Result" (Image) and
// "<board>Result/<board>ResultText" (Text) for the boards "leftTop",
// "rightTop", "leftBottom", "rightBottom".
class ShareComponent : public Engine::Component {
public:
    static constexpr const char* COMPONENT_NAME = "Orvane.UI.ShareComponent";

    static constexpr int PICTURE_WIDTH = 1080;
    static constexpr int PICTURE_HEIGHT = 1920;
    static constexpr int ROW_PITCH = 75;
    static constexpr int BAND_EXTRA_HEIGHT = 347;
    static constexpr int BAND_CENTRE_BASE = 1353;
    static constexpr float UPPER_ROWS_BOTTOM = 983.5f;
    static constexpr float LOWER_ROWS_TOP = 716.5f;
    // Wait between rendering and copying the picture, under a touch lock.
    static constexpr double CAPTURE_DELAY = 0.2;
    static constexpr int ROWS = 9;

    static constexpr const char* STATISTICS_TEXT =
        "Check out my all time Tessary! stats!\n\U0001F524 {0} Times Guessed\n\U0001F3C6 {1}% Win Rate\n"
        "\U0001F3C5 Max Streak: {2}";

    // The share camera: its object is the card; on while a game share runs.
    Engine::Camera* shareCam = nullptr;
    std::array<std::vector<ShareLine*>, 4> boards;  // leftTop, rightTop, leftBottom, rightBottom
    std::array<Engine::Image*, 4> results{};
    std::array<Engine::Text*, 4> resultTexts{};

    // Null while no game screen exists.
    static ShareComponent* Current();
    static bool RegisterComponent();

    ShareComponent();
    ~ShareComponent() override;

    // The three shares of a finished game (see the steps in the source).
    void ShareWin();
    void ShareWinDC(int64_t todayTimeStamp);
    void ShareEventWin(const std::string& eventInfo);

    // The result window turns the camera on before a game share; it goes
    // off when the share reports its result.
    void SetShareCameraActive(bool active);
    bool IsShareCameraActive() const;

    // Paints the rows of the game GameManager holds; answers (top, bottom),
    // the rows shown for the upper and for the lower boards.
    std::pair<int, int> GenGrids();
    // Paints the result boxes.
    void GenResult();
    // The card drawn once into the camera's image (PICTURE_WIDTH x
    // PICTURE_HEIGHT); null when it cannot be drawn.
    std::shared_ptr<Engine::Texture> RenderCamera();

    // The band's height and where it begins (rows from the image's bottom
    // edge) for top and bottom rows.
    static int PictureHeight(int top, int bottom);
    static int BandStartY(int top, int bottom);
    // The practice statistics text.
    static std::string StatisticsText(int played, int winRate, int maxStreak);

    // Finds the rows and boxes (again, for a card built in code).
    void Bind();

private:
    using Send = std::function<void(const std::string& grid, std::shared_ptr<const Engine::Texture> picture,
                                    Brickfold::Scripts::Services::ShareService::Done done)>;
    void CaptureAndShare(Send send);
    void LayOutRows(size_t board, int shown);
    void OnShared(const Brickfold::Scripts::Services::ShareService::Result& result);

    bool mBound = false;
    Engine::TimerHandle mCaptureTimer;
};

}  // namespace Orvane::UI
