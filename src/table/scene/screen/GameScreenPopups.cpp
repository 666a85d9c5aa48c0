/*
 * Answers the screen's popup requests by passing them to whichever neighbour was supplied, and
 * logs an error when there is none to open. Queries have quiet defaults instead: not showing, no
 * page, a count of zero. The manager's open event is re-emitted through one signal that callers
 * connect to.
 */
#include "table/scene/screen/GameScreenPopups.h"

#include "theme/popups/PopupManager.h"

namespace qx::table::scene {

// Only the logger is required; the other lookups may come back null. The gift shop is set by this
// constructor alone, so an object built through the other one logs on showGiftsShop().
GameScreenPopups::GameScreenPopups(inject::Injector& injector)
    : GameScreenPopups(injector.tryGetInstance<theme::PopupManager>(),
                       injector.getInstance<logging::ILogger>(), injector.tryGetInstance<IGameInformer>()) {
    giftsShop_ = injector.tryGetInstance<IGiftsShopPopup>();
}

GameScreenPopups::GameScreenPopups(std::shared_ptr<theme::PopupManager> popups, logging::LoggerPtr logger,
                                   std::shared_ptr<IGameInformer> informer)
    : popups_(std::move(popups)), logger_(std::move(logger)), informer_(std::move(informer)) {
    if (popups_) {
        // One listener on the manager for all: a screen's connection goes with the screen.
        openListener_ = events::ScopedListener(*popups_, theme::PopupManager::OPEN,
                                               [this](events::Event&) { opened_.emit(); });
    }
}

GameScreenPopups::~GameScreenPopups() = default;

void GameScreenPopups::showGamePopup(std::optional<int>) {
    unowned("GamePopup");
}

bool GameScreenPopups::isInformerShowing() const {
    return informer_ && informer_->isShowing();
}

void GameScreenPopups::closeInformer() {
    if (informer_) {
        informer_->close();
    }
}

void GameScreenPopups::showInformer(std::optional<std::string> openPage) {
    if (informer_) {
        informer_->show(std::move(openPage));
    } else {
        unowned("PopupOnGameInformerView");
    }
}

std::optional<std::string> GameScreenPopups::informerLastOpenPage() const {
    return informer_ ? informer_->lastOpenPage() : std::nullopt;
}

void GameScreenPopups::showHelp(const std::string&) {
    unowned("PopupHelpView");
}

void GameScreenPopups::showGiftsShop(int tableId) {
    if (giftsShop_) {
        giftsShop_->showTableGiftsShop(tableId);
        return;
    }
    unowned("PopupGiftsShopView");
}

// Zero without a manager, so a caller that waits for no open popups is not held back.
std::size_t GameScreenPopups::popupsCount() const {
    return popups_ ? popups_->popupsCount() : 0;
}

// The caller keeps the connection and must disconnect it before whatever the listener captured
// goes away.
sigc::connection GameScreenPopups::addPopupOpenListener(std::function<void()> listener) {
    return opened_.connect(std::move(listener));
}

void GameScreenPopups::unowned(const char* popupClass) const {
    logger_->error("no popup for {0}", popupClass);
}

}  // namespace qx::table::scene
