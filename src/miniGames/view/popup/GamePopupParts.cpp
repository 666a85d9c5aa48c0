/*
 * Implements the tab strip and the header of the mini-games popup. PopupTabPanel wraps an
 * ExtendedTabBar and keeps its own copy of the selected index, which lets it tell a player's
 * choice from a selection made by code and announce only the former. The setters of the bar and
 * the header store a value and mark the layout stale; sizes and positions are worked out later in
 * draw. The announced tab types and "close" are the events the popup's mediator listens for.
 */
#include "miniGames/view/popup/GamePopupParts.h"

#include <stdexcept>

#include "platform/ui/IAssetManager.h"
#include "platform/ui/ViewUtil.h"
#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/lists/ListCollection.h"

namespace qx::miniGames {

// ---- Extended tab bar.

void ExtendedTabBar::setScaleActiveButtonSize(double scale) {
    if (scale != scaleActive_) {
        scaleActive_ = scale;
        markStale(ui::Aspect::Layout);
    }
}

void ExtendedTabBar::setFixedMinTouchSize(bool fixed) {
    if (fixed != fixedTouch_) {
        fixedTouch_ = fixed;
        markStale(ui::Aspect::Layout);
    }
}

ExtendedTabBar::ExtendedTabBar() {
    // The standing-out tab follows the selection: without a new layout the first tab kept
    // its width and the chosen one never grew.
    changed().connect([this] { markStale(ui::Aspect::Layout); });
}

void ExtendedTabBar::draw() {
    TabBar::draw();
    const bool vertical = direction() == ui::Direction::Vertical;
    const int selected = selectedIndex();
    // With no valid selection, or a factor of 1 or not above 0, the tabs keep the sizes the base
    // class gave them.
    const bool scaling = scaleActive_ > 0 && scaleActive_ != 1 && selected >= 0 &&
                         static_cast<std::size_t>(selected) < numTabs();
    // The selected tab stands out by the scale while every tab stays inside the bar's
    // width: the others give up the difference.
    const double across = vertical ? actualWidth() : actualHeight();
    // In a vertical bar 120 wide, a factor of 1.2 gives the selected tab 120 and the others 120 /
    // 1.2 = 100. A factor of 0.8 shrinks the selected one to 96 and leaves the others at 120.
    const double scaled = scaleActive_ > 1 ? across : across * scaleActive_;
    const double other = scaleActive_ > 1 ? across / scaleActive_ : across;
    for (std::size_t i = 0; i < numTabs(); ++i) {
        ui::ToggleButton* tab = tabAt(i);
        if (scaling) {
            const double size = static_cast<int>(i) == selected ? scaled : other;
            // Against the frame: the selected one reaches farther out.
            vertical ? tab->setWidth(size) : tab->setHeight(size);
            vertical ? tab->setX(0) : tab->setY(0);
        }
        // Validating first brings actualHeight and actualWidth up to date for the touch size
        // below: a tab 60 high with a gap of 10 takes touches over 70.
        tab->validate();
        if (fixedTouch_) {
            if (vertical) {
                tab->setMinTouchHeight(tab->actualHeight() + gap());
            } else {
                tab->setMinTouchWidth(tab->actualWidth() + gap());
            }
        }
    }
}

// ---- Tab panel.

PopupTabPanel::PopupTabPanel() {
    auto bar = std::make_unique<ExtendedTabBar>();
    bar->setScaleActiveButtonSize(1.2);
    bar->setFixedMinTouchSize(true);
    bar_ = &addChild(std::move(bar));
    bar_->changed().connect([this] { onBarChange(); });
}

// Keeps the pointer and does not copy the items, so the vector must outlive its use here and stay
// unchanged while pointers from the getItem methods are held. Null empties the bar, and lookups
// then find nothing.
void PopupTabPanel::setDataProvider(const std::vector<GameTabItem>* items) {
    items_ = items;
    std::vector<theme::MiniGamesTabItem> tabs;
    if (items) {
        for (const auto& item : *items) {
            tabs.push_back(item.tab);
        }
    }
    // Changing the data or the index can make the bar report a change; the flag keeps onBarChange
    // from taking that for a player's choice. The stored index is applied again to the new tabs.
    silent_ = true;
    bar_->setDataProvider(ui::ListCollection::of(std::move(tabs)));
    bar_->setSelectedIndex(selected_);
    silent_ = false;
}

void PopupTabPanel::setSelectedIndex(int index) {
    // The index is stored without a range check; selectedItem returns null for one outside the
    // items.
    selected_ = index;
    silent_ = true;
    bar_->setSelectedIndex(index);
    silent_ = false;
}

void PopupTabPanel::setTabSelectedIndexByType(const std::string& type) {
    if (items_) {
        for (std::size_t i = 0; i < items_->size(); ++i) {
            if ((*items_)[i].type() == type) {
                setSelectedIndex(static_cast<int>(i));
                return;
            }
        }
    }
    throw std::invalid_argument("Type not found: " + type);
}

const GameTabItem* PopupTabPanel::getItemByType(const std::string& type) const {
    if (items_) {
        for (const auto& item : *items_) {
            if (item.type() == type) {
                return &item;
            }
        }
    }
    return nullptr;
}

const GameTabItem* PopupTabPanel::getItemByIndex(int index) const {
    if (!items_ || index < 0 || static_cast<std::size_t>(index) >= items_->size()) {
        return nullptr;
    }
    return &(*items_)[static_cast<std::size_t>(index)];
}

void PopupTabPanel::setTabBarStyleName(const std::string& style) {
    if (!bar_->hasStyleName(style)) {
        bar_->setStyleName(style);
    }
}

void PopupTabPanel::onBarChange() {
    if (silent_) {
        return;
    }
    const int index = bar_->selectedIndex();
    if (index == selected_) {
        return;
    }
    // Stored before the announcements, so a listener that asks for selectedItem already gets the
    // new tab. An index without an item is stored too but announces nothing.
    selected_ = index;
    if (const GameTabItem* item = selectedItem()) {
        // The type names the page; the data is found again by the listener through the type.
        theme::announce(*this, item->type(), true);
        theme::announce(*this, TAB_CHANGE, true);
    }
}

void PopupTabPanel::draw() {
    const double w = actualWidth(), h = actualHeight();
    bar_->setEnabled(isEnabled());
    // The bar takes the middle half of the height: in a panel 400 high it is 200 high and starts
    // at 100.
    bar_->setSize(w, h / 2);
    bar_->setPosition(0, h / 4);
}

// ---- Header.

HeaderPanel::HeaderPanel(const ui::IAssetManager& assets) : assets_(assets) {
    auto close = std::make_unique<ui::Button>();
    close->setDefaultSkin(std::make_unique<scene::Image>(assets.getTexture("close_button_red")));
    close->setScaleWhenDown(0.95);
    close->setHasLabelRenderer(false);
    close->triggered().connect([this] { theme::announce(*this, "close", true); });
    close_ = &addChild(std::move(close));
}

// The background must not be null. It goes in at index 0, beneath the logo and the close button,
// and replaces the former one.
void HeaderPanel::setBackground(std::unique_ptr<scene::Node> background) {
    if (background_) {
        removeChild(*background_);
    }
    background->setTouchable(false);
    background_ = &addChildAt(std::move(background), 0);
    markStale(ui::Aspect::Layout);
}

void HeaderPanel::setImageLabelTexture(const std::string& name) {
    if (name == logoName_) {
        return;
    }
    logoName_ = name;
    auto texture = assets_.getTexture(name);
    if (!logo_) {
        auto logo = std::make_unique<scene::Image>(texture);
        logo->setTouchable(false);
        // Above the background if there is one, and below the close button in either case.
        logo_ = &addChildAt(std::move(logo), background_ ? 1 : 0);
    } else {
        logo_->setTexture(texture);
    }
    // A name without a texture hides the logo, and draw then skips it; the name is still
    // remembered, so the same name again returns early.
    if (texture) {
        logo_->readjustSize();
    }
    logo_->setVisible(texture != nullptr);
    markStale(ui::Aspect::Layout);
}

// Overwrites the right padding too, so a different value from setPaddingRight has to be set after
// this call.
void HeaderPanel::setPadding(double padding) {
    paddingTop_ = paddingRight_ = paddingBottom_ = paddingLeft_ = padding;
    markStale(ui::Aspect::Layout);
}

void HeaderPanel::setPaddingRight(double padding) {
    paddingRight_ = padding;
    markStale(ui::Aspect::Layout);
}

void HeaderPanel::setLabelOffsetX(double offset) {
    labelOffsetX_ = offset;
    markStale(ui::Aspect::Layout);
}

void HeaderPanel::draw() {
    const double w = actualWidth(), h = actualHeight();
    if (background_) {
        background_->setWidth(w);
        background_->setHeight(h);
    }
    if (logo_ && logo_->texture()) {
        // Back to the texture's own size first, so that repeated layouts do not scale an already
        // scaled logo.
        logo_->readjustSize();
        ui::ViewUtil::scale(*logo_, w * 0.8, h, ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
        logo_->setPosition((w - logo_->width()) / 2 + labelOffsetX_, (h - logo_->height()) / 2);
    }
    // The button is a square filling the height between the paddings. With a header of 500 by 80
    // and paddings of 10, its side is 60 and it sits at x 430, y 10.
    const double side = h - paddingTop_ - paddingBottom_;
    close_->setSize(side, side);
    close_->setPosition(w - paddingRight_ - side, (h - side) / 2);
}

}  // namespace qx::miniGames
