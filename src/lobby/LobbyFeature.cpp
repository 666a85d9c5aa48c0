#include "lobby/LobbyMediators.h"

#include "lobby/LobbyView.h"
#include "lobby/PopupExitGameView.h"
#include "lobby/RateUsPopup.h"
#include "lobby/bottom/BottomLobbyView.h"
#include "lobby/help/PopupHelpView.h"
#include "lobby/middle/GameTypeView.h"
#include "lobby/middle/LobbyWebCamViewMediator.h"
#include "lobby/quick/PopupQuickGameTablesViewMediator.h"
#include "lobby/quick/PopupQuickGameView.h"
#include "lobby/settings/PopupSettingsView.h"
#include "lobby/settings/SettingsAccountView.h"
#include "lobby/settings/SettingsGameView.h"
#include "lobby/settings/SettingsMediaView.h"
#include "lobby/top/TopLobbyView.h"
#include "platform/inject/MediatorMap.h"

namespace qx::lobby {

void mapLobbyMediators(inject::MediatorMap& mediators) {
    mediators.map<LobbyView>().toMediator<LobbyViewMediator>();
    mediators.map<GameTypeView>().toMediator<GameTypeViewMediator>();
    mediators.map<LobbyWebCamView>().toMediator<LobbyWebCamViewMediator>();
    mediators.map<TopLobbyView>().toMediator<TopLobbyViewMediator>();
    mediators.map<BottomLobbyView>().toMediator<BottomLobbyViewMediator>();
    mediators.map<PopupExitGameView>().toMediator<PopupExitGameViewMediator>();
    mediators.map<PopupQuickGameView>().toMediator<PopupQuickGameViewMediator>();
    mediators.map<PopupQuickGameTablesView>().toMediator<PopupQuickGameTablesViewMediator>();
    mediators.map<RateUsPopup>().toMediator<RateUsPopupMediator>();
    mediators.map<PopupSettingsView>().toMediator<PopupSettingsViewMediator>();
    mediators.map<SettingsMediaView>().toMediator<SettingsMediaViewMediator>();
    mediators.map<SettingsGameView>().toMediator<SettingsGameViewMediator>();
    mediators.map<SettingsAccountView>().toMediator<SettingsAccountViewMediator>();
    mediators.map<PopupHelpView>().toMediator<PopupHelpViewMediator>();
}

}  // namespace qx::lobby
