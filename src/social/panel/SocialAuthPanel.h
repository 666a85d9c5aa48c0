#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "social/model/SocialAuthType.h"

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::scene {
class Texture;
}

namespace qx::social {

// The data of the panel's "button_triggered".
struct SocialAuthPanelTap {
    std::string realm;
};

// Where the player picks a realm: the caption on its strip, one button per offered
// realm in the given order, and the notice. Taps go out as "button_triggered" on
// events(); whether one is heeded is the mediator's business.
class SocialAuthPanel final : public ui::LayoutGroup {
public:
    static constexpr const char* BUTTON_TRIGGERED = "button_triggered";
    static constexpr const char* BUTTON_TYPE_LOCAL = "LOCAL_MOBILE";
    static constexpr const char* BUTTON_TYPE_GUEST = "GUEST";
    static constexpr const char* BUTTON_TYPE_VK = "VK_MOBILE";
    static constexpr const char* BUTTON_TYPE_FB = "FB_MOBILE";
    static constexpr const char* BUTTON_TYPE_GO = "GOOGLE_PLAY";
    static constexpr const char* BUTTON_TYPE_OK = "OK_MOBILE";

    static constexpr const char* CAPTION_STYLE = "label_preloader_status_style";
    static constexpr const char* GUEST_BUTTON_STYLE = "preloader_button_label_style";
    static constexpr const char* NOTICE_STYLE = "label_preloader_progress_style";

    // Sizes in percent of the stage height.
    static constexpr double BUTTON_SIZE = 14;
    static constexpr double GUEST_WIDTH_FACTOR = 1.4;
    static constexpr double BUTTON_GAP = 8;
    static constexpr double STRIP_WIDTH = 80;
    static constexpr double STRIP_HEIGHT = 5;
    static constexpr double STRIP_GAP = 5;
    static constexpr double PRESSED_SCALE = 0.98;

    // stageHeight is the logical stage's; scaleFactor the pixels per unit of the art.
    SocialAuthPanel(const std::vector<SocialAuthType>& authTypes, const locale::ILocaleUtil& texts,
                    double stageHeight, double scaleFactor);
    ~SocialAuthPanel() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<SocialAuthPanel>(); }

    events::EventDispatcher& events() { return events_; }
    void dispose();

    const std::vector<ui::Button*>& buttons() const { return buttons_; }
    ui::Label* caption() const { return caption_; }
    ui::Label* notice() const { return notice_; }
    ui::LayoutGroup* buttonRow() const { return row_; }
    const std::shared_ptr<scene::Texture>& stripTexture() const { return strip_; }

private:
    double shp(double percent) const { return stageHeight_ / 100.0 * percent; }
    void addButton(const std::string& realm, const locale::ILocaleUtil& texts);

    double stageHeight_;
    double scaleFactor_;
    events::EventDispatcher events_;
    std::shared_ptr<scene::Texture> strip_;
    ui::Label* caption_ = nullptr;
    ui::Label* notice_ = nullptr;
    ui::LayoutGroup* row_ = nullptr;
    std::vector<ui::Button*> buttons_;
};

}  // namespace qx::social
