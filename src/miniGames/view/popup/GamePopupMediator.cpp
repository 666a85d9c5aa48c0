/*
 * Connects the mini-games popup to the shared services. initialize subscribes to the popup's close
 * event and to one event per tab type, gives the popup a factory that builds the game pages, and
 * last picks and shows the opening page. A tab chosen by the player arrives as an event named
 * after its page type; the handler stores that type in the shared bets and shows the page.
 */
#include "miniGames/view/popup/GamePopupMediator.h"

#include <string>

#include "miniGames/service/MiniGamesServices.h"
#include "miniGames/view/cards/MiniGameCardsView.h"
#include "miniGames/view/slot/MiniGameSlotView.h"
#include "miniGames/view/wheel/MiniGameWheelView.h"
#include "theme/popups/PopupManager.h"

namespace qx::miniGames {

namespace {

// The popup's pages, made on the first showing of their tab.
void setPageFactory(GamePopup& popup, std::shared_ptr<MiniGamesServices> shared) {
    // The factory keeps its own shared_ptr, so the services its pages refer to live at least as
    // long as it does.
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

}  // namespace

GamePopupMediator::GamePopupMediator(inject::Injector& injector)
    : inject::ViewMediator<GamePopup>(injector), s_(injector.getInstance<MiniGamesServices>()) {}

void GamePopupMediator::initialize() {
    auto& popup = view();
    addViewListener(popup, "close", [this](events::Event&) {
        if (s_->popups) {
            s_->popups->closePopup(&view());
        }
    });
    for (const auto& item : GamePopup::tabItems()) {
        const std::string type = item.type();
        // The item is looked up anew on each event; a type without one changes nothing, lastPage
        // included.
        addViewListener(popup, type, [this, type](events::Event&) {
            if (const GameTabItem* chosen = view().getItemByType(type)) {
                s_->bets->lastPage = type;
                view().showGameByType(type, *chosen);
            }
        });
    }
    setPageFactory(popup, s_);
    // "cards" must be among the popup's items, since its item is dereferenced here and in the
    // fallback below.
    const auto* cards = popup.getItemByType("cards");
    popup.showGameByType("cards", *cards);
    popup.refreshTabBar();
    s_->bets->minBlind = popup.minBlind();
    // An unknown page counts as none.
    std::string page = "cards";
    // If openPage names a type without an item while lastPage names a known one, lastPage wins.
    if (auto open = popup.openPage(); open && popup.getItemByType(*open)) {
        page = *open;
    } else if (s_->bets->lastPage && popup.getItemByType(*s_->bets->lastPage)) {
        page = *s_->bets->lastPage;
    }
    popup.showGameByType(page, *popup.getItemByType(page));
}

}  // namespace qx::miniGames
