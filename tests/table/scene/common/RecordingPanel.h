#pragma once

// Recording stand-ins for the action panel's row and the showdown request.

#include <string>
#include <vector>

#include "table/scene/controls/IActionPanelView.h"

namespace qx::table::scene::testing {

// The row as the mediator sees it, writing down what it is told.
struct RecordingPanel final : IActionPanelView {
    std::string set = "hidden";
    std::string checkCall, betRaise, auto1;
    bool raiseEnabled = true, slider = false;
    // -1 means that no pre-action is chosen.
    int selected = -1;
    double sliderValue = 0;
    std::vector<std::string> sliderRanges;

    void showActionPanel() override { show("action"); }
    void showAutoActionPanel() override { show("pre-action"); }
    void showActionShowDownPanel() override { show("showdown"); }
    void hideActionPanel() override {
        show("hidden");
        selected = -1;
    }
    void showBetSlider() override { slider = true; }
    bool isBetSliderShowing() const override { return slider; }
    double betValue() const override { return sliderValue; }
    void updateSlider(double min, double max, double bank, double maxBlind) override {
        // Limits of 100 and 1000 with a bank of 300 and a blind of 100 read "100..1000 bank 300
        // step 100". Fractions are cut off, so 99.5 is written as 99.
        sliderRanges.push_back(std::to_string(int(min)) + ".." + std::to_string(int(max)) + " bank " +
                               std::to_string(int(bank)) + " step " + std::to_string(int(maxBlind)));
    }
    void updateBetRaiseButtonText(const std::string& t) override { betRaise = t; }
    void updateCheckCallButtonText(const std::string& t) override { checkCall = t; }
    void updateAutoCheckCallButtonText(const std::string& t) override { auto1 = t; }
    void enableBetRaiseButton() override { raiseEnabled = true; }
    void disableBetRaiseButton() override { raiseEnabled = false; }
    void resetAutoActionSelected() override { selected = -1; }
    int autoActionSelectedIndex() const override { return selected; }

private:
    // Each change of row also closes the slider, so showBetSlider() counts only when it comes
    // after the row is shown.
    void show(const char* s) {
        set = s;
        slider = false;
    }
};

struct RecordingShowCards final : IShowCardsService {
    std::vector<bool> calls;
    void showCards(bool show) override { calls.push_back(show); }
};

}  // namespace qx::table::scene::testing
