#pragma once

#include <memory>
#include <string>

#include "miniGames/view/components/MiniGameParts.h"
#include "platform/inject/StageTree.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/ViewEvents.h"

namespace qx {
class PriorityKeyDownEventDispatcher;
}

namespace qx::miniGames {

// The frame of a game page, bottom up: the bottom panel, the bet stepper, the middle
// panel; a game places its own area above it (layoutContent).
class MiniGameView : public theme::AnnouncingGroup {
public:
    static constexpr const char* BET_VALUE_CHANGE = "bet_stepper_value_change";
    static constexpr double GAP = 5;

    MiniGameView(ui::IAssetManager& assets, double width, double height);
    ~MiniGameView() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<MiniGameView>(); }

    // Stepper.
    void setStepper(double minimum, double maximum, double step, double value);
    std::uint32_t valueBet() const;
    void setBetStepperLabels(const std::string& balance, const std::string& bet);
    void setBalanceCurrency(const std::string& text, const std::string& iconTexture);
    void setBetCurrency(const std::string& text, const std::string& iconTexture);
    // Bottom panel.
    bool isChipsSelected() const { return bottom_->isChipsSelected(); }
    void setIsChipsSelected(bool chips) { bottom_->setIsChipsSelected(chips); }
    bool buttonPlayIsEnabled() const { return bottom_->buttonPlayIsEnabled(); }
    void setButtonPlayIsEnabled(bool enabled) { bottom_->setButtonPlayIsEnabled(enabled); }
    void setButtonPlayLabel(const std::string& label) { bottom_->setButtonPlayLabel(label); }
    void setButtonPlayStyleName(const std::string& style) { bottom_->setButtonPlayStyleName(style); }
    // Middle panel.
    void setPanelLabelText(const std::string& text) { middle_->setLabelText(text); }
    void setPanelLabelStyleName(const std::string& style) { middle_->setLabelStyleName(style); }
    void setPanelCurrency(const std::string& text, const std::string& icon) {
        middle_->setCurrency(text, icon);
    }
    void setPanelShowCurrencyContainer(bool show) { middle_->setShowCurrencyContainer(show); }

    BetStepper& betStepper() const { return *stepper_; }
    BottomPanel& bottomPanel() const { return *bottom_; }
    GamesMiddlePanel& middlePanel() const { return *middle_; }
    // The top of the middle panel: the game's area lies above it.
    double middlePanelTop() const;
    // Where the back key comes from (none: nothing the page opens takes it).
    void setKeys(PriorityKeyDownEventDispatcher* keys) { keys_ = keys; }

protected:
    // Makes the parts; a game may make its own middle panel. Call once from the game's constructor.
    void build(std::unique_ptr<GamesMiddlePanel> middle = nullptr);
    void draw() override;
    // The frame's layout; the games place their area after it.
    virtual void layoutContent();

    ui::IAssetManager& assets_;
    PriorityKeyDownEventDispatcher* keys_ = nullptr;

private:
    BetStepper* stepper_ = nullptr;
    BottomPanel* bottom_ = nullptr;
    GamesMiddlePanel* middle_ = nullptr;
    scene::Image *leftColumn_ = nullptr, *rightColumn_ = nullptr;
    bool settingStepper_ = false;
};

}  // namespace qx::miniGames
