#pragma once

#include <string>

#include "lobby/view/quick/GameTableItemRenderer.h"

namespace qx::lobby {

// The cash row: participants beside the strip, then the blinds and the deposit.
class QuickGameTableItemRenderer final : public GameTableItemRenderer {
public:
    QuickGameTableItemRenderer(const Environment& environment, double width, double height);
    ~QuickGameTableItemRenderer() override;
    void setBlinds(int minBlind);
    const std::string& blindsText() const;

protected:
    void commitData() override;

private:
    ui::Label* blindsLabel_ = nullptr;
};

}  // namespace qx::lobby
