#include "startup/InitProxyCommand.h"

#include <memory>

#include "app/GameFacade.h"
#include "core/Theme.h"
#include "player/UserProxy.h"
#include "services/UdidGenerator.h"
#include "ui/ReducedMotion.h"
#include "ui/UIHelper.h"

namespace Brickfold::Scripts {

void InitProxyCommand::Execute(const Orvane::Notification&) {
    auto proxy = std::make_shared<Proxies::UserProxy>();
    // A first start gives the player a new random id, kept from then on.
    proxy->SetUserIdSource(&Services::UdidGenerator::GetUdid);
    GameFacade::Instance().RegisterProxy(proxy);
    // Windows re-skin their images to the theme of the player's settings.
    Orvane::UI::UIHelper::SetSkinModeSource(&Orvane::UI::Theme::Skin);
    // Screens move or hold still by the player's reduce-motion switch.
    Orvane::UI::ReducedMotion::SetSource(&IsReduceMotionOn);
}

}  // namespace Brickfold::Scripts
