#pragma once

#include <string_view>

#include "platform/inject/Injector.h"
#include "server/session/ExternalStepCommand.h"

namespace qx::app {

// The start-up steps that talk to the server or fill the resource folder run the
// command factory mapped under their name: the session's, the resources' and each
// feature's own. A step run with nothing mapped under its name throws.
namespace step {
inline constexpr char NETWORK_CONNECTED_LISTENER[] = "NetworkConnectedListenerCommand";
inline constexpr char PREPARE_REMOTE_SERVICE[] = "PrepareRemoteServiceCommand";
inline constexpr char SERVER_CONNECT[] = "ServerConnectCommand";
inline constexpr char SERVER_AUTH[] = "ServerAuthCommand";
inline constexpr char CREATE_NEW_USER[] = "BootstrapCreateNewUserSequenceCommand";
inline constexpr char SERVER_REGISTER[] = "ServerRegisterCommand";
inline constexpr char CHECK_APP_VERSION[] = "CheckAppVersionCommand";
inline constexpr char START_SEND_KEEP_ALIVE[] = "StartSendKeepAliveCommand";
inline constexpr char PREPARE_RESOURCES[] = "BootstrapPrepareResourcesCommand";
// Run while connected only: the tidying of failed start-ups and of the sign-out.
inline constexpr char SERVER_DISCONNECT[] = "ServerDisconnectCommand";
// Run while the blinds of the run are still to be loaded.
inline constexpr char GET_TABLE_BLINDS[] = "GetTableBlindsCommand";
// Run while the VIP configuration of the run is still to be loaded.
inline constexpr char GET_VIP_CONFIG[] = "GetVIPConfigCommand";
// The player's own data: start-up steps 15 and 18, also run by the reconnect.
inline constexpr char GET_MY_USER_INFO[] = "GetMyUserInfoCommand";
inline constexpr char CLEAR_POPUPS[] = "ClearPopupsCommand";
inline constexpr char INIT_USER[] = "InitUserCommand";
// After the start-up: the table where the server still holds the player.
inline constexpr char RESTORE_GAME[] = "RestoreGameCommand";
inline constexpr char VALIDATE_REGISTER_SNG[] = "ValidateRegisterSnGCommand";
// The user data's commands of the tidying, the logout and the after-start loading.
inline constexpr char DISPOSE_USER_APPLICATION[] = "DisposeUserApplicationCommand";
inline constexpr char PREPARE_FRIENDS[] = "PrepareFriendsCommand";
// The chat's: the complaint reasons of the configuration, the partners after the start-up.
inline constexpr char GET_BAN_REASONS[] = "GetBanReasonsCommand";
inline constexpr char GET_PRIVATE_CHAT_USERS[] = "GetPrivateChatUsersCommand";
// The lobby's steps of the after-start loading.
inline constexpr char CREATE_LOBBY[] = "CreateLobbyCommand";
inline constexpr char SHOW_FIRST_LOBBY_POPUPS[] = "ShowFirstLobbyPopupsCommand";
static_assert(std::string_view(GET_MY_USER_INFO) == server::GetMyUserInfoStep::NAME &&
              std::string_view(CLEAR_POPUPS) == server::ClearPopupsStep::NAME &&
              std::string_view(INIT_USER) == server::InitUserStep::NAME);
}  // namespace step

// The session's steps, in start-up order.
inline constexpr const char* SESSION_STEPS[] = {
    step::NETWORK_CONNECTED_LISTENER,
    step::PREPARE_REMOTE_SERVICE,
    step::SERVER_CONNECT,
    step::SERVER_AUTH,
    step::CREATE_NEW_USER,
    step::SERVER_REGISTER,
    step::START_SEND_KEEP_ALIVE,
};

template <const char* Name>
class StartupStep final : public server::ExternalStepCommand {
public:
    explicit StartupStep(inject::Injector& injector) : ExternalStepCommand(injector, Name) {}
};

// Maps C as the command run under the step's name, over what was there.
template <class C>
void mapStepCommand(inject::Injector& injector, const char* name) {
    injector.remap<inject::CommandFactory>(name).toValue(std::make_shared<inject::CommandFactory>(
        [](inject::Injector& i) -> std::unique_ptr<inject::ICommand> { return i.instantiate<C>(); }));
}

// The session's steps and the version check, the services they share, the "dev" release stage, the
// command of a session taken over elsewhere and the reconnect's retry. The transport and the neighbours
// above the server layer are the caller's: IConnectionService, net::IHttpClient,
// ISocialService, IUserApplicationModel, IUserInfoService, ISignInTracker and
// IMobileStatusService.
void mapSessionSteps(inject::Injector& injector);

}  // namespace qx::app
