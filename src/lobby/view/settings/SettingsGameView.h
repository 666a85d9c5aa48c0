/*
 * Declares a settings page with two labelled switches that reports flips as events named by its
 * string constants. Nothing here reads or stores a setting: the mediator pushes the stored values
 * in through the setters, listens for the two toggle events and reads the new state back through
 * the getters.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Mediator.h"
#include "theme/popups/BaseView.h"

namespace qx::device {
class SettingsManager;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::ui {
class Label;
class ToggleSwitch;
}  // namespace qx::ui

namespace qx::lobby {

// The game page: the combination hint and the automatic rebuy.
class SettingsGameView final : public theme::BaseView, public events::EventDispatcher {
public:
    static constexpr const char* CAPTION = "game.caption";
    static constexpr const char* ON_TOGGLE_COMBO_CHANGE = "on_toggle_combo_change";
    static constexpr const char* ON_TOGGLE_REBUY_CHANGE = "on_toggle_rebuy_change";

    SettingsGameView(double width, double height, EventData data = {});
    ~SettingsGameView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<SettingsGameView, theme::BaseView>();
    }

    bool comboOn() const;
    void setComboOn(bool value);
    bool autoRebuyOn() const;
    void setAutoRebuyOn(bool value);
    void setLabels(const std::string& combo, const std::string& rebuy);

    // Dereferences a pointer that starts null, so it may be called only once the row exists.
    ui::ToggleSwitch& comboToggle() const { return *combo_; }
    ui::ToggleSwitch& rebuyToggle() const { return *rebuy_; }

private:
    // The label comes back through a reference to the caller's pointer, the switch as the return
    // value, so one call can fill both members of a row.
    ui::ToggleSwitch& addRow(ui::LayoutGroup& column, ui::Label*& label, const char* event);

    ui::Label* comboLabel_ = nullptr;
    ui::Label* rebuyLabel_ = nullptr;
    ui::ToggleSwitch* combo_ = nullptr;
    ui::ToggleSwitch* rebuy_ = nullptr;
    bool silent_ = false;
};

}  // namespace qx::lobby
