/*
 * Shows a scrolling list of chat users on a square panel above a dimmed overlay. The rows are
 * drawn from one shared collection: adding, removing and clearing users changes that collection,
 * and the list follows. A tap on a row travels from the row's signal to the callout's own
 * userTriggered, so a listener never deals with single rows. Closing is only requested here,
 * through closeRequested; the owner does the removal.
 */
#include "chat/view/boardUsers/ChatBoardUsersListPopupContent.h"

#include "chat/model/ChatRole.h"
#include "chat/model/UserChatModel.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/boardUsers/ChatUserListDataDescriptor.h"
#include "chat/view/boardUsers/ChatUserListItemRenderer.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/CustomList.h"

namespace qx::chat {

ChatBoardUsersListPopupContent::ChatBoardUsersListPopupContent(
    std::shared_ptr<const ChatViewServices> services)
    : services_(std::move(services)) {
    const double side = theme::shp(SIDE_SHP);
    setSize(side, side);
    setBackgroundSkin(services_->assets->getScale9Image("popupClaimBg"));
    // The overlay is a child of the square, so its offset is negative: on a stage of 1000 by 600
    // with a side of 300 it starts at (-350, -150).
    const double sw = services_->stageWidth, sh = services_->stageHeight;
    auto overlay = std::make_unique<scene::Quad>(sw, sh, scene::Color::black());
    overlay->setAlpha(OVERLAY_ALPHA);
    // Covers the whole stage while the callout stands in its middle.
    overlay->setPosition(-(sw - side) / 2, -(sh - side) / 2);
    // overlay_ is read when a touch arrives, so it may be set after this connection. Touches whose
    // target is another node do not close the callout.
    overlay->touched().connect([this](scene::TouchEvent& e) {
        if (e.touch().phase == scene::TouchPhase::Ended && e.target() == overlay_) {
            closePopup();
        }
    });
    overlay_ = &addChild(std::move(overlay));

    auto list = std::make_unique<theme::CustomList>();
    list->setSize(side - theme::shp(3.5), side - theme::shp(1));
    // Moving left by half the scroller's thickness centres the list together with the scroll bar
    // beside it.
    list->setPosition(theme::shp(3.5) / 2 - theme::CustomList::SCROLLER_THICKNESS / 2, theme::shp(1) / 2);
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Justify);
    layout->setUseVirtualLayout(true);
    layout->setGap(theme::shp(ROW_GAP_SHP));
    layout->setPaddingTop(theme::shp(ROW_GAP_SHP));
    list->setLayout(layout);
    list_ = &addChild(std::move(list));
    list_->setIsSelectable(false);
    // The factory reads list_ for the row width, so it is installed only after list_ has been set.
    list_->setItemRendererFactory([this]() -> std::unique_ptr<ui::IListItemRenderer> {
        auto row = std::make_unique<ChatUserListItemRenderer>(*services_->assets, *services_->runtime,
                                                              list_->contentWidth(), theme::shp(ROW_SHP));
        row->userTriggered.connect([this](const UserChatModelPtr& user) { userTriggered.emit(user); });
        return row;
    });
    collection_ = ChatUserListDataDescriptor::collection();
    list_->setListCollection(collection_);
}

// Tells a close still waiting in the runtime's queue that this object is gone; the queued task
// holds its own share of the flag.
ChatBoardUsersListPopupContent::~ChatBoardUsersListPopupContent() {
    *alive_ = false;
}

void ChatBoardUsersListPopupContent::addUser(const UserChatModelPtr& user) {
    if (!user) {
        return;
    }
    if (!ChatRole::isValid(user->role())) {
        if (services_->log) {
            services_->log->error(" Wrong role type: {0}", user->role());
        }
        return;
    }
    // Users are compared by global id, so a second record of a listed user adds no row and the
    // first record stays in the list.
    if (ChatUserListDataDescriptor::indexOfUser(*collection_, user) < 0) {
        collection_->addItem(user);
    }
    // Every row draws its user afresh (online marks may have changed).
    collection_->updateAll();
}

void ChatBoardUsersListPopupContent::removeUser(const UserChatModelPtr& user) {
    if (!user) {
        return;
    }
    const int index = ChatUserListDataDescriptor::indexOfUser(*collection_, user);
    // A negative index means the user is not listed; it must be ruled out before the cast, which
    // would turn it into a huge position.
    if (index >= 0) {
        collection_->removeItemAt(static_cast<std::size_t>(index));
    }
}

void ChatBoardUsersListPopupContent::clearUsersList() {
    collection_->removeAll();
    list_->scrollToBegin();
}

void ChatBoardUsersListPopupContent::closePopup() {
    // Later: the touch or the mediator's handler that asked is still running.
    services_->runtime->post([this, alive = alive_] {
        if (*alive) {
            closeRequested.emit();
            clearUsersList();
        }
    });
}

std::size_t ChatBoardUsersListPopupContent::userCount() const {
    return collection_->length();
}

const std::vector<UserChatModelPtr>& ChatBoardUsersListPopupContent::users() const {
    return collection_->vector<UserChatModelPtr>();
}

}  // namespace qx::chat
