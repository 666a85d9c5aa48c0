#include "platform/ui/controls/ToggleButton.h"

#include "platform/ui/controls/ToggleGroup.h"

namespace qx::ui {

ToggleButton::ToggleButton() = default;

ToggleButton::~ToggleButton() {
    if (group_) {
        group_->removeItem(*this);
    }
}

const StyleSlot& ToggleButton::classStyleSlot() {
    static const StyleSlot slot{"ToggleButton"};
    return slot;
}

void ToggleButton::setSelected(bool selected) {
    if (selected == selected_) {
        return;
    }
    selected_ = selected;
    markStale(Aspect::Selected);
    refreshState();
    changed_.emit();
}

void ToggleButton::setDefaultSelectedSkin(std::unique_ptr<scene::Node> skin) {
    setSlot(skins_, SlotKey::Selected, ButtonState::UpAndSelected, std::move(skin), "defaultSelectedSkin");
}

scene::Node* ToggleButton::defaultSelectedSkin() const {
    return skins_.selectedNode;
}

void ToggleButton::setDefaultSelectedIcon(std::unique_ptr<scene::Node> icon) {
    setSlot(icons_, SlotKey::Selected, ButtonState::UpAndSelected, std::move(icon), "defaultSelectedIcon");
}

scene::Node* ToggleButton::defaultSelectedIcon() const {
    return icons_.selectedNode;
}

void ToggleButton::setSelectedLabelFormat(TextFormatPtr format) {
    if (styleRestricted("selectedLabelFormat") || format == selectedLabelFormat_) {
        return;
    }
    selectedLabelFormat_ = std::move(format);
    markStale(Aspect::Styles);
}

void ToggleButton::trigger() {
    const auto alive = lifetime();
    if (toggle_) {
        setSelected(!selected_);
    }
    if (!alive.expired()) {
        Button::trigger();
    }
}

}  // namespace qx::ui
