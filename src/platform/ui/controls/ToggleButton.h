#pragma once

#include "platform/ui/controls/Button.h"

namespace qx::ui {

class ToggleGroup;

// Something that can be selected (toggle buttons, radios, list rows).
class IToggle {
public:
    virtual ~IToggle() = default;
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool selected) = 0;
    virtual sigc::signal<void()>& changed() = 0;
};

// A button that stays selected or not; a tap flips it when isToggle (the default).
// In a selected state it shows its selected skin, icon and label format where it has
// one (setters below, stylable), else the plain ones.
class ToggleButton : public Button, public IToggle {
public:
    ToggleButton();
    ~ToggleButton() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    bool isSelected() const override { return selected_; }
    void setSelected(bool selected) override;
    bool isToggle() const { return toggle_; }
    void setIsToggle(bool toggle) { toggle_ = toggle; }
    // Sent when isSelected changes (by a tap or by code).
    sigc::signal<void()>& changed() override { return changed_; }

    void setDefaultSelectedSkin(std::unique_ptr<scene::Node> skin);
    void setSelectedDownSkin(std::unique_ptr<scene::Node> skin) {
        setSkinForState(ButtonState::DownAndSelected, std::move(skin));
    }
    scene::Node* defaultSelectedSkin() const;
    void setDefaultSelectedIcon(std::unique_ptr<scene::Node> icon);
    scene::Node* defaultSelectedIcon() const;
    void setSelectedLabelFormat(TextFormatPtr format);

    ToggleGroup* toggleGroup() const { return group_; }

protected:
    void trigger() override;

private:
    friend class ToggleGroup;
    bool selected_ = false;
    bool toggle_ = true;
    ToggleGroup* group_ = nullptr;
    sigc::signal<void()> changed_;
};

}  // namespace qx::ui
