#include "startup/InitProxyCommand.h"

#include <memory>

#include "app/GameFacade.h"
#include "core/Theme.h"
#include "player/UserProxy.h"
#include "ui/UIHelper.h"

namespace Brickfold::Scripts {

void InitProxyCommand::Execute(const Orvane::Notification&) {
    GameFacade::Instance().RegisterProxy(std::make_shared<Proxies::UserProxy>());
    // Windows re-skin their images to the theme of the player's settings.
    Orvane::UI::UIHelper::SetSkinModeSource(&Orvane::UI::Theme::Skin);
}

}  // namespace Brickfold::Scripts
