/*
 * Lays out the popup for a received gift: sender and dates at the top left, buttons at the right,
 * the picture in the middle and the message along the bottom. Positions are worked out once in the
 * constructor from the panel's size, and the setters only change contents. The remove and profile
 * buttons are created on demand, and each tap is announced as an event for a listener to act on.
 * The raw pointers refer to children owned by the view tree.
 */
#include "rewards/view/gifts/PopupReceivedGiftView.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/controls/ImageContainer.h"
#include "theme/popups/ViewEvents.h"

namespace qx::rewards {

namespace {

// Sets only the style; text and position are left to the caller.
std::unique_ptr<ui::Label> label(const char* style) {
    auto l = std::make_unique<ui::Label>();
    l->setStyleName(style);
    return l;
}

}  // namespace

PopupReceivedGiftView::PopupReceivedGiftView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    const double vp = viewPadding();
    const double h = mainPanelHeight();
    const double top = h * 0.2;
    const double lineHeight = (top - vp) / 3;

    auto sender = std::make_unique<ui::LayoutGroup>();
    auto row = std::make_shared<ui::HorizontalLayout>();
    row->setVerticalAlign(ui::VerticalAlign::Middle);
    row->setGap(environment.shp(1));  // the blank after the prefix
    sender->setLayout(row);
    sender->setPosition(vp, vp);
    auto prefix = label("theme_style_name_label_semilarge");
    prefix_ = &sender->addChild(std::move(prefix));
    // Prefix and name are separate labels so that the name can have its own style; the row layout
    // keeps the name right after a prefix of any length.
    name_ = &sender->addChild(label("theme_style_avatar_nick_name_label_semi_large_gold"));
    addChildToMain(std::move(sender));
    auto created = label("theme_style_name_label_semilarge");
    created->setPosition(vp, vp + lineHeight);
    created_ = &addChildToMain(std::move(created));
    auto till = label("theme_style_name_label_semilarge");
    till->setPosition(vp, vp + 2 * lineHeight);
    till_ = &addChildToMain(std::move(till));

    auto column = std::make_unique<ui::LayoutGroup>();
    auto columnLayout = std::make_shared<ui::VerticalLayout>();
    columnLayout->setGap(h / 50);
    column->setLayout(columnLayout);
    column->setSize(environment.shp(BUTTON_SHP), h - 2 * vp);
    // Placed from the right edge: the column is as wide as one button and stays one padding away
    // from the border.
    column->setPosition(mainPanelWidth() - vp - environment.shp(BUTTON_SHP), vp);
    buttons_ = &addChildToMain(std::move(column));

    const double messageHeight = environment.shp(MESSAGE_SHP);
    auto box = std::make_unique<ui::LayoutGroup>();
    box->setLayout(std::make_shared<ui::AnchorLayout>());
    box->setBackgroundSkin(environment.assets->getScale9Image("chat_textInput_bg"));
    box->setSize(mainPanelWidth() - 2 * vp, messageHeight);
    box->setPosition(vp, h - vp - messageHeight);
    auto input = std::make_unique<ui::TextInput>();
    input->setStyleName("theme_style_name_text_input_gift");
    // A text input is used for display only: the player reads the sender's message here and cannot
    // change it.
    input->setIsEditable(false);
    auto fill = std::make_shared<ui::AnchorLayoutData>();
    fill->left = environment.shp(2);
    fill->top = environment.shp(1);
    fill->right = 0;
    fill->bottom = 0;
    input->setLayoutData(fill);
    message_ = &box->addChild(std::move(input));
    messageBox_ = &addChildToMain(std::move(box));
    auto messageLabel = label("theme_style_name_label_middle_yellow");
    // Without a locale the key itself is shown.
    messageLabel->setText(environment.locale ? environment.locale->getPhrase(MESSAGE_LOC) : MESSAGE_LOC);
    const double labelHeight = environment.shp(5);
    messageLabel->setPosition(vp, h - vp - messageHeight - labelHeight);
    messageLabel_ = &addChildToMain(std::move(messageLabel));

    auto picture = std::make_unique<theme::ImageContainer>(*environment.assets);
    const double pictureTop = top + environment.shp(2);
    // The same height at which the message label begins, so the picture ends where the label
    // starts.
    const double pictureBottom = h - vp - messageHeight - labelHeight;
    // The floor of 1 keeps the height positive when the text above and the message below leave no
    // room. The width is half the panel, centred: 300 at x 150 in a panel 600 wide.
    picture->setSize(mainPanelWidth() * 0.5, std::max(1.0, pictureBottom - pictureTop));
    picture->setPosition((mainPanelWidth() - mainPanelWidth() * 0.5) / 2, pictureTop);
    picture->showLoadingBar();
    picture_ = &addChildToMain(std::move(picture));
}

PopupReceivedGiftView::~PopupReceivedGiftView() = default;

std::unique_ptr<ui::Button> PopupReceivedGiftView::makeButton(const char* style) {
    auto button = std::make_unique<ui::Button>();
    button->setStyleName(style);
    const double side = environment().shp(BUTTON_SHP);
    button->setSize(side, side);
    return button;
}

// Called after either button is shown, so the order does not depend on which came first. Moving
// the profile button to index 0 is enough, as the column holds no more than these two.
void PopupReceivedGiftView::placeButtons() {
    // The profile button stands above delete.
    if (profile_ != nullptr) {
        buttons_->setChildIndex(*profile_, 0);
    }
}

void PopupReceivedGiftView::showRemoveButton() {
    if (remove_ == nullptr) {
        remove_ = &buttons_->addChild(makeButton("theme_style_name_gift_received_button_delete"));
    }
    // Dropping the old connection first leaves one handler however often the button is shown, and
    // arms a button whose single tap was already used.
    removeTap_.disconnect();
    removeTap_ = remove_->triggered().connect([this] {
        // One tap until shown again.
        removeTap_.disconnect();
        theme::announce(*this, ON_BUTTON_REMOVE_GIFT_TRIGGERED);
    });
    placeButtons();
}

// Unlike the profile button, this one is not kept: the removed child is discarded, and the next
// show makes a new one. Calling it with no button shown does nothing more than disconnect.
void PopupReceivedGiftView::hideRemoveButton() {
    removeTap_.disconnect();
    if (remove_ != nullptr) {
        buttons_->removeChild(*remove_);
        remove_ = nullptr;
    }
}

void PopupReceivedGiftView::showProfileButton() {
    if (profile_ == nullptr) {
        // A button hidden earlier is put back from spareProfile_; a new one is made only when
        // there is none.
        profile_ = spareProfile_
                       ? &buttons_->addChild(std::move(spareProfile_))
                       : &buttons_->addChild(makeButton("theme_style_name_gift_received_button_profile"));
    }
    profileTap_.disconnect();
    profileTap_ = profile_->triggered().connect([this] {
        profileTap_.disconnect();
        theme::announce(*this, ON_BUTTON_PROFILE_TRIGGERED);
    });
    placeButtons();
}

void PopupReceivedGiftView::hideProfileButton() {
    profileTap_.disconnect();
    if (profile_ != nullptr) {
        // Ownership passes from the column to spareProfile_. The cast back to Button holds because
        // profile_ is only ever set from a Button.
        spareProfile_.reset(static_cast<ui::Button*>(buttons_->removeChild(*profile_).release()));
        profile_ = nullptr;
    }
}

void PopupReceivedGiftView::setSenderText(const std::string& senderPrefix, const std::string& senderName) {
    prefix_->setText(senderPrefix);
    name_->setText(senderName);
}

void PopupReceivedGiftView::setTillDateText(std::string text) {
    till_->setText(std::move(text));
}

void PopupReceivedGiftView::setCreationDateText(std::string text) {
    created_->setText(std::move(text));
}

void PopupReceivedGiftView::setMessageText(std::string text) {
    message_->setText(std::move(text));
}

void PopupReceivedGiftView::setTexture(std::shared_ptr<scene::Texture> texture) {
    picture_->setTexture(std::move(texture));
}

// Puts the picture area back to its loading bar, as the constructor leaves it.
void PopupReceivedGiftView::showPictureLoading() {
    picture_->showLoadingBar();
}

const std::shared_ptr<scene::Texture>& PopupReceivedGiftView::texture() const {
    return picture_->texture();
}

void PopupReceivedGiftView::visibleTextMessage() {
    messageBox_->setAlpha(1);
    messageLabel_->setAlpha(1);
}

// Only the alpha changes, so box and label keep their place and their text and can be shown again
// by visibleTextMessage.
void PopupReceivedGiftView::invisibleTextMessage() {
    messageBox_->setAlpha(0);
    messageLabel_->setAlpha(0);
}

bool PopupReceivedGiftView::isMessageVisible() const {
    // Checking the box is enough, since the two methods above change box and label together.
    return messageBox_->alpha() > 0;
}

// Buttons still in the column no longer react after this; calling their show methods again
// reconnects them.
void PopupReceivedGiftView::onStop() {
    BasePopupView::onStop();
    picture_->clear();
    profileTap_.disconnect();
    removeTap_.disconnect();
}

}  // namespace qx::rewards
