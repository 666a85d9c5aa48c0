#include "miniGames/MiniGamesFeature.h"

#include "miniGames/MiniGamesNeighbours.h"
#include "miniGames/service/GamesService.h"
#include "miniGames/service/MiniGamesServices.h"
#include "miniGames/view/cards/MiniGameCardsViewMediator.h"
#include "miniGames/view/popup/GamePopup.h"
#include "miniGames/view/slot/MiniGameSlotViewMediator.h"
#include "miniGames/view/wheel/MiniGameWheelViewMediator.h"
#include "platform/inject/MediatorMap.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::miniGames {

MiniGamesServices miniGamesServicesOf(inject::Injector& injector) {
    MiniGamesServices services;
    services.bus = injector.getInstance<IQXEventDispatcher>();
    services.me = injector.tryGetInstance<UserApplicationModel>();
    services.games = injector.getInstance<GamesService>();
    services.market = injector.tryGetInstance<IMiniGamesMarket>();
    services.popups = injector.tryGetInstance<theme::PopupManager>();
    services.texts = injector.tryGetInstance<locale::ILocaleUtil>();
    services.runtime = injector.tryGetInstance<runtime::IRuntime>().get();
    services.log =
        injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(MiniGamesServices)));
    return services;
}

void setPageFactory(GamePopup& popup, std::shared_ptr<MiniGamesServices> shared) {
    popup.setPageFactory(
        [shared](const std::string& type, double w, double h) -> std::unique_ptr<MiniGameView> {
            const MiniGamesServices& services = *shared;
            if (!services.assets || !services.juggler) {
                return nullptr;
            }
            if (type == MiniGameCardsView::TYPE) {
                return std::make_unique<MiniGameCardsView>(
                    *services.assets, *services.juggler,
                    [shared](bool) { shared->sound("Sound_OpenCards", true); }, w, h);
            }
            if (type == MiniGameSlotView::TYPE) {
                return std::make_unique<MiniGameSlotView>(*services.assets, *services.juggler,
                                                          services.randomInt, w, h);
            }
            if (type == MiniGameWheelView::TYPE) {
                return std::make_unique<MiniGameWheelView>(*services.assets, *services.juggler, w, h);
            }
            return nullptr;
        });
}

void mapMiniGamesViews(inject::Injector& injector, inject::MediatorMap& mediators,
                       std::function<void(inject::Injector&, MiniGamesServices&)> complete) {
    injector.map<MiniGamesServices>().toFactory(
        [made = std::shared_ptr<MiniGamesServices>(),
         complete = std::move(complete)](inject::Injector& i) mutable {
            if (!made) {
                made = std::make_shared<MiniGamesServices>(miniGamesServicesOf(i));
                if (complete) {
                    complete(i, *made);
                }
            }
            return made;
        });
    mediators.map<GamePopup>().toMediator<GamePopupMediator>();
    mediators.map<MiniGameCardsView>().toMediator<MiniGameCardsViewMediator>();
    mediators.map<MiniGameSlotView>().toMediator<MiniGameSlotViewMediator>();
    mediators.map<MiniGameWheelView>().toMediator<MiniGameWheelViewMediator>();
}

}  // namespace qx::miniGames
