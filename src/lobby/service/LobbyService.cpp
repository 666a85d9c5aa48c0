/*
 * Turns the requests of the table session and the logout into commands or popups. Creating a lobby
 * or disposing of assets maps a command and executes it at once, and nothing about it is kept here
 * between calls. The popup manager is optional in both classes: without it a popup request ends in
 * a warning.
 */
#include "lobby/service/LobbyService.h"

#include "base/RateUsData.h"
#include "lobby/service/CreateLobbyCommand.h"
#include "lobby/view/quick/PopupQuickGameTablesView.h"
#include "lobby/view/quick/PopupQuickGameView.h"
#include "lobby/view/rateUs/RateUsPopup.h"
#include "platform/inject/DirectCommandMap.h"
#include "resources/ScreenAssetSets.h"
#include "table/session/teardown/EntryPointValues.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::lobby {

LobbyService::LobbyService(inject::Injector& injector)
    : commands_(injector.getInstance<inject::DirectCommandMap>()),
      popups_(injector.tryGetInstance<theme::PopupManager>()),
      log_(injector.getInstance<logging::ILogger>()) {}

LobbyService::~LobbyService() = default;

void LobbyService::createLobby() {
    commands_->map<CreateLobbyCommand>().execute();
}

// The outcome is reduced to its success flag. done is called without a check, so it must hold a
// callable.
void LobbyService::createLobby(table::StepDone done) {
    commands_->map<CreateLobbyCommand>()
        .withCompleteCallback(
            [done = std::move(done)](const inject::CommandOutcome& outcome) { done(outcome.success); })
        .execute();
}

void LobbyService::disposeLobbyAssets() {
    commands_->map<resources::DisposeLobbyAssets>().execute();
}

void LobbyService::disposeMiniGamesAssets() {
    commands_->map<resources::DisposeMiniGamesAssetsCommand>().execute();
}

// An unknown name leaves clazz null and ends in the same warning as a missing popup manager, so a
// further popup to reopen needs its own branch here.
void LobbyService::showPopup(const std::string& popupClass, EventData data) {
    const theme::PopupClass* clazz = nullptr;
    if (popupClass == table::EntryPopups::QUICK_GAME) {
        clazz = &theme::PopupClass::of<PopupQuickGameView>();
    } else if (popupClass == table::EntryPopups::QUICK_GAME_TABLES) {
        clazz = &theme::PopupClass::of<PopupQuickGameTablesView>();
    }
    if (!clazz || !popups_) {
        log_->warn("no popup to reopen: {0}", popupClass);
        return;
    }
    popups_->showPopup(*clazz, std::move(data));
}

RateUsService::RateUsService(inject::Injector& injector)
    : data_(injector.getInstance<RateUsData>()),
      popups_(injector.tryGetInstance<theme::PopupManager>()),
      log_(injector.getInstance<logging::ILogger>()) {}

bool RateUsService::checkShowByPokerLevel() const {
    return data_->checkShowByPokerLevel();
}

void RateUsService::setIsShowRateUs(bool value) {
    data_->setIsShowRateUs(value);
}

// Does not ask checkShowByPokerLevel() itself; whether the prompt is due is for the caller to
// settle first.
void RateUsService::openRateUsPopup() {
    if (!popups_) {
        log_->warn("no popups: the rate-us prompt stays closed");
        return;
    }
    popups_->showPopup(theme::PopupClass::of<RateUsPopup>());
}

}  // namespace qx::lobby
