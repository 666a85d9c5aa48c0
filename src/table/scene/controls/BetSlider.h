#pragma once

#include <array>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "table/scene/common/SceneEvent.h"

namespace qx::table::scene {

struct BetSliderValueData {
    double value = 0;
};
using BetSliderValueEvent = SceneEvent<BetSliderValueData>;

// A preset on the slider's path.
class BetPointButton : public ui::Button {
public:
    static constexpr const char* STYLE = "bet_slider_style_name_bet_point";
    explicit BetPointButton(std::string caption);
    double value = 0;
    bool ignoresTaps = false;
};

// The tag beside the thumb with the chosen amount.
class BetLeaf : public qx::scene::Container {
public:
    static constexpr const char* LABEL_STYLE = "theme_style_name_label_large_centered";
    static constexpr double LABEL_PART = 0.7;
    BetLeaf(ui::IAssetManager& assets, double width, double height);
    void setCount(double value);
    const std::string& text() const { return label_->text(); }

private:
    qx::scene::Image* background_;
    ui::Label* label_;
    double width_, height_;
};

// The vertical slider of a bet or raise, with presets "ALL IN", "BANK" and "1/2" and
// a leaf showing the amount; the thumb snaps to a preset it comes close to.
class BetSlider : public qx::scene::Container, public events::EventDispatcher {
public:
    static constexpr const char* ON_BET_SLIDER_VALUE_CHANGE = "on_bet_slider_value_change";
    static constexpr const char* STYLE = "bet_slider";
    enum Preset { ALL_IN, BANK, HALF };

    BetSlider(ui::IAssetManager& assets, double width, double height);

    void updateSlider(double minBet, double maxBet, double bank, double maxBlind);
    double value() const { return slider_->value(); }
    // Value to height: the maximum at the top.
    double pos(double v) const;
    double snapDistance() const { return snap_; }
    const BetPointButton& preset(Preset p) const { return *presets_[p]; }
    const BetLeaf& leaf() const { return *leaf_; }
    // What a drag, a tap or a preset does: sets the (stepped) value and reacts.
    void moveTo(double v);
    void tapPreset(Preset p);
    void dragStarted();

private:
    double stepped(double v) const;
    void placePreset(BetPointButton& preset, double v);
    bool passesOverlap(const BetPointButton& p) const;
    bool passesBottom(const BetPointButton& p) const;
    void valueChanged();
    void placeLeaf();

    double width_, height_, half_, thumb_, margin_;
    double step_ = 0, snap_ = 0;
    bool updating_ = false;
    ui::Slider* slider_;
    std::array<BetPointButton*, 3> presets_{};
    BetLeaf* leaf_;
};

}  // namespace qx::table::scene
