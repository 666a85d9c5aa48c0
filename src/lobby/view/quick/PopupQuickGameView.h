/*
 * Offers the choices of the quick game form as getters and setters, and reports what the user does
 * through three event names. The mediator listens for those names, reads the choices back and
 * updates the labels. Pointers to controls are null until onCreate(), or until addVideoGroup() for
 * the video ones, and the accessors that return references don't check them.
 */
#pragma once

#include <sigc++/connection.h>

#include <array>
#include <memory>
#include <string>

#include "lobby/view/quick/QuickForm.h"
#include "platform/inject/Mediator.h"
#include "table/session/kinds/TableKinds.h"
#include "table/session/teardown/EntryPointValues.h"
#include "theme/popups/BasePopupView.h"

namespace qx::format {
class NumberFormatterUtil;
}
namespace qx {
class IQXEventDispatcher;
class ICurrencyService;
class UserApplicationModel;
}  // namespace qx
namespace qx::device {
class SettingsManager;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::table {
class ICameraService;
class IGameInfoService;
class IMarketView;
class ITableCriteriaFactory;
class RoomModel;
class TableCriteria;
}  // namespace qx::table
namespace qx::theme {
class IPromptManager;
class PopupManager;
}  // namespace qx::theme
namespace qx::ui {
class Button;
class Check;
class LayoutGroup;
class Slider;
class ToggleSwitch;
}  // namespace qx::ui

namespace qx::lobby {

// The finder of a cash table: poker variant, stake level, seats, speed and (outside the
// video room) video; play seats the player at once, select table lists the room's
// tables. Opened with the room in `room` of EntryPointValues.
class PopupQuickGameView final : public theme::BasePopupView {
public:
    // The events are announced by name only; a listener reads the current choices from the view.
    static constexpr const char* ON_BLIND_SLIDER_CHANGE = "on_blind_slider_change";
    static constexpr const char* ON_PLAY_BUTTON_TRIGGERED = "on_play_button_triggered";
    static constexpr const char* ON_SELECT_TABLE_BUTTON_TRIGGERED = "on_select_table_button_triggered";
    static constexpr double WIDTH_SHP = 105;
    static constexpr double HEIGHT_SHP = 95;

    explicit PopupQuickGameView(const theme::PopupEnvironment& environment);
    ~PopupQuickGameView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupQuickGameView, theme::BasePopupView, theme::BasePopup>();
    }
    void onCreate() override;

    // Also returns the slider to 1, so stored choices have to be applied after it.
    void setModel();
    void addVideoGroup();
    void removeVideoGroup();
    void setSelectedRoomType(const std::string& name, double minDeposit, double maxDeposit);
    void showPlayButton();
    void showBuyButton();

    int pokerType() const;
    void setPokerType(int index);
    double sliderValue() const;
    void setSliderValue(double value);
    bool is5sits() const;
    bool is9sits() const;
    bool isNormalType() const;
    bool isFastType() const;
    bool isVideoType() const;
    void setSits(bool five, bool nine);
    void setSpeeds(bool normal, bool fast);
    void setVideoType(bool video);

    ui::Button& playButton() const { return *play_; }
    ui::Button& selectTableButton() const { return *selectTable_; }
    ui::Slider& slider() const { return *stake_.slider; }
    // An index outside 0 to 3 throws std::out_of_range, but within the range the pointer is null
    // until onCreate() has run.
    ui::Check& box(int index) const { return *boxes_.at(index); }  // 5, 9, normal, fast
    // Null until the first addVideoGroup(); after removeVideoGroup() it still points to the switch
    // in the detached row.
    ui::ToggleSwitch* videoSwitch() const { return video_; }
    bool videoGroupShown() const;
    // The run's amount formatter, which the deposits read in.
    void setAmounts(format::NumberFormatterUtil* amounts) { amounts_ = amounts; }
    const std::string& roomTypeText() const;
    const std::string& depositText() const;

private:
    std::string text(const char* key) const;
    std::unique_ptr<ui::LayoutGroup> formRow(const char* captionKey) const;
    std::unique_ptr<ui::LayoutGroup> pairRow(const char* captionKey, const char* firstKey,
                                             const char* secondKey, int first);
    void pairTapped(int tapped, int other);

    quick_form::StakeForm stake_;
    format::NumberFormatterUtil* amounts_ = nullptr;
    // Filled by pairRow(): indexes 0 and 1 hold the seats, 2 and 3 the speeds.
    std::array<ui::Check*, 4> boxes_{};
    ui::LayoutGroup* column_ = nullptr;
    ui::LayoutGroup* videoRow_ = nullptr;
    ui::ToggleSwitch* video_ = nullptr;
    // Owns the video row only while it is out of the column; empty means that the row is shown or
    // was never built.
    std::unique_ptr<scene::Node> spareVideoRow_;
    ui::Button* play_ = nullptr;
    ui::Button* selectTable_ = nullptr;
    // True while code sets a pair of boxes, so that pairTapped() doesn't step in.
    bool pairing_ = false;
};

}  // namespace qx::lobby
