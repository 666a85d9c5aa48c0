/*
 * Builds the row of action buttons at the bottom of the panel, together with the bet slider, and
 * turns taps into events. createActionLayout prepares three sets of button descriptions and the
 * slider; showSet replaces the row with buttons made from one set. Texts and the raise state are
 * written to the sets as well as to visible buttons, so they last until the set is next shown.
 * createActionLayout has to run first, since the sets and all sizes come from it.
 */
#include "table/scene/controls/ActionPanelView.h"

#include <algorithm>

#include "table/scene/controls/ActionPanelRules.h"

namespace qx::table::scene {
namespace {
constexpr double STAGE_HEIGHT = 320;
constexpr double GAP = STAGE_HEIGHT * 1 / 100;
constexpr double SLIDER_WIDTH_PART = 1.5;
constexpr double SLIDER_HEIGHT = STAGE_HEIGHT * 70 / 100;
constexpr double SLIDER_RIGHT = STAGE_HEIGHT * 2.5 / 100;
constexpr double SLIDER_ABOVE_ROW = STAGE_HEIGHT * 1.5 / 100;
constexpr const char* DEFAULT_SKIN = "actionPanel_buttonBg";

ActionPanelButtonTextureNamesPack moveLook(const char* icon) {
    return {"actionPanel_active_background", std::nullopt, icon, std::nullopt, std::nullopt};
}
}  // namespace

// A type holds either an event name or a pre-action number, and the two kinds never compare equal.
// So a search for pre-action 1 passes over the named buttons. The result is -1 when nothing
// matches.
int ActionPanelButtonsDataDescriptor::indexOf(const std::vector<ActionPanelButtonItem>& items,
                                              const ActionPanelButtonItem::Type& type) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].type == type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ActionPanelView::ActionPanelView(ui::IAssetManager& assets, Texts texts)
    : assets_(assets), texts_(std::move(texts)) {
    // Lets the group stand at index -1, which showSet and hideActionPanel use for no choice.
    group_.setIsSelectionRequired(false);
}

ActionPanelView::~ActionPanelView() {
    forwards_.clear();
    clearButtons();
}

void ActionPanelView::createActionLayout(double height, double width) {
    height_ = height;
    rowHeight_ = height * ROW_PART;
    auto text = [this](const char* key) { return texts_ ? texts_(key) : std::string(key); };
    const ActionPanelButtonTextureNamesPack raise{
        "actionPanel_active_background", "actionPanel_not_active_background", "actionPanel_buttonIcon_arrow",
        "actionPanel_buttonIcon_arrowDisabled", std::nullopt};
    action_ = {
        {text("view.actionPanel.fold"), std::string(ON_FOLD), moveLook("actionPanel_buttonIcon_cross")},
        {text("view.actionPanel.check"), std::string(ON_CHECK_CALL), moveLook("actionPanel_buttonIcon_ok")},
        {text("view.actionPanel.raise"), std::string(ON_BET_RAISE), raise}};
    const ActionPanelButtonTextureNamesPack pre{"actionPanel_buttonBg_disabled", std::nullopt,
                                                "actionPanel_buttonIcon_checkDisabled", std::nullopt,
                                                "actionPanel_buttonIcon_checkSelected"};
    // The entries stand in the order of their constants 0, 1 and 2, so the group's selected index
    // is also the pre-action's number.
    autoActions_ = {
        {text("view.actionPanel.checkOrFold"), ActionPanelRules::AUTO_ACTION_CHECK_FOLD, pre},
        {text("view.actionPanel.checkOrAllIn"), ActionPanelRules::AUTO_ACTION_CHECK_CALL_ALLIN, pre},
        {text("view.actionPanel.callAnyOrCheck"), ActionPanelRules::AUTO_ACTION_CALL_ANY_CHECK, pre}};
    showdown_ = {
        {text("view.actionPanel.show"), std::string(ON_SHOW), moveLook("actionPanel_buttonIcon_ok")},
        {text("view.actionPanel.muck"), std::string(ON_MUCK), moveLook("actionPanel_buttonIcon_cross")}};
    // A width of 0 or less stands for the natural one: three buttons, as in the longest sets, and
    // the two gaps between them.
    width_ = width > 0 ? width : 3 * rowHeight_ * BUTTON_WIDTH_TO_HEIGHT + 2 * GAP;

    auto& assets = assets_;
    const double sliderWidth = SLIDER_WIDTH_PART * rowHeight_;
    // The maker stays in slider_ and may run again after this method has returned, so the width is
    // captured by value.
    slider_ = std::make_unique<HeldNode<BetSlider>>(
        [&assets, sliderWidth] { return std::make_unique<BetSlider>(assets, sliderWidth, SLIDER_HEIGHT); });
    auto& slider = slider_->get();
    slider.setPosition(width_ - SLIDER_RIGHT - sliderWidth,
                       height_ - rowHeight_ - SLIDER_ABOVE_ROW - SLIDER_HEIGHT);
    forwards_.clear();
    forwards_.emplace_back(slider, BetSlider::ON_BET_SLIDER_VALUE_CHANGE, [this](events::Event& e) {
        // clone is virtual, so the copy keeps the event's real type though only the base is known
        // here. The slider's own event is still being dispatched and is not sent twice.
        auto copy = e.clone();
        dispatchEvent(*copy);
    });
}

// The stretch area is taken from the default skin whatever the texture, so the skin textures need
// borders that fit it.
std::unique_ptr<qx::scene::Node> ActionPanelView::skin(const std::string& texture) const {
    auto image = assets_.getScale9Image(texture, assets_.getScaleRectFromTexture(DEFAULT_SKIN));
    image->setSize(rowHeight_ * BUTTON_WIDTH_TO_HEIGHT, rowHeight_);
    return image;
}

std::unique_ptr<qx::scene::Node> ActionPanelView::icon(const std::string& texture) const {
    auto image = std::make_unique<qx::scene::Image>(assets_.getTexture(texture));
    const double boxW = rowHeight_ * BUTTON_WIDTH_TO_HEIGHT * ICON_SCALE, boxH = rowHeight_ * ICON_SCALE;
    const double w = image->intrinsicWidth(), h = image->intrinsicHeight();
    // The smaller ratio keeps the icon's proportions and fits it inside the box. A 40 by 40 image
    // in a 60 by 30 box gets min(1.5, 0.75) and becomes 30 by 30. An image without a size keeps
    // factor 1, which avoids a division by zero.
    const double k = w > 0 && h > 0 ? std::min(boxW / w, boxH / h) : 1;
    image->setSize(w * k, h * k);
    return image;
}

std::unique_ptr<ui::ToggleButton> ActionPanelView::makeButton(const ActionPanelButtonItem& item) {
    auto button = std::make_unique<ui::ToggleButton>();
    button->setStyleNames({BUTTON_STYLE});
    const auto& t = item.textures;
    button->setDefaultSkin(skin(t.defaultSkinTextureName.value_or(DEFAULT_SKIN)));
    if (t.disabledSkinTextureName) {
        button->setDisabledSkin(skin(*t.disabledSkinTextureName));
    }
    if (t.defaultIconTextureName) {
        // A look without a selected or disabled icon shows the default icon in those states too.
        button->setDefaultIcon(icon(*t.defaultIconTextureName));
        button->setDefaultSelectedIcon(icon(t.selectedIconTextureName.value_or(*t.defaultIconTextureName)));
        button->setDisabledIcon(icon(t.disabledIconTextureName.value_or(*t.defaultIconTextureName)));
    }
    button->setSize(rowHeight_ * BUTTON_WIDTH_TO_HEIGHT, rowHeight_);
    button->setLabel(item.label);
    button->setEnabled(item.enabled);
    return button;
}

// The group lets go of the buttons before they leave the panel, and shown_ becomes null so that
// tap has no set to read.
void ActionPanelView::clearButtons() {
    group_.removeAllItems();
    for (auto* b : buttons_) {
        b->removeFromParent();
    }
    buttons_.clear();
    shown_ = nullptr;
}

// The set must be one of the members: shown_ keeps its address, and comparing addresses tells
// which set is on screen. The slider closes on each change of set.
void ActionPanelView::showSet(const Set& set) {
    if (slider_) {
        slider_->removeFromParent();
    }
    // Read before clearButtons, which empties the group.
    const int selected = group_.selectedIndex();
    clearButtons();
    const double w = rowHeight_ * BUTTON_WIDTH_TO_HEIGHT;
    // The row is laid from the right edge leftwards. With a width of 300 and buttons of 90, three
    // buttons stand at 210, 116.8 and 23.6; a set of two leaves the left place empty.
    double x = width_;
    for (std::size_t i = set.size(); i-- > 0;) {
        x -= w;
        auto button = makeButton(set[i]);
        button->setPosition(x, height_ - rowHeight_);
        x -= GAP;
        // Inserting at the front keeps buttons_[i] matched to set[i], which tap, setLabel and
        // setRaiseEnabled rely on.
        buttons_.insert(buttons_.begin(), &addChild(std::move(button)));
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        group_.addItem(*buttons_[i]);
        buttons_[i]->triggered().connect([this, i] { tap(i); });
    }
    shown_ = &set;
    // A pre-action chosen while waiting stays chosen while the same set shows again.
    if (&set == &autoActions_ && selected >= 0 && selected < static_cast<int>(buttons_.size())) {
        group_.setSelectedIndex(selected);
    } else {
        group_.setSelectedIndex(-1);
    }
}

void ActionPanelView::tap(std::size_t index) {
    if (!shown_ || index >= shown_->size()) {
        return;
    }
    const auto& type = (*shown_)[index].type;
    // A pre-action has a number instead of a name and sends nothing here; its choice just stays in
    // the group.
    if (const auto* name = std::get_if<std::string>(&type)) {
        dispatchPlain(*this, name->c_str());
    }
}

void ActionPanelView::hideActionPanel() {
    // Forgets the chosen pre-action, so it does not return with the next showSet, as it would if
    // the set were simply shown again.
    group_.setSelectedIndex(-1);
    clearButtons();
    if (slider_) {
        slider_->removeFromParent();
    }
}

void ActionPanelView::showBetSlider() {
    if (slider_) {
        slider_->addTo(*this);
    }
}

// Looks with peek, since get would make a new slider if the old one were gone.
bool ActionPanelView::isBetSliderShowing() const {
    const auto* s = slider_ ? slider_->peek() : nullptr;
    return s && s->parent() == this;
}

double ActionPanelView::betValue() const {
    const auto* s = slider_ ? slider_->peek() : nullptr;
    return s ? s->value() : 0;
}

void ActionPanelView::updateSlider(double min, double max, double bank, double maxBlind) {
    // An empty or reversed range is ignored and the slider keeps its last values: 20 to 20 changes
    // nothing.
    if (slider_ && min < max) {
        slider_->get().updateSlider(min, max, bank, maxBlind);
    }
}

void ActionPanelView::setLabel(const ActionPanelButtonItem::Type& type, const std::string& text) {
    for (auto* set : {&action_, &autoActions_, &showdown_}) {
        const int i = ActionPanelButtonsDataDescriptor::indexOf(*set, type);
        if (i < 0) {
            continue;
        }
        (*set)[i].label = text;
        // Only the set on screen has buttons to change; for the others the stored label is used
        // when showSet builds them.
        if (shown_ == set && i < static_cast<int>(buttons_.size())) {
            buttons_[i]->setLabel(text);
        }
    }
}

void ActionPanelView::updateBetRaiseButtonText(const std::string& text) {
    setLabel(std::string(ON_BET_RAISE), text);
}

void ActionPanelView::updateCheckCallButtonText(const std::string& text) {
    setLabel(std::string(ON_CHECK_CALL), text);
}

void ActionPanelView::updateAutoCheckCallButtonText(const std::string& text) {
    setLabel(ActionPanelRules::AUTO_ACTION_CHECK_CALL_ALLIN, text);
}

void ActionPanelView::setRaiseEnabled(bool enabled) {
    const int i = ActionPanelButtonsDataDescriptor::indexOf(action_, std::string(ON_BET_RAISE));
    if (i < 0) {
        return;
    }
    // Stored even while another set shows, so the raise button is later built in the right state.
    action_[i].enabled = enabled;
    if (shown_ == &action_ && i < static_cast<int>(buttons_.size())) {
        buttons_[i]->setEnabled(enabled);
    }
}

}  // namespace qx::table::scene
