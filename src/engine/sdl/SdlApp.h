#pragma once

#include <memory>
#include <string>

#include "engine/AppWindow.h"

namespace Engine {

// The game in an SDL window. The loop sleeps until input arrives
// or the next timer is due, runs frames back to back only while tweens or
// per-frame work run, and draws only when the picture may have changed.
class SdlApp : public AppWindow {
public:
    explicit SdlApp(AppWindowOptions options);
    ~SdlApp() override;
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    bool Open(std::string& error) override;
    Vec2 GetScreenSize() const override;
    int Run() override;

private:
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace Engine
