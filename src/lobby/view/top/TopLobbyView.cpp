/*
 * Builds the top bar of the lobby from left to right: avatar, name column, balances, banner slot
 * and button slot. All positions are worked out once, in the constructor, where x runs along as
 * the left edge of the next block; the later setters only fill what it made. Touches and taps
 * leave as events through theme::announce. Banners are made on demand, kept in the slot, and
 * handed to the manager for rotation, or shown directly when there is no manager.
 */
#include "lobby/view/top/TopLobbyView.h"

#include <algorithm>
#include <cmath>

#include "base/market/MarketOfferType.h"
#include "base/market/MarketProductModel.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/format/NumberFormatter.h"
#include "core/locale/ILocaleUtil.h"
#include "device/Analytics.h"
#include "device/IClickFeedback.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "device/ads/OfferWall.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/view/LobbyFormatters.h"
#include "platform/scene/Image.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/controls/CurrencyContainer.h"

namespace qx::lobby {

namespace {

// Runs the action when a touch begins on the node (the bar's taps act on touch-down).
void onTouchBegan(scene::Node& node, std::function<void()> action) {
    node.touched().connect([&node, action = std::move(action)](scene::TouchEvent& event) {
        if (event.touch().phase == scene::TouchPhase::Began) {
            action();
        }
    });
}

}  // namespace

// mainAssets and lobbyAssets are dereferenced at once and must be set. Runtime, juggler, feedback,
// locale and numbers are tested before use and may be null.
TopLobbyView::TopLobbyView(double width, double height, Environment environment)
    : environment_(environment), width_(width), height_(height) {
    setSize(width, height);
    const ui::IAssetManager& main = *environment_.mainAssets;
    const ui::IAssetManager& lobby = *environment_.lobbyAssets;
    auto background = lobby.getScale3LayoutGroup("topLobby_bg");
    background->setSize(width, height);
    addChild(std::move(background));

    // Two per cent of the stage height, so 16 on a stage 800 high.
    const double gap = environment_.stageHeight / 100 * 2;
    const double side = avatarSide();
    double x = environment_.sideInset + gap;
    avatarBox_ = &addChild(std::make_unique<scene::Container>());
    avatarBox_->setX(x);
    avatarBox_->setY((height - side) / 2);
    x += side + gap;

    // The name column: nickname, experience bar, level.
    const double columnWidth = std::max(40.0, (width - side) * NAME_COLUMN_SHARE);
    // The column is split into three rows, together as high as the avatar. With a side of 60 a row
    // is 20: nickname at 0, bar from 25 to 35, which is the middle of the second row, and level at
    // 40.
    const double rowHeight = side / 3;
    auto nickname = std::make_unique<ui::Label>();
    nickname->setStyleName(LABEL_STYLE);
    nickname->setMaxWidth(columnWidth);
    nickname->setX(x);
    nickname->setY((height - side) / 2);
    nickname_ = &addChild(std::move(nickname));
    auto bar = std::make_unique<ui::ProgressBar>();
    bar->setMinimum(0);
    bar->setSize(columnWidth, rowHeight * 0.5);
    bar->setX(x);
    bar->setY((height - side) / 2 + rowHeight * 1.25);
    experience_ = &addChild(std::move(bar));
    auto level = std::make_unique<ui::Label>();
    level->setStyleName(LABEL_STYLE);
    level->setX(x);
    level->setY((height - side) / 2 + rowHeight * 2);
    level_ = &addChild(std::move(level));
    x += columnWidth + gap;

    // The balances, one over the other; a touch on one opens the market.
    const auto balance = [&](const char* icon, double y, const char* event) {
        auto container = std::make_unique<theme::CurrencyContainer>(main, icon);
        container->setLabelStyleName(LABEL_STYLE);
        container->setAlign("left");
        container->setX(x);
        container->setY(y);
        container->setAmount(0, AMOUNT_DIGITS);
        auto& made = addChild(std::move(container));
        onTouchBegan(made, [this, event] { theme::announce(*this, event); });
        return &made;
    };
    // The two boxes start 1.5 rows apart: with rows of 20 in a bar 100 high, chips at 22 and coins
    // at 52.
    chips_ = balance(theme::CurrencyContainer::CHIPS_ICON, height / 2 - rowHeight * 1.4,
                     ON_BUTTON_MARKET_CHIPS_TRIGGERED);
    coins_ = balance(theme::CurrencyContainer::COINS_ICON, height / 2 + rowHeight * 0.1,
                     ON_BUTTON_MARKET_COINS_TRIGGERED);
    const double balancesRight = x + columnWidth;

    // The button slot at the right edge, the banner slot centred between.
    const double buttonSide = buttonSlotHeight();
    buttons_ = &addChild(std::make_unique<scene::Container>());
    buttons_->setX(width - environment_.sideInset - gap - buttonSide);
    buttons_->setY((height - buttonSide) / 2);
    const double slotHeight = height * BANNER_SLOT_SHARE;
    slot_ = &addChild(std::make_unique<scene::Container>());
    const double free = buttons_->x() - balancesRight;
    // Half of what the banner width leaves free goes on the left: 300 free gives (300 - 165) / 2 =
    // 67.5. With less than 165 free the slot starts right at the balances instead of sliding over
    // them.
    slot_->setX(balancesRight + std::max(0.0, (free - BannerButton::WIDTH) / 2));
    slot_->setY((height - slotHeight) / 2);
    // Rotation needs both the timer source and the juggler. If one is missing, manager_ stays
    // null, and makeBanner and dropBanner work on the slot directly.
    if (environment_.runtime && environment_.juggler) {
        manager_ = std::make_unique<BannerManager>(*slot_, *environment_.runtime, *environment_.juggler);
    }
    setPokerLevel(0);
}

TopLobbyView::~TopLobbyView() {
    // Runs in the destructor body, while the banners still exist, so the manager can kill their
    // fades through pointers that are still valid.
    dispose();
}

void TopLobbyView::dispose() {
    if (manager_) {
        manager_->dispose();
    }
}

double TopLobbyView::avatarSide() const {
    return std::floor(height_ * AVATAR_SHARE);
}
double TopLobbyView::buttonSlotHeight() const {
    return height_ * BUTTON_GROUP_SHARE;
}

void TopLobbyView::feedback(bool market) {
    if (!environment_.feedback) {
        return;
    }
    if (market) {
        environment_.feedback->vibroMarket();
    } else {
        environment_.feedback->vibroClick();
    }
}

void TopLobbyView::setAvatar(std::unique_ptr<scene::Node> avatar) {
    // The old avatar goes first, so the box holds one at most; passing null just empties it. The
    // touch handler is connected to the node itself, so each new avatar needs its own connection.
    avatarBox_->removeChildren();
    avatar_ = nullptr;
    if (!avatar) {
        return;
    }
    avatar_ = &avatarBox_->addChild(std::move(avatar));
    onTouchBegan(*avatar_, [this] {
        feedback(false);
        theme::announce(*this, ON_ICON_AVATAR_TOUCH);
    });
}

void TopLobbyView::setNickname(const std::string& text) {
    nickname_->setText(text);
}

void TopLobbyView::setPokerLevel(double level) {
    level_value_ = level;
    const std::string number = amountText(environment_.amounts, level);
    level_->setText(environment_.locale ? environment_.locale->getPhrase("view.topLobby.level", number)
                                        : number);
}

void TopLobbyView::setLevelProgress(double progress, double required) {
    experience_->setMinimum(0);
    experience_->setMaximum(required);
    experience_->setValue(progress);
}

void TopLobbyView::setChipsAmount(double amount) {
    showAmount(*chips_, amount);
}
void TopLobbyView::setCoinsAmount(double amount) {
    showAmount(*coins_, amount);
}
void TopLobbyView::showAmount(theme::CurrencyContainer& box, double amount) const {
    // The container shows 0, negatives and NaN as plain digits; the others are grouped.
    if (environment_.numbers && amount > 0) {
        // NaN > 0 is false, so NaN takes the other branch together with zero and negatives;
        // without a formatter every amount does.
        box.setText(environment_.numbers->format(amount, AMOUNT_DIGITS));
    } else {
        box.setAmount(amount, AMOUNT_DIGITS);
    }
}

void TopLobbyView::createNotificationLayout(std::unique_ptr<scene::Node> button) {
    buttons_->removeChildren();
    if (button) {
        buttons_->addChild(std::move(button));
    }
}

// banner is a reference to one of the view's pointer fields, so creating a button fills that
// field. A repeated call reuses the button, ignores height and event, and offers it to the manager
// again, which skips one already listed.
BannerButton& TopLobbyView::makeBanner(BannerButton*& banner, BannerButton::Kind kind, double height,
                                       const char* event) {
    if (!banner) {
        auto made = std::make_unique<BannerButton>(kind, BannerButton::WIDTH, height,
                                                   *environment_.mainAssets, *environment_.lobbyAssets);
        made->setY((height_ * BANNER_SLOT_SHARE - height) / 2);
        banner = &slot_->addChild(std::move(made));
        banner->setVisible(false);
        banner->triggered().connect([this, event] { theme::announce(*this, event); });
    }
    if (manager_) {
        manager_->addBanner(*banner);
    } else {
        banner->setVisible(true);
    }
    return *banner;
}

void TopLobbyView::dropBanner(BannerButton*& banner) {
    if (!banner) {
        return;
    }
    // The field is cleared first, so the update methods find null from here on. The removal hands
    // back an owning pointer that nobody takes, which destroys the button; showing it again makes
    // a new one without texts.
    BannerButton* gone = std::exchange(banner, nullptr);
    if (manager_) {
        manager_->removeBanner(*gone);
    } else {
        slot_->removeChild(*gone);
    }
}

void TopLobbyView::showOfferWallBannerButton() {
    makeBanner(offerWall_, BannerButton::Kind::OfferWall, OFFER_WALL_BANNER_HEIGHT,
               ON_OFFER_WALL_BANNER_TRIGGERED);
}
void TopLobbyView::removeOfferWallBannerButton() {
    dropBanner(offerWall_);
}
// Texts that arrive while the banner is absent are dropped, not kept, so the banner has to be
// shown before its texts are set.
void TopLobbyView::updateOfferWallBannerText(const std::string& caption, const std::string& info) {
    if (offerWall_) {
        offerWall_->setCaption(caption);
        offerWall_->setInfo(info);
    }
}

void TopLobbyView::showDoubleActionBanner(bool expiring) {
    doubleExpiring_ = expiring;
    makeBanner(double_, BannerButton::Kind::DoubleAction, height_ * BANNER_SLOT_SHARE * OFFER_BANNER_SHARE,
               ON_DOUBLE_ACTION_BANNER_TRIGGERED);
}
void TopLobbyView::removeDoubleActionBanner() {
    dropBanner(double_);
}
void TopLobbyView::updateDoubleActionBannerText(const std::string& caption, const std::string& info) {
    if (double_) {
        double_->setCaption(caption);
        double_->setInfo(info);
    }
}

void TopLobbyView::showBenefitActionBanner() {
    makeBanner(benefit_, BannerButton::Kind::BenefitAction, height_ * BANNER_SLOT_SHARE * OFFER_BANNER_SHARE,
               ON_BENEFIT_ACTION_BANNER_TRIGGERED);
}
void TopLobbyView::removeBenefitActionBanner() {
    dropBanner(benefit_);
}
// Only a caption: this kind is built without an info row.
void TopLobbyView::updateBenefitActionBannerText(const std::string& caption) {
    if (benefit_) {
        benefit_->setCaption(caption);
    }
}
// Of the three kinds, this is the one whose description has a countdown to take the time.
void TopLobbyView::updateBenefitActionTimeUTC(std::int64_t milliseconds) {
    if (benefit_) {
        benefit_->setTimeUTC(milliseconds);
    }
}

}  // namespace qx::lobby
