#pragma once

#include <memory>
#include <string>

#include "platform/inject/Mediator.h"
#include "theme/popups/BasePopup.h"
#include "theme/popups/PopupEnvironment.h"

namespace qx {
class RateUsData;
}
namespace qx::device {
class IMobileStatusManager;
class SettingsManager;
}  // namespace qx::device
namespace qx::locale {
class IDeviceService;
class ILocaleUtil;
}  // namespace qx::locale
namespace qx::theme {
class PopupManager;
}
namespace qx::ui {
class Button;
class Check;
class Label;
}  // namespace qx::ui

namespace qx::lobby {

struct LobbyAssets;

// The ask for a rating in the store: title, five stars, the rate button and the box
// not to be asked again. No frame.
class RateUsPopup final : public theme::BasePopup {
public:
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* COMPLETE = "complete";
    static constexpr double WIDTH = 220;
    static constexpr double HEIGHT = 170;

    explicit RateUsPopup(const theme::PopupEnvironment& environment);
    ~RateUsPopup() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<RateUsPopup, theme::BasePopup>();
    }
    // The chips picture of the market set, added once.
    void setChipsPicture(const ui::IAssetManager* market);
    // The texts in the current language; the rate label in upper case.
    void setTexts(const std::string& title, const std::string& rate, const std::string& doNotShowAgain);
    bool doNotShowAgain() const;

    ui::Button& closeButton() const { return *close_; }
    ui::Button& rateButton() const { return *rate_; }
    ui::Check& doNotShowAgainBox() const { return *box_; }
    ui::Label& titleLabel() const { return *title_; }
    bool showsChipsPicture() const { return chips_; }

private:
    theme::PopupEnvironment environment_;
    ui::Button* close_ = nullptr;
    ui::Button* rate_ = nullptr;
    ui::Check* box_ = nullptr;
    ui::Label* title_ = nullptr;
    scene::Node* circle_ = nullptr;
    bool chips_ = false;
};

}  // namespace qx::lobby
