#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/controls/AmountBlock.h"
#include "theme/controls/Ribbon.h"
#include "theme/controls/SaleItem.h"

namespace qx::theme {

// An offer's picture box: the owner's background and icon, an optional ribbon in the
// bottom-right corner, an optional block of the old and new amount at the bottom, and
// a sale badge over the top-left corner while its text has visible characters.
//
// The ribbon is built in the first layout pass when isRibbonShowed is true then, and
// again whenever the factory changes; later changes of isRibbonShowed show or hide it.
// The market's product cards and offer popups will build their picture blocks on this.
class ImageWithRibbon : public ui::LayoutGroup {
public:
    using RibbonFactory = std::function<std::unique_ptr<Ribbon>()>;
    static constexpr const char* RIBBON_TEXTURE = "ribbon";
    static constexpr const char* AMOUNT_BOX_TEXTURE = "shop_text_box";
    static constexpr const char* AMOUNT_STYLE_NAME = "theme_style_name_label_giant_gold_centered";
    static constexpr const char* OLD_AMOUNT_STYLE_NAME = "style_name_default_cross_line_label";
    static constexpr double AMOUNT_BOTTOM_MARGIN = 4;
    static constexpr double SALE_OFFSET = -10;

    explicit ImageWithRibbon(const ui::IAssetManager& mainAssets);
    ~ImageWithRibbon() override;

    bool isRibbonShowed() const { return ribbonShowed_; }
    void setIsRibbonShowed(bool showed);
    void setRibbonText(std::string text);
    void setRibbonTextStyleName(std::string name);
    // Only the bottom-right corner exists: another value throws std::runtime_error
    // "Need impl this align: <value>".
    void setRibbonHorizontalAlign(const std::string& align);
    void setRibbonVerticalAlign(const std::string& align);
    void setRibbonOffsetX(double x);
    void setRibbonOffsetY(double y);
    void setRibbonFactory(RibbonFactory factory);

    // Stylable. Returns the icon it took out (the box does not destroy it).
    std::unique_ptr<scene::Node> setIcon(std::unique_ptr<scene::Node> icon);
    scene::Node* icon() const { return icon_; }
    void setIconOffsetX(double x);
    void setIconOffsetY(double y);
    // "middle" centres the icon; anything else stands its bottom at 60 % of the height.
    void setIconVerticalAlign(std::string align);

    void setIsAmountBlockShowed(bool showed);
    void setAmountText(std::string text);
    void setOldAmountText(std::string text);
    void setSaleText(std::string text);

    Ribbon* ribbon() const { return ribbon_; }
    AmountBlock* amountBlock() const { return amountBlock_; }
    SaleItem* saleItem() const { return sale_; }
    bool isSaleShown() const { return sale_ && sale_->parent() == this; }

protected:
    void initialize() override;
    void draw() override;

private:
    template <class T>
    void setStyled(T& field, T value, std::string_view property = {});

    const ui::IAssetManager& assets_;
    bool ribbonShowed_ = false;
    std::string ribbonText_, ribbonTextStyleName_;
    double ribbonOffsetX_ = 0, ribbonOffsetY_ = 0;
    RibbonFactory ribbonFactory_;
    scene::Node* icon_ = nullptr;
    double iconOffsetX_ = 0, iconOffsetY_ = 0;
    std::string iconVerticalAlign_;
    bool amountShowed_ = false;
    std::string amountText_, oldAmountText_, saleText_;
    Ribbon* ribbon_ = nullptr;
    AmountBlock* amountBlock_ = nullptr;
    SaleItem* sale_ = nullptr;
    std::unique_ptr<SaleItem> parkedSale_;
};

}  // namespace qx::theme
