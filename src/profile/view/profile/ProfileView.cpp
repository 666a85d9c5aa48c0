/*
 * Lays out a player's profile page: avatar and level bar on the left, status, buttons and balances
 * on the right, statistics below. setServices builds the widgets and must run before the page is
 * filled. The content is parked outside the scroller until showAll, so it can be filled first and
 * appear at once, and clear parks it again. Buttons are made on demand, kept by event name, and
 * moved between a spare store and the row; rowEvents_ holds the row's order and cells_ that of the
 * balances.
 */
#include "profile/view/profile/ProfileView.h"

#include <algorithm>
#include <stdexcept>

#include "core/format/NumberFormatterUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "platform/ui/lists/Scroller.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/profile/StatisticsView.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/ExtendedButton.h"
#include "video/avatar/ExtendedAvatar.h"

namespace qx::profile {

namespace {
constexpr double kProfileGap = 6;
constexpr double kStatusHeightShp = 8;
constexpr double kButtonMaxShp = 12;
constexpr double kBalancesHeightShp = 8;
constexpr double kLevelBarHeight = 6;
constexpr const char* kStatusStyle = "theme_style_name_label_semilarge";
constexpr const char* kOfflineStyle = "theme_style_name_label_semilarge_centered_red";

// key is what callers ask for, style the look, and event both the type sent on a tap and the name
// the button is stored under. A null key is never matched by initButtonLayerElements.
struct ButtonSpec {
    const char* key;
    const char* style;
    const char* event;
};
// The row in its fixed order; the join button (no key) comes only for friends.
constexpr ButtonSpec kButtons[] = {
    {ProfileView::ALLOWED_BUTTON_UNLOCK_SOCIAL, ProfileView::UNLOCK_STYLE,
     ProfileView::ON_BUTTON_SOCIAL_TRIGGERED},
    {ProfileView::ALLOWED_BUTTON_GIFTS_SHOP, "theme_style_name_button_profile_view_giftshop",
     ProfileView::ON_BUTTON_SHOW_GIFTS_SHOP_TRIGGERED},
    {ProfileView::ALLOWED_BUTTON_MESSAGE, "theme_style_name_button_profile_view_message",
     ProfileView::ON_BUTTON_MESSAGE_TRIGGERED},
    {ProfileView::ALLOWED_BUTTON_FRIEND_ADD_REMOVE, ProfileView::FRIEND_ADD_STYLE,
     ProfileView::ON_BUTTON_FRIEND_ADD_TRIGGERED},
    {nullptr, "theme_style_name_button_profile_view_friend_to_table",
     ProfileView::ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED},
    {ProfileView::ALLOWED_BUTTON_RESPECT, "theme_style_name_button_profile_view_respect",
     ProfileView::ON_BUTTON_RESPECT_TRIGGERED},
};

struct SocialStyle {
    const char* type;
    const char* style;
};
constexpr SocialStyle kSocialStyles[] = {
    {"FB", "theme_style_name_button_profile_social_fb"},
    {"OK", "theme_style_name_button_profile_social_ok"},
    {"VK", "theme_style_name_button_profile_social_vk"},
    {"GOOGLE_PLAY", "theme_style_name_button_profile_social_go"},
    {"MIR", "theme_style_name_button_profile_social_mir"},
    {"FS", "theme_style_name_button_profile_social_fs"},
    {"LOCAL", ProfileView::UNLOCK_STYLE},
};
}  // namespace

ProfileView::ProfileView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {}

ProfileView::~ProfileView() = default;

void ProfileView::setServices(std::shared_ptr<const ProfileServices> services) {
    // The page is built once. A later call returns here and keeps the first services; the first
    // call needs a non-null pointer, as it is dereferenced at once.
    if (services_) {
        return;
    }
    services_ = std::move(services);
    const ProfileServices& s = *services_;
    const double contentWidth = width() * CONTENT_SHARE;

    auto scroller = std::make_unique<ui::ScrollContainer>();
    scroller->setStyleName("theme_style_name_scroll_container");
    scroller->setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
    scroller->setSize(width(), height());
    scroller_ = &addChild(std::move(scroller));

    parkedContent_ = std::make_unique<ui::LayoutGroup>();
    // content_ stays valid in both places, since parking and showing move the ownership and not
    // the object.
    content_ = parkedContent_.get();
    content_->setPosition((width() - contentWidth) / 2, 0);

    // The widths follow from contentWidth: with 300 the avatar is 60 wide, the right column starts
    // at 60 + 12 = 72 and is 228 wide.
    const double side = contentWidth / 5;
    auto avatar = std::make_unique<video::ExtendedAvatar>(s.avatars, side, side);
    avatar_ = &content_->addChild(std::move(avatar));
    auto bar = std::make_unique<ui::ProgressBar>();
    bar->setPosition(0, avatar_->fullHeight() + kProfileGap / 2);
    bar->setSize(side, kLevelBarHeight);
    bar->setMinimum(0);
    levelBar_ = &content_->addChild(std::move(bar));

    const double left = side + kProfileGap * 2;
    rightWidth_ = contentWidth - left;
    const double statusHeight = s.avatars.shp(kStatusHeightShp);
    auto strip = s.assets->getScale3LayoutGroup("popupTopView_labelGainBg");
    strip->setPosition(left, 0);
    strip->setSize(rightWidth_, statusHeight);
    content_->addChild(std::move(strip));
    auto status = std::make_unique<ui::Label>();
    status->setStyleName(kStatusStyle);
    status->setText(" ");
    status->setTouchable(false);
    status->setPosition(left + kProfileGap, statusHeight / 2 - 7);
    status->setWidth(rightWidth_ - 2 * kProfileGap);
    status_ = &content_->addChild(std::move(status));

    // Six buttons and five gaps fill the column at most: 228 gives (228 - 30) / 6 = 33, or less
    // where shp(12) is smaller. So the full row, join button included, fits.
    buttonSide_ = std::min(s.avatars.shp(kButtonMaxShp), (rightWidth_ - 5 * kProfileGap) / 6);
    auto row = std::make_unique<ui::LayoutGroup>();
    auto rowLayout = std::make_shared<ui::HorizontalLayout>();
    rowLayout->setGap(kProfileGap);
    row->setLayout(rowLayout);
    row->setPosition(left, statusHeight + kProfileGap);
    row->setSize(rightWidth_, buttonSide_);
    buttonRow_ = &content_->addChild(std::move(row));

    const double balancesTop = statusHeight + 2 * kProfileGap + buttonSide_;
    const double balancesHeight = s.avatars.shp(kBalancesHeightShp);
    auto balances = std::make_unique<ui::LayoutGroup>();
    balances->setPosition(left, balancesTop);
    balances->setSize(rightWidth_, balancesHeight);
    balancesRow_ = &content_->addChild(std::move(balances));
    cellWidth_ = rightWidth_ / 4;
    const auto cell = [&](const char* kind) {
        auto made = std::make_unique<theme::CurrencyContainer>(*s.assets, kind);
        made->setLabelStyleName(kStatusStyle);
        made->setAlign("left");
        made->setSize(cellWidth_, balancesHeight);
        return made;
    };
    chips_ = &balancesRow_->addChild(cell(theme::CurrencyContainer::CHIPS_ICON));
    coins_ = &balancesRow_->addChild(cell(theme::CurrencyContainer::COINS_ICON));
    respects_ = &balancesRow_->addChild(cell(theme::CurrencyContainer::RESPECTS_ICON));
    messages_ = &balancesRow_->addChild(cell(theme::CurrencyContainer::MESSAGES_ICON));
    // Chips and coins are there from the start; the other two cells exist but stay hidden until
    // their amounts are set.
    cells_ = {chips_, coins_};
    placeCells();

    // The line goes under whichever column reaches lower, the level bar or the balances.
    const double blockBottom = std::max(levelBar_->y() + kLevelBarHeight, balancesTop + balancesHeight);
    auto line = std::make_unique<scene::Image>(s.assets->getTexture("separationLine"));
    line->setPosition(0, blockBottom + kProfileGap);
    line->setWidth(contentWidth);
    const double lineBottom = line->y() + line->height();
    content_->addChild(std::move(line));
    auto statistics =
        std::make_unique<StatisticsView>(services_, contentWidth, s.avatars.shp(STATISTICS_ROW_SHP));
    statistics->setPosition(0, lineBottom + kProfileGap);
    statistics_ = &content_->addChild(std::move(statistics));
}

ui::Button& ProfileView::makeButton(const char* style, const char* event) {
    // There is one button per event: an existing one is returned as it is and style is then
    // ignored, so a caller that needs a fresh look sets it itself.
    if (auto found = made_.find(event); found != made_.end()) {
        return *found->second;
    }
    auto button = std::make_unique<theme::ExtendedButton>();
    button->setStyleName(style);
    button->setSize(buttonSide_, buttonSide_);
    button->triggered().connect([this, type = std::string(event)] {
        events::Event e{type};
        dispatchEvent(e);
    });
    made_[event] = button.get();
    ui::Button& ref = *button;
    // A new button starts in spare_, which owns it; made_ keeps a plain pointer for lookups.
    spare_[event] = std::move(button);
    return ref;
}

void ProfileView::placeButtons() {
    // Every button back off the row, then the wanted ones in their order.
    for (auto& [event, button] : made_) {
        // A null spare_ entry means the button is in the row, as makeButton fills the entry and
        // the loop below empties it by moving.
        if (!spare_[event]) {
            auto taken = buttonRow_->removeChild(*button);
            // removeChild hands back the base type; release and reset carry the ownership over,
            // and the cast holds because made_ contains only buttons.
            spare_[event].reset(static_cast<ui::Button*>(taken.release()));
        }
    }
    // Each name here must have been through makeButton and occur once, since a second move of the
    // same entry would add a null child.
    for (const std::string& event : rowEvents_) {
        buttonRow_->addChild(std::move(spare_[event]));
    }
}

// Rebuilds the row from kButtons, so the order and any repeats in keys don't matter and unknown
// keys are ignored. The keyless join button always drops out and has to be added again afterwards.
void ProfileView::initButtonLayerElements(const std::vector<std::string>& keys) {
    rowEvents_.clear();
    for (const ButtonSpec& spec : kButtons) {
        if (!spec.key || std::find(keys.begin(), keys.end(), spec.key) == keys.end()) {
            continue;
        }
        ui::Button& button = makeButton(spec.style, spec.event);
        // A stored button may still be dimmed or wear another style from an earlier player, so its
        // state is reset here.
        button.setStyleName(spec.style);
        button.setAlpha(1);
        button.setEnabled(true);
        rowEvents_.push_back(spec.event);
    }
    placeButtons();
}

// Finds a button only while it is in the row. The setters below rely on the null result to do
// nothing for a button that isn't shown.
ui::Button* ProfileView::button(const std::string& event) const {
    if (std::find(rowEvents_.begin(), rowEvents_.end(), event) == rowEvents_.end()) {
        return nullptr;
    }
    const auto found = made_.find(event);
    return found == made_.end() ? nullptr : found->second;
}

std::vector<std::string> ProfileView::buttonEvents() const {
    return rowEvents_;
}

void ProfileView::setUnlockSocialButton() {
    if (auto* social = button(ON_BUTTON_SOCIAL_TRIGGERED)) {
        social->setStyleName(UNLOCK_STYLE);
    }
}

void ProfileView::setSocialLinkButton(const std::string& socialType) {
    for (const SocialStyle& entry : kSocialStyles) {
        if (socialType == entry.type) {
            if (auto* social = button(ON_BUTTON_SOCIAL_TRIGGERED)) {
                social->setStyleName(entry.style);
            }
            return;
        }
    }
    // Reached for an unlisted type even if the social button isn't in the row; a listed type
    // without the button just returns.
    throw std::invalid_argument("Unsupported social type: " + socialType);
}

void ProfileView::setButtonFriendStateAdd() {
    if (auto* b = button(ON_BUTTON_FRIEND_ADD_TRIGGERED)) {
        b->setStyleName(FRIEND_ADD_STYLE);
    }
}

void ProfileView::setButtonFriendStateRemove() {
    if (auto* b = button(ON_BUTTON_FRIEND_ADD_TRIGGERED)) {
        b->setStyleName(FRIEND_REMOVE_STYLE);
    }
}

void ProfileView::setButtonFriendAddRemoveEnabled() {
    if (auto* b = button(ON_BUTTON_FRIEND_ADD_TRIGGERED)) {
        b->setAlpha(1);
        b->setEnabled(true);
    }
}

// As with the join button below, dimming changes the alpha and leaves the enabled flag as it was.
void ProfileView::setTransparencyButtonFriendAddRemove() {
    if (auto* b = button(ON_BUTTON_FRIEND_ADD_TRIGGERED)) {
        b->setAlpha(DIMMED);
    }
}

void ProfileView::addButtonFriendToTable() {
    if (button(ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED)) {
        return;
    }
    makeButton(kButtons[4].style, kButtons[4].event);
    // The join button goes just before respect: social, message, friend, respect becomes social,
    // message, friend, join, respect. Without respect, find returns the end and the join button
    // goes last.
    const auto respect = std::find(rowEvents_.begin(), rowEvents_.end(), ON_BUTTON_RESPECT_TRIGGERED);
    rowEvents_.insert(respect, ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED);
    placeButtons();
}

void ProfileView::removeButtonFriendToTable() {
    const auto join = std::find(rowEvents_.begin(), rowEvents_.end(), ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED);
    if (join == rowEvents_.end()) {
        return;
    }
    rowEvents_.erase(join);
    placeButtons();
}

void ProfileView::setButtonFriendToTableEnabled() {
    if (auto* b = button(ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED)) {
        b->setAlpha(1);
    }
}

void ProfileView::setButtonFriendToTableDisabled() {
    if (auto* b = button(ON_BUTTON_FRIEND_TO_TABLE_TRIGGERED)) {
        b->setAlpha(DIMMED);
    }
}

// Hides the four cells, then shows those in cells_ side by side, so their order in cells_ is the
// order on screen.
void ProfileView::placeCells() {
    for (auto* cell : {chips_, coins_, respects_, messages_}) {
        cell->setVisible(false);
    }
    double x = 0;
    for (theme::CurrencyContainer* cell : cells_) {
        cell->setVisible(true);
        cell->setPosition(x, 0);
        x += cellWidth_;
    }
}

void ProfileView::putCell(theme::CurrencyContainer& cell, double amount) {
    cell.setAmount(amount, BALANCE_DIGITS);
}

void ProfileView::setChipsAmount(double amount) {
    putCell(*chips_, amount);
}

void ProfileView::setCoinsAmount(double amount) {
    putCell(*coins_, amount);
}

void ProfileView::setAvailableRespects(double amount) {
    if (std::find(cells_.begin(), cells_.end(), respects_) == cells_.end()) {
        // cells_ starts with chips and coins, so index 2 is right after them and ahead of messages
        // if those came first. Setting messages and then respects gives chips, coins, respects,
        // messages, at 0, 57, 114 and 171 for cells 57 wide.
        cells_.insert(cells_.begin() + 2, respects_);
        placeCells();
    }
    putCell(*respects_, amount);
}

void ProfileView::setMessagesAmount(double amount) {
    if (std::find(cells_.begin(), cells_.end(), messages_) == cells_.end()) {
        cells_.push_back(messages_);
        placeCells();
    }
    putCell(*messages_, amount);
}

std::vector<std::pair<std::string, std::string>> ProfileView::balances() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto* cell : cells_) {
        out.emplace_back(cell->iconType(), cell->label().text());
    }
    return out;
}

void ProfileView::setStatus(const std::string& text, const char* style) {
    status_->setStyleName(style);
    status_->setText(text);
}

void ProfileView::setOnlineStatus() {
    setStatus(services_->phrase("popups.userProfilePopup.profile.online"), kStatusStyle);
}

void ProfileView::setOfflineStatus() {
    setStatus(services_->phrase("popups.userProfilePopup.profile.offline"), kOfflineStyle);
}

void ProfileView::setNotFriendStatus() {
    setStatus(services_->phrase("popups.userProfilePopup.profile.notFriend"), kStatusStyle);
}

void ProfileView::setSitsBoard(const std::string& tableName, double minBlind) {
    auto& numbers = *services_->numbers;
    // The blinds are the minimum and its double: 50 sends 50 and 100 to the formatter.
    setStatus(tableName + " (" + numbers.formatNumberString(minBlind, BLIND_DIGITS) + "/" +
                  numbers.formatNumberString(2 * minBlind, BLIND_DIGITS) + ")",
              kStatusStyle);
}

void ProfileView::setUserAvatar(const std::shared_ptr<UserBaseModel>& user) {
    if (user) {
        avatar_->updateUser(user);
    }
}

void ProfileView::setLevelProgress(double progress, double required) {
    levelBar_->setMaximum(required);
    levelBar_->setValue(progress);
}

void ProfileView::updateVip(bool isVip, const std::string& endDate) {
    if (isVip) {
        statistics_->addOrUpdateVip(endDate);
    } else {
        statistics_->removeVip();
    }
}

void ProfileView::updatePopularity(double amount) {
    statistics_->updatePopularity(amount);
}

void ProfileView::updateGamesPlayed(double count) {
    statistics_->updateGamesPlayed(count);
}

void ProfileView::updateWinPercent(int percent) {
    statistics_->updateWinPercent(percent);
}

void ProfileView::updateBestCombo(const std::string& name) {
    statistics_->updateBestCombo(name);
}

void ProfileView::updateMaxWin(double amount) {
    statistics_->updateMaxWin(amount);
}

void ProfileView::showAll() {
    // Does nothing before setServices or when the content is already in the scroller, so it may be
    // called again.
    if (!contentShown_ && parkedContent_) {
        scroller_->addChild(std::move(parkedContent_));
        contentShown_ = true;
    }
}

void ProfileView::clear() {
    BaseView::clear();
    if (!services_) {
        return;
    }
    // Respects and messages are hidden again until the next amounts arrive; the button row is left
    // as it is until the next initButtonLayerElements.
    cells_ = {chips_, coins_};
    placeCells();
    if (contentShown_) {
        // Keeping the removed content here lets the next showAll put the same widgets back. It is
        // in the scroller only after showAll, hence the check above.
        parkedContent_.reset(
            static_cast<ui::LayoutGroup*>(content_->parent()->removeChild(*content_).release()));
        contentShown_ = false;
    }
    scroller_->setVerticalScrollPosition(0);
}

}  // namespace qx::profile
