#pragma once

#include <string>

namespace qx::table::scene {

// The row of buttons as its mediator drives it.
class IActionPanelView {
public:
    virtual ~IActionPanelView() = default;
    virtual void showActionPanel() = 0;
    virtual void showAutoActionPanel() = 0;
    virtual void showActionShowDownPanel() = 0;
    virtual void hideActionPanel() = 0;
    virtual void showBetSlider() = 0;
    virtual bool isBetSliderShowing() const = 0;
    virtual double betValue() const = 0;
    virtual void updateSlider(double min, double max, double bank, double maxBlind) = 0;
    virtual void updateBetRaiseButtonText(const std::string& text) = 0;
    virtual void updateCheckCallButtonText(const std::string& text) = 0;
    virtual void updateAutoCheckCallButtonText(const std::string& text) = 0;
    virtual void enableBetRaiseButton() = 0;
    virtual void disableBetRaiseButton() = 0;
    virtual void resetAutoActionSelected() = 0;
    // The selected pre-action's position, or -1.
    virtual int autoActionSelectedIndex() const = 0;
};

// The player-action service's showdown request ("showCards" {show}).
class IShowCardsService {
public:
    virtual ~IShowCardsService() = default;
    virtual void showCards(bool show) = 0;
};

}  // namespace qx::table::scene
