/*
 * Slides the webcam wall in and out and fills its list. A tap on the tab is only announced; the
 * two public toggle methods move the view and announce ON_OPEN_PANEL or ON_CLOSE_PANEL when it has
 * arrived. Streams are kept by name in one collection, which the list shows through tiles made by
 * the renderer factory. Opening shows a spinner, and checkStreamsAvailable() later replaces it
 * with the list alone or with the no-streams label.
 */
#include "lobby/view/middle/LobbyWebCamView.h"

#include <cmath>

#include "core/locale/ILocaleUtil.h"
#include "device/IClickFeedback.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/view/middle/LobbyWebCamButton.h"
#include "lobby/view/middle/WebCamListCollectionDataDescriptor.h"
#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Gestures.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/List.h"
#include "theme/controls/IItemRendererDataProvider.h"
#include "theme/controls/LoadingBar.h"
#include "video/stream/VideoStream.h"

namespace qx::lobby {

LobbyWebCamView::LobbyWebCamView(double width, double height, Environment environment)
    : environment_(std::move(environment)) {
    setSize(width, height);
    const double tabWidth = LobbyWebCamButton::WIDTH;
    auto button = std::make_unique<LobbyWebCamButton>(environment_.scaleFactor, environment_.locale);
    button->setY((height - LobbyWebCamButton::HEIGHT) / 2);
    // Closed, the tab hangs outside the view's left edge by its own width; toggle() moves it to 0
    // when the wall opens.
    button->setX(-tabWidth);
    button_ = &addChild(std::move(button));
    if (environment_.tiles.runtime) {
        tabTap_ = std::make_unique<scene::TapGesture>(*button_, *environment_.tiles.runtime);
        tabTap_->recognized().connect([this](scene::Gesture&) {
            if (environment_.feedback) {
                environment_.feedback->vibroClick();
            }
            theme::announce(*this, BUTTON_TRIGGERED, true);
        });
    }

    const double gap = shp(GAP_SHP);
    const double listWidth = width - tabWidth, listHeight = height * LIST_HEIGHT_SHARE;
    // Leaves room for three gaps between tiles and one at each end. If WEB_CAM_COUNT is 4, a list
    // 420 wide with a gap of 4 gives tiles of 100 and a page of 416, which is four steps of 104,
    // so a page turn moves by whole tiles.
    tileWidth_ = (listWidth - 3 * gap - 2 * gap) / WEB_CAM_COUNT;
    tileHeight_ = listHeight - shp(TILE_INSET_SHP);
    pageWidth_ = listWidth - gap;
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(gap);
    layout->setPadding(gap);
    layout->setPaddingTop((listHeight - tileHeight_) / 2);
    layout->setUseVirtualLayout(true);
    layout->setTypicalItemSize(tileWidth_, tileHeight_);
    auto list = std::make_unique<ui::List>();
    list->setLayout(layout);
    list->setSize(listWidth, listHeight);
    list->setPosition(tabWidth, (height - listHeight) / 2);
    list->setVerticalScrollPolicy(ui::ScrollPolicy::Off);
    list->setHorizontalScrollPolicy(ui::ScrollPolicy::On);
    list->setIsSelectable(false);
    list->setCustomHorizontalScrollBarStyleName(SCROLL_BAR_STYLE);
    list->setItemRendererFactory([this]() -> std::unique_ptr<ui::IListItemRenderer> {
        auto tile = std::make_unique<LobbyWebCamItemRenderer>(environment_.tiles, tileWidth_, tileHeight_);
        // Read each time a tile is made, so a tile made before factory_ is set has no logic.
        if (factory_) {
            tile->setProvider(factory_->createItemRendererDataProvider());
        }
        return tile;
    });
    list_ = &addChild(std::move(list));
    collection_ = WebCamListCollectionDataDescriptor::collection();
    list_->setDataProvider(collection_);
    scrollDone_ = list_->scrollCompleted().connect([this] { snapToPage(); });

    auto loading = std::make_unique<theme::LoadingBar>(*environment_.tiles.mainAssets);
    const double spinner = shp(12);
    loading->setSize(spinner);
    loading->setPosition(tabWidth + (listWidth - spinner) / 2, (height - spinner) / 2);
    loading_ = &addChild(std::move(loading));
    loading_->hide();
    updateLocale();
}

LobbyWebCamView::~LobbyWebCamView() {
    scrollDone_ = {};
    // A running slide has callbacks that capture this, so it must end before the view goes.
    if (environment_.juggler) {
        environment_.juggler->killTweensOf(this);
    }
}

void LobbyWebCamView::snapToPage() {
    // A drag or throw ends on the nearest page; the snap's own end lands on one.
    if (pageWidth_ <= 0) {
        return;
    }
    // The end of the list counts as a page of its own: the last page may be short.
    const double x = list_->horizontalScrollPosition();
    const double min = list_->minHorizontalScrollPosition(), max = list_->maxHorizontalScrollPosition();
    // With pages of 416 and a maximum of 600, x = 450 goes back to 416, while x = 550 is 134 away
    // from 416 but 50 from the end, so it goes to 600.
    double target = std::clamp(std::round(x / pageWidth_) * pageWidth_, min, max);
    if (std::abs(max - x) < std::abs(target - x)) {
        target = max;
    }
    // The snap's own scroll comes back here through scrollCompleted(); within half a unit no new
    // scroll starts, which ends the chain.
    if (std::abs(target - x) > 0.5) {
        list_->scrollToPosition(target, list_->verticalScrollPosition(), SNAP_SECONDS);
    }
}

ui::Label* LobbyWebCamView::noStreamsLabel() const {
    return noStreamsShown_ ? noStreams_ : nullptr;
}

void LobbyWebCamView::hideNoStreams() {
    if (noStreamsShown_) {
        // The label is parked, not destroyed, so noStreams_ stays valid and the same label can be
        // shown again.
        parkedNoStreams_.reset(static_cast<ui::Label*>(removeChild(*noStreams_).release()));
        noStreamsShown_ = false;
    }
}

void LobbyWebCamView::toggleWebCamViewAnimated() {
    toggle(true);
}

void LobbyWebCamView::toggleWebCamViewForced() {
    toggle(false);
}

void LobbyWebCamView::toggle(bool animated) {
    // Flipped before the slide, so visible_ names the state being moved to and a second toggle
    // during a slide turns the view back.
    visible_ = !visible_;
    hideNoStreams();
    if (environment_.juggler) {
        environment_.juggler->killTweensOf(this);
    }
    // Without a juggler an animated toggle jumps like a forced one and still announces its result.
    animated = animated && environment_.juggler;
    if (visible_) {
        loading_->show();
        button_->setX(0);
        button_->setLobbyButton();
        if (animated) {
            environment_.juggler->tween(this, SLIDE_SECONDS)
                ->to(motion::props::x(*this), openX())
                .onComplete([this] { theme::announce(*this, ON_OPEN_PANEL); });
        } else {
            setX(openX());
            theme::announce(*this, ON_OPEN_PANEL);
        }
        return;
    }
    button_->setX(-LobbyWebCamButton::WIDTH);
    button_->setWebCamButton();
    if (animated) {
        environment_.juggler->tween(this, SLIDE_SECONDS)
            ->to(motion::props::x(*this), closedX())
            .onComplete([this] { closed(); });
    } else {
        setX(closedX());
        closed();
    }
}

// Runs once the view has reached its closed place, so the spinner stays up during an animated
// slide.
void LobbyWebCamView::closed() {
    loading_->hide();
    theme::announce(*this, ON_CLOSE_PANEL);
}

void LobbyWebCamView::addStream(const video::VideoStream& stream) {
    if (stream.name()) {
        addStreamName(*stream.name());
    }
}

void LobbyWebCamView::addStreamName(const std::string& name) {
    // One entry per name: a name already listed is skipped.
    if (collection_->indexOf(ui::ListItem(&name)) < 0) {
        collection_->addItem(WebCamListItem{name});
    }
}

void LobbyWebCamView::removeStreamByName(const std::string& name) {
    const int index = collection_->indexOf(ui::ListItem(&name));
    if (index >= 0) {
        collection_->removeItemAt(static_cast<std::size_t>(index));
    }
}

void LobbyWebCamView::removeAllStreams() {
    collection_->removeAll();
}

void LobbyWebCamView::checkStreamsAvailable() {
    loading_->hide();
    if (collection_->length() > 0) {
        hideNoStreams();
        return;
    }
    if (!noStreams_) {
        auto label = std::make_unique<ui::Label>();
        label->setStyleName(NO_STREAMS_STYLE);
        label->setWordWrap(true);
        label->setWidth(list_->width() * 0.8);
        label->setTouchable(false);
        label->resized().connect([this] {
            noStreams_->setPosition(list_->x() + (list_->width() - noStreams_->actualWidth()) / 2,
                                    (height() - noStreams_->actualHeight()) / 2);
        });
        // Taken before the label gives up ownership and before updateLocale(), which writes the
        // text through this pointer; the resize handler reads it too.
        noStreams_ = label.get();
        parkedNoStreams_ = std::move(label);
        updateLocale();
    }
    // parkedNoStreams_ is empty while the label is shown, so the flag keeps a repeated call from
    // adding it again.
    if (!noStreamsShown_) {
        addChild(std::move(parkedNoStreams_));
        noStreamsShown_ = true;
    }
}

void LobbyWebCamView::updateLocale() {
    button_->updateLocale();
    if (noStreams_) {
        // Without a locale the label shows the key itself.
        noStreams_->setText(environment_.locale ? environment_.locale->getPhrase(NO_STREAMS_KEY)
                                                : std::string(NO_STREAMS_KEY));
    }
}

}  // namespace qx::lobby
