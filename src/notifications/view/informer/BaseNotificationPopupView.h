#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "notifications/model/NotificationEvent.h"
#include "platform/inject/StageTree.h"
#include "platform/scene/Node.h"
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
    static constexpr Tab NOTIFICATIONS_TAB{InformerPage::NOTIFICATIONS,
                                           "popups.onGameInformer.notifications.caption",
                                           "theme_style_name_tabbutton_on_game_partition_notifications"};
    static constexpr Tab CHAT_TAB{InformerPage::CHAT, "popups.onGameInformer.chat.caption",
                                  "theme_style_name_tabbutton_on_game_partition_chat"};
    static constexpr Tab REPORTS_TAB{InformerPage::REPORTS, "popups.onGameInformer.reports.caption",
                                     "theme_style_name_tabbutton_on_game_partition_reports"};
    static constexpr Tab PRIVATE_CHAT_TAB{InformerPage::PRIVATE_CHAT,
                                          "popups.onGameInformer.privatechat.caption",
                                          "theme_style_name_tabbutton_on_game_partition_private_chat"};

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

}  // namespace qx::notifications
