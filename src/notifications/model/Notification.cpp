/*
 * The base of the notification cards: it builds a card's content, places its parts, answers taps,
 * loads its picture and ends its life. The queue calls setUp, a row gives the size through
 * onCommitData, draw() then builds the frame and labels, and only after that do the add methods
 * have somewhere to put avatars, icons, buttons and rewards. remove() withdraws a card and tells
 * the queue; dispose() releases what it holds. The content is owned either by the card or by
 * whoever took it with takeContent.
 */
#include "notifications/model/Notification.h"

#include <algorithm>
#include <stdexcept>

#include "core/locale/ILocaleUtil.h"
#include "notifications/service/NotificationService.h"
#include "notifications/view/components/NotificationIcon.h"
#include "platform/motion/Juggler.h"
#include "platform/scene/Gestures.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/CurrencyContainer.h"
#include "users/currency/Currency.h"
#include "users/profile/UserBaseModel.h"
#include "video/avatar/ExtendedAvatar.h"

namespace qx::notifications {

namespace {

// Sizes in fractions of the row (W x H) or of the stage height.
constexpr double kMargin = 0.02;
constexpr double kIconOfHeight = 0.92;
constexpr double kCaptionOfContent = 0.32;
// Counted in hundredths of the stage height, not of the row: draw() multiplies it by stageHeight /
// 100.
constexpr double kSeparatorShp = 0.5;
constexpr double kRemoveOfHeight = 0.25;
constexpr double kYesNoOfHeight = 0.4;
constexpr double kRewardGapOfHeight = 0.1;
constexpr double kAvatarOfIcon = 0.8;

// Gives null both without assets and when the texture lookup throws, so callers test the result
// and draw the card without that picture.
std::unique_ptr<scene::Node> pictureOf(const ui::IAssetManager* assets, const std::string& name,
                                       bool nineSlice) {
    if (!assets) {
        return nullptr;
    }
    try {
        if (nineSlice) {
            return assets->getScale9Image(name);
        }
        return std::make_unique<scene::Image>(assets->getTexture(name));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

// content_ keeps the container's address after takeContent has moved the ownership out of owned_;
// draw() and returnContent rely on it.
Notification::Notification() : owned_(std::make_unique<scene::Container>()), content_(owned_.get()) {}

Notification::~Notification() = default;

// Keeps bare addresses of the queue and the context, so both have to outlive the card or at least
// its last use of them.
void Notification::setUp(NotificationService& queue, const NotificationContext& context, std::string kind) {
    queue_ = &queue;
    context_ = &context;
    kind_ = std::move(kind);
}

const ui::IAssetManager* Notification::assets() const {
    return context_ && context_->assets ? context_->assets() : nullptr;
}

double Notification::iconSize() const {
    return height_ * kIconOfHeight;
}

// Lays the card out from the row's size, which has to be set already. For a 400 x 100 row the
// margins are 8 and 2 and the gap 8; the icon side is 92, so the content starts at 8 + 92 + 8 =
// 108 and is 400 - 8 - 108 = 284 wide. The caption takes 0.32 of the 96 high content, 30.72, and
// the body the remaining 65.28.
void Notification::draw() {
    // From here on onCommitData leaves the size alone, since the parts below are placed by it.
    rendered_ = true;
    const double w = width_, h = height_;
    vMargin_ = h * kMargin;
    hMargin_ = w * kMargin;
    gap_ = w * kMargin;

    auto main = std::make_unique<scene::Container>();
    // Added first so that it lies beneath everything else; without the picture the card just has
    // no background.
    if (auto bg = pictureOf(assets(), BACKGROUND, true)) {
        bg->setWidth(w);
        bg->setHeight(h);
        main->addChild(std::move(bg));
    }
    main_ = &content_->addChild(std::move(main));

    auto square = std::make_unique<scene::Container>();
    square->setPosition(hMargin_, vMargin_);
    iconSquare_ = &main_->addChild(std::move(square));
    // Taps count on the icon square unless addTouchHandler asks for the whole card.
    tapTarget_ = iconSquare_;

    const double contentX = hMargin_ + iconSize() + gap_;
    // On a row that is narrow for its height the icon alone can use up the width. At 150 x 200 the
    // content would start at 190 and be 43 below zero, so it is held at 0.
    const double contentW = std::max(0.0, w - hMargin_ - contentX);
    const double contentH = std::max(0.0, h - 2 * vMargin_);
    const double captionH = contentH * kCaptionOfContent;
    const double stageUnit = (context_ ? context_->stageHeight : 320) / 100;

    if (auto line = pictureOf(assets(), SEPARATOR, false)) {
        line->setPosition(contentX, vMargin_ + captionH);
        line->setWidth(contentW);
        line->setHeight(stageUnit * kSeparatorShp);
        main_->addChild(std::move(line));
    }
    const double removeSide = h * kRemoveOfHeight;
    auto remove = std::make_unique<ui::Button>();
    remove->setStyleName(REMOVE_STYLE);
    remove->setSize(removeSide, removeSide);
    remove->setPosition(contentX + contentW - removeSide, vMargin_ + (captionH - removeSide) / 2);
    removeButton_ = &main_->addChild(std::move(remove));
    removeButton_->triggered().connect([this] {
        // The event goes out while the card is still whole; remove() may lead to dispose(), which
        // takes the listeners away.
        events::Event cancel(ON_BUTTON_CANCEL_TRIGGERED);
        dispatchEvent(cancel);
        this->remove();
    });

    auto caption = std::make_unique<ui::Label>();
    caption->setStyleName(CAPTION_STYLE);
    caption->setPosition(contentX + gap_ / 2, vMargin_);
    caption->setSize(std::max(0.0, contentW - removeSide - gap_ / 2), captionH);
    caption_ = &main_->addChild(std::move(caption));

    // Kept for layoutAdditional, which places the right-hand controls and narrows the description
    // whenever something is added or resized.
    bodyX_ = contentX;
    bodyY_ = vMargin_ + captionH;
    bodyWidth_ = contentW;
    bodyHeight_ = std::max(0.0, contentH - captionH);
    auto additional = std::make_unique<scene::Container>();
    additional->setPosition(bodyX_ + bodyWidth_, bodyY_);
    additional_ = &main_->addChild(std::move(additional));

    auto description = std::make_unique<ui::Label>();
    description->setStyleName(DESCRIPTION_STYLE);
    description->setWordWrap(true);
    description->setPosition(bodyX_ + gap_ / 2, bodyY_ + gap_ / 2);
    description->setSize(std::max(0.0, bodyWidth_ - gap_), std::max(0.0, bodyHeight_ - gap_ / 2));
    description_ = &main_->addChild(std::move(description));
    // Texts given before draw() had no labels to go to; this writes them in now.
    refreshTexts();
}

// Call after draw(): without the right-hand container addToAdditional drops the group, and ok_ and
// cancel_ would be left pointing at destroyed buttons. In a 100 high row with a gap of 8 each
// button is 40 wide and the second starts at 48.
void Notification::addYesNoButtons() {
    const double side = height_ * kYesNoOfHeight;
    auto group = std::make_unique<scene::Container>();
    auto ok = std::make_unique<ui::Button>();
    ok->setStyleName(OK_STYLE);
    ok->setSize(side, side);
    auto cancel = std::make_unique<ui::Button>();
    cancel->setStyleName(CANCEL_STYLE);
    cancel->setSize(side, side);
    cancel->setX(side + gap_);
    ok_ = &group->addChild(std::move(ok));
    cancel_ = &group->addChild(std::move(cancel));
    ok_->triggered().connect([this] {
        events::Event okEvent(ON_BUTTON_OK_TRIGGERED);
        dispatchEvent(okEvent);
        remove();
    });
    cancel_->triggered().connect([this] {
        events::Event cancelEvent(ON_BUTTON_CANCEL_TRIGGERED);
        dispatchEvent(cancelEvent);
        remove();
    });
    // The cancel button stands one gap from the right edge.
    rightInset_ = gap_;
    // The inset has to be set before this call, because adding the group runs the layout that
    // reads it.
    addToAdditional(std::move(group));
}

// Takes ownership in every case: before draw() the control is destroyed here and nothing is shown.
void Notification::addToAdditional(std::unique_ptr<scene::Node> control) {
    if (!additional_ || !control) {
        return;
    }
    additional_->addChild(std::move(control));
    layoutAdditional();
}

// With the 400 x 100 row of draw() and the yes/no group, 88 wide, the group's x is 108 + 284 - 88
// - 8 = 296. The description starts at 112, so its width shrinks to 296 - 4 - 112 = 180.
void Notification::layoutAdditional() {
    if (!additional_) {
        return;
    }
    // Reward rows right-aligned in their column, the column centred by its height.
    double widest = 0;
    // Rows 60 and 80 wide get x 20 and 0, so their right edges meet.
    for (const auto* row : rewardRows_) {
        widest = std::max(widest, row->width());
    }
    for (auto* row : rewardRows_) {
        row->setX(widest - row->width());
    }
    double w = 0;
    // The children are centred one by one and not set side by side, so the width needed is that of
    // the widest, not the sum.
    for (std::size_t i = 0; i < additional_->numChildren(); ++i) {
        auto* child = additional_->childAt(i);
        child->setY((bodyHeight_ - child->height()) / 2);
        w = std::max(w, child->width());
    }
    // As wide as its content, half a gap (or the inset asked for) from the right; the
    // description gives way.
    additional_->setX(bodyX_ + bodyWidth_ - w - std::max(gap_ / 2, rightInset_));
    if (description_) {
        description_->setWidth(std::max(0.0, additional_->x() - gap_ / 2 - description_->x()));
    }
}

// Runs `first` before the layout so that its changes are measured too. The connection is kept in
// resized_, which dispose() empties.
void Notification::relayoutWhenResized(ui::Control& control, std::function<void()> first) {
    resized_.emplace_back(control.resized().connect([this, first = std::move(first)] {
        if (first) {
            first();
        }
        layoutAdditional();
    }));
}

// Adds one "+ amount" row per currency, stacked downwards. In a 100 high card, rows 20 high stand
// at 0, 30 and 60, as the gap is a tenth of the card's height.
void Notification::addReward(const std::vector<Currency>& rewards) {
    if (rewards.empty() || !assets()) {
        return;
    }
    auto column = std::make_unique<scene::Container>();
    double y = 0;
    for (const auto& currency : rewards) {
        auto row = std::make_unique<theme::CurrencyContainer>(*assets());
        row->setAlign("right");
        row->setLabelStyleName(REWARD_STYLE);
        const bool known = currency.id == theme::CurrencyContainer::CHIPS_ID ||
                           currency.id == theme::CurrencyContainer::COINS_ID;
        if (known) {
            row->setCurrency(currency.id, currency.amount);
        } else if (auto* icon = row->icon()) {
            // Another currency has no icon of its own here: the amount alone.
            icon->setVisible(false);
        }
        // Without a formatter the amount is cut to a whole number: 12.9 reads 12.
        const std::string amount = context_->formatAmount
                                       ? context_->formatAmount(currency.amount)
                                       : std::to_string(static_cast<long long>(currency.amount));
        row->setText("+ " + amount);
        // The row is brought up to date before its height is read for the position of the next
        // one.
        row->validate();
        row->setY(y);
        y += row->height() + height_ * kRewardGapOfHeight;
        auto& added = column->addChild(std::move(row));
        // The theme's label style arrives on stage: the column follows its new width.
        relayoutWhenResized(added);
        // Bare pointers for the right alignment; the rows themselves belong to the column.
        rewardRows_.push_back(&added);
    }
    addToAdditional(std::move(column));
}

void Notification::addAvatar(const std::shared_ptr<UserBaseModel>& user, std::function<void()> onTap) {
    if (!iconSquare_) {
        return;
    }
    // The avatar is as wide as the icon square and 0.8 of it high: 92 x 73.6 in a 100 high card.
    // It is then centred by its full size, not by these two numbers.
    const double width = iconSize(), height = iconSize() * kAvatarOfIcon;
    if (context_ && context_->avatars.assets && user) {
        // Its mediator, made when the row puts it on stage, loads the photo and keeps
        // the nickname and level current.
        auto made = std::make_unique<video::ExtendedAvatar>(context_->avatars, width, height);
        made->updateUser(user);
        made->setPosition((iconSize() - made->fullWidth()) / 2, (iconSize() - made->fullHeight()) / 2);
        avatar_ = &iconSquare_->addChild(std::move(made));
    } else {
        // Drawn without avatar services: the frame keeps the user's place.
        auto icon = std::make_unique<scene::Container>();
        if (auto frame = pictureOf(assets(), ICON_BACKGROUND, true)) {
            frame->setWidth(width);
            frame->setHeight(height);
            icon->addChild(std::move(frame));
        }
        icon->setY((iconSize() - height) / 2);
        icon->setName(user ? user->globalUserId() : std::string());
        iconSquare_->addChild(std::move(icon));
    }
    if (onTap) {
        addTouchHandler(std::move(onTap));
    }
}

// A later call replaces the handler and the gesture. Asking for the whole card needs draw() to
// have run; without a runtime no gesture is made, and only a direct tap() reaches the handler.
void Notification::addTouchHandler(std::function<void()> onTap, bool allNotificationTap) {
    onTap_ = std::move(onTap);
    if (allNotificationTap && main_) {
        tapTarget_ = main_;
    }
    if (tapTarget_ && context_ && context_->runtime) {
        auto gesture = std::make_unique<scene::TapGesture>(*tapTarget_, *context_->runtime);
        gesture->recognized().connect([this](scene::Gesture&) { tap(); });
        tapGesture_ = std::move(gesture);
    }
}

void Notification::tap() {
    if (!onTap_ || removed_) {
        return;
    }
    // The row has the say: while it reports its swipe as disabled, taps are ignored as well.
    if (row_ && !row_->isSwipeEnabled()) {
        return;
    }
    // The callback may remove this notification: keep it alive for the call.
    auto callback = onTap_;
    callback();
}

// Puts a framed icon into the square. The application icon is handed over as placeholder if the
// context can make one; without it the frame stands alone.
void Notification::addIcon(const std::shared_ptr<scene::Texture>& texture) {
    if (!iconSquare_) {
        return;
    }
    const double side = iconSize();
    NotificationIcon::Parts parts;
    parts.frame = pictureOf(assets(), ICON_BACKGROUND, true);
    if (context_ && context_->appIcon) {
        parts.placeholder = context_->appIcon(NotificationIcon::PLACEHOLDER_SCALE);
    }
    parts.juggler = context_ ? context_->juggler : nullptr;
    auto icon = std::make_unique<NotificationIcon>(std::move(parts), side, side);
    // No texture: the frame and the placeholder hold the place.
    icon->addImageFromTexture(texture);
    iconSquare_->addChild(std::move(icon));
}

void Notification::addIconByName(const std::string& textureName) {
    if (!assets()) {
        return;
    }
    try {
        // The texture is looked up before addIcon runs, so an unknown name adds not even a frame,
        // unlike addIcon with a null texture.
        addIcon(assets()->getTexture(textureName));
    } catch (const std::exception&) {
        // A missing picture leaves the square empty.
    }
}

// Only one picture is on its way at a time: a new request cancels the last. Without an image
// service or an address the error handler is called at once, before this method returns.
void Notification::loadPicture(const std::string& url) {
    cancelPicture();
    const auto images = context_ ? context_->images : nullptr;
    if (!images || url.empty()) {
        onLoadImageError(async::makeError<std::runtime_error>("no picture address"), {});
        return;
    }
    // Noted before the request, since the answer may come inside load() and clears it; set
    // afterwards, it would mark a finished request as pending.
    pictureUrl_ = url;
    images->load(url, *this, {}, 0);
}

void Notification::cancelPicture() {
    if (pictureUrl_.empty()) {
        return;
    }
    // Emptied before the service is called, so a nested call finds nothing pending. The explicit
    // clear() is needed because a moved-from string has no guaranteed content.
    const std::string url = std::move(pictureUrl_);
    pictureUrl_.clear();
    if (context_ && context_->images) {
        context_->images->cancel(url, *this);
    }
}

void Notification::onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                                       const resources::ImageRequestData&) {
    pictureUrl_.clear();
    if (removed_) {
        // Gone while the answer was on its way: the hold goes straight back.
        if (context_ && context_->images) {
            context_->images->releaseTexture(texture);
        }
        return;
    }
    // A different texture takes the old one's place, so the hold on the old one is given back
    // first.
    if (texture_ && texture_ != texture && context_ && context_->images) {
        context_->images->releaseTexture(texture_);
    }
    texture_ = texture;
    // Called last, so that an override already finds the new picture in texture_.
    textureDownloadComplete();
}

void Notification::onLoadImageError(const async::Error&, const resources::ImageRequestData&) {
    pictureUrl_.clear();
}

std::string Notification::phrase(const std::string& key) const {
    return context_ && context_->texts ? context_->texts->getPhrase(key) : key;
}

// Built from the stored key and values at each call, so a refresh follows the texts' current
// language. Without texts the key itself is shown.
std::string Notification::captionText() const {
    if (captionKey_.empty()) {
        return {};
    }
    return context_ && context_->texts ? context_->texts->getPhraseWith(captionKey_, captionValues_)
                                       : captionKey_;
}

std::string Notification::descriptionText() const {
    if (descriptionKey_.empty()) {
        return {};
    }
    return context_ && context_->texts ? context_->texts->getPhraseWith(descriptionKey_, descriptionValues_)
                                       : descriptionKey_;
}

void Notification::refreshTexts() {
    // A label whose key was never set keeps what it has and is not blanked.
    if (caption_ && !captionKey_.empty()) {
        caption_->setText(captionText());
    }
    if (description_ && !descriptionKey_.empty()) {
        description_->setText(descriptionText());
    }
}

// Takes the row each time but the size only until the card is drawn: a card drawn at 400 x 100
// keeps that layout when a row of another size commits it.
void Notification::onCommitData(INotificationRow& row, double width, double height) {
    row_ = &row;
    if (!rendered_) {
        width_ = width;
        height_ = height;
    }
    refreshTexts();
}

// Only stores the handler. A kind that overrides this has to call prepareComplete itself for the
// handler to run.
void Notification::prepare(Completion handler) {
    completion_ = std::move(handler);
}

void Notification::prepareComplete(bool status) {
    if (!completion_) {
        return;
    }
    // Taken out before the call, so the handler runs once at most, and it may remove the card or
    // start another preparation without touching the function being run.
    auto handler = std::move(completion_);
    completion_ = nullptr;
    handler(status);
}

bool Notification::merge(const NotificationValues&) {
    return false;
}

bool Notification::compareTo(const std::any&) const {
    return false;
}

void Notification::hiden() {
    remove();
}

// Safe to repeat, as the flag is set before anything else: a nested call returns at once, and a
// late picture is handed straight back. A preparation still open is dropped without calling its
// handler.
void Notification::remove() {
    if (removed_) {
        return;
    }
    removed_ = true;
    cancelPicture();
    onTap_ = nullptr;
    tapGesture_.reset();
    completion_ = nullptr;
    if (queue_) {
        // Comes last: no member is touched afterwards, so the queue may let go of the card during
        // this call.
        queue_->removeNotification(*this);
    }
}

// Releases what the card holds without telling the queue. It can follow remove(), which leaves the
// row, the avatar and the texture in place for this method to let go.
void Notification::dispose() {
    resized_.clear();
    removed_ = true;
    cancelPicture();
    onTap_ = nullptr;
    tapGesture_.reset();
    completion_ = nullptr;
    if (auto* row = row_) {
        // Cleared before the row is told, so that a nested dispose() does not release the card to
        // it twice.
        row_ = nullptr;
        row->releaseNotification(*this);
    }
    if (avatar_) {
        avatar_->dispose();
    }
    if (texture_ && context_ && context_->images) {
        context_->images->releaseTexture(texture_);
    }
    texture_.reset();
    removeAllListeners();
}

// Hands the content over to the caller. A second call gives null until returnContent has brought
// it back.
std::unique_ptr<scene::Container> Notification::takeContent() {
    return std::move(owned_);
}

void Notification::returnContent(std::unique_ptr<scene::Node> content) {
    // Accepts only the card's own container, which also makes the cast below valid. Another node
    // stays with the parameter and is destroyed with it.
    if (content.get() == content_) {
        owned_.reset(static_cast<scene::Container*>(content.release()));
    }
}

}  // namespace qx::notifications
