/*
 * Holds the player's button row and an optional bet slider, and offers both to a mediator through
 * IActionPanelView. Each of the three show calls passes one stored list of items to showSet, so
 * the sets share a single row of buttons and a single toggle group. Labels are addressed by an
 * item's type instead of its place in the row. The interface carries ready texts, amounts and
 * enabled states, so the mediator decides what a turn allows and the view displays it.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/scene/Container.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "table/scene/common/HeldNode.h"
#include "table/scene/controls/BetSlider.h"
#include "table/scene/controls/IActionPanelView.h"

namespace qx::table::scene {

// The texture names of one button.
struct ActionPanelButtonTextureNamesPack {
    // Each name may be left unset, so an item can do without an icon or without a separate skin
    // for its disabled state.
    std::optional<std::string> defaultSkinTextureName, disabledSkinTextureName, defaultIconTextureName,
        disabledIconTextureName, selectedIconTextureName;
};

// One button of a set: an event name for moves, a pre-action number otherwise.
struct ActionPanelButtonItem {
    using Type = std::variant<std::string, int>;
    std::string label;
    // Variant equality compares the held alternative before the value, so a pre-action number can
    // never equal an event name and both kinds can share one lookup.
    Type type;
    ActionPanelButtonTextureNamesPack textures;
    bool enabled = true;
};

// Items are found by their type, first match in the set's order.
struct ActionPanelButtonsDataDescriptor {
    static int indexOf(const std::vector<ActionPanelButtonItem>& items,
                       const ActionPanelButtonItem::Type& type);
};

// The row of the player's buttons: the action, pre-action and showdown sets, and the
// bet slider above the row.
class ActionPanelView : public qx::scene::Container, public events::EventDispatcher, public IActionPanelView {
public:
    static constexpr const char* ON_FOLD = "on_fold_button_triggered";
    static constexpr const char* ON_CHECK_CALL = "on_check_call_button_triggered";
    static constexpr const char* ON_BET_RAISE = "on_bet_raise_button_triggered";
    static constexpr const char* ON_SHOW = "on_show_button_triggered";
    static constexpr const char* ON_MUCK = "on_muck_button_triggered";
    static constexpr const char* BUTTON_STYLE = "theme_style_name_button_action_gray_solid";
    static constexpr double ICON_SCALE = 0.4;
    static constexpr double BUTTON_WIDTH_TO_HEIGHT = 2.4;
    static constexpr double ROW_PART = 0.9;

    using Texts = std::function<std::string(const std::string& key)>;
    ActionPanelView(ui::IAssetManager& assets, Texts texts);
    ~ActionPanelView() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<ActionPanelView>(); }

    // The panel's width is where the row ends (its right edge); the row stands on the bottom.
    void createActionLayout(double height, double width);

    void showActionPanel() override { showSet(action_); }
    void showAutoActionPanel() override { showSet(autoActions_); }
    void showActionShowDownPanel() override { showSet(showdown_); }
    void hideActionPanel() override;
    void showBetSlider() override;
    bool isBetSliderShowing() const override;
    double betValue() const override;
    void updateSlider(double min, double max, double bank, double maxBlind) override;
    void updateBetRaiseButtonText(const std::string& text) override;
    void updateCheckCallButtonText(const std::string& text) override;
    void updateAutoCheckCallButtonText(const std::string& text) override;
    void enableBetRaiseButton() override { setRaiseEnabled(true); }
    void disableBetRaiseButton() override { setRaiseEnabled(false); }
    void resetAutoActionSelected() override { group_.setSelectedIndex(-1); }
    // -1 means nothing is selected. The mediator compares this position with the
    // ActionPanelRules::AUTO_ACTION constants, so the order of the pre-action items has to agree
    // with them.
    int autoActionSelectedIndex() const override { return group_.selectedIndex(); }

    // For tests and the mediator: the buttons shown, left to right.
    const std::vector<ui::ToggleButton*>& buttons() const { return buttons_; }
    void tap(std::size_t index);
    // Null while no slider exists, so callers check the result before using it.
    BetSlider* slider() { return slider_ ? &slider_->get() : nullptr; }

private:
    using Set = std::vector<ActionPanelButtonItem>;
    void showSet(const Set& set);
    void clearButtons();
    void setLabel(const ActionPanelButtonItem::Type& type, const std::string& text);
    void setRaiseEnabled(bool enabled);
    std::unique_ptr<ui::ToggleButton> makeButton(const ActionPanelButtonItem& item);
    std::unique_ptr<qx::scene::Node> skin(const std::string& texture) const;
    std::unique_ptr<qx::scene::Node> icon(const std::string& texture) const;

    // Held by reference, so the asset manager has to outlive the view.
    ui::IAssetManager& assets_;
    Texts texts_;
    double rowHeight_ = 0, width_ = 0, height_ = 0;
    Set action_, autoActions_, showdown_;
    // The show calls hand showSet lists that are members, so a pointer to one of them stays valid
    // as long as the view does.
    const Set* shown_ = nullptr;
    // These pointers own nothing: makeButton returns a unique_ptr, so an entry has to be dropped
    // when its button is destroyed.
    std::vector<ui::ToggleButton*> buttons_;
    ui::ToggleGroup group_;
    std::unique_ptr<HeldNode<BetSlider>> slider_;
    // Declared after slider_ and therefore destroyed before it, so a listener attached to the
    // slider goes while the slider still exists.
    std::vector<events::ScopedListener> forwards_;
};

}  // namespace qx::table::scene
