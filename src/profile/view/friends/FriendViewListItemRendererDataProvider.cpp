/*
 * Connects one friends row to the friend it shows. setRenderer() subscribes to the row's events,
 * commitData() binds a friend, and from then on signals for online and table changes lead to
 * updateStatus(). Taps arrive as row events and end in a popup, a prompt or an event on the shared
 * bus. playedTable_ follows the game being created, so that onJoin() can refuse a table already
 * open. dispose() undoes all subscriptions, and both the row's destructor and this class's own
 * call it.
 */
#include "profile/view/friends/FriendViewListItemRendererDataProvider.h"

#include "base/ApplicationEvent.h"
#include "core/events/DataEvent.h"
#include "core/events/EventDataOf.h"
#include "platform/inject/RelaxedEventMap.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/friends/FriendViewListItemRenderer.h"
#include "profile/view/friends/FriendsView.h"
#include "profile/view/friendship/PopupRemoveFriendView.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/seat/SeatNeighbours.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/friends/GoToFriendTableCommand.h"
#include "table/session/teardown/EntryPointValues.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"
#include "users/UserEvent.h"
#include "users/friends/UserFriendModel.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserBaseModel.h"

namespace qx::profile {

namespace {
constexpr const char* kOpenPrivateChat = "open_private_chat_popup";
using Row = FriendViewListItemRenderer;
}  // namespace

FriendViewListItemRendererDataProvider::FriendViewListItemRendererDataProvider(
    std::shared_ptr<const ProfileServices> services)
    : services_(std::move(services)) {
    // The relaxed event map is optional; without it createGame_ stays 0, which stopWatchingGame()
    // reads as nothing to unmap.
    if (services_->relaxed) {
        createGame_ = services_->relaxed->mapRelaxedListener(
            ApplicationEvent::CREATE_GAME,
            [this](events::Event& e) { playedTable_.onCreateGame(e, *services_->bus); });
    }
}

FriendViewListItemRendererDataProvider::~FriendViewListItemRendererDataProvider() {
    dispose();
}

void FriendViewListItemRendererDataProvider::setRenderer(ui::IListItemRenderer& renderer) {
    BaseItemRendererDataProvider::setRenderer(renderer);
    // A renderer of another type gives null, and commitData() then ignores all data.
    renderer_ = dynamic_cast<Row*>(&renderer);
    if (!renderer_) {
        return;
    }
    using Handler = void (FriendViewListItemRendererDataProvider::*)();
    // Pairs each row event with a member function, so that one loop can subscribe them all.
    const std::pair<const char*, Handler> handlers[] = {
        {Row::AVATAR_TRIGGERED, &FriendViewListItemRendererDataProvider::onAvatar},
        {Row::SEND_PRIVATE_MESSAGE_TRIGGERED, &FriendViewListItemRendererDataProvider::onMessage},
        {Row::SEND_GIFT_TRIGGERED, &FriendViewListItemRendererDataProvider::onGift},
        {Row::ON_REMOVE_FRIEND_TRIGGERED, &FriendViewListItemRendererDataProvider::onRemove},
        {Row::JOIN_TO_FRIEND_TRIGGERED, &FriendViewListItemRendererDataProvider::onJoin},
    };
    for (const auto& [type, handler] : handlers) {
        // The handler is copied into the lambda, because the array is gone once this method
        // returns.
        rowListeners_.add(*renderer_, type, [this, h = handler](events::Event&) { (this->*h)(); });
    }
}

void FriendViewListItemRendererDataProvider::commitData(const ui::ListItem& data) {
    const auto* entry = data.get<std::shared_ptr<UserFriendModel>>();
    if (!entry || !*entry || !renderer_) {
        return;
    }
    // Friends are compared by id, not by object. Committing the same friend again keeps the
    // current binding, so the row is not cleared and the avatar is not requested anew.
    if (friend_ && friend_->globalUserId() == (*entry)->globalUserId()) {
        return;
    }
    bind(*entry);
}

void FriendViewListItemRendererDataProvider::bind(const std::shared_ptr<UserFriendModel>& entry) {
    // Must come before the new friend is stored: it drops the old friend's signals and also resets
    // friend_.
    clear();
    friend_ = entry;
    // Matches the refusal in onRemove(): the removal of a social friend is answered with a prompt.
    if (entry->isSocial()) {
        renderer_->disabledSkinCancelFriendshipButton();
    } else {
        renderer_->enabledSkinCancelFriendshipButton();
    }
    const auto user = entry->userModel();
    // Both signals lead to the same recalculation, since the status depends on the online state
    // and the table together.
    friendSignals_.emplace_back(user->onlineChangeSignal().connect([this] { updateStatus(); }));
    friendSignals_.emplace_back(entry->tableChangeSignal().connect([this] { updateStatus(); }));
    // The signals report changes, so the starting state has to be drawn by hand.
    updateStatus();
    if (user->profile().isAvatarModelReady()) {
        renderer_->setAvatarModel(user);
        return;
    }
    // Subscribed before getAvatarModel() is called, so that a result delivered during that call is
    // not missed.
    avatarListener_.add(*user, UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT, [this, user](events::Event&) {
        avatarListener_.clear();
        // The row may have moved on to another friend; a late result must not put the wrong avatar
        // on it.
        if (renderer_ && friend_ && friend_->userModel() == user) {
            renderer_->setAvatarModel(user);
        }
    });
    user->getAvatarModel();
}

void FriendViewListItemRendererDataProvider::updateStatus() {
    if (!friend_ || !renderer_) {
        return;
    }
    // The order of the tests sets the priority: an unconfirmed friendship hides table and online
    // state, and a table wins over plain online. So a confirmed friend at a table shows the
    // table's name and blinds, with the join button lit.
    if (!friend_->confirmed()) {
        renderer_->setNotFriendStatus();
        renderer_->disabledSkinJoinToButton();
    } else if (friend_->isSittingOnTable()) {
        renderer_->setBoardInfo(*friend_->tableModel());
        renderer_->enabledSkinJoinToButton();
    } else {
        if (friend_->isOnline()) {
            renderer_->setOnlineStatus();
        } else {
            renderer_->setOfflineStatus();
        }
        renderer_->disabledSkinJoinToButton();
    }
}

void FriendViewListItemRendererDataProvider::clear() {
    // Listeners go first, while friend_ still holds the record they were attached to.
    friendSignals_.clear();
    avatarListener_.clear();
    friend_.reset();
    if (renderer_) {
        renderer_->clear();
    }
}

void FriendViewListItemRendererDataProvider::stopWatchingGame() {
    if (createGame_ != 0 && services_->relaxed) {
        services_->relaxed->unmapRelaxedListener(ApplicationEvent::CREATE_GAME, createGame_);
    }
    // Zero marks the listener as gone, so a second call does not unmap it again.
    createGame_ = 0;
    playedTable_.stopListening();
}

// Final teardown, written to stand being called twice. Unlike clear() it does not touch the row's
// visuals, because the row calls it from its own destructor.
void FriendViewListItemRendererDataProvider::dispose() {
    stopWatchingGame();
    stopWatchingRenderer();
    friendSignals_.clear();
    avatarListener_.clear();
    rowListeners_.clear();
    friend_.reset();
    renderer_ = nullptr;
}

void FriendViewListItemRendererDataProvider::onAvatar() {
    if (friend_ && services_->popups) {
        services_->popups->showPopup(theme::PopupClass::of<PopupUserProfile>(),
                                     UserProfilePopupData{friend_->userModel(), std::nullopt}, true);
    }
}

void FriendViewListItemRendererDataProvider::onMessage() {
    if (friend_) {
        // Sent over the bus instead of opening a popup here; whoever handles the event receives
        // the friend's user model.
        services_->bus->dispatchEventClassWith<DataEvent>(
            kOpenPrivateChat, table::scene::PrivateChatData{friend_->userModel()});
    }
}

void FriendViewListItemRendererDataProvider::onGift() {
    if (friend_ && services_->userPopups) {
        services_->userPopups->showPopupGiftsShop(friend_->userModel());
    }
}

void FriendViewListItemRendererDataProvider::onRemove() {
    if (!friend_) {
        return;
    }
    // The dimmed button can still be tapped, so the rule is enforced here and the user is told why
    // nothing is removed.
    if (friend_->isSocial()) {
        services_->prompts->showPrompt(services_->phrase("Errors.cancelFriendship"),
                                       theme::PromptIcon::ICON_INFO);
        return;
    }
    // This opens the removal popup with the friend as its data; the friendship itself is not ended
    // here.
    services_->popups->showPopup(theme::PopupClass::of<PopupRemoveFriendView>(), friend_);
}

void FriendViewListItemRendererDataProvider::onJoin() {
    if (!friend_) {
        return;
    }
    // The checks run from the friendship to the table, and each refusal has its own message. The
    // table model is read after isSittingOnTable() has confirmed there is one.
    if (!friend_->confirmed()) {
        services_->prompts->showPrompt(services_->phrase("Errors.notFriendSitting"),
                                       theme::PromptIcon::ICON_INFO);
        return;
    }
    if (!friend_->isSittingOnTable()) {
        services_->prompts->showPrompt(services_->phrase("Errors.friendNotSitting"),
                                       theme::PromptIcon::ICON_INFO);
        return;
    }
    const UserTableModel& table = *friend_->tableModel();
    // An empty id equals no table id, so without a current game the join goes ahead; with table 17
    // open, a friend at table 17 gives the prompt.
    if (playedTable_.id() == table.tableId) {
        services_->prompts->showPrompt(services_->phrase("Errors.boardAlreadyExists"),
                                       theme::PromptIcon::ICON_INFO);
        return;
    }
    table::FriendTableData data;
    // The criteria are built from the friend's global id, while the table he sits at travels
    // beside them in tableModel.
    data.tableCriteria = std::make_shared<table::TableCriteria>(
        services_->criteria->createCriteriaByGUID(friend_->globalUserId()));
    data.tableModel = table;
    // Records where the request came from: the user profile popup and the caption of its friends
    // view. The other three entry values stay empty.
    data.entryData =
        table::EntryGamePointData{table::EntryPopups::USER_PROFILE,
                                  EventData(table::EntryPointValues{nullptr, std::nullopt, nullptr,
                                                                    std::string(FriendsView::CAPTION)})};
    services_->bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::GOTO_FRIEND_TABLE,
                                                             std::move(data));
}

}  // namespace qx::profile
