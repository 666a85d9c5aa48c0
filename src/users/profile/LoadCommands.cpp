/*
 * Runs the loads and changes of user data as commands, most of them built around one service
 * request. The target user and the listener come from the triggering event's data or from the
 * injector, and the reply handlers check the record before passing it to a listener or a user
 * model. Completion callbacks release what a command holds, so handlers use the user and the
 * listener before they report the outcome. GetFullUserProfileCommand sends no request itself but
 * runs four other commands for one user and reports their joint outcome.
 */
#include "users/profile/LoadCommands.h"

#include "core/locale/ILocaleUtil.h"
#include "core/utils/StringUtil.h"
#include "device/Analytics.h"
#include "platform/inject/SequenceCommand.h"
#include "theme/popups/IPromptManager.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/IUserApplicationService.h"
#include "users/profile/PrepareUserCommands.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserOnlineStatusService.h"

namespace qx {

GetUserRespectsCommand::GetUserRespectsCommand(inject::Injector& injector)
    : UserCommand(injector),
      provider_(injector.getInstance<server::IPokerUserProvider>()),
      me_(injector.getInstance<UserApplicationModel>()) {
    if (const auto* data = eventData<UserRequestData<IGetUserRespectsListener>>()) {
        user_ = data->user;
        listener_ = data->listener;
    }
}

void GetUserRespectsCommand::execute() {
    // The error method goes in as a member pointer, so one shared helper can serve listener types
    // with differently named methods.
    executeForListener(1, listener_, &IGetUserRespectsListener::onGetUserRespectsError,
                       "Fail to get respects");
}

void GetUserRespectsCommand::executeInternal() {
    // A missing user is sent as an empty id. The error and time-out handlers are empty, so this
    // class adds no log line or listener call of its own for those cases.
    provider_->getUserRespects(me_->globalUserId(), user_ ? user_->globalUserId() : std::string())
        .addResponder(responder(
            onRecord<UserRespectsContract>([this](const UserRespectsContract& record) {
                if (listener_) {
                    listener_->onGetUserRespectsComplete(record.amount);
                }
            }),
            [](const server::OperationError&) {}, [] {}, false))
        .setResultClassType<UserRespectsContract>()
        .timeOut(5)
        .execute();
}

GetUserAvailableRespectsCommand::GetUserAvailableRespectsCommand(inject::Injector& injector)
    : UserCommand(injector),
      provider_(injector.getInstance<server::IPokerUserProvider>()),
      me_(injector.getInstance<UserApplicationModel>()) {
    // Only the listener is taken from the event's data. A user given there has no effect, because
    // the request below is made for the signed-in player's own id.
    if (const auto* data = eventData<UserRequestData<IGetUserAvailableRespectsListener>>()) {
        listener_ = data->listener;
    }
}

void GetUserAvailableRespectsCommand::execute() {
    executeForListener(3, listener_, &IGetUserAvailableRespectsListener::onGetUserAvailableRespectsError,
                       "Fail to get user available respects");
}

void GetUserAvailableRespectsCommand::executeInternal() {
    // The type given to setResultClassType is the one onRecord expects in the reply, so the two
    // have to be changed together.
    provider_->getAvailableRespects(me_->globalUserId())
        .addResponder(responder(
            onRecord<UserRespectsContract>([this](const UserRespectsContract& record) {
                if (listener_) {
                    listener_->onGetUserAvailableRespectsComplete(record.amount);
                }
            }),
            [](const server::OperationError&) {}, [] {}, false))
        .setResultClassType<UserRespectsContract>()
        .timeOut(10)
        .execute();
}

GetUserAvatarModelCommand::GetUserAvatarModelCommand(inject::Injector& injector)
    : UserCommand(injector), userInfo_(injector.getInstance<server::IUserInfoService>()) {
    // The user of the event's data (the model itself), else the step's payload.
    if (const auto* user = eventData<std::shared_ptr<UserBaseModel>>()) {
        user_ = *user;
    } else {
        user_ = injector.tryGetInstance<UserBaseModel>();
    }
}

void GetUserAvatarModelCommand::execute() {
    setLimit(3);
    // Registered before the check for a user, so that the early failure below passes through it
    // too. The user is released last because the error is reported to his profile, and without a
    // user there is no profile to tell.
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        if (!outcome.success && user_) {
            user_->profile().onGetUserAvatarError(Error("Fail to get user avatar model"));
        }
        user_.reset();
    });
    if (!user_) {
        dispatchComplete(false);
        return;
    }
    executeInternal();
}

void GetUserAvatarModelCommand::executeInternal() {
    // The handlers log this copy of the id, so their messages do not depend on user_, which
    // completion resets.
    const std::string id = user_->globalUserId();
    log_->debug("execute, guid: {0}", id);
    userInfo_->getUserAvatar(responder(
                                 [this, id](const server::Result& r) {
                                     const auto* record = r.get<UserAvatarContract>();
                                     // The reply must be an avatar record that names its user.
                                     // Anything else is logged and fails before the profile or the
                                     // VIP flag is touched.
                                     if (record == nullptr || !record->globalUserId ||
                                         !StringUtil::isTextValid(*record->globalUserId)) {
                                         log_->error("invalid contract, guid: {0}, contract: {1}", id,
                                                     r.toString());
                                         dispatchFail();
                                         return;
                                     }
                                     log_->debug("complete, guid: {0}", id);
                                     // The local copy keeps the user alive through the calls
                                     // below, even if one of them leads to completion and so
                                     // clears user_.
                                     const auto user = user_;
                                     user->profile().onGetUserAvatarComplete(record);
                                     // The flag follows the record only when the profile accepted it.
                                     if (user->profile().isAvatarModelReady() &&
                                         user->profile().globalUserId() == *record->globalUserId) {
                                         // A record whose id differs from the profile's leaves the
                                         // flag alone, even if an avatar model was ready from an
                                         // earlier load. The command still completes as successful
                                         // in that case.
                                         user->setIsVIP(record->vip);
                                     }
                                     dispatchComplete(true);
                                 },
                                 [this, id](const server::OperationError& e) {
                                     log_->error("error, guid: {0}, error: {1}", id, e.what());
                                 },
                                 [this, id] { log_->error("time out guid: {0}", id); }, true),
                             id, 5);
}

UsersAvatarListCommand::UsersAvatarListCommand(inject::Injector& injector)
    : UserCommand(injector), userInfo_(injector.getInstance<server::IUserInfoService>()) {}

void UsersAvatarListCommand::execute() {
    setLimit(3);
    executeInternal();
}

void UsersAvatarListCommand::executeInternal() {
    std::string joined;
    // A comma goes before an id only when some text is already there: A, B and C give "A,B,C". No
    // ids give an empty text, which would still be sent, so a derived command that needs at least
    // one id has to check for it first.
    for (const auto& id : ids()) {
        joined += (joined.empty() ? "" : ",") + id;
    }
    userInfo_->getUsersAvatarList(
        responder(
            [this](const server::Result& r) {
                // The service applies the avatars to the users before it answers true, so nothing
                // is stored here. A reply that is not a bool fails in the same way as false.
                const auto* ok = r.get<bool>();
                if (ok == nullptr || !*ok) {
                    log_->error("result with error: {0}", r.toString());
                    dispatchFail();
                    return;
                }
                dispatchComplete(true);
            },
            [this](const server::OperationError& e) { log_->error("error: {0}", e.what()); },
            [this] { log_->error("time out"); }, true),
        joined, 5);
}

GetUsersAvatarModelCommand::GetUsersAvatarModelCommand(inject::Injector& injector)
    : UsersAvatarListCommand(injector) {
    // Without an injected list ids_ stays empty, and execute() then throws.
    if (const auto ids = injector.tryGetInstance<std::vector<std::string>>()) {
        ids_ = *ids;
    }
}

void GetUsersAvatarModelCommand::execute() {
    // An empty list is treated as a caller's error: it throws before the base class sends
    // anything, and the command does not complete as failed. Whoever runs the command has to
    // expect the exception.
    if (ids_.empty()) {
        throw Error("User GUIDs length invalid");
    }
    UsersAvatarListCommand::execute();
}

GetUserProfileCommand::GetUserProfileCommand(inject::Injector& injector)
    : UserCommand(injector), userInfo_(injector.getInstance<server::IUserInfoService>()) {
    // An id is enough here, without a user model, because the loaded profile goes to the listener
    // and is not stored by this command.
    if (const auto* data = eventData<UserRequestData<IGetUserProfileListener>>()) {
        globalUserId_ = data->globalUserId;
        listener_ = data->listener;
    }
}

void GetUserProfileCommand::execute() {
    executeForListener(3, listener_, &IGetUserProfileListener::onGetUserProfileError,
                       "Fail to get user profile");
}

void GetUserProfileCommand::executeInternal() {
    userInfo_->getUserProfile(responder(
                                  [this](const server::Result& r) {
                                      const auto* wrapper = r.get<UserProfileContractWrapper>();
                                      // The profile part is required, while the social part is
                                      // optional: a reply with a profile alone still succeeds, and
                                      // the listener then gets just the first of the two calls
                                      // below.
                                      if (wrapper == nullptr || !wrapper->profile) {
                                          log_->error("invalid contract: {0}", r.toString());
                                          dispatchFail();
                                          return;
                                      }
                                      // The copy keeps the listener alive across both calls, even
                                      // if the first one leads to listener_ being cleared. The
                                      // listener gets pointers into the reply's record, so it
                                      // should copy what it wants to keep.
                                      const auto listener = listener_;
                                      if (listener) {
                                          listener->onGetUserProfileComplete(&*wrapper->profile);
                                          if (wrapper->social) {
                                              listener->onGetSocialAttributesComplete(&*wrapper->social);
                                          }
                                      }
                                      dispatchComplete(true);
                                  },
                                  [this](const server::OperationError& e) {
                                      log_->error("error. guid: {0}, error: {1}", globalUserId_, e.what());
                                  },
                                  [this] { log_->error("time out. guid: {0}", globalUserId_); }, false),
                              globalUserId_, 10);
}

GetFullUserProfileCommand::GetFullUserProfileCommand(inject::Injector& injector)
    : UserCommand(injector), sequence_(std::make_unique<inject::SequenceCommand>(injector)) {
    if (const auto* data = eventData<UserRequestData<IGetFullUserProfileListener>>()) {
        user_ = data->user;
        listener_ = data->listener;
    }
    // The user has to be read from the event before the steps are added, since each step is given
    // user_ as its payload at this point. GetUserOnlineStatusCommand, for one, completes as failed
    // when it finds no user.
    sequence_->addStep<PrepareUserProfileCommand>().withPayload(user_);
    sequence_->addStep<PrepareUserCurrenciesCommand>().withPayload(user_);
    sequence_->addStep<GetUserOnlineStatusCommand>().withPayload(user_);
    sequence_->addStep<PrepareUserRespectsCommand>().withPayload(user_);
    sequence_->registerCompleteCallback(guarded([this](const inject::CommandOutcome& outcome) {
        // The listener is moved out and the user dropped before any call back, so the command
        // holds neither while the listener runs and cannot tell it twice. The listener gets one
        // general error whichever step failed, and it hears the outcome before this command's own
        // completion is dispatched.
        const auto listener = std::move(listener_);
        user_.reset();
        if (listener) {
            if (outcome.success) {
                listener->onGetFullUserProfileComplete();
            } else {
                listener->onGetFullUserProfileError(Error("Fail to get full user profile"));
            }
        }
        dispatchComplete(outcome.success);
    }));
}

void GetFullUserProfileCommand::execute() {
    // Nothing is dispatched here, because the callback registered in the constructor completes
    // this command when the sequence ends.
    sequence_->execute();
}

GetUserStatisticsCommand::GetUserStatisticsCommand(inject::Injector& injector)
    : UserCommand(injector),
      userInfo_(injector.getInstance<server::IUserInfoService>()),
      me_(injector.getInstance<UserApplicationModel>()) {}

void GetUserStatisticsCommand::execute() {
    setLimit(3);
    executeInternal();
}

void GetUserStatisticsCommand::executeInternal() {
    log_->debug("execute");
    // No user id is sent: the statistics are the signed-in player's, and the record goes into his
    // own profile. onRecord hands it over already typed, so the handler needs no check of its own.
    userInfo_->getUserStatistics(
        responder(
            onRecord<UserStatisticsContract>([this](const UserStatisticsContract& record) {
                me_->profile().onGetUserStatisticsModelResult(record);
                log_->debug("complete");
            }),
            [this](const server::OperationError&) { log_->error("error"); },
            [this] { log_->error("time out"); }, false),
        5);
}

// Unlocks another user's social profile for the player. Analytics, notifications, texts and
// prompts are optional: they are fetched with tryGetInstance and tested before use, so an unlock
// can go through without them. The provider of user data and the player's model are required.
UnlockUserSocialCommand::UnlockUserSocialCommand(inject::Injector& injector)
    : UserCommand(injector),
      userInfo_(injector.getInstance<server::IUserInfoService>()),
      me_(injector.getInstance<UserApplicationModel>()),
      analytics_(injector.tryGetInstance<device::IAnalyticsTracker>()),
      notifications_(injector.tryGetInstance<INotificationService>()),
      texts_(injector.tryGetInstance<locale::ILocaleUtil>()),
      prompts_(injector.tryGetInstance<theme::IPromptManager>()) {
    if (const auto* data = eventData<UserRequestData<IUnlockUserSocialListener>>()) {
        user_ = data->user;
        listener_ = data->listener;
    }
}

void UnlockUserSocialCommand::execute() {
    setLimit(1);
    const auto me = me_;
    if (analytics_) {
        // Logged before the request, so it counts attempts, including those that fail later.
        // Whether the unlock is free has to be read now, because a successful reply can lower the
        // available count.
        analytics_->logEventWith(me->availableProfileOpen() ? "profile_unlock_free" : "profile_unlock_pay");
    }
    // Registered before the check for a user, so a missing user also leads to the prompt. fail()
    // comes before the resets because it reads the nickname from user_. The listener is not called
    // on failure; the player sees the prompt instead.
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        if (!outcome.success) {
            fail();
        }
        user_.reset();
        listener_.reset();
    });
    if (!user_) {
        dispatchComplete(false);
        return;
    }
    userInfo_->unlockUserSocial(
        responder(
            [this, me](const server::Result& r) {
                // The unlock counts only if the record has both a social id and a social type.
                // Otherwise the command fails before the profile is marked as opened or the
                // available count is lowered.
                const auto* record = r.get<UnlockSocialContract>();
                if (record == nullptr || !record->social ||
                    !StringUtil::isTextValid(record->social->socialId) ||
                    !StringUtil::isTextValid(record->social->socialType)) {
                    log_->error("invalid unlock contract: {0}", r.toString());
                    dispatchComplete(false);
                    return;
                }
                me->profile().addOpenedProfile(user_->globalUserId(), user_->nickName());
                // The count never goes below zero here: 1 becomes 0, and an unlock made at 0
                // leaves it at 0. Both this and the opened profile are recorded before the
                // listener is called, so it already sees the new state.
                if (me->availableProfileCount() > 0) {
                    me->setAvailableProfileCount(me->availableProfileCount() - 1);
                }
                if (listener_) {
                    listener_->onUnlockSocialComplete(&*record->social);
                }
                if (notifications_) {
                    notifications_->addOnOpenUserSocial(user_);
                }
                // Completion comes last, because its callback clears user_ and listener_, which
                // the lines above still use.
                dispatchComplete(true);
            },
            [this](const server::OperationError& e) { log_->error("error: {0}", e.what()); },
            [this] { log_->error("time out"); }, false),
        user_->globalUserId(), 5);
}

void UnlockUserSocialCommand::fail() {
    // The prompt needs both the text and the prompt manager, so nothing is shown if either is
    // absent. Without a user the phrase is filled with an empty name.
    if (texts_ && prompts_) {
        prompts_->showPrompt(
            texts_->getPhrase("Errors.unlockSocialDisabled", truncate(user_ ? user_->nickName() : "", 20)),
            theme::PromptIcon::ICON_INFO);
    }
}

// Prompts and texts are required here, unlike in UnlockUserSocialCommand, because the failure
// handler uses them without a test. Only analytics may be absent.
ChangeNickNameCommand::ChangeNickNameCommand(inject::Injector& injector)
    : UserCommand(injector),
      service_(injector.getInstance<IUserApplicationService>()),
      me_(injector.getInstance<UserApplicationModel>()),
      analytics_(injector.tryGetInstance<device::IAnalyticsTracker>()),
      prompts_(injector.getInstance<theme::IPromptManager>()),
      texts_(injector.getInstance<locale::ILocaleUtil>()) {}

void ChangeNickNameCommand::execute() {
    const auto* data = eventData<ChangeNickNameData>();
    // Without the event's data there is no name to send, so the command fails quietly, without the
    // prompt that a failed request shows.
    if (data == nullptr) {
        dispatchComplete(false);
        return;
    }
    // The handlers may run after execute() has returned, so they hold a copy of the request and
    // not a pointer into the event's data.
    const ChangeNickNameData request = *data;
    // The nickname and the free-change flag stay as they were.
    const auto failed = [this] {
        prompts_->showPrompt(texts_->getPhrase("prompt.profile.changeNickError"),
                             theme::PromptIcon::ICON_ERROR);
        dispatchComplete(false);
    };
    service_->changeNickName(
        server::Responder::make(guarded([this, request](const server::Result&) {
                                    // The reply's content is not read. A success means the change
                                    // was made, and the listener gets the name that was asked for.
                                    if (request.listener) {
                                        request.listener->onCompleteChangeNickName(request.newNickName);
                                    }
                                    if (analytics_) {
                                        // The flag is read for the log before it is cleared below.
                                        // In the other order a free change would be logged as
                                        // "change_nickname_pay".
                                        analytics_->logEventWith(me_->freeNickChange()
                                                                     ? "change_nickname_free"
                                                                     : "change_nickname_pay");
                                    }
                                    me_->setFreeNickChange(false);
                                    dispatchComplete(true);
                                }),
                                guarded([this, failed](const server::OperationError& e) {
                                    log_->debug("error: {0}", e.what());
                                    failed();
                                }),
                                guarded([this, failed] {
                                    log_->debug("time out");
                                    failed();
                                })),
        request.newNickName, 5);
}

ChangeAnonymityCommand::ChangeAnonymityCommand(inject::Injector& injector)
    : UserCommand(injector), service_(injector.getInstance<IUserApplicationService>()) {}

void ChangeAnonymityCommand::execute() {
    const auto* data = eventData<ChangeAnonymityData>();
    if (data == nullptr) {
        dispatchComplete(false);
        return;
    }
    const ChangeAnonymityData request = *data;
    // Follows the same course as the nickname change, but a failure shows the player nothing: it
    // is logged at debug level and the command completes as failed, without a call to the
    // listener. On success the listener gets the requested value, which this command does not
    // store itself.
    service_->changeAnonymity(
        server::Responder::make(guarded([this, request](const server::Result&) {
                                    if (request.listener) {
                                        request.listener->onChangeAnonymityComplete(request.anonymous);
                                    }
                                    dispatchComplete(true);
                                }),
                                guarded([this](const server::OperationError& e) {
                                    log_->debug("error: {0}", e.what());
                                    dispatchComplete(false);
                                }),
                                guarded([this] {
                                    log_->debug("time out");
                                    dispatchComplete(false);
                                })),
        request.anonymous, 5);
}

DisposeUserApplicationCommand::DisposeUserApplicationCommand(inject::Injector& injector)
    : me_(injector.getInstance<UserApplicationModel>()), log_(injector.getInstance<logging::ILogger>()) {}

void DisposeUserApplicationCommand::execute() {
    log_->debug("execute");
    // The model is reset in place, so pointers to it held elsewhere still lead to the player's
    // model afterwards. destroy() has to come first, or it would undo what initialize() has just
    // set up.
    me_->destroy();
    me_->initialize();
}

// The user comes from the injector and not from event data, so the command suits a sequence step
// with a payload, as in GetFullUserProfileCommand.
GetUserOnlineStatusCommand::GetUserOnlineStatusCommand(inject::Injector& injector)
    : UserCommand(injector),
      online_(injector.getInstance<UserOnlineStatusService>()),
      user_(injector.tryGetInstance<UserBaseModel>()) {}

void GetUserOnlineStatusCommand::execute() {
    setLimit(2);
    // Checked before executeInternal(), which reads the user's id without a test of its own.
    if (!user_) {
        dispatchComplete(false);
        return;
    }
    executeInternal();
}

void GetUserOnlineStatusCommand::executeInternal() {
    const std::string id = user_->globalUserId();
    online_->isUserOnline(responder(
                              [this, id](const server::Result& r) {
                                  if (const auto* record = r.get<UserOnlineChangeContract>()) {
                                      user_->setIsOnline(record->isOnline);
                                  } else {
                                      log_->warn("result error. (Non critical). guid {0}, contract: {1}", id,
                                                 r.toString());
                                  }
                                  // Reached with or without a usable record. An unexpected reply
                                  // leaves the online state as it was and still counts as success,
                                  // so that alone does not fail a full profile load.
                                  dispatchComplete(true);
                              },
                              [this, id](const server::OperationError& e) {
                                  log_->error("error. guid: {0}, error: {1}", id, e.what());
                              },
                              [this, id] { log_->error("time out. guid: {0}", id); }, false),
                          id, 5);
}

}  // namespace qx
