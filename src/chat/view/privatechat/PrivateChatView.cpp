/*
 * Builds and runs the page with a partner list, a message list and an input row, and reports user
 * actions as events rather than acting on them. setServices() must come first, since it creates
 * the child controls that most other methods use without a check. setTopics() then fills the
 * partners and showMessages() supplies the collection that later additions and removals change.
 * Changes to either list's contents go through refreshEmpty(), which decides whether the
 * placeholder text shows and where. The smiley panel lives on a layer outside the page, so its
 * ownership moves between that layer and sparePanel_.
 */
#include "chat/view/privatechat/PrivateChatView.h"

#include "chat/service/PrivateTopic.h"
#include "chat/service/UserChatModel.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/SmilePanelView.h"
#include "chat/view/components/ChatMessageListCollectionDataDescriptor.h"
#include "chat/view/components/ChatMessageMenu.h"
#include "chat/view/components/InputComponent.h"
#include "chat/view/privatechat/PrivateChatViewListItemRenderer.h"
#include "chat/view/users/ChatUserListDataDescriptor.h"
#include "chat/view/users/ChatUserListItemRenderer.h"
#include "core/events/DataEvent.h"
#include "core/utils/StringUtil.h"
#include "platform/runtime/IRuntime.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/LoadingBar.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PromptIcon.h"

namespace qx::chat {

namespace {
// An estimated row height for the virtual layout; real rows take their height from the bubble they
// draw.
constexpr double kTypicalRowHeight = 40;
constexpr double kPartnerRowShp = 10;
constexpr double kLoadingShp = 8;
}  // namespace

PrivateChatView::PrivateChatView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {}

// The frame slot captures this, so it is cut first. The smiley panel may belong to an outside
// layer and would not go away with the page's children, so it is closed explicitly.
PrivateChatView::~PrivateChatView() {
    follow_.disconnect();
    if (menu_) {
        menu_->close();
    }
    closeSmilePanel();
}

void PrivateChatView::setServices(std::shared_ptr<const ChatViewServices> services) {
    services_ = std::move(services);
    // list_ doubles as the mark that the page is built. A later call replaces services_ but
    // creates no second set of controls, and the menu keeps the services it was built with.
    if (!list_) {
        build();
    }
}

// Runs once and needs services_ to be set. For a page of 1000 by 600 the partner column takes 270
// of the width and the input row 90 of the height, leaving 730 by 510 for messages; both lists are
// further reduced by the scroller thickness.
void PrivateChatView::build() {
    const double w = width(), h = height();
    const double bar = h * BAR_SHARE, left = w * PARTNERS_SHARE;
    menu_ = std::make_shared<ChatMessageMenu>(services_);

    auto partners = std::make_unique<theme::CustomList>();
    partners->setBackgroundSkin(services_->assets->getScale9Image("chat_message_bg"));
    partners->setSize(left - theme::CustomList::SCROLLER_THICKNESS,
                      h - bar - theme::CustomList::SCROLLER_THICKNESS);
    auto rows = std::make_shared<ui::VerticalLayout>();
    rows->setHorizontalAlign(ui::HorizontalAlign::Justify);
    partners->setLayout(rows);
    partners_ = &addChild(std::move(partners));
    // The factory runs when a row is needed, by which time partners_ is set, so it can read the
    // list's content width. It has to be installed after addChild() has returned the reference.
    partners_->setItemRendererFactory([this]() -> std::unique_ptr<ui::IListItemRenderer> {
        auto row = std::make_unique<ChatUserListItemRenderer>(
            *services_->assets, *services_->runtime, partners_->contentWidth(), theme::shp(kPartnerRowShp));
        // The row's signal is turned into a page event carrying the user model, so listeners need
        // not know the row type.
        row->userTriggered.connect([this](const UserChatModelPtr& user) {
            DataEvent event(TRIGGERED_USER, EventData(user));
            dispatchEvent(event);
        });
        return row;
    });
    partnerItems_ = ChatUserListDataDescriptor::collection();
    partners_->setListCollection(partnerItems_);

    auto list = std::make_unique<theme::CustomList>();
    list->setSize(w - left - theme::CustomList::SCROLLER_THICKNESS,
                  h - bar - theme::CustomList::SCROLLER_THICKNESS);
    list->setX(left);
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setUseVirtualLayout(true);
    layout->setTypicalItemSize(w - left, kTypicalRowHeight);
    layout->setGap(ROW_GAP);
    list->setLayout(layout);
    list_ = &addChild(std::move(list));
    // The provider factory is passed as a getter, not as a value, so
    // setItemRendererDataProviderFactory() can still be called after the page is built.
    list_->setItemRendererFactory(theme::CustomListItemRenderer::factoryFor(
        *list_,
        [this] {
            return std::make_unique<PrivateChatViewListItemRenderer>(services_, list_->contentWidth() * 0.96,
                                                                     list_->contentWidth());
        },
        [this] { return factory_; }));

    auto input =
        std::make_unique<InputComponent>(*services_->assets, services_->phrase(InputComponent::SEND_LABEL));
    input->setSize(w, bar);
    input->setPosition(0, h - bar);
    input->setPrompt(services_->phrase(PROMPT_KEY));
    // The event carries no text; a listener takes it from inputText() and empties the field with
    // clearInput().
    input->sendTriggered.connect([this] {
        DataEvent event(SEND_BUTTON_TRIGGERED);
        dispatchEvent(event);
    });
    input->smilePanelTriggered.connect([this](std::uint32_t category) {
        DataEvent event(BUTTON_SMILE_PANEL_TRIGGERED, EventData(category));
        dispatchEvent(event);
    });
    input_ = &addChild(std::move(input));

    auto loading = std::make_unique<theme::LoadingBar>(*services_->assets);
    loading->setSize(theme::shp(kLoadingShp));
    // Centred on the message area, not on the page: for 1000 by 600 the middle of the bar lies at
    // x 635 and y 255.
    loading->setPosition(left + (w - left - theme::shp(kLoadingShp)) / 2,
                         (h - bar - theme::shp(kLoadingShp)) / 2);
    loading_ = &addChild(std::move(loading));
    loading_->hide();

    auto empty = std::make_unique<ui::Label>();
    empty->setStyleName(EMPTY_CONTENT_STYLE);
    empty->setText(services_->phrase(EMPTY_KEY));
    empty_ = &addChild(std::move(empty));
    empty_->setVisible(false);
}

// Partners are added in the order of the topics, which lets a topic's index serve in
// scrollToTopicIndex(). With no topics the lists and the input are hidden and only the placeholder
// remains. The message collection is left as it is.
void PrivateChatView::setTopics(const std::vector<std::shared_ptr<PrivateTopic>>& topics) {
    hasTopics_ = !topics.empty();
    partners_->setVisible(hasTopics_);
    input_->setVisible(hasTopics_);
    list_->setVisible(hasTopics_);
    partnerItems_->removeAll();
    for (const auto& topic : topics) {
        partnerItems_->addItem(topic->user());
    }
    refreshEmpty();
}

void PrivateChatView::scrollToTopicIndex(std::size_t index) {
    partners_->scrollToDisplayIndex(index);
}

// Replaces the whole collection, so later additions and removals apply to this conversation.
void PrivateChatView::showMessages(const ChatMessageList& messages) {
    collection_ = ChatMessageListCollectionDataDescriptor::collection(messages);
    list_->setListCollection(collection_);
    refreshEmpty();
    followEnd();
}

// Restarts any run in progress. It ends after SCROLL_FRAMES frames, or sooner when the maximum
// scroll position equals the one last recorded.
void PrivateChatView::followEnd() {
    // The rows measure over the next frames: follow the end until it stands still.
    follow_.disconnect();
    followFrames_ = 0;
    follow_ = services_->runtime->frame().connect([this](std::int64_t) {
        list_->scrollToEnd();
        const double max = list_->maxVerticalScrollPosition();
        if (++followFrames_ >= SCROLL_FRAMES || max == lastMax_) {
            follow_.disconnect();
        }
        lastMax_ = max;
    });
}

// Does nothing until showMessages() has supplied a collection.
void PrivateChatView::addNewMessage(const ChatMessagePtr& message) {
    if (!collection_ || !message) {
        return;
    }
    // Measured before the item is added, because the new row moves the end. The list follows only
    // when less than half its height from the end: at a height of 400, a reader 150 away is
    // carried along and one 250 away keeps their place.
    const bool follow =
        list_->maxVerticalScrollPosition() - list_->verticalScrollPosition() < list_->actualHeight() / 2;
    collection_->addItem(message);
    if (follow) {
        list_->scrollToEnd();
    }
    refreshEmpty();
}

// The row is looked up by message id, so the argument need not be the same object as the one in
// the list. An unknown message changes nothing.
void PrivateChatView::removeMessage(const ChatMessagePtr& message) {
    if (!collection_) {
        return;
    }
    const int index = ChatMessageListCollectionDataDescriptor::indexById(*collection_, message);
    if (index >= 0) {
        collection_->removeItemAt(static_cast<std::size_t>(index));
    }
    refreshEmpty();
}

void PrivateChatView::removeAllMessages() {
    if (!collection_) {
        return;
    }
    collection_->removeAll();
    refreshEmpty();
}

// Also drops the receiver, which setText("") on its own is not relied upon to do.
void PrivateChatView::clearInput() {
    input_->setText("");
    input_->removeReceiver();
}

// A null user clears the selection through index -1.
void PrivateChatView::setSelectedUserItem(const UserChatModelPtr& user) {
    partners_->setSelectedIndex(user ? ChatUserListDataDescriptor::indexOfUser(*partnerItems_, user) : -1);
}

// Reuses the existing panel if there is one. A new panel starts in sparePanel_ and moves to the
// layer when one is available; without a layer it stays there, and the returned reference is still
// valid.
SmilePanelView& PrivateChatView::showSmilePanel(std::uint32_t smileCategory) {
    if (!smilePanel_) {
        sparePanel_ = std::make_unique<SmilePanelView>(*services_->assets, services_->stageWidth,
                                                       services_->stageHeight);
        smilePanel_ = sparePanel_.get();
    }
    smilePanel_->setSmileCategory(smileCategory);
    scene::Container* layer = services_->smileLayer ? services_->smileLayer() : nullptr;
    if (sparePanel_ && layer) {
        layer->addChild(std::move(sparePanel_));
    }
    return *smilePanel_;
}

// Takes the panel off the layer but keeps it alive for the next showSmilePanel(). removeChild()
// hands back ownership under a base type, so the pointer is released and cast before sparePanel_
// takes it over.
void PrivateChatView::takeOffSmilePanel() {
    if (smilePanel_ && !sparePanel_ && smilePanel_->parent()) {
        sparePanel_.reset(
            static_cast<SmilePanelView*>(smilePanel_->parent()->removeChild(*smilePanel_).release()));
    }
}

// Destroys the panel wherever it is: on the layer by dropping what removeChild() returns,
// otherwise by resetting sparePanel_. The raw pointer is cleared last, so the next show creates a
// new panel.
void PrivateChatView::closeSmilePanel() {
    if (smilePanel_ && !sparePanel_ && smilePanel_->parent()) {
        smilePanel_->parent()->removeChild(*smilePanel_);
    }
    sparePanel_.reset();
    smilePanel_ = nullptr;
}

void PrivateChatView::addText(const std::string& text) {
    const std::string current = input_->text();
    // The text goes in whole or not at all. With 97 characters present, 3 more make exactly 100
    // and fit; with 98 they make 101, so the input stays unchanged and a warning is shown.
    if (StringUtil::length(current) + StringUtil::length(text) <= CHAR_LIMIT) {
        input_->setText(current + text);
        return;
    }
    if (services_->prompts) {
        services_->prompts->showPrompt(services_->phrase(CHARACTERS_LIMIT_KEY),
                                       theme::PromptIcon::ICON_WARNING);
    }
}

void PrivateChatView::showLoadingBarMessages() {
    loading_->show();
}

void PrivateChatView::hideLoadingBarMessages() {
    loading_->hide();
}

// Refreshes the partner's row in place, keeping the order. The loop does not stop at the first
// match, so duplicates are refreshed too.
void PrivateChatView::updateUserTopic(const std::string& globalUserId) {
    const auto& users = partnerItems_->vector<UserChatModelPtr>();
    for (std::size_t i = 0; i < users.size(); ++i) {
        if (users[i]->globalUserId() == globalUserId) {
            partnerItems_->updateItemAt(i);
        }
    }
}

void PrivateChatView::updateUsers() {
    partnerItems_->updateAll();
}

std::string PrivateChatView::inputText() const {
    return input_->text();
}

void PrivateChatView::setText(const std::string& text) {
    input_->setText(text);
}

std::size_t PrivateChatView::messageCount() const {
    return collection_ ? collection_->length() : 0;
}

// The static list gives the reference something to point at before any conversation is shown. Do
// not hold the result across showMessages(), which replaces the collection.
const ChatMessageList& PrivateChatView::messages() const {
    static const ChatMessageList none;
    return collection_ ? collection_->vector<ChatMessagePtr>() : none;
}

std::vector<std::string> PrivateChatView::partnerIds() const {
    std::vector<std::string> out;
    for (const auto& user : partnerItems_->vector<UserChatModelPtr>()) {
        out.push_back(user->globalUserId());
    }
    return out;
}

int PrivateChatView::selectedPartnerIndex() const {
    return partners_->selectedIndex();
}

bool PrivateChatView::isLoadingBarShown() const {
    return loading_->isShowing();
}

bool PrivateChatView::isEmptyTextShown() const {
    return empty_->visible();
}

void PrivateChatView::refreshEmpty() {
    const bool empty = !hasTopics_ || messageCount() == 0;
    empty_->setVisible(empty);
    if (!empty) {
        return;
    }
    // The label must be validated before its size is read, as its text or visibility may have
    // changed since it was last measured.
    empty_->validate();
    const double w = width(), h = height();
    // Over the whole page without partners, else over the message area.
    const double left = hasTopics_ ? w * PARTNERS_SHARE : 0;
    // On a page of 1000 by 600, a label of 200 by 20 goes to x 535, y 245 with partners, and to x
    // 400, y 290 without.
    const double areaH = hasTopics_ ? h * (1 - BAR_SHARE) : h;
    empty_->setPosition(left + (w - left - empty_->actualWidth()) / 2, (areaH - empty_->actualHeight()) / 2);
}

}  // namespace qx::chat
