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

SettingsGameViewMediator::SettingsGameViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      settings_(injector.getInstance<device::SettingsManager>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()) {}

void SettingsGameViewMediator::initialize() {
    const auto stored = [this](const char* name) {
        const auto& value = settings_->getSettingValue(name);
        return !value.isBool() || value.asBool();
    };
    view().setComboOn(stored(device::SettingName::COMBO_ON));
    view().setAutoRebuyOn(stored(device::SettingName::REBUY_ON));
    view().setLabels(locale_->getPhrase("popups.settings.game.hideCombo"),
                     locale_->getPhrase("popups.settings.game.autoRebuy"));
    addContextListener(device::SettingEvent::ON_REBUY_ON_SETTING_CHANGE, [this](events::Event& event) {
        if (writing_) {
            return;
        }
        const auto* setting = dynamic_cast<device::SettingEvent*>(&event);
        const auto* change = setting ? setting->data().get<device::SettingChange>() : nullptr;
        if (change && change->value.isBool()) {
            view().setAutoRebuyOn(change->value.asBool());
        }
    });
    addViewListener(view(), SettingsGameView::ON_TOGGLE_COMBO_CHANGE, [this](events::Event&) {
        settings_->setSetting(device::SettingName::COMBO_ON, view().comboOn());
    });
    addViewListener(view(), SettingsGameView::ON_TOGGLE_REBUY_CHANGE, [this](events::Event&) {
        writing_ = true;
        settings_->setSetting(device::SettingName::REBUY_ON, view().autoRebuyOn());
        writing_ = false;
    });
}

}  // namespace qx::lobby
