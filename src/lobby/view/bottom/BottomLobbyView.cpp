/*
 * Lays out the lobby's bottom row of buttons and turns each press into a vibration and an
 * announced event. The constructor makes the market, top and settings buttons; the rewarded button
 * comes and goes on request, and its setters do nothing while it is absent, so it must be added
 * before its text or state is set. New labels mark the layout stale, and the next draw() fits the
 * widths before the base class draws. RewardedButton adds an optional chips picture to the right
 * of its label.
 */
#include "lobby/view/bottom/BottomLobbyView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "base/market/MarketOfferType.h"
#include "base/market/MarketProductModel.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/locale/ILocaleUtil.h"
#include "device/Analytics.h"
#include "device/IClickFeedback.h"
#include "device/ads/AdsMarketProduct.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/text/TextRenderer.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/top/PopupTopView.h"

namespace qx::lobby {

namespace {
constexpr double CHIPS_GAP = 2;
constexpr double CHIPS_HEIGHT_SHARE = 0.35;

// The width a button needs to show its icon and its whole label side by side.
double neededWidth(ui::Button& button) {
    // The label renderer and the icon are measured below, so pending changes to the button have to
    // be applied first.
    button.validate();
    const ui::TextRenderer* label = button.labelRenderer();
    if (!label || button.label().empty()) {
        // A need of 0 makes fitLabels() count the button's whole share as spare.
        return 0;
    }
    const scene::Node* icon = button.currentIcon();
    return button.paddingLeft() + button.paddingRight() + (icon ? icon->width() + button.gap() : 0) +
           label->measureText().x;
}
}  // namespace

RewardedButton::RewardedButton(const ui::IAssetManager& lobbyAssets) : assets_(lobbyAssets) {}

void RewardedButton::setIsShowChipsIcon(bool show) {
    // An unchanged value leaves early, so the picture is added only once and chips_ is set exactly
    // while the flag is true.
    if (show == isShowChipsIcon_) {
        return;
    }
    isShowChipsIcon_ = show;
    if (show) {
        chips_ = &addChild(std::make_unique<scene::Image>(assets_.getTexture(CHIPS_ICON)));
        chips_->setTouchable(false);
    } else if (chips_) {
        removeChild(*chips_);
        chips_ = nullptr;
        // draw() touches the offset only while there is a picture, so without this reset the label
        // would stay shifted to the left.
        setLabelOffsetX(0);
    }
    markStale(ui::Aspect::Layout);
}

// Works on both sides of Button::draw(). The picture's size and the label's offset are set before
// it, so that the label is placed with them; the picture is positioned after it, from the bounds
// the label then has. In a button 40 high a square picture gets a side of 14 and the label an
// offset of -(14 + 2) / 2 = -8.
void RewardedButton::draw() {
    if (chips_) {
        const double side = actualHeight() * CHIPS_HEIGHT_SHARE;
        // A missing texture, or one without height, counts as square, which also keeps the
        // division from meeting a zero.
        const double aspect = chips_->texture() && chips_->texture()->height() > 0
                                  ? chips_->texture()->width() / chips_->texture()->height()
                                  : 1;
        chips_->setSize(side * aspect, side);
        // The label moves left by half the picture so that the pair stays centred.
        const double offset = -(side * aspect + CHIPS_GAP) / 2;
        if (labelOffsetX() != offset) {
            setLabelOffsetX(offset);
        }
    }
    Button::draw();
    if (chips_ && labelRenderer()) {
        const scene::Rect label = labelRenderer()->bounds(this);
        chips_->setX(label.x + label.width + CHIPS_GAP);
        chips_->setY(label.y + (label.height - chips_->height()) / 2);
    }
}

BottomLobbyView::BottomLobbyView(double width, double height, Environment environment)
    : environment_(environment),
      // The shares fit the buttons' icons and labels from the 568-unit stage on; a narrower
      // screen gets that row scaled down whole, so no label is cut.
      width_(std::max(width, std::floor(environment.stageHeight * MIN_ROW_ASPECT))),
      height_(height) {
    setSize(width, height);
    auto row = std::make_unique<ui::LayoutGroup>();
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(environment_.stageHeight / 100 * 2);
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    row->setLayout(layout);
    // The row is laid out width_ wide and scaled down to the real width. With a width of 450 and a
    // width_ of 600 the scale is 0.75; a bar 60 high then gives the row a height of 80, which
    // scales back to 60. When width_ equals width the scale is 1.
    const double scale = width / width_;
    row->setSize(width_, height / scale);
    row->setScale(scale);
    row_ = &addChild(std::move(row));
    market_ = &addButton(MARKET_STYLE, NARROW_SHARE, BUTTON_MARKET_TRIGGERED, true);
    top_ = &addButton(TOP_STYLE, NARROW_SHARE, BUTTON_TOP_TRIGGERED, false);
    settings_ = &addButton(SETTINGS_STYLE, SETTINGS_SHARE, BUTTON_SETTINGS_TRIGGERED, false);
    updateLabels();
}

BottomLobbyView::~BottomLobbyView() = default;

// The handler captures event as a pointer and not as a copy of the text, so the string must
// outlive the button, as a constant does. Sizes are in the row's units before scaling, hence
// width_ and not the view's width.
ui::Button& BottomLobbyView::addButton(const char* style, double share, const char* event, bool marketSound) {
    auto button = std::make_unique<ui::Button>();
    button->setStyleName(style);
    button->setSize(width_ * share, height_ * BUTTON_HEIGHT_SHARE);
    auto& made = row_->addChild(std::move(button));
    made.triggered().connect([this, event, marketSound] {
        if (environment_.feedback) {
            if (marketSound) {
                environment_.feedback->vibroMarket();
            } else {
                environment_.feedback->vibroClick();
            }
        }
        theme::announce(*this, event);
    });
    return made;
}

void BottomLobbyView::addRewardedButton() {
    if (!rewarded_) {
        // Needs lobbyAssets to be set, as the button keeps a reference to it for its chips
        // texture.
        auto button = std::make_unique<RewardedButton>(*environment_.lobbyAssets);
        button->setStyleName(REWARDED_STYLE);
        button->setSize(width_ * NARROW_SHARE, height_ * BUTTON_HEIGHT_SHARE);
        rewarded_ = &row_->addChildAt(std::move(button), 0);
        rewarded_->triggered().connect([this] {
            if (environment_.feedback) {
                environment_.feedback->vibroClick();
            }
            theme::announce(*this, BUTTON_REWARDED_TRIGGERED);
        });
    } else {
        // A button that already exists is moved back to the front and keeps its label and state.
        row_->setChildIndex(*rewarded_, 0);
    }
}

void BottomLobbyView::removeRewardedButton() {
    if (rewarded_) {
        // rewarded_ is cleared before the child is removed, so nothing can reach the button
        // through it during the removal.
        row_->removeChild(*std::exchange(rewarded_, nullptr));
    }
}

void BottomLobbyView::setButtonRewardedVideoIsEnabled(bool enabled) {
    if (rewarded_) {
        rewarded_->setEnabled(enabled);
    }
}

void BottomLobbyView::setRewardedVideoButtonText(const std::string& text) {
    if (rewarded_) {
        rewarded_->setLabel(text);
    }
}

void BottomLobbyView::setRewardedVideoButtonIsShowChipsIcon(bool show) {
    if (rewarded_) {
        rewarded_->setIsShowChipsIcon(show);
    }
}

void BottomLobbyView::updateLabels() {
    const auto text = [this](const char* key) {
        // Without a locale the phrase keys themselves become the labels.
        return environment_.locale ? environment_.locale->getPhrase(key) : std::string(key);
    };
    market_->setLabel(text("view.bottomLobby.market"));
    top_->setLabel(text("view.bottomLobby.tops"));
    settings_->setLabel(text("view.bottomLobby.settings"));
    // Widths depend on the new texts, and draw() calls fitLabels() only while the layout is stale.
    markStale(ui::Aspect::Layout);
}

void BottomLobbyView::draw() {
    if (isStale(ui::Aspect::Layout)) {
        fitLabels();
    }
    AnnouncingGroup::draw();
}

// The shares fit the English labels; a longer one (German "Bestenliste") would be cut in
// its share while the row has room to spare: the width the row leaves free, then what the
// other labels leave unused in their buttons. The rewarded button's countdown changes
// every second and keeps its share. Labels that all fit keep the shares as they are.
void BottomLobbyView::fitLabels() {
    struct Slot {
        ui::Button* button;
        double share;
        double need = 0;
    };
    std::vector<Slot> slots{{market_, width_ * NARROW_SHARE},
                            {top_, width_ * NARROW_SHARE},
                            {settings_, width_ * SETTINGS_SHARE}};
    const std::size_t count = slots.size() + (rewarded_ ? 1 : 0);
    // The room left after the rewarded button's fixed share and the gaps; the loop below takes off
    // the other shares. The gap must match the one the constructor gives the layout: at a stage
    // height of 320 it is 6.4, so four buttons lose 19.2 to three gaps.
    double free = width_ - (rewarded_ ? width_ * NARROW_SHARE : 0) -
                  environment_.stageHeight / 100 * 2 * static_cast<double>(count - 1);
    double missing = 0, spare = 0;
    for (Slot& slot : slots) {
        // Starts again from the share each time, so a width granted to an earlier, longer label
        // does not carry over.
        slot.button->setWidth(slot.share);
        slot.need = neededWidth(*slot.button);
        free -= slot.share;
        missing += std::max(0.0, slot.need - slot.share);
        spare += std::max(0.0, slot.share - slot.need);
    }
    // Shares and gaps together can exceed the row; that counts as no free room, not as a debt for
    // the other buttons.
    free = std::max(0.0, free);
    if (missing <= 0) {
        // Every label fits, and the loop above has already put the buttons back to their shares.
        return;
    }
    // Free room is used up before any button has to shrink. Take three shares of 100 with needs of
    // 130, 60 and 90, and 10 free: missing is 30 and spare 50, so given is 30 and fromSpare 20.
    // The widths become 130, 100 - 40 * 20 / 50 = 84 and 100 - 10 * 20 / 50 = 96, together 310,
    // the shares plus the free 10.
    const double given = std::min(missing, free + spare);
    const double fromSpare = std::max(0.0, given - free);
    for (const Slot& slot : slots) {
        // When the room does not cover everything missing, each short button gets the same
        // fraction of what it lacks, given / missing. Buttons with spare width give in proportion
        // to it and so do not fall below their need. missing is above 0 here because of the early
        // return; spare may be 0 and is checked before the division.
        const double width =
            slot.need > slot.share
                ? slot.share + (slot.need - slot.share) * given / missing
                : slot.share - (spare > 0 ? (slot.share - slot.need) * fromSpare / spare : 0);
        slot.button->setWidth(width);
    }
}

}  // namespace qx::lobby
