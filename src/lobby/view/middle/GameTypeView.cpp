/*
 * Lays out the lobby's strip of game buttons and turns taps on it into named events. The
 * constructor sizes the row from the band's height, then either centres it or adds a slider tied
 * to the scroller's position. Taps on a button and taps that land on the slider above it both end
 * in the button's triggered signal, which announces the icon's name. The view holds plain pointers
 * to children owned by the display tree, and decides nothing about what a tap opens.
 */
#include "lobby/view/middle/GameTypeView.h"

#include <cmath>

#include "base/ApplicationEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILocaleUtil.h"
#include "device/Analytics.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/view/middle/UpperCase.h"
#include "lobby/view/quick/PopupQuickGameView.h"
#include "platform/scene/Image.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "platform/ui/lists/Scroller.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/rooms/RoomService.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"
#include "users/currency/ICurrencyService.h"

namespace qx::lobby {

GameTypeButton::GameTypeButton(double width, double height, std::string iconType,
                               const ui::IAssetManager& lobbyAssets)
    : iconType_(std::move(iconType)) {
    setStyleName(STYLE);
    setSize(width, height);
    auto callout = lobbyAssets.getScale3LayoutGroup("gameTypeButton_calloutBg");
    callout->setSize(width, height);
    setDefaultSkin(std::move(callout));
    // The constructor's parameter has been moved from by now, so the name is read from the member.
    auto icon = std::make_unique<scene::Image>(lobbyAssets.getTexture(iconType_));
    const double side = height * ICON_HEIGHT_SHARE;
    // The icon keeps its texture's proportions: at a button height of 100, a 200 by 100 texture
    // becomes 120 by 60. A texture with no width or height counts as square, which avoids a
    // division by zero.
    const double aspect = icon->width() > 0 && icon->height() > 0 ? icon->width() / icon->height() : 1;
    icon->setSize(side * aspect, side);
    setDefaultIcon(std::move(icon));
    triggered().connect([this] { theme::announce(*this, iconType_, true); });
}

void GameTypeButton::setLabelIn(const std::string& text, const std::string& languageCode) {
    setLabel(toLocaleUpperCase(text, languageCode));
}

// lobbyAssets must be set, since it is dereferenced here; locale and device may be null. A height
// of 100.7 gives a band of 100, a scroller of 108 placed at y -4, and buttons about 68 wide. With
// a stage height of 320 the gap is 6.4, so the row measures about 365.6.
GameTypeView::GameTypeView(double height, Environment environment) : environment_(environment) {
    const double bandHeight = std::floor(height);
    setSize(environment_.stageWidth, bandHeight);
    const double scrollerHeight = bandHeight * SCROLLER_HEIGHT_SHARE;
    const double buttonWidth = scrollerHeight / BUTTON_ASPECT;
    const double gap = shp(GAP_SHP);

    auto scroller = std::make_unique<ui::ScrollContainer>();
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(gap);
    scroller->setLayout(layout);
    scroller->setSize(environment_.stageWidth, scrollerHeight);
    scroller->setY((bandHeight - scrollerHeight) / 2);
    scroller->setVerticalScrollPolicy(ui::ScrollPolicy::Off);
    scroller->setScrollBarDisplayMode(ui::ScrollBarDisplayMode::None);
    scroller_ = &addChild(std::move(scroller));
    // One index serves ICONS, LABEL_KEYS and buttons_, so the two tables must stay in the same
    // order.
    for (std::size_t i = 0; i < ICONS.size(); ++i) {
        buttons_[i] = &scroller_->addChild(std::make_unique<GameTypeButton>(
            buttonWidth, scrollerHeight, ICONS[i], *environment_.lobbyAssets));
    }
    updateLabels();

    const double rowWidth = ICONS.size() * buttonWidth + (ICONS.size() - 1) * gap;
    if (rowWidth > environment_.stageWidth) {
        addSlider(rowWidth);
    } else {
        // The scroller shares this layout object, so padding set now still reaches it. A row of
        // 365.6 on a stage 480 wide gets about 57.2 on the left.
        layout->setPaddingLeft((environment_.stageWidth - rowWidth) / 2);
        scroller_->setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
    }
}

GameTypeView::~GameTypeView() = default;

// Called only for a row wider than the stage, which keeps the maximum above zero. The slider's
// value is the scroll offset itself: a row of 365.6 on a stage 320 wide runs from 0 to 45.6, so
// the two listeners can pass the number on unconverted.
void GameTypeView::addSlider(double rowWidth) {
    const double width = scroller_->width() * SLIDER_WIDTH_SHARE;
    auto slider = std::make_unique<ui::Slider>();
    slider->setStyleName(SLIDER_STYLE);
    slider->setSize(width, shp(SLIDER_HEIGHT_SHP));
    slider->setMinimum(0);
    slider->setMaximum(rowWidth - scroller_->width());
    const double inset = width * SLIDER_INSET_SHARE / environment_.scaleFactor;
    slider->setMinimumPadding(inset);
    slider->setMaximumPadding(inset);
    slider->setX((environment_.stageWidth - width) / 2);
    // The slider's top sits three of its own heights above the scroller's bottom edge, which
    // leaves two heights free beneath it.
    slider->setY(scroller_->y() + scroller_->height() - shp(SLIDER_HEIGHT_SHP) * 3);
    slider_ = &addChild(std::move(slider));
    slider_->touched().connect([this](scene::TouchEvent& e) { onSliderTouch(e); });
    // Each side follows the other; the guard keeps the echo from coming back.
    slider_->changed().connect([this] {
        if (!following_) {
            following_ = true;
            scroller_->setHorizontalScrollPosition(slider_->value());
            following_ = false;
        }
    });
    scroller_->scrolled().connect([this] {
        if (!following_) {
            following_ = true;
            slider_->setValue(scroller_->horizontalScrollPosition());
            following_ = false;
        }
    });
}

void GameTypeView::onSliderTouch(scene::TouchEvent& e) {
    // The slider lies over the tiles' lower part and its thumb over a tile: a finger that
    // lifts where it came down meant the tile (it took a second tap before).
    const scene::Touch& touch = e.touch();
    const scene::Point at = e.location(*this);
    if (touch.phase == scene::TouchPhase::Began) {
        // A new finger replaces the one being followed; later touches of the earlier finger fail
        // the id test below.
        sliderTap_ = SliderTap{touch.id, at};
        return;
    }
    if (!sliderTap_ || touch.id != sliderTap_->id) {
        return;
    }
    // Tested before the phase, so a lift that lands too far away cancels as well. A shift of 6 by
    // 5 is about 7.8 and still a tap; 6 by 6 is about 8.5 and ends it for good, even if the finger
    // comes back.
    if (std::hypot(at.x - sliderTap_->start.x, at.y - sliderTap_->start.y) > TAP_SLOP) {
        sliderTap_.reset();
        return;
    }
    if (touch.phase != scene::TouchPhase::Ended) {
        return;
    }
    sliderTap_.reset();
    for (GameTypeButton* button : buttons_) {
        // The bounds are taken in this view's coordinates, the same as the touch point, so the
        // row's current scroll offset is accounted for. A lift over a gap or a disabled button
        // does nothing.
        if (button->isEnabled() && button->bounds(this).contains(at)) {
            button->triggered().emit();
            return;
        }
    }
}

// Also called after a language change. Without a locale the key itself becomes the label, in upper
// case like the rest; without a device the English rules apply.
void GameTypeView::updateLabels() {
    const std::string language = environment_.device ? environment_.device->currentLocaleCode() : "en";
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const std::string text =
            environment_.locale ? environment_.locale->getPhrase(LABEL_KEYS[i]) : std::string(LABEL_KEYS[i]);
        buttons_[i]->setLabelIn(text, language);
    }
}

// Gives nullptr for an unknown name, whereas button() throws for an index out of range.
GameTypeButton* GameTypeView::buttonFor(const std::string& iconType) const {
    for (auto* button : buttons_) {
        if (button->iconType() == iconType) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace qx::lobby
