#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/popups/BasePopup.h"
#include "theme/popups/BaseSidePanel.h"
#include "theme/popups/PopupEnvironment.h"

namespace qx::scene {
class Image;
}

namespace qx::theme {

class HeaderPanel;
class ILoadingBar;
class MainPanel;

// The standard popup frame: a background as large as the popup, a header with the
// title and the exit button, a main panel for the content, an optional side panel of
// tabs at the right edge and a loading bar centred in the main panel. Default and
// simple mode exclude each other both ways; a simple popup's exit button has no
// handler (any touch closes it).
class BasePopupView : public BasePopup {
public:
    static constexpr double HEADER_HEIGHT_SHP = 12;
    static constexpr double MAIN_PADDING_SHP = 3;
    static constexpr double VIEW_PADDING_SHP = 3;
    static constexpr double MAIN_TOP_SHP = 15;
    static constexpr double ICON_SIDE_PANEL_WIDTH_SHP = 22;
    static constexpr double TEXT_SIDE_PANEL_WIDTH_SHP = 29;
    static constexpr double LOADING_BAR_SIZE_SHP = 7;

    // Needs the environment's main textures.
    explicit BasePopupView(const PopupEnvironment& environment);
    ~BasePopupView() override;

    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<BasePopupView, BasePopup>();
    }

    void setModal(bool value) override;
    void setSimple(bool value) override;
    void setWidth(double w) override;
    void setHeight(double h) override;

    double mainPadding() const { return environment_.shp(MAIN_PADDING_SHP); }
    double viewPadding() const { return environment_.shp(VIEW_PADDING_SHP); }
    const std::shared_ptr<ui::AnchorLayoutData>& centerLayoutData() const { return centerLayoutData_; }
    // Shown in the header at the next validation; the same text changes nothing.
    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    double mainPanelWidth() const;
    double mainPanelHeight() const;

    template <class T>
    T& addChildToMain(std::unique_ptr<T> child) {
        T& ref = *child;
        addNodeToMain(std::move(child));
        return ref;
    }
    // The child handed back, or nullptr when it was disposed (or is not in the panel).
    std::unique_ptr<scene::Node> removeChildFromMain(scene::Node& child, bool dispose = false);
    void addSideButtons(std::shared_ptr<ui::ListCollection> items);
    // One loading bar, made at the first call, started and put on top of the content.
    void showLoadingBar();
    void hideLoadingBar();
    ILoadingBar* loadingBar() const { return loadingBarApi_; }
    bool isLoadingBarShown() const;
    void updateSidePanelLabels();

    HeaderPanel& header() const { return *header_; }
    MainPanel& mainPanel() const { return *main_; }
    BaseSidePanel* sidePanel() const { return sidePanel_; }
    scene::Image& background() const { return *background_; }

protected:
    double mainContentWidth() const { return mainPanelWidth() - 2 * viewPadding(); }
    double mainContentHeight() const { return mainPanelHeight() - 2 * viewPadding(); }
    // A group as large as the main content, centred in it, whose children anchor to its edges.
    ui::LayoutGroup& addAnchoredContent();
    void addSidePanel(bool hasIcons = false);
    const TabItem* sidePanelTabBarSelectedItem() const;
    int sidePanelTabBarSelectedIndex() const;
    // Safe without a side panel (nothing happens).
    void setSidePanelTabBarSelectedIndex(int index);
    BaseSidePanel::HandlerId addSidePanelTabBarChangeHandler(BaseSidePanel::ChangeHandler handler);
    void removeSidePanelTabBarChangeHandler(BaseSidePanel::HandlerId id);
    void addSidePanelTabBarItem(const TabItem& item);
    void removeSidePanelTabBarItem(const std::string& type);
    void removeSidePanelTabBarItems();
    void refreshHeaderLineStyles();
    BaseSidePanel& requireSidePanel() const;
    const PopupEnvironment& environment() const { return environment_; }
    // The phrase of a locale key, or the key itself where there is no locale.
    std::string text(std::string_view key) const;
    void draw() override;

private:
    void addNodeToMain(std::unique_ptr<scene::Node> child);
    void fitMainPanel();

    PopupEnvironment environment_;
    scene::Image* background_ = nullptr;
    HeaderPanel* header_ = nullptr;
    MainPanel* main_ = nullptr;
    BaseSidePanel* sidePanel_ = nullptr;
    ui::Control* loadingBar_ = nullptr;
    ILoadingBar* loadingBarApi_ = nullptr;
    std::unique_ptr<ui::Control> spareLoadingBar_;
    std::shared_ptr<ui::AnchorLayoutData> centerLayoutData_;
    std::string title_;
    bool titleChanged_ = false;
};

}  // namespace qx::theme
