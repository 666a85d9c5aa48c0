/*
 * Drives the profile page of one player: it ties the page's taps and the player's change signals
 * to handlers and writes his data into the view. The local user's page is filled at once, while
 * for another player initialize() requests the full profile and its result event leads to fill().
 * After that, single signals refresh single parts of the page. Online, table and friendship
 * changes all end in updateStatus(). These handlers share user_, the player shown, and friend_,
 * his followed friend-list entry, which is null when none is followed.
 */
#include "profile/view/profile/ProfileViewMediator.h"

#include <cmath>

#include "base/ApplicationEvent.h"
#include "core/events/DataEvent.h"
#include "core/events/EventDataOf.h"
#include "platform/sdk/IUrlOpener.h"
#include "profile/model/StatisticsRules.h"
#include "profile/service/IOutsidePopups.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/friendship/PopupAddFriendView.h"
#include "profile/view/friendship/PopupRemoveFriendView.h"
#include "profile/view/unlockUserSocial/PopupUnlockUserSocialView.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "rewards/service/level/LevelAndStatusService.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/seat/SeatNeighbours.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/friends/GoToFriendTableCommand.h"
#include "table/session/teardown/EntryPointValues.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"
#include "users/FriendsEvent.h"
#include "users/UserEvent.h"
#include "users/friends/UserFriendModel.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserOnlineStatusService.h"
#include "users/profile/UserService.h"

namespace qx::profile {

namespace {
// Type of the bus event that hands the player to the private chat.
constexpr const char* kOpenPrivateChat = "open_private_chat_popup";
// Currency ids. The first three are looked up as balances, while the respects id is only passed to
// the market in onRespect().
constexpr int kChipsId = 0;
constexpr int kCoinsId = 3;
constexpr int kMessagesId = 5;
constexpr int kRespectsId = 6;
}  // namespace

ProfileViewMediator::ProfileViewMediator(inject::Injector& injector)
    : inject::ViewMediator<ProfileView>(injector), services_(injector.getInstance<ProfileServices>()) {}

ProfileViewMediator::~ProfileViewMediator() = default;

// A null user_ gives false too, so false alone does not prove that another player is shown. Tap
// handlers that need the difference test user_ first.
bool ProfileViewMediator::isOwn() const {
    return user_ && services_->users->isApplicationUser(user_.get());
}

void ProfileViewMediator::initialize() {
    // Must come first, because the view has no content to write into before this call.
    view().setServices(services_);
    view().showLoadingBar();
    const auto* payload = view().data().get<UserProfilePagePayload>();
    user_ = payload ? payload->user : nullptr;
    // Without a player nothing below is subscribed or requested. The lambdas that follow rely on
    // this return when they read user_ without a check.
    if (!user_) {
        return;
    }
    // Keeps playedTable_ current, so that onJoin() can tell whether the friend's table is the one
    // already being played.
    addRelaxedListener(ApplicationEvent::CREATE_GAME,
                       [this](events::Event& e) { playedTable_.onCreateGame(e, *services_->bus); });
    using Handler = void (ProfileViewMediator::*)();
    // Pairs each tap event with its handler. A new button needs an entry here, or its taps reach
    // nobody.
    const std::pair<const char*, Handler> taps[] = {
        {ProfileView::ON_BUTTON_SOCIAL_TRIGGERED, &ProfileViewMediator::onSocial},
        {ProfileView::ON_BUTTON_SHOW_GIFTS_SHOP_TRIGGERED, &ProfileViewMediator::onGiftsShop},
        {ProfileView::ON_BUTTON_MESSAGE_TRIGGERED, &ProfileViewMediator::onMessage},
        {ProfileView::ON_BUTTON_FRIEND_ADD_TRIGGERED, &ProfileViewMediator::onFriendAddRemove},
        {ProfileView::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED, &ProfileViewMediator::onJoin},
        {ProfileView::ON_BUTTON_RESPECT_TRIGGERED, &ProfileViewMediator::onRespect},
    };
    for (const auto& [type, handler] : taps) {
        // The handler is copied into the lambda because the taps array is gone once initialize()
        // returns.
        addViewListener(view(), type, [this, h = handler](events::Event&) { (this->*h)(); });
    }

    // The local user's data changes through signals on his own profile, so this branch needs no
    // load events, friend events or online polling.
    if (isOwn()) {
        view().setOnlineStatus();
        auto& profile = services_->me->profile();
        track(profile.updateExperienceSignal().connect([this] { updateLevel(); }));
        // The win percentage is derived from the games played, so both rows are refreshed
        // together.
        track(profile.updateGamesPlayedSignal().connect([this] {
            view().updateGamesPlayed(user_->profile().gamesPlayed());
            updateWinPercent();
        }));
        track(profile.updateBestComboSignal().connect([this] {
            view().updateBestCombo(
                services_->phrase(StatisticsRules::bestComboTag(user_->profile().bestCombo())));
        }));
        track(
            profile.updateMaxWinSignal().connect([this] { view().updateMaxWin(user_->profile().maxWin()); }));
        track(services_->me->addUpdateVipListener(
            [this] { view().updateVip(services_->me->isVIP(), services_->me->vipEndDate()); }));
    } else {
        // Offline is only the starting state. updateStatus() replaces it once the online state
        // changes or the full profile has been filled in.
        view().setOfflineStatus();
        // The event is raised on the local user for whichever friend was added, so the ids are
        // compared to pick out the player on this page. The deletion listener below filters in the
        // same way.
        addViewListener(*services_->me, FriendsEvent::ON_ADDED_NEW_FRIEND, [this](events::Event& e) {
            const auto* data = dataOf<FriendsEntryData>(e);
            if (data && data->userFriendModel &&
                data->userFriendModel->globalUserId() == user_->globalUserId()) {
                onFriendAdded(data->userFriendModel);
            }
        });
        addViewListener(*services_->me, FriendsEvent::ON_DELETE_FRIEND, [this](events::Event& e) {
            const auto* data = dataOf<FriendsEntryData>(e);
            if (data && data->userFriendModel &&
                data->userFriendModel->globalUserId() == user_->globalUserId()) {
                onFriendDeleted(data->userFriendModel);
            }
        });
        // Both outcomes of the load are subscribed before getFullUserProfile() is called at the
        // end, so an immediate answer is not missed. A repeated result simply runs fill() again.
        addViewListener(*user_, UserEvent::ON_GET_FULL_USER_PROFILE_RESULT,
                        [this](events::Event&) { fill(); });
        addViewListener(*user_, UserEvent::ON_GET_FULL_USER_PROFILE_ERROR,
                        [this](events::Event&) { onLoadError(); });
        addViewListener(*user_, UserEvent::ON_UNLOCK_SOCIAL_RESULT,
                        [this](events::Event&) { applySocialStyle(false); });
        track(user_->onlineChangeSignal().connect([this] { updateStatus(); }));
        if (services_->online) {
            // Polling is optional for the page: a failure to register is logged and the rest of
            // the setup continues. registeredOnline_ then stays false, which keeps destroy() from
            // removing a user who was never added.
            try {
                services_->online->addUser(user_);
                registeredOnline_ = true;
            } catch (const std::exception& error) {
                if (services_->logger) {
                    services_->logger->warn("online poll: {0}", error.what());
                }
            }
        }
    }
    // Available respects are shown only on the local user's page, as in fill(), so the signal is
    // ignored for another player.
    track(user_->addUpdateAvailableRespectsListener([this] {
        if (isOwn()) {
            view().setAvailableRespects(user_->availableRespectsAmount());
        }
    }));
    // The listener receives changes of different currencies. Chips and coins are forwarded, and a
    // null currency or another id leaves the page as it is.
    track(user_->addUpdateCurrencyListener([this](const std::shared_ptr<Currency>& currency) {
        if (!currency) {
            return;
        }
        if (currency->id == kChipsId) {
            view().setChipsAmount(currency->amount);
        } else if (currency->id == kCoinsId) {
            view().setCoinsAmount(currency->amount);
        }
    }));
    track(user_->addUpdateRespectsListener([this] { view().updatePopularity(user_->respectsAmount()); }));
    // The local user's data is already at hand. Another player's page keeps the loading bar until
    // one of the two load events arrives.
    if (isOwn()) {
        fill();
    } else {
        user_->getFullUserProfile();
    }
}

// Subscriptions are cut before friend_ and user_ are released, since their callbacks read both.
// The view is cleared last.
void ProfileViewMediator::destroy() {
    for (auto& connection : userConnections_) {
        connection.disconnect();
    }
    userConnections_.clear();
    friendTable_.disconnect();
    playedTable_.stopListening();
    // Has to run while user_ is still set, because the poll finds the entry by that pointer.
    if (registeredOnline_ && services_->online && user_) {
        services_->online->removeUser(user_.get());
    }
    registeredOnline_ = false;
    friend_.reset();
    user_.reset();
    view().clear();
}

// Leaves the balances and statistics untouched. A later successful load removes the message, since
// fill() begins by hiding it.
void ProfileViewMediator::onLoadError() {
    // The next showing asks again; until then the page says why it stays empty.
    view().hideLoadingBar();
    view().showEmptyContent(services_->phrase("popups.userProfilePopup.loadError"));
}

// Writes the whole page from user_. It can run more than once for the same player, so each step
// overwrites what is there, and the button row is guarded by a flag.
void ProfileViewMediator::fill() {
    view().hideEmptyContent();
    view().setUserAvatar(user_);
    const bool own = isOwn();
    // The row is built once. Later runs only change the state of the buttons in it.
    if (!buttonsBuilt_) {
        if (own) {
            view().initButtonLayerElements({ProfileView::ALLOWED_BUTTON_GIFTS_SHOP});
        } else {
            view().initButtonLayerElements(
                {ProfileView::ALLOWED_BUTTON_GIFTS_SHOP, ProfileView::ALLOWED_BUTTON_RESPECT,
                 ProfileView::ALLOWED_BUTTON_MESSAGE, ProfileView::ALLOWED_BUTTON_FRIEND_ADD_REMOVE,
                 ProfileView::ALLOWED_BUTTON_UNLOCK_SOCIAL});
        }
        buttonsBuilt_ = true;
    }
    if (!own) {
        // A friend gets the remove button and the join button. For a social friend the remove
        // button is dimmed, as onFriendAddRemove() answers that tap with a prompt instead of the
        // removal popup.
        if (services_->me->isUserFriend(*user_)) {
            view().setButtonFriendStateRemove();
            view().addButtonFriendToTable();
            if (services_->me->isUserSocialFriend(*user_)) {
                view().setTransparencyButtonFriendAddRemove();
            } else {
                view().setButtonFriendAddRemoveEnabled();
            }
        } else {
            view().setButtonFriendStateAdd();
        }
        // A player without a social type keeps the button as it was built, as there is no network
        // to choose a style for.
        if (!user_->profile().socialType().empty()) {
            applySocialStyle(true);
        }
    }
    fillStatistics();
    view().setChipsAmount(user_->getCurrencyAmountById(kChipsId));
    view().setCoinsAmount(user_->getCurrencyAmountById(kCoinsId));
    if (own) {
        view().setAvailableRespects(services_->me->availableRespectsAmount());
        view().setMessagesAmount(services_->me->getCurrencyAmountById(kMessagesId));
    }
    // The entry must be followed before updateStatus() runs. Otherwise the status would show plain
    // online or offline even when the friend is sitting at a table.
    if (!own) {
        if (auto entry = services_->me->getFriendByGlobalUserId(user_->globalUserId())) {
            followFriend(entry);
        }
    }
    updateStatus();
    // Comes after the writes above, with the loading bar removed last, so the page is not revealed
    // half filled.
    view().showAll();
    view().hideLoadingBar();
}

void ProfileViewMediator::fillStatistics() {
    const auto& profile = user_->profile();
    // The end date is read from the local user, so another player's VIP state is passed on without
    // one.
    view().updateVip(user_->isVIP(), isOwn() ? services_->me->vipEndDate() : std::string());
    view().updatePopularity(user_->respectsAmount());
    updateLevel();
    view().updateGamesPlayed(profile.gamesPlayed());
    updateWinPercent();
    view().updateBestCombo(services_->phrase(StatisticsRules::bestComboTag(profile.bestCombo())));
    view().updateMaxWin(profile.maxWin());
}

// Also the handler of the experience signal, so it reads the current value from the profile
// instead of taking a parameter.
void ProfileViewMediator::updateLevel() {
    const double experience = user_->profile().experience();
    // The finite check has to precede the cast below, because converting NaN or infinity to an
    // integer is undefined behaviour.
    if (!services_->levels || !std::isfinite(experience)) {
        view().setLevelProgress(
            0, 1);  // nothing known: an empty bar (an empty range is the top level's full one)
        return;
    }
    const auto progress = services_->levels->getUserLevelProgress(static_cast<std::int32_t>(experience));
    view().setLevelProgress(progress.progress, progress.required);
}

void ProfileViewMediator::updateWinPercent() {
    const auto& profile = user_->profile();
    view().updateWinPercent(StatisticsRules::winPercent(profile.gamesWon(), profile.gamesPlayed()));
}

// Chooses between the unlock button and the link button. logInvalid selects the log text: fill()
// reports the type and player id, while the unlock result reports the exception's own message.
void ProfileViewMediator::applySocialStyle(bool logInvalid) {
    const auto& profile = user_->profile();
    // Either an earlier unlock or a social friendship opens the link. onSocial() tests the same
    // condition, and the two must agree or the button would promise something other than what the
    // tap does.
    const bool open = services_->me->profile().openedUsers().count(user_->globalUserId()) > 0 ||
                      services_->me->isUserSocialFriend(*user_);
    if (!open) {
        view().setUnlockSocialButton();
        return;
    }
    // An unknown type throws before the view changes anything, so the previous button stays and
    // the rest of the fill goes on.
    try {
        view().setSocialLinkButton(profile.socialType());
    } catch (const std::exception& error) {
        if (services_->logger) {
            if (logInvalid) {
                services_->logger->error("Invalid social type. type: {0}, guid: {1}", profile.socialType(),
                                         user_->globalUserId());
            } else {
                services_->logger->error("{0}", error.what());
            }
        }
    }
}

// Drops the former table subscription first, so repeated fills leave one connection and a table
// change triggers one update.
void ProfileViewMediator::followFriend(const std::shared_ptr<UserFriendModel>& entry) {
    friendTable_.disconnect();
    friend_ = entry;
    friendTable_ = entry->tableChangeSignal().connect([this] { updateStatus(); });
}

void ProfileViewMediator::updateStatus() {
    if (!user_) {
        return;
    }
    // The friend entry takes precedence over the online state. Unconfirmed friendship is tested
    // first, so such a player's table is not shown even if he is sitting at one. Only a confirmed
    // friend at a table enables the join button; for example, table "River" with a minimum blind
    // of 50 is shown as setSitsBoard("River", 50).
    if (friend_) {
        if (!friend_->confirmed()) {
            view().setNotFriendStatus();
            view().setButtonFriendToTableDisabled();
        } else if (friend_->isSittingOnTable()) {
            const auto& table = *friend_->tableModel();
            view().setSitsBoard(table.tableName, table.minBlind);
            view().setButtonFriendToTableEnabled();
        } else {
            if (user_->isOnline()) {
                view().setOnlineStatus();
            } else {
                view().setOfflineStatus();
            }
            view().setButtonFriendToTableDisabled();
        }
        return;
    }
    // Reached without a friend entry. The local user counts as online without asking the service.
    if (isOwn() || user_->isOnline()) {
        view().setOnlineStatus();
    } else {
        view().setOfflineStatus();
    }
}

// Brings the page to the state fill() gives a confirmed or pending friend, without reloading the
// profile.
void ProfileViewMediator::onFriendAdded(const std::shared_ptr<UserFriendModel>& entry) {
    view().setButtonFriendStateRemove();
    view().addButtonFriendToTable();
    view().setButtonFriendAddRemoveEnabled();
    followFriend(entry);
    updateStatus();
}

// friend_ is cleared before updateStatus(), so the status falls back to plain online or offline
// instead of the former friend's table.
void ProfileViewMediator::onFriendDeleted(const std::shared_ptr<UserFriendModel>&) {
    view().setButtonFriendStateAdd();
    view().removeButtonFriendToTable();
    view().setButtonFriendAddRemoveEnabled();
    friendTable_.disconnect();
    friend_.reset();
    updateStatus();
}

void ProfileViewMediator::prompt(const char* key) {
    services_->prompts->showPrompt(services_->phrase(key), theme::PromptIcon::ICON_INFO);
}

void ProfileViewMediator::onSocial() {
    if (!user_ || isOwn()) {
        return;
    }
    // With access open, the tap follows the link and never offers the unlock popup, even when the
    // link is empty and can only be logged.
    if (services_->me->profile().openedUsers().count(user_->globalUserId()) > 0 ||
        services_->me->isUserSocialFriend(*user_)) {
        const auto& link = user_->profile().link();
        if (link.empty()) {
            if (services_->logger) {
                services_->logger->error("User social link is null: {0}", user_->globalUserId());
            }
            return;
        }
        if (services_->urls) {
            services_->urls->open(link);
        }
        return;
    }
    services_->popups->showPopup(theme::PopupClass::of<PopupUnlockUserSocialView>(),
                                 UnlockUserSocialData{user_});
}

void ProfileViewMediator::onGiftsShop() {
    if (user_ && services_->userPopups) {
        services_->userPopups->showPopupGiftsShop(user_);
    }
}

void ProfileViewMediator::onMessage() {
    if (user_) {
        services_->bus->dispatchEventClassWith<DataEvent>(kOpenPrivateChat,
                                                          table::scene::PrivateChatData{user_});
    }
}

void ProfileViewMediator::onFriendAddRemove() {
    if (!user_ || isOwn()) {
        return;
    }
    // Tested before the friend-list lookup, so a social friend who is also in that list gets the
    // explanation and not the removal popup.
    if (services_->me->isUserSocialFriend(*user_)) {
        prompt("Errors.cancelFriendship");
        return;
    }
    // The lookup is made at the tap, so the choice between removing and adding follows the current
    // friend list and not the button's look.
    if (auto entry = services_->me->getFriendByGlobalUserId(user_->globalUserId())) {
        services_->popups->showPopup(theme::PopupClass::of<PopupRemoveFriendView>(), entry);
        return;
    }
    services_->popups->showPopup(theme::PopupClass::of<PopupAddFriendView>(), user_);
}

void ProfileViewMediator::onRespect() {
    if (!user_ || isOwn()) {
        return;
    }
    // With at least one respect left it is sent. At zero the tap leads to the market instead,
    // provided that service exists.
    if (services_->me->availableRespectsAmount() > 0) {
        user_->sendRespect();
        return;
    }
    if (services_->outside) {
        services_->outside->showMarket("exchange", kRespectsId);
    }
}

// The checks run from friendship to seat to table, so the prompt names the first obstacle. friend_
// is set only while a friend entry is followed, and without one the tap does nothing.
void ProfileViewMediator::onJoin() {
    if (!friend_) {
        return;
    }
    if (!friend_->confirmed()) {
        prompt("Errors.notFriendSitting");
        return;
    }
    if (!friend_->isSittingOnTable()) {
        prompt("Errors.friendNotSitting");
        return;
    }
    // tableModel() is dereferenced here, so the sitting check above must stay in front of it.
    const UserTableModel& table = *friend_->tableModel();
    table::FriendTableData data;
    data.tableCriteria = std::make_shared<table::TableCriteria>(
        services_->criteria->createCriteriaByGUID(friend_->globalUserId()));
    // Joining the table already being played is refused. If playedTable_ holds id 7 and the friend
    // sits at table 7, the prompt appears and no event is sent.
    if (playedTable_.id() == table.tableId) {
        prompt("Errors.boardAlreadyExists");
        return;
    }
    data.tableModel = table;
    // Marks the user profile popup as the place the join started from and carries the player along
    // with it.
    data.entryData = table::EntryGamePointData{
        table::EntryPopups::USER_PROFILE,
        EventData(table::EntryPointValues{nullptr, std::nullopt, user_, std::nullopt})};
    services_->bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::GOTO_FRIEND_TABLE,
                                                             std::move(data));
}

}  // namespace qx::profile
