/*
 * Connects the top popup and its rows to the services. The mediator sends GET_USER_TOP on the bus
 * for the chosen type, waits for ON_USER_TOP_RESPONSE, numbers the players and hands the rows to
 * the view. It also makes a provider for each new row, which fills the row from its record and
 * turns the row's events into chats, gifts, respects and profiles. Providers and mediator listen
 * through ListenerGroups that must be cleared before the object they capture is gone.
 */
#include "users/top/PopupTopViewMediator.h"

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "users/UserEvent.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"
#include "users/top/UserTopService.h"

namespace qx {

namespace {
// {user} of "open_private_chat_popup".
struct PrivateChatData {
    std::shared_ptr<UserBaseModel> user;
};
constexpr const char* OPEN_PRIVATE_CHAT_POPUP = "open_private_chat_popup";
}  // namespace

// The locale is fetched with tryGetInstance because the popup can run without it; the code uses
// the other services without a null check.
PopupTopServices PopupTopServices::from(inject::Injector& injector) {
    return {injector.getInstance<IQXEventDispatcher>(),    injector.getInstance<UserService>(),
            injector.getInstance<UserApplicationModel>(),  injector.getInstance<UserTopService>(),
            injector.getInstance<IPopupManager>(),         injector.getInstance<IMarketView>(),
            injector.tryGetInstance<locale::ILocaleUtil>()};
}

TopViewListItemRendererDataProvider::TopViewListItemRendererDataProvider(PopupTopServices services)
    : services_(std::move(services)) {}

// The row listeners and the avatar listener capture this, so they have to be removed before the
// members go.
TopViewListItemRendererDataProvider::~TopViewListItemRendererDataProvider() {
    dispose();
}

// The row is held as a plain pointer: dispose() must run before the row is destroyed. With null
// the provider is left without a row and commitData does nothing.
void TopViewListItemRendererDataProvider::setRenderer(ITopViewListItemRenderer* renderer) {
    renderer_ = renderer;
    if (renderer_ == nullptr) {
        return;
    }
    const std::pair<const char*, void (TopViewListItemRendererDataProvider::*)()> handlers[] = {
        {ITopViewListItemRenderer::SEND_PRIVATE_MESSAGE_TRIGGERED,
         &TopViewListItemRendererDataProvider::onMessage},
        {ITopViewListItemRenderer::SEND_GIFT_TRIGGERED, &TopViewListItemRendererDataProvider::onGift},
        {ITopViewListItemRenderer::SEND_RESPECT_TRIGGERED, &TopViewListItemRendererDataProvider::onRespect},
        {ITopViewListItemRenderer::AVATAR_TRIGGERED, &TopViewListItemRendererDataProvider::onAvatar},
    };
    for (const auto& [type, handler] : handlers) {
        // The handler is copied into the closure, since the table is local to this function and
        // the events come later.
        rowListeners_.add(*renderer_, type, [this, h = handler](events::Event&) { (this->*h)(); });
    }
}

// Fills the row in steps, doing only what the change of record needs. A new place is shown even if
// the player is the same; a new player resets the whole row.
void TopViewListItemRendererDataProvider::commitData(const TopRowRecord* record) {
    if (record == nullptr || renderer_ == nullptr) {
        return;
    }
    renderer_->setPlace(record->topIndex);
    const auto& next = record->topUserModel;
    // topType is the kind alone, 0 or 6, and not the full type: a respects top of type 8 still
    // comes here as 6.
    const std::string icon =
        record->topType == IPopupTopView::RESPECTS_TYPE ? "respect_currency" : "chip_currency";
    // The row already shows this very entry, or there is none to show.
    if (!next || next == entry_) {
        return;
    }
    if (entry_ && entry_->globalUserId() == next->globalUserId()) {
        // The same player in another top: only the gain changes.
        entry_ = next;
        renderer_->setGain(entry_->gain(), icon);
        return;
    }
    // Rows are reused for other players, so a wait for the former one must end here; otherwise
    // that player's late avatar would appear on this row.
    stopWaitingForAvatar();
    entry_ = next;
    renderer_->setAvatarModel(nullptr);
    renderer_->setGain(0, icon);
    renderer_->setGain(entry_->gain(), icon);
    const bool own = services_.users->isApplicationGlobalUserId(entry_->globalUserId());
    // Players cannot write to themselves or send themselves respect.
    renderer_->setMessageAndRespectEnabled(!own);
    const auto user = entry_->userModel();
    // The entry has no user yet: the name stays empty, and the buttons do nothing because target()
    // is null too.
    if (!user) {
        return;
    }
    if (user->profile().isAvatarModelReady()) {
        renderer_->setAvatarModel(user);
        return;
    }
    // The user is kept and the listener added before the avatar is requested, so a result raised
    // during the call is not missed.
    waitingFor_ = user;
    avatarListener_ =
        user->addEventListener(UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT, [this](events::Event&) {
            // Copied first, because stopWaitingForAvatar() resets waitingFor_. The listener is
            // dropped after one result.
            const auto ready = waitingFor_;
            stopWaitingForAvatar();
            if (renderer_ != nullptr) {
                renderer_->setAvatarModel(ready);
            }
        });
    user->getAvatarModel();
}

// Can be called when nothing is awaited; an id of 0 means that no listener is set.
void TopViewListItemRendererDataProvider::stopWaitingForAvatar() {
    if (waitingFor_ && avatarListener_ != 0) {
        waitingFor_->removeEventListener(UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT, avatarListener_);
    }
    waitingFor_.reset();
    avatarListener_ = 0;
}

// May run more than once, for instance from the row's destructor and then from this object's own.
// The entry is kept, but without a renderer later commitData calls return at once.
void TopViewListItemRendererDataProvider::dispose() {
    stopWaitingForAvatar();
    rowListeners_.clear();
    renderer_ = nullptr;
}

// Null before the first record and for an entry without a user; the button handlers then do
// nothing.
std::shared_ptr<UserBaseModel> TopViewListItemRendererDataProvider::target() const {
    return entry_ ? entry_->userModel() : nullptr;
}

void TopViewListItemRendererDataProvider::onMessage() {
    if (const auto user = target()) {
        services_.bus->dispatchEventClassWith<DataEvent>(OPEN_PRIVATE_CHAT_POPUP, PrivateChatData{user});
    }
}

void TopViewListItemRendererDataProvider::onGift() {
    if (const auto user = target()) {
        services_.popups->showPopupGiftsShop(user);
    }
}

void TopViewListItemRendererDataProvider::onRespect() {
    const auto user = target();
    if (!user) {
        return;
    }
    // With no respects left the click opens the exchange for them instead, and nothing is sent.
    if (services_.me->availableRespectsAmount() > 0) {
        user->sendRespect();
    } else {
        services_.market->showExchange(CurrencyType::RESPECTS);
    }
}

void TopViewListItemRendererDataProvider::onAvatar() {
    if (const auto user = target()) {
        services_.popups->showPopupUserProfile(user);
    }
}

// Only keeps its arguments; nothing is sent before onRegister(). The view is held by reference and
// must outlive the mediator.
PopupTopViewMediator::PopupTopViewMediator(PopupTopServices services, IPopupTopView& view)
    : services_(std::move(services)), view_(view) {}

PopupTopViewMediator::~PopupTopViewMediator() {
    onRemove();
}

void PopupTopViewMediator::onRegister() {
    if (services_.texts) {
        view_.setTitle(services_.texts->getPhrase("popups.topDate.caption"));
    }
    // The row factory and all listeners are in place before the first request, since a top that is
    // already held can be answered without a load.
    view_.setItemRendererDataProviderFactory(this);
    listeners_.add(view_, IPopupTopView::CLOSE, [this](events::Event&) {
        services_.popups->closePopupTop();
        // The service is told to drop unretained users once the popup has been asked to close.
        services_.tops->removeUnretainedUsers();
    });
    listeners_.add(view_, IPopupTopView::CHANGE_TOP_TYPE, [this](events::Event&) { requestTop(); });
    listeners_.add(*services_.bus, ApplicationEvent::ON_USER_TOP_RESPONSE,
                   [this](events::Event& e) { onTopResponse(e); });
    requestTop();
}

void PopupTopViewMediator::onRemove() {
    listeners_.clear();
}

std::unique_ptr<TopViewListItemRendererDataProvider> PopupTopViewMediator::createItemRendererDataProvider() {
    return std::make_unique<TopViewListItemRendererDataProvider>(services_);
}

// The view goes into its loading state before the event is sent. In the other order, a reply that
// came during the dispatch would be wiped and covered by the loading bar.
void PopupTopViewMediator::requestTop() {
    view_.clearUsersTop();
    view_.showLoadingBar();
    view_.hideList();
    services_.bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::GET_USER_TOP,
                                                            std::int32_t{view_.currentTopType()});
}

void PopupTopViewMediator::onTopResponse(events::Event& event) {
    const auto* data = dataOf<UserTopResponseData>(event);
    // Replies to an earlier choice are dropped: if the player goes from type 2 to 8 while 2 is
    // loading, reply 2 is ignored and the bar stays until 8 comes.
    if (data == nullptr || data->type != view_.currentTopType()) {
        return;
    }
    view_.hideLoadingBar();
    std::vector<TopRowRecord> rows;
    for (std::size_t i = 0; i < data->userTopModels.size(); ++i) {
        // The place is the position in the reply, so index 0 becomes place 1. An empty reply gives
        // no rows but still ends the loading state.
        rows.push_back(TopRowRecord{static_cast<int>(i + 1), data->userTopModels[i], view_.topKind()});
    }
    view_.setModel(rows);
    view_.showList();
}

}  // namespace qx
