#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "lobby/view/quick/QuickForm.h"
#include "platform/inject/StageTree.h"
#include "platform/ui/ImagePool.h"
#include "platform/ui/UiFwd.h"
#include "table/session/criteria/TableCriteria.h"
#include "theme/popups/BasePopupView.h"

namespace qx::format {
class NumberFormatterUtil;
}

namespace qx::tourney {

// The sit-and-go finder: poker type, stake level, kinds of tourney and video; it opens
// the tourney list with the matching tourneys or with those that already have players.
// It sends nothing itself.
class PopupQuickTourneyView final : public theme::BasePopupView {
public:
    static constexpr const char* ON_BUTTON_SELECT_TRIGGERED = "on_button_select_triggered";
    static constexpr const char* ON_BUTTON_ACTUAL_TRIGGERED = "on_button_actual_triggered";
    static constexpr const char* ON_SLIDER_ROOM_TYPE_CHANGE = "on_slider_room_type_change";
    static constexpr const char* ON_CHECK_TOURNEY_TYPE_CHANGE = "on_check_tourney_type_change";
    static constexpr double WIDTH_SHP = 100;
    static constexpr double HEIGHT_SHP = 95;
    static constexpr std::size_t ICONS = 5;
    // The boxes in their order, which is the order of the icons and of the ticked kinds.
    static const std::array<const char*, ICONS>& boxOrder();
    // "notificationTourney_icon_" and the label's words capitalised: TIME_LIMIT → TimeLimit.
    static std::string iconOf(const std::string& type);

    explicit PopupQuickTourneyView(const theme::PopupEnvironment& environment);
    ~PopupQuickTourneyView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupQuickTourneyView, theme::BasePopupView, theme::BasePopup>();
    }
    void onCreate() override;

    void setRoomTypes();
    void setSelectedRoomType(const std::string& roomTypeName, double minDeposit, double maxDeposit);
    void addIcon(const std::string& textureName);
    void removeIcon(const std::string& textureName);

    // The box of a kind, or nullptr.
    ui::Check* tourneyTypeCheck(const std::string& type) const;
    std::vector<std::string> tickedTypes() const;
    ui::Slider& roomTypeSlider() const { return *stake_.slider; }
    ui::ToggleSwitch& videoToggle() const { return *video_; }
    int pokerType() const;
    const std::vector<std::string>& icons() const { return iconNames_; }
    // The run's amount formatter, which the deposits read in.
    void setAmounts(format::NumberFormatterUtil* amounts) { amounts_ = amounts; }
    const std::string& roomTypeText() const;
    const std::string& depositText() const;
    ui::Button& pickUpButton() const { return *pickUp_; }
    ui::Button& relevantButton() const { return *relevant_; }

private:
    std::string text(const char* key) const;
    void boxChanged(std::size_t index);
    void layoutIcons();

    lobby::quick_form::StakeForm stake_;
    format::NumberFormatterUtil* amounts_ = nullptr;
    std::array<ui::Check*, ICONS> boxes_{};
    ui::ToggleSwitch* video_ = nullptr;
    ui::LayoutGroup* strip_ = nullptr;
    ui::Button* pickUp_ = nullptr;
    ui::Button* relevant_ = nullptr;
    std::vector<std::string> iconNames_;
    std::vector<scene::Image*> iconPictures_;
    ui::ImagePool pool_{ICONS};
    bool reticking_ = false;
};

}  // namespace qx::tourney
