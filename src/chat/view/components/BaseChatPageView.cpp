/*
 * Runs the parts a chat page is made of: message list, input bar, message menu and smiley panel.
 * setServices comes first, as it triggers build(), where the derived page adds its list and input;
 * the other methods rely on those pointers. Messages live in a collection that the page and the
 * list share, so appending or removing works on that collection without setting the list again.
 * Input bar signals leave the page as events through raise().
 */
#include "chat/view/components/BaseChatPageView.h"

#include "chat/view/ChatViewServices.h"
#include "chat/view/components/ChatMessageListCollectionDataDescriptor.h"
#include "chat/view/components/ChatMessageMenu.h"
#include "chat/view/components/InputComponent.h"
#include "chat/view/smilePanel/SmilePanelView.h"
#include "core/events/DataEvent.h"
#include "core/utils/StringUtil.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PromptIcon.h"

namespace qx::chat {

BaseChatPageView::BaseChatPageView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {}

// The menu and the smiley panel are shown outside the page's own children, so they are taken down
// by hand. close() without an owner closes the menu whichever row opened it.
BaseChatPageView::~BaseChatPageView() {
    if (menu_) {
        menu_->close();
    }
    closeSmilePanel();
}

void BaseChatPageView::setServices(std::shared_ptr<const ChatViewServices> services) {
    services_ = std::move(services);
    // list_ marks the page as built, so build() has to call addMessageList, or a second call would
    // build again. menu_ is made first so that build() can already hand it to the rows.
    if (!list_) {
        menu_ = std::make_shared<ChatMessageMenu>(services_);
        build();
    }
}

void BaseChatPageView::addMessageList(
    double x, double areaWidth, double typicalRowHeight, ui::HorizontalAlign align,
    std::function<std::unique_ptr<theme::CustomListItemRenderer>()> makeRow) {
    // The list and the input bar split the height: with a height of 400 the bar takes 60 and the
    // list gets the other 340, less the scroller's thickness.
    const double bar = height() * BAR_SHARE;
    auto list = std::make_unique<theme::CustomList>();
    list->setSize(areaWidth - theme::CustomList::SCROLLER_THICKNESS,
                  height() - bar - theme::CustomList::SCROLLER_THICKNESS);
    list->setX(x);
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(align);
    layout->setUseVirtualLayout(true);
    // The virtual layout does not create a renderer for each row, so it needs a typical size to
    // estimate the ones it has not made.
    layout->setTypicalItemSize(areaWidth, typicalRowHeight);
    layout->setGap(ROW_GAP);
    list->setLayout(layout);
    list_ = &addChild(std::move(list));
    // factory_ is read inside the lambda, not copied now, so a data provider factory set after the
    // page is built is still found.
    list_->setItemRendererFactory(
        theme::CustomListItemRenderer::factoryFor(*list_, std::move(makeRow), [this] { return factory_; }));
}

void BaseChatPageView::addInput(double x, double width, const char* promptKey) {
    const double bar = height() * BAR_SHARE;
    auto input =
        std::make_unique<InputComponent>(*services_->assets, services_->phrase(InputComponent::SEND_LABEL));
    input->setSize(width, bar);
    input->setPosition(x, height() - bar);
    input->setPrompt(services_->phrase(promptKey));
    input->sendTriggered.connect([this] { raise(SEND_BUTTON_TRIGGERED); });
    input->smilePanelTriggered.connect(
        [this](std::uint32_t category) { raise(BUTTON_SMILE_PANEL_TRIGGERED, EventData(category)); });
    input_ = &addChild(std::move(input));
}

void BaseChatPageView::raise(const char* type, EventData data) {
    DataEvent event(type, std::move(data));
    dispatchEvent(event);
}

void BaseChatPageView::setMessages(const ChatMessageList& messages) {
    collection_ = ChatMessageListCollectionDataDescriptor::collection(messages);
    list_->setListCollection(collection_);
}

bool BaseChatPageView::appendMessage(const ChatMessagePtr& message, double glideSeconds) {
    if (!collection_ || !message) {
        return false;
    }
    // Measured before the new item can lengthen the scroll range. With a list height of 300 and a
    // maximum of 1000, position 880 is 120 from the end, under 150, and follows; position 850 is
    // exactly 150 away and stays put.
    const bool follow =
        list_->maxVerticalScrollPosition() - list_->verticalScrollPosition() < list_->actualHeight() / 2;
    collection_->addItem(message);
    if (follow) {
        list_->scrollToEnd(glideSeconds);
    }
    return true;
}

bool BaseChatPageView::removeMessageById(const ChatMessagePtr& message) {
    const int index =
        collection_ ? ChatMessageListCollectionDataDescriptor::indexById(*collection_, message) : -1;
    if (index < 0) {
        return false;
    }
    collection_->removeItemAt(static_cast<std::size_t>(index));
    return true;
}

std::size_t BaseChatPageView::messageCount() const {
    return collection_ ? collection_->length() : 0;
}

const ChatMessageList& BaseChatPageView::messages() const {
    // A lasting empty list, so that a reference can be returned when there is no collection.
    static const ChatMessageList none;
    return collection_ ? collection_->vector<ChatMessagePtr>() : none;
}

void BaseChatPageView::clearInput() {
    input_->setText("");
    // Clearing the text alone would leave the chosen receiver in place for the next message.
    input_->removeReceiver();
}

std::string BaseChatPageView::inputText() const {
    return input_->text();
}

void BaseChatPageView::setText(const std::string& text) {
    input_->setText(text);
}

void BaseChatPageView::addText(const std::string& text) {
    const std::string current = input_->text();
    // All or nothing: 95 characters plus 5 make 100 and fit, while 96 plus 5 leave the text as it
    // was and show the prompt. setText does not apply this limit.
    if (StringUtil::length(current) + StringUtil::length(text) <= CHAR_LIMIT) {
        input_->setText(current + text);
        return;
    }
    if (services_->prompts) {
        services_->prompts->showPrompt(services_->phrase(CHARACTERS_LIMIT_KEY),
                                       theme::PromptIcon::ICON_WARNING);
    }
}

// The panel is in one of two states once made: sparePanel_ owns it while it is off the layer, and
// is empty while the layer owns it. smilePanel_ points to the same object in both, so a non-null
// smilePanel_ does not mean the panel is on show. Without a layer it stays spare, and the next
// call tries again.
SmilePanelView& BaseChatPageView::showSmilePanel(std::uint32_t smileCategory) {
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

void BaseChatPageView::takeOffSmilePanel() {
    if (smilePanel_ && !sparePanel_ && smilePanel_->parent()) {
        // Ownership moves back from the layer to sparePanel_, which makes the next showSmilePanel
        // reuse this panel.
        sparePanel_.reset(
            static_cast<SmilePanelView*>(smilePanel_->parent()->removeChild(*smilePanel_).release()));
    }
}

void BaseChatPageView::closeSmilePanel() {
    if (smilePanel_ && !sparePanel_ && smilePanel_->parent()) {
        // The owner that removeChild returns is dropped at once, which destroys the panel; a panel
        // that was off its layer is destroyed by the reset below.
        smilePanel_->parent()->removeChild(*smilePanel_);
    }
    sparePanel_.reset();
    smilePanel_ = nullptr;
}

}  // namespace qx::chat
