#include "startup/InitProxyCommand.h"

#include <memory>

#include "app/GameFacade.h"
#include "player/UserProxy.h"
#include "ui/SkinMode.h"
#include "ui/UIHelper.h"

namespace Brickfold::Scripts {
namespace {

// Colour-blind sprites win over dark ones: they carry the colour-blind
// colours in both themes.
Orvane::UI::SkinMode SkinModeOfSettings() {
    const Proxies::UserProxy* proxy = GetUserProxy();
    if (proxy == nullptr) return Orvane::UI::SkinMode::Light;
    if (proxy->GetBlindMode()) return Orvane::UI::SkinMode::ColorBlind;
    if (proxy->GetDarkMode()) return Orvane::UI::SkinMode::Dark;
    return Orvane::UI::SkinMode::Light;
}

}  // namespace

void InitProxyCommand::Execute(const Orvane::Notification&) {
    GameFacade::Instance().RegisterProxy(std::make_shared<Proxies::UserProxy>());
    Orvane::UI::UIHelper::SetSkinModeSource(&SkinModeOfSettings);
}

}  // namespace Brickfold::Scripts
