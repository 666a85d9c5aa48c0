/*
 * Carries out the friends actions of the signed-in player as commands: asking for, accepting,
 * declining and cancelling friendships, and loading friends lists, online states, tables and
 * avatars. A command takes its services and its payload or event data from the injector in its
 * constructor and does its work in execute(). Request commands set their limit in execute() and
 * send from executeInternal(), while sequence commands add their steps first and then hand over to
 * SequenceCommand::execute(). Replies are written into models shared through UserApplicationModel
 * and UserService, so later steps build on what earlier ones left there.
 */
#include "users/friends/FriendsCommands.h"

#include "core/utils/StringUtil.h"
#include "users/FriendsEvent.h"
#include "users/friends/FriendsService.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/LoadCommands.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"
#include "users/records/UserContracts.h"

namespace qx {

namespace {

// Builds the single text argument the online and table requests take. The comma goes in only once
// something has been written, so "a" and "b" give "a,b" and an empty list gives an empty text.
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
    // With "a,b" the first round cuts "a" and moves start to 2. The second finds no comma, cuts up
    // to the size, 3, and moves start to 4, which ends the loop. A trailing comma yields one last
    // empty piece, since start may equal the size.
    while (!text.empty() && start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        out.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

// The ids a step was given as its payload; none without one.
std::vector<std::string> givenIds(inject::Injector& injector) {
    const auto ids = injector.tryGetInstance<std::vector<std::string>>();
    return ids ? *ids : std::vector<std::string>();
}

// Throws before anything is sent, so a command that calls this needs its caller to rule out an
// empty list, as the guard in PrepareFriendsCommand does.
void requireIds(const std::vector<std::string>& ids) {
    if (ids.empty()) {
        throw Error("User GUIDs length invalid");
    }
}

// The run's logger, which these sequences have always written to.
logging::LoggerPtr runLogger(inject::Injector& injector) {
    return injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget());
}

}  // namespace

AskForFriendshipCommand::AskForFriendshipCommand(inject::Injector& injector)
    : UserCommand(injector),
      friends_(injector.getInstance<FriendsService>()),
      users_(injector.getInstance<UserService>()),
      me_(injector.getInstance<UserApplicationModel>()) {
    // Without event data user_ stays null, which execute() turns into a failed completion.
    if (const auto* data = eventData<FriendsUserData>()) {
        user_ = data->userModel;
    }
}

void AskForFriendshipCommand::execute() {
    // The limit is set here and not in executeInternal(), which holds just the request.
    setLimit(2);
    if (!user_) {
        dispatchComplete(false);
        return;
    }
    executeInternal();
}

void AskForFriendshipCommand::executeInternal() {
    // The id is copied into the result handler, so the handler and its log line do not read user_
    // again.
    const std::string id = user_->globalUserId();
    const bool sent = friends_->askForFriendship(
        id, responder(
                [this, id](const server::Result&) {
                    const auto entry = users_->getOrCreateUserFriendModel(id);
                    if (entry) {
                        // The friendship is only asked for at this point, hence false for
                        // confirmed. FriendsService::onInvitingFriend sets the flag once the other
                        // side has agreed.
                        me_->addPokerFriend(entry, false);
                    } else {
                        log_->error("result error, globalUserId: {0}", id);
                    }
                    // The request itself succeeded, so the command completes with success even
                    // when no entry could be made.
                    dispatchComplete(true);
                },
                [this](const server::OperationError& e) { log_->error("error: {0}", e.what()); },
                [this] { log_->error("time out"); }, true));
    // FriendsService refuses a user who is already listed and then drops the responder without
    // calling it, so the completion has to come from here.
    if (!sent) {
        dispatchComplete(false);
    }
}

AcceptFriendshipCommand::AcceptFriendshipCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector),
      entry_(injector.getInstance<UserFriendModel>()),
      friends_(injector.getInstance<FriendsService>()),
      me_(injector.getInstance<UserApplicationModel>()) {}

// The acceptance is sent without a responder, so neither the listing nor the loading step waits
// for the server's answer.
void AcceptFriendshipCommand::execute() {
    friends_->acceptFriendship(entry_->globalUserId());
    // The lookup goes by id and not by entry, which keeps a friend who is already listed from
    // being added a second time.
    if (!me_->getFriendByGlobalUserId(entry_->globalUserId())) {
        me_->addPokerFriend(entry_, true);
    }
    // Added after the listing because the table step inside GetOneFriendUserInfoCommand only
    // updates entries it finds through getFriendByGlobalUserId.
    addStep<GetOneFriendUserInfoCommand>().withPayload(entry_);
    inject::SequenceCommand::execute();
}

DeclineFriendshipCommand::DeclineFriendshipCommand(inject::Injector& injector)
    : friends_(injector.getInstance<FriendsService>()) {
    if (const auto id = injector.tryGetInstance<std::string>()) {
        globalUserId_ = *id;
    }
}

// The id goes out as it was given, or empty if there was none. FriendsService::declineFriendship
// tests it and logs an invalid one instead of sending it.
void DeclineFriendshipCommand::execute() {
    friends_->declineFriendship(globalUserId_);
}

CancelFriendshipCommand::CancelFriendshipCommand(inject::Injector& injector)
    : friends_(injector.getInstance<FriendsService>()) {
    const auto event = injector.tryGetInstance<events::Event>();
    // The event is optional, and so is its data. With either one lacking, user_ stays null and
    // execute() does nothing.
    if (const auto* data = event ? dataOf<FriendsUserData>(*event) : nullptr) {
        user_ = data->userModel;
    }
}

void CancelFriendshipCommand::execute() {
    if (user_) {
        // Only the request goes out here. The friend stays listed until
        // FriendsService::onCanceledFriend removes the entry.
        friends_->cancelFriendship(user_->globalUserId());
    }
}

InvitingFriendshipCommand::InvitingFriendshipCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector),
      entry_(injector.getInstance<UserFriendModel>()),
      notifications_(injector.getInstance<INotificationService>()) {}

void InvitingFriendshipCommand::execute() {
    addStep<GetOneFriendUserInfoCommand>().withPayload(entry_);
    // The callback holds its own shared copies of the entry and the service and does not use the
    // command. It is registered before the run starts, so a run that ends at once still finds it
    // in place.
    registerCompleteCallback(
        [entry = entry_, notifications = notifications_](const inject::CommandOutcome& outcome) {
            // The player is told only after the friend's information has loaded; a failed run
            // shows no notification.
            if (outcome.success) {
                notifications->addApplicationConfirmed(entry);
            }
        });
    inject::SequenceCommand::execute();
}

GetOneFriendUserInfoCommand::GetOneFriendUserInfoCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector, Mode::RunEveryStep),
      entry_(injector.getInstance<UserFriendModel>()),
      log_(runLogger(injector)) {}

// The three steps differ in payload: the avatar step takes the user model, the other two a list of
// ids. The list holds this one id, so it passes the check for an empty list.
void GetOneFriendUserInfoCommand::execute() {
    log_->debug("execute: {0}", entry_->globalUserId());
    addStep<GetUserAvatarModelCommand>().withPayload(entry_->userModel());
    addStep<GetUsersOnlineInfoCommand>().withPayload(std::vector<std::string>{entry_->globalUserId()});
    addStep<GetFriendsTableInfoCommand>().withPayload(std::vector<std::string>{entry_->globalUserId()});
    inject::SequenceCommand::execute();
}

GetUsersOnlineInfoCommand::GetUsersOnlineInfoCommand(inject::Injector& injector)
    : UserCommand(injector),
      userInfo_(injector.getInstance<server::IUserInfoService>()),
      users_(injector.getInstance<UserService>()),
      ids_(givenIds(injector)) {}

void GetUsersOnlineInfoCommand::execute() {
    // Checked before the request is prepared, so an empty list ends in an exception and not in a
    // request for nobody.
    requireIds(ids_);
    setLimit(3);
    executeInternal();
}

void GetUsersOnlineInfoCommand::executeInternal() {
    userInfo_->getUsersOnlineList(
        responder(
            onRecord<UsersListOnlineWrapperContract>([this](const UsersListOnlineWrapperContract& record) {
                // The reply names the users who are online as one comma-joined text. A user it
                // leaves out is not touched, so this never turns anyone offline.
                for (const auto& id : splitIds(record.usersListOnline)) {
                    // Works on models held by UserService and not on friend entries, so an id need
                    // not belong to a listed friend. An id that yields no model is skipped.
                    if (const auto user = users_->getOrCreateUserBaseModel(id)) {
                        user->setIsOnline(true);
                    }
                }
            }),
            [this](const server::OperationError& e) { log_->error("error: {0}", e.what()); },
            [this] { log_->error("time out"); }, true),
        joined(ids_), 5);
}

GetUsersOnlineCommand::GetUsersOnlineCommand(inject::Injector& injector)
    : UserCommand(injector),
      userInfo_(injector.getInstance<server::IUserInfoService>()),
      bus_(injector.getInstance<IQXEventDispatcher>()) {
    // Keeps the very models the event carried, since the reply marks these objects and the result
    // event passes them on. Without event data the list stays empty.
    if (const auto* users = eventData<std::vector<std::shared_ptr<IUserModel>>>()) {
        users_ = *users;
    }
}

void GetUsersOnlineCommand::execute() {
    setLimit(3);
    executeInternal();
}

// Unlike GetUsersOnlineInfoCommand, this one sends an empty list too and creates no models: it
// matches the reply against the users it was given.
void GetUsersOnlineCommand::executeInternal() {
    std::vector<std::string> ids;
    for (const auto& u : users_) {
        ids.push_back(u->globalUserId());
    }
    userInfo_->getUsersOnlineList(
        responder(
            onRecord<UsersListOnlineWrapperContract>([this](const UsersListOnlineWrapperContract& record) {
                for (const auto& id : splitIds(record.usersListOnline)) {
                    for (const auto& u : users_) {
                        if (u->globalUserId() == id) {
                            u->setIsOnline(true);
                            // Stops at the first match, so if two given models share an id, only
                            // the earlier one is marked.
                            break;
                        }
                    }
                }
                // Sent after all the marks are set, so a listener sees the finished state. It
                // carries the whole list, including the users who are not online.
                bus_->dispatchEventClassWith<UserEvent>(UserEvent::ON_GET_USERS_ONLINE_RESULT, users_);
            }),
            [this](const server::OperationError& e) { log_->error("error: {0}", e.what()); },
            [this] { log_->error("time out"); }, true),
        joined(ids), 5);
}

GetFriendsTableInfoCommand::GetFriendsTableInfoCommand(inject::Injector& injector)
    : UserCommand(injector),
      tables_(injector.getInstance<IFriendsTableService>()),
      me_(injector.getInstance<UserApplicationModel>()),
      ids_(givenIds(injector)) {}

void GetFriendsTableInfoCommand::execute() {
    requireIds(ids_);
    setLimit(3);
    executeInternal();
}

void GetFriendsTableInfoCommand::executeInternal() {
    tables_->getTablesByListGUID(
        joined(ids_),
        responder(
            [this](const server::Result& r) {
                const auto* record = r.get<UsersListTableWrapperContract>();
                // A reply of another type, or one without the list, counts as a failure. A list
                // that is present but empty is a success that changes nothing.
                if (record == nullptr || !record->friendsTables) {
                    dispatchFail();
                    return;
                }
                // Users no longer listed are ignored; friends the reply leaves out keep their table.
                for (const auto& table : *record->friendsTables) {
                    // The record may lack an id, in which case an empty one is looked up. Only
                    // entries found in the player's list take a table; none is created here.
                    if (const auto entry = me_->getFriendByGlobalUserId(table.globalUserId.value_or(""))) {
                        entry->changeTable(table);
                    }
                }
                dispatchComplete(true);
            },
            [this](const server::OperationError& e) { log_->error("error: {0}", e.what()); },
            [this] { log_->error("time out"); }, true),
        5);
}

PrepareFriendsCommand::PrepareFriendsCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector, Mode::RunEveryStep),
      log_(injector.getInstance<logging::ILogger>()),
      social_(injector.tryGetInstance<server::ISocialService>()),
      me_(injector.getInstance<UserApplicationModel>()) {}

void PrepareFriendsCommand::execute() {
    log_->debug("execute");
    // Nobody signed in reads as no realm.
    const auto socialWorkingWithFriend = [social = social_](inject::Injector&) {
        const std::string realm = social && social->isAuthorized() ? social->realm() : std::string();
        return social && realm != "GOOGLE_PLAY" && realm != "GUEST" && realm != "LOCAL_MOBILE";
    };
    // The order carries data forward: the network's friends are looked up first, then their ids
    // are sent to the server, and then the server's list of social friends is read back.
    addStep<GetMySocialFriendCommand>().withGuard(socialWorkingWithFriend);
    addStep<UpdateSocialFriendsCommand>().withGuard(socialWorkingWithFriend);
    addStep<GetSocialFriendsCommand>().withGuard(socialWorkingWithFriend);
    addStep<GetPokerFriendsCommand>();
    // The count is read when the guard is called, so friends listed by the steps before it are
    // included. With no friends the step must be skipped, because both commands it would start
    // throw on an empty id list.
    addStep<GetFriendsUserInfoCommand>().withGuard(
        [me = me_](inject::Injector&) { return me->friendsCount() > 0; });
    registerCompleteCallback([log = log_](const inject::CommandOutcome& outcome) {
        log->debug("complete: {0}", outcome.success);
    });
    inject::SequenceCommand::execute();
}

GetMySocialFriendCommand::GetMySocialFriendCommand(inject::Injector& injector)
    : runtime_(injector.getInstance<runtime::IRuntime>()),
      social_(injector.getInstance<server::ISocialService>()) {}

void GetMySocialFriendCommand::execute() {
    // The timer is armed before the lookup starts. If the service answered within the call itself,
    // a timer set afterwards would no longer be cleared by that answer and would run out later.
    timeOut_ =
        runtime::ScopedTimer(*runtime_, runtime_->setTimeout(PrepareFriendsCommand::SOCIAL_LOOKUP_TIMEOUT_MS,
                                                             guarded([this] { dispatchComplete(false); })));
    social_->getMyFriends(guarded([this] {
                              timeOut_.clear();
                              dispatchComplete(true);
                          }),
                          guarded([this](const std::string&) {
                              // A failed lookup stops the timer as well, and its message is
                              // dropped. PrepareFriendsCommand runs every step, so the in-game
                              // friends still load after a failure here.
                              timeOut_.clear();
                              dispatchComplete(false);
                          }));
}

UpdateSocialFriendsCommand::UpdateSocialFriendsCommand(inject::Injector& injector)
    : UserCommand(injector),
      friends_(injector.getInstance<FriendsService>()),
      social_(injector.getInstance<server::ISocialService>()) {}

void UpdateSocialFriendsCommand::execute() {
    setLimit(3);
    executeInternal();
}

void UpdateSocialFriendsCommand::executeInternal() {
    friends_->updateSocialFriends(
        social_->friendsIds(),
        responder(
            [this](const server::Result&) {
                log_->debug("complete");
                dispatchComplete(true);
            },
            [this](const server::OperationError& e) { log_->error("request error: {0}", e.what()); },
            [this] { log_->error("time out request"); }, true));
}

FriendsListCommand::FriendsListCommand(inject::Injector& injector)
    : UserCommand(injector),
      me_(injector.getInstance<UserApplicationModel>()),
      friends_(injector.getInstance<FriendsService>()),
      users_(injector.getInstance<UserService>()) {}

void FriendsListCommand::execute() {
    setLimit(3);
    executeInternal();
}

// The shared frame of the two list commands: the subclass sends its own request with this
// responder, and its list() then reads the reply and lists the ids. Returning false from list()
// makes the command fail.
void FriendsListCommand::executeInternal() {
    request(*friends_,
            responder(
                [this](const server::Result& r) {
                    if (!list(r)) {
                        dispatchFail();
                        return;
                    }
                    dispatchComplete(true);
                },
                [this](const server::OperationError& e) { log_->error("request error: {0}", e.what()); },
                [this] { log_->error("time out request"); }, true));
}

void FriendsListCommand::listIds(const std::vector<std::string>& ids, const char* what, const Add& add) {
    for (const auto& id : ids) {
        if (const auto entry = users_->getOrCreateUserFriendModel(id)) {
            add(entry);
        } else {
            // One id that yields no entry does not stop the rest. The text in what becomes part of
            // the format string, so it must hold no braces; only the id fills {0}.
            log_->error(std::string("cannot create user friend model (") + what + "), globalUserId {0}", id);
        }
    }
}

void GetSocialFriendsCommand::request(FriendsService& friends,
                                      std::shared_ptr<server::IResponder> responder) {
    friends.getSocialFriendsGlobalIds(std::move(responder));
}

bool GetSocialFriendsCommand::list(const server::Result& reply) {
    // The type has to match the one FriendsService::getSocialFriendsGlobalIds sets for the result,
    // otherwise the reply does not read as a list.
    const auto* record = reply.get<SocialFriendsGlobalIdsContract>();
    if (record == nullptr) {
        return false;
    }
    listIds(record->friendsGlobalIds, "addSocialFriend",
            [this](const auto& entry) { me_->addSocialFriend(entry); });
    return true;
}

void GetPokerFriendsCommand::request(FriendsService& friends, std::shared_ptr<server::IResponder> responder) {
    friends.getPokerFriendsGlobalIds(std::move(responder));
}

bool GetPokerFriendsCommand::list(const server::Result& reply) {
    const auto* record = reply.get<PokerFriendsGlobalIdsContract>();
    if (record == nullptr) {
        return false;
    }
    // One reply carries both lists, and the flag given to addPokerFriend is what keeps them apart:
    // true for confirmed friends, false for those still waiting.
    listIds(record->confirmedFriendsGlobalIds, "addPokerFriend",
            [this](const auto& entry) { me_->addPokerFriend(entry, true); });
    listIds(record->unconfirmedFriendsGlobalIds, "addPokerFriend",
            [this](const auto& entry) { me_->addPokerFriend(entry, false); });
    return true;
}

GetFriendsUserInfoCommand::GetFriendsUserInfoCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector, Mode::RunEveryStep),
      me_(injector.getInstance<UserApplicationModel>()),
      log_(runLogger(injector)) {}

// Expects at least one friend, because both steps refuse an empty list; the guard in
// PrepareFriendsCommand sees to that.
void GetFriendsUserInfoCommand::execute() {
    log_->debug("execute");
    std::vector<std::string> ids;
    for (const auto& entry : me_->friends()) {
        ids.push_back(entry->globalUserId());
    }
    // The first step gets a copy and the second takes the list itself. Moving it here would leave
    // the second step with a list it may no longer rely on.
    addStep<GetUsersOnlineInfoCommand>().withPayload(ids);
    addStep<GetFriendsTableInfoCommand>().withPayload(std::move(ids));
    registerCompleteCallback([log = log_](const inject::CommandOutcome& outcome) {
        log->debug("complete: {0}", outcome.success);
    });
    inject::SequenceCommand::execute();
}

GetPullFriendsAvatarCommand::GetPullFriendsAvatarCommand(inject::Injector& injector)
    : inject::SequenceCommand(injector),
      payload_(injector.getInstance<PullFriendsPayload>()),
      me_(injector.getInstance<UserApplicationModel>()) {}

void GetPullFriendsAvatarCommand::execute() {
    const auto me = me_;
    // A list of its own for every page: a listener may keep what it was given.
    std::vector<std::string> missing;
    for (const auto& id : payload_->ids) {
        const auto entry = me->getFriendByGlobalUserId(id);
        // Only listed friends without a ready avatar record are asked for. Ids that match no
        // friend are passed over.
        if (entry && !entry->userModel()->profile().isAvatarModelReady()) {
            missing.push_back(id);
        }
    }
    // With every avatar ready no step is added, and the run just leads to the callback below.
    if (!missing.empty()) {
        addStep<GetUsersAvatarModelCommand>().withPayload(std::move(missing));
    }
    // Captures the payload and the player's model by shared pointer, so the listener and the ids
    // stay alive until the answer is given.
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
            // The friends are looked up again because the list may have changed while the avatars
            // loaded. The page keeps the order of the ids and can be shorter than they are.
            if (const auto entry = me->getFriendByGlobalUserId(id)) {
                page.push_back(entry);
            }
        }
        payload->listener->onPullFriendsComplete(page);
    });
    inject::SequenceCommand::execute();
}

}  // namespace qx
