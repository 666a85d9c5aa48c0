#pragma once

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/ThemeConstants.h"

namespace qx::theme {

// A currency icon and an amount (or any text) side by side, vertically centred, over
// an invisible background that makes the whole box touchable. "left" puts the icon
// first, "right" the label.
class CurrencyContainer : public ui::LayoutGroup {
public:
    static constexpr const char* CHIPS_ICON = "chip_currency";
    static constexpr const char* CHIPS_PILE_ICON = "chips";
    static constexpr const char* COINS_ICON = "coins_currency";
    static constexpr const char* RESPECTS_ICON = "respect_currency";
    static constexpr const char* MESSAGES_ICON = "messages_currency";
    static constexpr double DEFAULT_ICON_SIZE = shp(5);
    static constexpr const char* LABEL_STYLE_NAME = "theme_style_name_label_middle";
    static constexpr int CHIPS_ID = 0;
    static constexpr int COINS_ID = 3;

    // An icon size that is not a number means DEFAULT_ICON_SIZE.
    explicit CurrencyContainer(const ui::IAssetManager& mainAssets, std::string_view typeIcon = CHIPS_ICON,
                               double iconSize = NAN);
    ~CurrencyContainer() override;

    // One of the five kinds, else std::runtime_error "Wrong currency type: ...".
    void setIconType(std::string_view kind);
    const std::string& iconType() const { return iconType_; }
    void resizeIcon(double size);
    void scaleIconForTemplateObject(scene::Node& templateObject, double scale = 1);
    // A currency by its id (0 chips, 3 coins; another: std::runtime_error), then its amount.
    void setCurrency(int currencyId, double amount, int maxChars = INT_MAX);
    // 0, negatives and NaN as plain digits ("0", "-150"); others grouped in the current
    // language, shortened with K, M, ... past maxChars digits.
    void setAmount(double value, int maxChars = INT_MAX);
    void setText(std::string text);

    void setLabelStyleName(std::string name);
    void setGap(double gap);
    // The left and right margins.
    void setPadding(double padding);
    ui::Label& label() const { return *label_; }
    scene::Image* icon() const { return icon_; }
    const std::string& align() const { return align_; }
    void setAlign(std::string align);

private:
    const ui::IAssetManager& assets_;
    std::shared_ptr<ui::HorizontalLayout> layout_;
    scene::Image* icon_ = nullptr;
    ui::Label* label_ = nullptr;
    std::string iconType_;
    std::string align_;
};

}  // namespace qx::theme
