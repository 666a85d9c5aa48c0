/*
 * Gives the frame's tests real popups to open and pages whose life can be read back as text. The
 * constructor of SettingsPopup turns settingsTabs() into the side panel's tabs, and each tab names
 * the LogPage class that the frame makes when that tab's page is shown. The pages append to the
 * log behind popupLog(), so the order of its lines is the order of the calls. PlainFrame and
 * HelpPopup have no pages: the first adds no side panel, the second adds tabs with labels only.
 */
#pragma once

// Popups of the standard frame for the frame's tests and pictures: the settings popup's
// icon tabs with pages that log their life, a frame without tabs and seven text tabs.

#include "theme/popups/PopupMultiView.h"
#include "theme/popups/PopupWorld.h"
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"

namespace qx::theme::testing {

// A page that logs its life under its tab's name.
template <char Name>
class LogPage : public BaseView {
public:
    LogPage(double width, double height, EventData data) : BaseView(width, height, std::move(data)) {
        // The parameter has been moved from by now, so the payload is read back through
        // this->data(). A page '1' made with payload 1 logs "page1.made 1", once per instance,
        // while onStart logs at each showing.
        log("made " + dataText(this->data()));
    }
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<LogPage, BaseView>();
    }
    void onStart() override { log("onStart " + dataText(data())); }
    void onStop() override {
        log("onStop");
        BaseView::onStop();
    }
    void clear() override { log("clear"); }
    void dispose() override {
        log("dispose");
        BaseView::dispose();
    }

private:
    void log(const std::string& what) {
        // With no log installed the page runs silently.
        if (popupLog()) {
            popupLog()->push_back(std::string("page") + Name + "." + what);
        }
    }
};

inline std::vector<TabItem> settingsTabs() {
    return {
        {.type = "account.caption",
         .styleName = "theme_style_name_tabbutton_settings_partition_account",
         .titleLocaleTag = "popups.settings.account.caption",
         .clazz = &PageClass::of<LogPage<'1'>>()},
        {.type = "media.caption",
         .styleName = "theme_style_name_tabbutton_settings_partition_media",
         .titleLocaleTag = "popups.settings.media.caption",
         .clazz = &PageClass::of<LogPage<'2'>>()},
        {.type = "game.caption",
         .styleName = "theme_style_name_tabbutton_settings_partition_game",
         .titleLocaleTag = "popups.settings.game.caption",
         .clazz = &PageClass::of<LogPage<'3'>>()},
    };
}

// 110 x 70 SHP with icon tabs: the settings popup's frame.
class SettingsPopup : public PopupMultiView {
public:
    explicit SettingsPopup(const PopupEnvironment& environment) : PopupMultiView(environment) {
        // True gives the panel of icons, which FrameTest reaches as SidePanelIcons; HelpPopup
        // passes false and gets a SidePanelText.
        addSidePanel(true);
        setSize(environment.shp(110), environment.shp(70));
        addSideButtons(TabButtonsCollectionDataDescriptor::collection(settingsTabs()));
    }
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<SettingsPopup, PopupMultiView, BasePopupView, BasePopup>();
    }
    using BasePopupView::addSidePanelTabBarChangeHandler;
    using BasePopupView::addSidePanelTabBarItem;
    using BasePopupView::removeSidePanelTabBarItem;
};

class PlainFrame : public BasePopupView {
public:
    explicit PlainFrame(const PopupEnvironment& environment) : BasePopupView(environment) {
        setSize(environment.shp(110), environment.shp(70));
    }
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PlainFrame, BasePopupView, BasePopup>();
    }
};

class HelpPopup : public BasePopupView {
public:
    explicit HelpPopup(const PopupEnvironment& environment) : BasePopupView(environment) {
        addSidePanel(false);
        setSize(environment.shp(110), environment.shp(95));
        std::vector<TabItem> tabs;
        int n = 0;
        for (const char* label : {"About", "Rules", "Hands", "Chips", "Tables", "Friends", "Chat"}) {
            // The counter grows before use, so the types run from on_button_1_type to
            // on_button_7_type and stay distinct.
            tabs.push_back({.type = "on_button_" + std::to_string(++n) + "_type", .labelLocaleTag = label});
        }
        addSideButtons(TabButtonsCollectionDataDescriptor::collection(tabs));
    }
};

}  // namespace qx::theme::testing
