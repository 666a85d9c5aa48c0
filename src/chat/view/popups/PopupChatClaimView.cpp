/*
 * Shows a complaint form for one chat message and carries the complaint out. The view builds the
 * captions, message box, reason picker and claim button, and only reports the tap as an event. The
 * mediator fills the form from the popup's data; on a claim it turns the chosen index back into a
 * ban reason, sends it to the board chat service, closes the popup and announces the message for
 * deletion. The index is the link between the two halves, so the picker must keep the order of
 * banReasons().
 */
#include "chat/view/popups/PopupChatClaimView.h"

#include "chat/service/BoardChatService.h"
#include "chat/service/ChatEvent.h"
#include "chat/service/IChatBlackListService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/popups/ChatPopupData.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/controls/CustomPickerList.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"

namespace qx::chat {

namespace {
constexpr const char* kCaptionStyle = "theme_style_name_label_semilarge";
constexpr const char* kMessageStyle = "theme_style_avatar_nick_name_label";
constexpr const char* kActionStyle = "theme_style_name_button_action";
// Share of the content height taken by the message box: of 200, 86.
constexpr double kBoxShare = 0.43;
constexpr double kPickerShp = 65;
constexpr double kClaimShp = 30;
constexpr double kGapShp = 2;

// What the picker shows for one reason. The tag is not kept, so only the item's position leads
// back to it.
struct ReasonItem {
    std::string label;
    bool operator==(const ReasonItem&) const = default;
};
}  // namespace

PopupChatClaimView::PopupChatClaimView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    const double w = mainContentWidth(), h = mainPanelHeight() - 2 * viewPadding();
    const double pad = viewPadding(), gap = environment.shp(kGapShp);
    auto column = std::make_unique<ui::LayoutGroup>();
    column->setPosition(pad, pad);
    auto& group = addChildToMain(std::move(column));

    auto caption = std::make_unique<ui::Label>();
    caption->setStyleName(kCaptionStyle);
    caption->setText(phrase("popups.chatClaim.nicknameCaption"));
    auto& nickCaption = group.addChild(std::move(caption));
    // Measured now, since the nickname's place and width limit come from the caption's actual
    // width.
    nickCaption.validate();
    auto nickname = std::make_unique<ui::Label>();
    nickname->setStyleName(kCaptionStyle);
    // A caption wider than the row would give a negative limit, hence the floor of 0.
    nickname->setMaxWidth(std::max(0.0, w - nickCaption.actualWidth() - gap));
    nickname->setX(nickCaption.actualWidth() + gap);
    nickname_ = &group.addChild(std::move(nickname));

    const double lineHeight = std::max(nickCaption.actualHeight(), environment.shp(6));
    auto messageCaption = std::make_unique<ui::Label>();
    messageCaption->setStyleName(kCaptionStyle);
    messageCaption->setText(phrase("popups.chatClaim.messageCaption"));
    messageCaption->setY(lineHeight + gap);
    group.addChild(std::move(messageCaption));

    auto box = std::make_unique<ui::LayoutGroup>();
    box->setBackgroundSkin(environment.assets->getScale9Image("marketPopup_offerBackground"));
    box->setSize(w, h * kBoxShare);
    // Two text rows stand above the box: with a line height of 20 and a gap of 2 the second starts
    // at 22 and the box at 44.
    box->setY(2 * (lineHeight + gap));
    box->setClipContent(true);
    auto& boxRef = group.addChild(std::move(box));
    auto message = std::make_unique<ui::Label>();
    message->setStyleName(kMessageStyle);
    message->setWordWrap(true);
    message->setWidth(w - 2 * gap);
    message->setPosition(gap, gap);
    message_ = &boxRef.addChild(std::move(message));

    auto picker = std::make_unique<theme::CustomPickerList>();
    picker->setButtonFactory([] {
        auto button = std::make_unique<ui::Button>();
        button->setStyleName(kActionStyle);
        return button;
    });
    picker->setLabelFunction([](const ui::ListItem& item) {
        const auto* reason = item.get<ReasonItem>();
        return reason ? reason->label : std::string();
    });
    picker->setWidth(environment.shp(kPickerShp));
    // Centred across the content, one gap below the box: with a gap of 2, a box at 44 and 86 high
    // puts the picker at 132.
    picker->setPosition((w - environment.shp(kPickerShp)) / 2, boxRef.y() + h * kBoxShare + gap);
    picker_ = &group.addChild(std::move(picker));

    auto claim = std::make_unique<ui::Button>();
    claim->setStyleName(kActionStyle);
    claim->setLabel(phrase("popups.chatClaim.claimButton"));
    claim->setWidth(environment.shp(kClaimShp));
    claim->setPosition((w - environment.shp(kClaimShp)) / 2, h - environment.shp(10));
    claim->triggered().connect([this] {
        events::Event e{ON_BUTTON_CLAIM_TRIGGERED};
        dispatchEvent(e);
    });
    claim_ = &group.addChild(std::move(claim));
}

PopupChatClaimView::~PopupChatClaimView() = default;

// Without a locale the key itself is shown.
std::string PopupChatClaimView::phrase(const std::string& key) const {
    return environment().locale ? environment().locale->getPhrase(key) : key;
}

void PopupChatClaimView::setNickname(const std::string& nickname) {
    nickname_->setText(nickname);
}

void PopupChatClaimView::setMessage(const std::string& message) {
    message_->setText(message);
}

// One item per tag, in the order given and with duplicates kept, so an item's index is also its
// tag's index.
void PopupChatClaimView::setClaimList(const std::vector<std::string>& banReasons) {
    std::vector<ReasonItem> items;
    for (const auto& tag : banReasons) {
        items.push_back({phrase(REASON_KEY_PREFIX + tag)});
    }
    reasons_ = ui::ListCollection::of(std::move(items));
    picker_->setDataProvider(reasons_);
    picker_->setPrompt(phrase("popups.chatClaim.selectClaimType"));
    // Comes after the new data so that the prompt stands with no reason chosen; onClaim takes an
    // index below 0 as no choice.
    picker_->setSelectedIndex(-1);
}

int PopupChatClaimView::selectedClaimIndex() const {
    return picker_->selectedIndex();
}

std::vector<std::string> PopupChatClaimView::reasonLabels() const {
    std::vector<std::string> out;
    if (reasons_) {
        for (const auto& item : reasons_->vector<ReasonItem>()) {
            out.push_back(item.label);
        }
    }
    return out;
}

void PopupChatClaimView::onStop() {
    BasePopupView::onStop();
    // The open list is closed while its items still exist. Then the collection is emptied and let
    // go by the view and the picker, after which reasonLabels() returns nothing.
    picker_->closeList();
    if (reasons_) {
        reasons_->removeAll();
    }
    reasons_.reset();
    picker_->setDataProvider(nullptr);
}

PopupChatClaimViewMediator::PopupChatClaimViewMediator(inject::Injector& injector)
    : ViewMediator(injector), services_(injector.getInstance<ChatViewServices>()) {}

void PopupChatClaimViewMediator::initialize() {
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { services_->popups->closePopup(&view()); });
    addViewListener(view(), PopupChatClaimView::ON_BUTTON_CLAIM_TRIGGERED, [this](events::Event&) {
        // The popup closes under its own button: not inside the button's tap.
        setTimeout(0, [this] { onClaim(); });
    });
    view().setTitle(services_->phrase("popups.chatClaim.caption"));
    const auto* data = view().data().get<ChatPopupData>();
    // Popup data of another type, or none, leaves message_ null: the form is then blank, and a
    // claim with a chosen reason only closes the popup.
    message_ = data ? data->message : nullptr;
    view().setNickname(message_ ? message_->sender().nickName : std::string());
    view().setMessage(message_ ? message_->message() : std::string());
    view().setClaimList(services_->blackList ? services_->blackList->banReasons()
                                             : std::vector<std::string>{});
}

void PopupChatClaimViewMediator::onClaim() {
    const int index = view().selectedClaimIndex();
    const auto services = services_;
    // The popup stays open so the user can still choose.
    if (index < 0) {
        services->prompts->showPrompt(services->phrase("view.chat.selectTypeViolation"),
                                      theme::PromptIcon::ICON_WARNING);
        return;
    }
    const auto message = message_;
    const auto& reasons = services->blackList->banReasons();
    // The list is read anew on each claim, so the index is checked against its present size; past
    // its end the reason is empty. The service gets the translated phrase, not the tag.
    const std::string reason = static_cast<std::size_t>(index) < reasons.size()
                                   ? services->phrase(PopupChatClaimView::REASON_KEY_PREFIX + reasons[index])
                                   : std::string();
    if (message) {
        services->boardChat->claimMessage(message->id(), reason);
    }
    // Closing ends this mediator: only copies from here on.
    services->popups->closePopup(&view());
    if (message) {
        // PrivateChatViewMediator answers this by taking the message out of its open topic, if it
        // is held there.
        services->bus->dispatchEventClassWith<ChatEvent>(ChatEvent::ON_DELETE_PRIVATE_MESSAGES, message);
    }
}

}  // namespace qx::chat
