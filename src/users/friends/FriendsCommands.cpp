#include "users/friends/FriendsCommands.h"

#include "core/utils/StringUtil.h"
#include "users/FriendsEvent.h"
#include "users/profile/LoadCommands.h"
#include "users/friends/FriendsService.h"
#include "users/profile/UserApplicationModel.h"
#include "users/neighbours/Neighbours.h"
#include "users/records/UserContracts.h"
#include "users/profile/IUserInfoService.h"
#include "users/profile/UserService.h"
#include "users/social/ISocialService.h"

namespace qx {

namespace {

std::string joined(const std::vector<std::string>& ids) {
    std::string out;
    for (const auto& id : ids) {
        out += (out.empty() ? "" : ",") + id;
    }
    return out;
}

// The pieces of a comma-joined list of ids; none for an empty text.
std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        out.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

// Lists each id with add (a blank id is logged with what).
template <class Add>
void listFriends(inject::Injector& injector, logging::ILogger& log, const std::vector<std::string>& ids,
                 const char* what, Add add) {
    const auto users = injector.getInstance<UserService>();
    for (const auto& id : ids) {
        if (const auto entry = users->getOrCreateUserFriendModel(id)) {
            add(entry);
        } else {
            log.error(std::string("cannot create user friend model (") + what + "), globalUserId {0}", id);
        }
    }
}

}  // namespace

AskForFriendshipCommand::AskForFriendshipCommand(inject::Injector& injector) : UserCommand(injector) {
    if (const auto* data = eventData<FriendsUserData>()) {
        user_ = data->userModel;
    }
}

void AskForFriendshipCommand::execute() {
    setLimit(2);
    if (!user_) {
        dispatchComplete(false);
        return;
    }
    executeInternal();
}

void AskForFriendshipCommand::executeInternal() {
    const std::string id = user_->globalUserId();
    const bool sent = injector_.getInstance<FriendsService>()->askForFriendship(
        id, responder(
                [this, id](const server::Result&) {
                    const auto entry = injector_.getInstance<UserService>()->getOrCreateUserFriendModel(id);
                    if (entry) {
                        injector_.getInstance<UserApplicationModel>()->addPokerFriend(entry, false);
                    } else {
                        log_->error("result error, globalUserId: {0}", id);
                    }
                    dispatchComplete(true);
                },
                [this](const server::OperationError& e) { log_->error("error: {0}", e.what()); },
                [this] { log_->error("time out"); }, true));
    if (!sent) {
        dispatchComplete(false);
    }
}

AcceptFriendshipCommand::AcceptFriendshipCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector) {}

void AcceptFriendshipCommand::execute() {
    const auto entry = injector().getInstance<UserFriendModel>();
    injector().getInstance<FriendsService>()->acceptFriendship(entry->globalUserId());
    const auto me = injector().getInstance<UserApplicationModel>();
    if (!me->getFriendByGlobalUserId(entry->globalUserId())) {
        me->addPokerFriend(entry, true);
    }
    addStep<GetOneFriendUserInfoCommand>().withPayload(entry);
    inject::SequenceCommand::execute();
}

DeclineFriendshipCommand::DeclineFriendshipCommand(inject::Injector& injector) : injector_(injector) {}

void DeclineFriendshipCommand::execute() {
    const auto id = injector_.tryGetInstance<std::string>();
    injector_.getInstance<FriendsService>()->declineFriendship(id ? *id : std::string());
}

CancelFriendshipCommand::CancelFriendshipCommand(inject::Injector& injector) : injector_(injector) {}

void CancelFriendshipCommand::execute() {
    const auto event = injector_.tryGetInstance<events::Event>();
    const auto* data = event ? dataOf<FriendsUserData>(*event) : nullptr;
    if (data != nullptr && data->userModel) {
        injector_.getInstance<FriendsService>()->cancelFriendship(data->userModel->globalUserId());
    }
}

InvitingFriendshipCommand::InvitingFriendshipCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector) {}

void InvitingFriendshipCommand::execute() {
    const auto entry = injector().getInstance<UserFriendModel>();
    addStep<GetOneFriendUserInfoCommand>().withPayload(entry);
    registerCompleteCallback([this, entry](const inject::CommandOutcome& outcome) {
        if (outcome.success) {
            injector().getInstance<INotificationService>()->addApplicationConfirmed(entry);
        }
    });
    inject::SequenceCommand::execute();
}

GetOneFriendUserInfoCommand::GetOneFriendUserInfoCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector, Mode::RunEveryStep) {}

void GetOneFriendUserInfoCommand::execute() {
    const auto entry = injector().getInstance<UserFriendModel>();
    injector().getInstance<logging::ILogger>()->debug("execute: {0}", entry->globalUserId());
    addStep<GetUserAvatarModelCommand>().withPayload(entry->userModel());
    addStep<GetUsersOnlineInfoCommand>().withPayload(std::vector<std::string>{entry->globalUserId()});
    inject::SequenceCommand::execute();
}

GetUsersOnlineInfoCommand::GetUsersOnlineInfoCommand(inject::Injector& injector) : UserCommand(injector) {
    if (const auto ids = injector.tryGetInstance<std::vector<std::string>>()) {
        ids_ = *ids;
    }
}

void GetUsersOnlineInfoCommand::execute() {
    if (ids_.empty()) {
        throw Error("User GUIDs length invalid");
    }
    setLimit(3);
    executeInternal();
}

void GetUsersOnlineInfoCommand::executeInternal() {
    injector_.getInstance<IUserInfoService>()->getUsersOnlineList(
        responder(
            [this](const server::Result& r) {
                const auto* record = r.get<UsersListOnlineWrapperContract>();
                if (record == nullptr) {
                    dispatchFail();
                    return;
                }
                if (!record->usersListOnline.empty()) {
                    const auto users = injector_.getInstance<UserService>();
                    for (const auto& id : splitIds(record->usersListOnline)) {
                        if (const auto user = users->getOrCreateUserBaseModel(id)) {
                            user->setIsOnline(true);
                        }
                    }
                }
                dispatchComplete(true);
            },
            [this](const server::OperationError& e) { log_->error("error: {0}", e.what()); },
            [this] { log_->error("time out"); }, true),
        joined(ids_), 5);
}

GetUsersOnlineCommand::GetUsersOnlineCommand(inject::Injector& injector) : UserCommand(injector) {
    if (const auto* users = eventData<std::vector<std::shared_ptr<IUserModel>>>()) {
        users_ = *users;
    }
}

void GetUsersOnlineCommand::execute() {
    setLimit(3);
    executeInternal();
}

void GetUsersOnlineCommand::executeInternal() {
    std::vector<std::string> ids;
    for (const auto& u : users_) {
        ids.push_back(u->globalUserId());
    }
    injector_.getInstance<IUserInfoService>()->getUsersOnlineList(
        responder(
            [this](const server::Result& r) {
                const auto* record = r.get<UsersListOnlineWrapperContract>();
                if (record == nullptr) {
                    dispatchFail();
                    return;
                }
                for (const auto& id : splitIds(record->usersListOnline)) {
                    for (const auto& u : users_) {
                        if (u->globalUserId() == id) {
                            u->setIsOnline(true);
                            break;
                        }
                    }
                }
                injector_.getInstance<IQXEventDispatcher>()->dispatchEventClassWith<UserEvent>(
                    UserEvent::ON_GET_USERS_ONLINE_RESULT, users_);
                dispatchComplete(true);
            },
            [this](const server::OperationError& e) { log_->error("error: {0}", e.what()); },
            [this] { log_->error("time out"); }, true),
        joined(ids), 5);
}

PrepareFriendsCommand::PrepareFriendsCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector, Mode::RunEveryStep), log_(injector.getInstance<logging::ILogger>()) {}

void PrepareFriendsCommand::execute() {
    log_->debug("execute");
    const auto socialWorkingWithFriend = [](inject::Injector& injector) {
        const auto social = injector.tryGetInstance<ISocialService>();
        const std::string realm = social ? social->realm() : std::string();
        return social && realm != "GOOGLE_PLAY" && realm != "GUEST" && realm != "LOCAL_MOBILE";
    };
    addStep<GetMySocialFriendCommand>().withGuard(socialWorkingWithFriend);
    addStep<UpdateSocialFriendsCommand>().withGuard(socialWorkingWithFriend);
    addStep<GetSocialFriendsCommand>().withGuard(socialWorkingWithFriend);
    addStep<GetPokerFriendsCommand>();
    addStep<GetFriendsUserInfoCommand>().withGuard([](inject::Injector& injector) {
        return injector.getInstance<UserApplicationModel>()->friendsCount() > 0;
    });
    registerCompleteCallback([log = log_](const inject::CommandOutcome& outcome) {
        log->debug("complete: {0}", outcome.success);
    });
    inject::SequenceCommand::execute();
}

GetMySocialFriendCommand::GetMySocialFriendCommand(inject::Injector& injector) : injector_(injector) {}

void GetMySocialFriendCommand::execute() {
    auto& runtime = *injector_.getInstance<runtime::IRuntime>();
    timeOut_ =
        runtime::ScopedTimer(runtime, runtime.setTimeout(PrepareFriendsCommand::SOCIAL_LOOKUP_TIMEOUT_MS,
                                                         guarded([this] { dispatchComplete(false); })));
    injector_.getInstance<ISocialService>()->getMyFriends(guarded([this] {
                                                              timeOut_.clear();
                                                              dispatchComplete(true);
                                                          }),
                                                          guarded([this](const std::string&) {
                                                              timeOut_.clear();
                                                              dispatchComplete(false);
                                                          }));
}

UpdateSocialFriendsCommand::UpdateSocialFriendsCommand(inject::Injector& injector) : UserCommand(injector) {}

void UpdateSocialFriendsCommand::execute() {
    setLimit(3);
    executeInternal();
}

void UpdateSocialFriendsCommand::executeInternal() {
    injector_.getInstance<FriendsService>()->updateSocialFriends(
        injector_.getInstance<ISocialService>()->friendsIds(),
        responder(
            [this](const server::Result&) {
                log_->debug("complete");
                dispatchComplete(true);
            },
            [this](const server::OperationError& e) { log_->error("request error: {0}", e.what()); },
            [this] { log_->error("time out request"); }, true));
}

GetSocialFriendsCommand::GetSocialFriendsCommand(inject::Injector& injector) : UserCommand(injector) {}

void GetSocialFriendsCommand::execute() {
    setLimit(3);
    executeInternal();
}

void GetSocialFriendsCommand::executeInternal() {
    injector_.getInstance<FriendsService>()->getSocialFriendsGlobalIds(responder(
        [this](const server::Result& r) {
            const auto* record = r.get<SocialFriendsGlobalIdsContract>();
            if (record == nullptr) {
                dispatchFail();
                return;
            }
            const auto me = injector_.getInstance<UserApplicationModel>();
            listFriends(injector_, *log_, record->friendsGlobalIds, "addSocialFriend",
                        [&](const auto& entry) { me->addSocialFriend(entry); });
            dispatchComplete(true);
        },
        [this](const server::OperationError& e) { log_->error("request error: {0}", e.what()); },
        [this] { log_->error("time out request"); }, true));
}

GetPokerFriendsCommand::GetPokerFriendsCommand(inject::Injector& injector) : UserCommand(injector) {}

void GetPokerFriendsCommand::execute() {
    setLimit(3);
    executeInternal();
}

void GetPokerFriendsCommand::executeInternal() {
    injector_.getInstance<FriendsService>()->getPokerFriendsGlobalIds(responder(
        [this](const server::Result& r) {
            const auto* record = r.get<PokerFriendsGlobalIdsContract>();
            if (record == nullptr) {
                dispatchFail();
                return;
            }
            const auto me = injector_.getInstance<UserApplicationModel>();
            listFriends(injector_, *log_, record->confirmedFriendsGlobalIds, "addPokerFriend",
                        [&](const auto& entry) { me->addPokerFriend(entry, true); });
            listFriends(injector_, *log_, record->unconfirmedFriendsGlobalIds, "addPokerFriend",
                        [&](const auto& entry) { me->addPokerFriend(entry, false); });
            dispatchComplete(true);
        },
        [this](const server::OperationError& e) { log_->error("request error: {0}", e.what()); },
        [this] { log_->error("time out request"); }, true));
}

GetFriendsUserInfoCommand::GetFriendsUserInfoCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector, Mode::RunEveryStep) {}

void GetFriendsUserInfoCommand::execute() {
    const auto log = injector().getInstance<logging::ILogger>();
    log->debug("execute");
    std::vector<std::string> ids;
    for (const auto& entry : injector().getInstance<UserApplicationModel>()->friends()) {
        ids.push_back(entry->globalUserId());
    }
    addStep<GetUsersOnlineInfoCommand>().withPayload(std::move(ids));
    registerCompleteCallback(
        [log](const inject::CommandOutcome& outcome) { log->debug("complete: {0}", outcome.success); });
    inject::SequenceCommand::execute();
}

GetPullFriendsAvatarCommand::GetPullFriendsAvatarCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector), payload_(injector.getInstance<PullFriendsPayload>()) {}

void GetPullFriendsAvatarCommand::execute() {
    const auto me = injector().getInstance<UserApplicationModel>();
    // A list of its own for every page: a listener may keep what it was given.
    std::vector<std::string> missing;
    for (const auto& id : payload_->ids) {
        const auto entry = me->getFriendByGlobalUserId(id);
        if (entry && !entry->userModel()->profile().isAvatarModelReady()) {
            missing.push_back(id);
        }
    }
    if (!missing.empty()) {
        addStep<GetUsersAvatarModelCommand>().withPayload(std::move(missing));
    }
    registerCompleteCallback([payload = payload_, me](const inject::CommandOutcome& outcome) {
        if (!payload->listener) {
            return;
        }
        if (!outcome.success) {
            payload->listener->onPullFriendsError();
            return;
        }
        std::vector<std::shared_ptr<UserFriendModel>> page;
        for (const auto& id : payload->ids) {
            if (const auto entry = me->getFriendByGlobalUserId(id)) {
                page.push_back(entry);
            }
        }
        payload->listener->onPullFriendsComplete(page);
    });
    inject::SequenceCommand::execute();
}

}  // namespace qx
