#pragma once

#include "ui/WindowMediator.h"

namespace Orvane::UI {

class GameGuide;

// The guide's one button: OK closes it.
class GameGuideMediator : public WindowMediator<GameGuide> {
public:
    static constexpr const char* NAME = "GameGuideMediator";

    explicit GameGuideMediator(GameGuide* view);

    void OnOkClick();

protected:
    void ConnectView(GameGuide& view) override;
};

}  // namespace Orvane::UI
