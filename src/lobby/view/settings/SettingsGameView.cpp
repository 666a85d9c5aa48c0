/*
 * Shows two switches, for combo and for auto rebuy, and sends an event when the player flips one.
 * The page stores no setting itself: a listener reads the new value from the getters and puts
 * saved values in through the setters. Both setters share one silent flag with the row handlers,
 * so values set by code send nothing.
 */
#include "lobby/view/settings/SettingsGameView.h"

#include "core/locale/ILocaleUtil.h"
#include "device/SettingEvent.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "lobby/view/settings/SettingsSwitchRow.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/layout/Layout.h"
#include "theme/ThemeConstants.h"
#include "theme/popups/PopupLayouts.h"

namespace qx::lobby {

namespace {
constexpr double kGapShp = 4;
constexpr double kRowWidthShp = 65;
constexpr double kRowHeightShp = 8;
}  // namespace

SettingsGameView::SettingsGameView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {
    auto column = theme::makePopupColumn(theme::shp(kGapShp));
    column->setLayoutData(centerLayoutData());
    combo_ = &addRow(*column, comboLabel_, ON_TOGGLE_COMBO_CHANGE);
    rebuy_ = &addRow(*column, rebuyLabel_, ON_TOGGLE_REBUY_CHANGE);
    addChild(std::move(column));
}

SettingsGameView::~SettingsGameView() = default;

// The label pointer is passed by reference so that the new row's label lands in the caller's
// member. The handler keeps event as a bare pointer, so the string must outlive the page.
ui::ToggleSwitch& SettingsGameView::addRow(ui::LayoutGroup& column, ui::Label*& label, const char* event) {
    return addSwitchRow(column, theme::shp(kRowWidthShp), theme::shp(kRowHeightShp), label, [this, event] {
        if (!silent_) {
            events::Event e{event};
            dispatchEvent(e);
        }
    });
}

bool SettingsGameView::comboOn() const {
    return combo_->isSelected();
}
// Without the flag, loading a saved value would be reported as if the player had changed it.
void SettingsGameView::setComboOn(bool value) {
    silent_ = true;
    combo_->setSelected(value);
    silent_ = false;
}
bool SettingsGameView::autoRebuyOn() const {
    return rebuy_->isSelected();
}
void SettingsGameView::setAutoRebuyOn(bool value) {
    silent_ = true;
    rebuy_->setSelected(value);
    silent_ = false;
}
void SettingsGameView::setLabels(const std::string& combo, const std::string& rebuy) {
    comboLabel_->setText(combo);
    rebuyLabel_->setText(rebuy);
}

}  // namespace qx::lobby
