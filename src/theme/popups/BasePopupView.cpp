/*
 * Assembles the popup frame and keeps its parts fitted to the popup's size. Each change of width
 * or height, and the arrival of a side panel, runs through fitMainPanel, which recomputes the main
 * panel and the side panel from the same measures. Title changes are only noted and reach the
 * header in draw. The side panel calls are forwarded to the panel, and most of them throw
 * std::logic_error when there is none. The loading bar is built once and then moves between the
 * main panel and a spare slot.
 */
#include "theme/popups/BasePopupView.h"

#include <stdexcept>

#include "core/locale/ILocaleUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/ILoadingBar.h"
#include "theme/popups/MainPanel.h"
#include "theme/popups/SidePanelIcons.h"
#include "theme/popups/SidePanelText.h"

namespace qx::theme {

namespace {
// The textures are the one part of the environment the frame cannot do without; a missing locale
// or loading bar factory has a fallback. Throwing here stops the constructor before any child is
// built.
const ui::IAssetManager& requireAssets(const PopupEnvironment& environment) {
    if (!environment.assets) {
        throw std::logic_error("A popup frame needs the main textures");
    }
    return *environment.assets;
}
}  // namespace

BasePopupView::BasePopupView(const PopupEnvironment& environment)
    : BasePopup(environment.keys), environment_(environment) {
    const ui::IAssetManager& assets = requireAssets(environment);
    setLayout(std::make_shared<ui::AnchorLayout>());
    // One shared object for everything centred in the frame, also handed out by
    // centerLayoutData(). Changing its offsets would affect all children that use it, so a child
    // with its own offset needs its own layout data.
    centerLayoutData_ = std::make_shared<ui::AnchorLayoutData>();
    centerLayoutData_->horizontalCenter = 0;
    centerLayoutData_->verticalCenter = 0;

    background_ = &addChild(assets.getBackGroundPopupImage());
    header_ = &addChild(std::make_unique<HeaderPanel>(assets, environment.shp(HEADER_HEIGHT_SHP)));
    main_ = &addChild(std::make_unique<MainPanel>(assets, environment.isIOS));
    main_->setPosition(environment.shp(MAIN_PADDING_SHP), environment.shp(MAIN_TOP_SHP));
}

BasePopupView::~BasePopupView() = default;

// Turning modal on clears simple in the base and gives the exit button its handler. Turning it off
// leaves simple and the handler as they are.
void BasePopupView::setModal(bool value) {
    BasePopup::setModal(value);
    if (value) {
        header_->addButtonExitListener();
    }
}

void BasePopupView::setSimple(bool value) {
    BasePopup::setSimple(value);
    if (value) {
        // Calls the base version on purpose to clear only the flag; setModal(false) there does not
        // touch simple_, which was set just above. Going back with setSimple(false) restores the
        // exit handler but not the modal mode.
        BasePopup::setModal(false);
        header_->removeButtonExitListener();
    } else {
        header_->addButtonExitListener();
    }
}

void BasePopupView::setWidth(double w) {
    BasePopup::setWidth(w);
    background_->setWidth(w);
    header_->setWidth(w);
    fitMainPanel();
}

void BasePopupView::setHeight(double h) {
    BasePopup::setHeight(h);
    background_->setHeight(h);
    fitMainPanel();
}

// Runs while the popup may still have only one of its sizes, so each dimension is applied once it
// is set. In shp, a popup of 80 x 50 without a side panel gets a main panel of 80 - 3 - 3 = 74 by
// 50 - 15 - 3 = 32. With a text side panel of 29 the main panel shrinks to 80 - 3 - 29 = 48, and
// the side panel stands at x = 51, also 32 high.
void BasePopupView::fitMainPanel() {
    const double w = explicitWidth();
    const double h = explicitHeight();
    const double right = sidePanel_ ? sidePanel_->explicitWidth() : environment_.shp(MAIN_PADDING_SHP);
    if (ui::isSet(w)) {
        main_->setWidth(w - main_->x() - right);
    }
    if (ui::isSet(h)) {
        main_->setHeight(h - main_->y() - environment_.shp(MAIN_PADDING_SHP));
    }
    if (sidePanel_ && ui::isSet(w) && ui::isSet(h)) {
        sidePanel_->setPosition(w - sidePanel_->explicitWidth(), environment_.shp(MAIN_TOP_SHP));
        sidePanel_->setHeight(h - environment_.shp(MAIN_TOP_SHP) - environment_.shp(MAIN_PADDING_SHP));
    }
}

void BasePopupView::setTitle(std::string title) {
    if (title != title_) {
        title_ = std::move(title);
        titleChanged_ = true;
        markStale(ui::Aspect::Data);
    }
}

double BasePopupView::mainPanelWidth() const {
    return main_->explicitWidth();
}

double BasePopupView::mainPanelHeight() const {
    return main_->explicitHeight();
}

void BasePopupView::addNodeToMain(std::unique_ptr<scene::Node> child) {
    main_->addChild(std::move(child));
}

// The size is read at this call and fitMainPanel does not update it later, so the popup needs its
// final size, and its side panel if it has one, beforehand.
ui::LayoutGroup& BasePopupView::addAnchoredContent() {
    auto content = std::make_unique<ui::LayoutGroup>();
    content->setLayout(std::make_shared<ui::AnchorLayout>());
    content->setSize(mainContentWidth(), mainContentHeight());
    content->setLayoutData(centerLayoutData());
    return addChildToMain(std::move(content));
}

std::unique_ptr<scene::Node> BasePopupView::removeChildFromMain(scene::Node& child, bool dispose) {
    std::unique_ptr<scene::Node> taken = main_->removeChild(child);
    if (dispose) {
        taken.reset();
    }
    return taken;
}

// The first call decides the kind of panel; a later one is ignored even with the other value of
// hasIcons.
void BasePopupView::addSidePanel(bool hasIcons) {
    if (sidePanel_) {
        return;
    }
    std::unique_ptr<BaseSidePanel> panel;
    if (hasIcons) {
        panel = std::make_unique<SidePanelIcons>(environment_);
        panel->setWidth(environment_.shp(ICON_SIDE_PANEL_WIDTH_SHP));
    } else {
        panel = std::make_unique<SidePanelText>(environment_);
        panel->setWidth(environment_.shp(TEXT_SIDE_PANEL_WIDTH_SHP));
    }
    // Placed directly above the main panel in child order. The width had to be set before, since
    // fitMainPanel reads it to shrink the main panel.
    sidePanel_ = &addChildAt(std::move(panel), childIndex(*main_) + 1);
    fitMainPanel();
}

BaseSidePanel& BasePopupView::requireSidePanel() const {
    if (!sidePanel_) {
        throw std::logic_error("The popup has no side panel");
    }
    return *sidePanel_;
}

void BasePopupView::addSideButtons(std::shared_ptr<ui::ListCollection> items) {
    requireSidePanel().setListCollection(std::move(items));
}

const TabItem* BasePopupView::sidePanelTabBarSelectedItem() const {
    return requireSidePanel().tabBarSelectedItem();
}

int BasePopupView::sidePanelTabBarSelectedIndex() const {
    return requireSidePanel().tabBarSelectedIndex();
}

void BasePopupView::setSidePanelTabBarSelectedIndex(int index) {
    // Unlike the other side panel calls this one is silent, also while the panel has no tab bar
    // yet because no collection was installed.
    if (sidePanel_ && sidePanel_->tabBar()) {
        sidePanel_->setTabBarSelectedIndex(index);
    }
}

BaseSidePanel::HandlerId BasePopupView::addSidePanelTabBarChangeHandler(
    BaseSidePanel::ChangeHandler handler) {
    return requireSidePanel().addTabBarChangeHandler(std::move(handler));
}

void BasePopupView::removeSidePanelTabBarChangeHandler(BaseSidePanel::HandlerId id) {
    requireSidePanel().removeTabBarChangeHandler(id);
}

void BasePopupView::addSidePanelTabBarItem(const TabItem& item) {
    requireSidePanel().addSidePanelTabBarItem(item);
}

void BasePopupView::removeSidePanelTabBarItem(const std::string& type) {
    requireSidePanel().removeSidePanelTabBarItem(type);
}

void BasePopupView::removeSidePanelTabBarItems() {
    requireSidePanel().removeSidePanelTabBarItems();
}

// The bar is owned either by spareLoadingBar_ (hidden) or by the main panel (shown), and
// loadingBar_ is non-null just in the second case. Calling this while the bar is shown raises it
// above content added since and starts it again.
void BasePopupView::showLoadingBar() {
    if (!loadingBar_) {
        if (!spareLoadingBar_) {
            spareLoadingBar_ = environment_.loadingBar ? environment_.loadingBar() : nullptr;
            if (!spareLoadingBar_) {
                spareLoadingBar_ = std::make_unique<BlankLoadingBar>();
            }
            const double side = environment_.shp(LOADING_BAR_SIZE_SHP);
            spareLoadingBar_->setSize(side, side);
            spareLoadingBar_->setLayoutData(centerLayoutData_);
            // Null when the factory's control does not implement ILoadingBar; such a bar is shown
            // and hidden without start and stop.
            loadingBarApi_ = dynamic_cast<ILoadingBar*>(spareLoadingBar_.get());
        }
        loadingBar_ = &main_->addChild(std::move(spareLoadingBar_));
    } else {
        main_->setChildIndex(*loadingBar_, main_->numChildren() - 1);
    }
    if (loadingBarApi_) {
        loadingBarApi_->start();
    }
}

void BasePopupView::hideLoadingBar() {
    if (!loadingBar_) {
        return;
    }
    if (loadingBarApi_) {
        loadingBarApi_->stop();
    }
    auto taken = main_->removeChild(*loadingBar_);
    // The node went in as a ui::Control, so the cast back is valid. Keeping it instead of
    // destroying it lets the next show reuse it and keeps loadingBarApi_ pointing at a live
    // object.
    spareLoadingBar_.reset(static_cast<ui::Control*>(taken.release()));
    loadingBar_ = nullptr;
}

bool BasePopupView::isLoadingBarShown() const {
    return loadingBar_ != nullptr;
}

void BasePopupView::updateSidePanelLabels() {
    // The cast yields null both for an icon panel and for no panel at all, so neither needs its
    // own check.
    if (auto* text = dynamic_cast<SidePanelText*>(sidePanel_)) {
        text->updateLabels();
    }
}

void BasePopupView::refreshHeaderLineStyles() {
    header_->setTitle(title_);
}

void BasePopupView::draw() {
    // Several setTitle calls between two draws cost one header update, with the last title.
    if (titleChanged_) {
        titleChanged_ = false;
        refreshHeaderLineStyles();
    }
    BasePopup::draw();
}

std::string BasePopupView::text(std::string_view key) const {
    if (const locale::ILocaleUtil* locale = environment_.locale) {
        return locale->getPhrase(key);
    }
    return std::string(key);
}

}  // namespace qx::theme
