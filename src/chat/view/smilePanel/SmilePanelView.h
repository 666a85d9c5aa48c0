#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::scene {
class Quad;
}

namespace qx::chat {

class Smile;

// The box of smiley buttons in the middle of the stage, 60 % of the stage height wide
// and 50 % high, over a clear overlay that closes it on a touch outside.
class SmilePanelView : public ui::LayoutGroup {
public:
    static constexpr int SMILES_COLUMNS_COUNT = 5;
    static constexpr const char* ON_SMILE_TRIGGERED = "on_smile_triggered";

    SmilePanelView(const ui::IAssetManager& assets, double stageWidth, double stageHeight);

    std::uint32_t smileCategory() const { return smileCategory_; }
    void setSmileCategory(std::uint32_t category) { smileCategory_ = category; }
    // A button per visible smiley, in list order.
    void setSmiles(const std::vector<const Smile*>& smiles);
    void clear();
    // While armed, a touch ending on the overlay raises closed.
    void addOverlayListener() { armed_ = true; }
    void removeOverlayListener() { armed_ = false; }

    double smileSize() const { return smileSize_; }
    const std::vector<ui::Button*>& buttons() const { return buttons_; }
    ui::ScrollContainer& container() const { return *container_; }

    // "on_smile_triggered" with the smiley's code, and "close".
    sigc::signal<void(const std::string& textRepresentation)> smileTriggered;
    sigc::signal<void()> closed;

private:
    const ui::IAssetManager& assets_;
    double panelWidth_, panelHeight_, smileSize_;
    std::uint32_t smileCategory_ = 0;
    bool armed_ = false;
    scene::Quad* overlay_ = nullptr;
    ui::ScrollContainer* container_ = nullptr;
    std::vector<ui::Button*> buttons_;
};

}  // namespace qx::chat
