#include "lobby/LobbyFeature.h"

#include "lobby/view/LobbyView.h"
#include "lobby/view/bottom/BottomLobbyView.h"
#include "lobby/view/exit/PopupExitGameView.h"
#include "lobby/view/help/PopupHelpView.h"
#include "lobby/view/middle/GameTypeView.h"
#include "lobby/view/middle/LobbyWebCamViewMediator.h"
#include "lobby/view/quick/PopupQuickGameTablesViewMediator.h"
#include "lobby/view/quick/PopupQuickGameView.h"
#include "lobby/view/rateUs/RateUsPopup.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "lobby/view/settings/SettingsAccountView.h"
#include "lobby/view/settings/SettingsGameView.h"
#include "lobby/view/settings/SettingsMediaView.h"
#include "lobby/view/top/TopLobbyView.h"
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
