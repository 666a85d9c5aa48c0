#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "notifications/view/NotificationViewServices.h"
#include "platform/inject/Mediator.h"
#include "theme/popups/BaseView.h"
#include "theme/popups/PopupMultiView.h"

namespace qx::notifications {

// What an informer opens with: the page, and for the private chat its topic.
struct InformerPopupData {
    std::optional<std::string> openPage;
    std::string topicId;
};

// The informers' side tabs with a small letter marker in the lower right corner of
// each; markers start hidden.
class BaseNotificationPopupView : public theme::PopupMultiView {
public:
    static constexpr double WIDTH_SHP = 130;
    static constexpr double HEIGHT_SHP = 86;
    static constexpr double TAB_SHP = 15;
    static constexpr double MARKER_SHP = 5;
    static constexpr double MARKER_INSET_SHP = 0.3;
    static constexpr const char* MARKER = "notificationLetter";

    struct Tab {
        const char* type;
        const char* title;
        const char* style;
    };

    BaseNotificationPopupView(const theme::PopupEnvironment& environment, const std::vector<Tab>& tabs);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<BaseNotificationPopupView, PopupMultiView, BasePopupView, BasePopup>();
    }

    void showMarker(const std::string& type);
    void hideMarker(const std::string& type);
    bool isMarkerShown(const std::string& type) const;
    // None for a type without a marker.
    const scene::Node* marker(const std::string& type) const;
    const std::vector<Tab>& tabs() const { return tabs_; }
    // Over the tabs, once the side panel is laid out.
    void layoutMarkers();

protected:
    void draw() override;

private:
    std::vector<Tab> tabs_;
    std::map<std::string, scene::Node*> markers_;
};

// The lobby's informer: notifications and private chat.
class PopupNotificationView final : public BaseNotificationPopupView {
public:
    explicit PopupNotificationView(const theme::PopupEnvironment& environment);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupNotificationView, BaseNotificationPopupView, PopupMultiView,
                                   BasePopupView, BasePopup>();
    }
};

// The table's informer: notifications, table chat, hand reports and private chat.
class PopupOnGameInformerView final : public BaseNotificationPopupView {
public:
    // The page opened or chosen last in the table informer, for the whole run.
    static std::optional<std::string>& lastOpenPage();

    explicit PopupOnGameInformerView(const theme::PopupEnvironment& environment);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupOnGameInformerView, BaseNotificationPopupView, PopupMultiView,
                                   BasePopupView, BasePopup>();
    }
};

// Both informers: the opening page, the tabs, the close button and the markers.
class BaseNotificationPopupViewMediator final : public inject::ViewMediator<BaseNotificationPopupView> {
public:
    explicit BaseNotificationPopupViewMediator(inject::Injector& injector);
    void initialize() override;
    const std::string& currentPage() const { return current_; }

private:
    void show(const std::string& type, EventData data);
    void refreshNotificationsMarker();
    bool isTable() const;

    std::shared_ptr<const NotificationViewServices> services_;
    std::string current_;
};

}  // namespace qx::notifications
