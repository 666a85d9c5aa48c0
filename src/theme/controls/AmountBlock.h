#pragma once

#include <memory>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/CrossLineLabel.h"

namespace qx::theme {

// An old amount, crossed out, beside the new one on a background, centred in a line.
// As high as the taller amount and its margins; as wide as both unless sized.
class AmountBlock : public ui::Control {
public:
    static constexpr double PADDING = 2;
    static constexpr double GAP = 6;

    AmountBlock();
    ~AmountBlock() override;

    void setAmount(std::string text);
    const std::string& amount() const { return amount_; }
    void setOldAmount(std::string text);
    const std::string& oldAmount() const { return oldAmount_; }
    void setAmountLabelStyleName(std::string name);
    void setOldAmountLabelStyleName(std::string name);
    // Stylable.
    void setBackgroundSkin(std::unique_ptr<scene::Node> skin);
    scene::Node* backgroundSkin() const { return background_; }

    ui::Label* amountLabel() const { return amountLabel_; }
    CrossLineLabel* oldAmountLabel() const { return oldAmountLabel_; }

protected:
    void initialize() override;
    void draw() override;

private:
    std::string amount_, oldAmount_, amountStyle_, oldAmountStyle_;
    scene::Node* background_ = nullptr;
    ui::Label* amountLabel_ = nullptr;
    CrossLineLabel* oldAmountLabel_ = nullptr;
};

}  // namespace qx::theme
