#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <optional>
#include <vector>

#include "miniGames/view/components/MiniGameView.h"
#include "miniGames/view/slot/GroupReels.h"
#include "platform/ui/UiFwd.h"

namespace qx::miniGames {

// The payout table: three of a symbol and its multiplier, row by row (display only).
class AutomateInfoPanel final : public scene::Container {
public:
    AutomateInfoPanel(const ui::IAssetManager& assets, double height);
    // Places the rows once the labels are styled (on the stage).
    void arrange();

private:
    struct Row {
        scene::Image* symbols[3] = {nullptr, nullptr, nullptr};
        ui::Label* label = nullptr;
    };
    double side_;
    scene::Image* background_ = nullptr;
    std::vector<Row> rows_;
};

// Three reels of six symbols above the frame, and an info button that shows the payouts.
class MiniGameSlotView final : public MiniGameView {
public:
    static constexpr const char* TYPE = "slot";
    static constexpr const char* ON_TRIGGER_REELS = "on_trigger_reels";

    ~MiniGameSlotView() override;
    MiniGameSlotView(ui::IAssetManager& assets, motion::Juggler& juggler, std::function<int(int, int)> random,
                     double width, double height);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<MiniGameSlotView, MiniGameView>();
    }

    void turnUp() { reels_->turnUp(); }
    void turnDown(std::optional<std::vector<std::int32_t>> result) { reels_->turnDown(std::move(result)); }
    void clear() { reels_->clearSpin(); }
    void setValues(std::vector<std::vector<std::int32_t>> values);
    const std::vector<std::vector<std::int32_t>>& values() const { return values_; }
    void setReelsTriggerEnable(bool enabled) { reels_->setIsTriggerEnabled(enabled); }
    GroupReels& reels() const { return *reels_; }
    ui::Button& infoButton() const { return *info_; }
    // A new modal callout with the payout table, opening to the right of the info button;
    // a tap outside it or the back key closes it, and the table is kept for the next one.
    void showInfo();
    void closeInfo();
    bool isInfoShown() const { return callout_ != nullptr; }
    ui::Callout* infoCallout() const { return callout_; }
    AutomateInfoPanel* infoPanel() const { return infoPanel_.get() ? infoPanel_.get() : shownPanel_; }

protected:
    void layoutContent() override;

private:
    GroupReels* reels_ = nullptr;
    ui::Button* info_ = nullptr;
    scene::Node* anchor_ = nullptr;
    // The table while no callout shows it, and the one shown.
    std::unique_ptr<AutomateInfoPanel> infoPanel_;
    AutomateInfoPanel* shownPanel_ = nullptr;
    scene::Container* holder_ = nullptr;
    ui::Callout* callout_ = nullptr;
    std::weak_ptr<void> calloutAlive_;
    sigc::connection outsideTouch_, leftStage_;
    std::vector<std::vector<std::int32_t>> values_;
};

}  // namespace qx::miniGames
