#include "app/wiring/MiniGamesWiring.h"

#include <memory>

#include "lobby/LobbyNeighbours.h"
#include "miniGames/MiniGamesFeature.h"
#include "miniGames/view/popup/GamePopup.h"
#include "platform/inject/MediatorMap.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::app {

using inject::Injector;

namespace {

// The lobby's mini-games button.
class LobbyGamePopup final : public lobby::IGamePopup {
public:
    explicit LobbyGamePopup(Injector& injector) : popups_(injector.getInstance<theme::PopupManager>()) {}
    void showGamePopup() override { popups_->showPopup(theme::PopupClass::of<miniGames::GamePopup>()); }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

}  // namespace

void mapMiniGamesWiring(Injector& injector, inject::MediatorMap& mediators) {
    miniGames::mapFeature(injector, mediators);
    injector.remap<lobby::IGamePopup>().toSingleton<LobbyGamePopup>();
}

}  // namespace qx::app
