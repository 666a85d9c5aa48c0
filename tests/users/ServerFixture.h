/*
 * Connects user commands and services to server providers through one injector and one event bus,
 * with a fake client at the far end. An event or a directly run command makes a provider send a
 * request; the client records it, and answer() passes a reply back into the provider that the
 * request was addressed to. Messages that nobody asked for come in through push(). The constructor
 * attaches the providers and fills the injector before it maps the events, so a derived test can
 * dispatch from its first line.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "UsersFixture.h"
#include "core/locale/LocaleUtil.h"
#include "device/Analytics.h"
#include "market/service/CurrencyService.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/SequenceCommand.h"
#include "server/FakeProviderClient.h"
#include "server/providers/AuthProvider.h"
#include "server/providers/GameProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "server/providers/UserProvider.h"
#include "users/FriendsEvent.h"
#include "users/UsersConfig.h"
#include "users/UsersFakes.h"
#include "users/currency/CurrencyCommands.h"
#include "users/friends/FriendsCommands.h"
#include "users/friends/FriendsService.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/LoadCommands.h"
#include "users/profile/PrepareUserCommands.h"
#include "users/profile/UserApplicationService.h"
#include "users/profile/UserInfoService.h"
#include "users/profile/UserOnlineStatusService.h"

namespace qx::users::test {

// The fake broker client; it notes each request's method and body as it leaves.
using NamingClient = server::testing::FakeProviderClient;

// The table service's friends look-up over the real game provider.
class GameProviderTables final : public IFriendsTableService {
public:
    explicit GameProviderTables(std::shared_ptr<server::GameProvider> game) : game_(std::move(game)) {}
    std::shared_ptr<server::IRequest> getTablesByListGUID(const std::string& globalUserIds,
                                                          std::shared_ptr<server::IResponder> responder,
                                                          double timeOut) override {
        // The caller's time-out is passed on unchanged, and the responder is moved because this is
        // its last use here. The contract type named in the chain is the one the reply is to be
        // read as.
        return game_->getTablesByListGUID(globalUserIds)
            .addResponder(std::move(responder))
            .setResultClassType<UsersListTableWrapperContract>()
            .timeOut(timeOut)
            .execute();
    }

private:
    // Shared with the fixture, so the request goes out through the same provider that answer()
    // later feeds.
    std::shared_ptr<server::GameProvider> game_;
};

// The user data's services and commands over the real providers, whose requests
// stop at a fake client; the test answers them as the server would.
class ServerFixture : public UsersFixture {
public:
    // The sent list holds the request objects that answer() picks from, and the methods list holds
    // their names. A test that starts counting afresh has to clear both.
    NamingClient client;
    std::shared_ptr<server::PokerUserProvider> pokerUser =
        std::make_shared<server::PokerUserProvider>(runtime);
    std::shared_ptr<server::UserProvider> userProvider = std::make_shared<server::UserProvider>(runtime);
    std::shared_ptr<server::AuthProvider> auth = std::make_shared<server::AuthProvider>(runtime);
    std::shared_ptr<server::GameProvider> game = std::make_shared<server::GameProvider>(runtime);
    // The recording objects are held here as well as mapped below, so a test can read what the
    // commands reported through the interfaces.
    std::shared_ptr<RecordingPrompts> prompts = std::make_shared<RecordingPrompts>();
    std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    std::shared_ptr<ScriptedSocial> social = std::make_shared<ScriptedSocial>();
    // Has to stay above the two maps: members are built in declaration order, and both maps are
    // constructed from it.
    inject::CommandKeeper keeper{runtime};
    inject::CommandMap commands{*bus, injector, keeper};
    inject::DirectCommandMap direct{injector, keeper};

    ServerFixture() {
        // The casts give the list a single element type; four different pointer types in one
        // braced list would not compile.
        for (server::Provider* p :
             {static_cast<server::Provider*>(pokerUser.get()),
              static_cast<server::Provider*>(userProvider.get()), static_cast<server::Provider*>(auth.get()),
              static_cast<server::Provider*>(game.get())}) {
            client.attach(*p);
        }
        // Mapped as ready values, so the commands work with the very objects that the test answers
        // through.
        injector.map<server::IPokerUserProvider>().toValue(pokerUser);
        injector.map<server::IUserProvider>().toValue(userProvider);
        injector.map<server::IAuthProvider>().toValue(auth);
        injector.map<IFriendsTableService>().toValue(std::make_shared<GameProviderTables>(game));
        injector.map<theme::IPromptManager>().toValue(prompts);
        injector.map<INotificationService>().toValue(notifications);
        injector.map<device::IAnalyticsTracker>().toValue(analytics);
        injector.map<locale::ILocaleUtil>().toValue(texts);
        injector.map<server::ISocialService>().toValue(social);
        // As the shell maps it: the market's CurrencyService (no billing pushes here).
        injector.map<ICurrencyService>().toValue(std::make_shared<market::CurrencyService>(
            market::CurrencyService::Services{pokerUser, nullptr, me(), analytics, nullptr, log}));
        mapUsersRequestServices(injector);
        injector.map<inject::DirectCommandMap>().toValue(direct);
        // The {0} marks are filled in by the code under test, and texts can nest: 50 of currency 0
        // first becomes "50 chips", then "award 50 chips".
        texts->setStringByTag("prompt.profile.changeNickError", "nick failed");
        texts->setStringByTag("Errors.unlockSocialDisabled", "cannot open {0}");
        texts->setStringByTag("popups.market.offerWall.awardInfo", "award {0}");
        texts->setStringByTag("common.currencies.chipsCount", "{0} chips");
        texts->setStringByTag("common.currencies.coinsCount", "{0} coins");
        mapUserCommands();
    }

    // Model calls such as getAvatarModel() dispatch these events, which is how a test reaches the
    // client without naming a command. Commands without an event here, such as
    // GetUserStatisticsCommand, are run by the tests through the direct map.
    void mapUserCommands() {
        commands.map(UserEvent::GET_USER_AVATAR_MODEL).toCommand<GetUserAvatarModelCommand>();
        commands.map(UserEvent::GET_USER_PROFILE_MODEL).toCommand<GetUserProfileCommand>();
        commands.map(UserEvent::GET_FULL_USER_PROFILE).toCommand<GetFullUserProfileCommand>();
        commands.map(UserEvent::UNLOCK_SOCIAL_PROFILE).toCommand<UnlockUserSocialCommand>();
        commands.map(UserEvent::GET_USER_CURRENCIES).toCommand<GetUserCurrenciesCommand>();
        commands.map(UserEvent::GET_USER_RESPECTS).toCommand<GetUserRespectsCommand>();
        commands.map(UserEvent::GET_AVAILABLE_RESPECTS).toCommand<GetUserAvailableRespectsCommand>();
        commands.map(UserEvent::ON_USER_CHANGE_NICKNAME_REQUEST).toCommand<ChangeNickNameCommand>();
        commands.map(UserEvent::ON_USER_CHANGE_ANONYMITY_REQUEST).toCommand<ChangeAnonymityCommand>();
        commands.map(FriendsEvent::ASK_FOR_FRIENDSHIP).toCommand<AskForFriendshipCommand>();
        commands.map(FriendsEvent::ON_CANCEL_FRIENDSHIP).toCommand<CancelFriendshipCommand>();
        commands.map(UserEvent::ON_GET_USERS_ONLINE).toCommand<GetUsersOnlineCommand>();
    }

    // The method names of the requests sent so far.
    const std::vector<std::string>& sentMethods() const { return client.methods; }
    // Chooses by the request's destination, since the reply is delivered through that provider's
    // onMessage(). A destination other than the three named falls through to the poker-user
    // provider, so a further provider needs its own branch.
    server::Provider& providerOf(const server::IRequest& r) {
        if (r.destination() == "user_provider") {
            return *userProvider;
        }
        if (r.destination() == "auth_provider") {
            return *auth;
        }
        if (r.destination() == "game_provider") {
            return *game;
        }
        return *pokerUser;
    }
    // Answers the request at that index (the last when negative).
    void answer(int index, const nlohmann::json& body, std::optional<std::string> status = "ok") {
        // At least one request must have been sent before a negative index is used, as back()
        // needs a non-empty list; at() throws when the index is out of range. The reference points
        // into a list that can grow while the reply is handled, so it is used just to build the
        // arguments.
        const auto& r = index < 0 ? client.sent.back() : client.sent.at(static_cast<std::size_t>(index));
        // The body goes in as text, so the provider's own parsing is exercised too.
        providerOf(*r).onMessage(server::testing::replyTo(*r, std::move(status)), body.dump(), std::nullopt);
    }
    void answerError(int index) { answer(index, nlohmann::json::object({{"error", "bad"}}), "error"); }
    // A push of the poker-user provider.
    void push(int key, const nlohmann::json& body) {
        // A push carries a key where a reply carries its request. It may come before anyone
        // subscribes; the lobby test depends on such pushes being kept.
        pokerUser->onMessage(server::testing::push(key), body.dump(), std::nullopt);
    }
};

}  // namespace qx::users::test
