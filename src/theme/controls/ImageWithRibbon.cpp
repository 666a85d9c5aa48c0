/*
 * Collects the offer's values through setters and turns them into children in draw(). The setters
 * store a value and mark a stale flag; draw() reads the flags and rebuilds, updates or moves just
 * the parts they concern. Positions are worked out after LayoutGroup::draw(), from the box's
 * actual size. The order of the steps in draw() also settles the stacking: icon low, amount block
 * under the ribbon, and the sale badge raised last in a style pass.
 */
#include "theme/controls/ImageWithRibbon.h"

#include <stdexcept>

#include "core/utils/StringUtil.h"
#include "platform/scene/Image.h"

namespace qx::theme {
namespace {

// A flag of its own, apart from Styles, so that a new text or offset updates the existing ribbon
// while a new factory rebuilds it.
constexpr ui::Aspect kRibbonInvalid = ui::Aspect(1u << 20);

}  // namespace

ImageWithRibbon::ImageWithRibbon(const ui::IAssetManager& mainAssets) : assets_(mainAssets) {}
ImageWithRibbon::~ImageWithRibbon() = default;

// With a property name, the value is dropped when styleRestricted() refuses that property; without
// one it is always taken. An equal value marks nothing, so repeated calls with the same data cost
// no layout pass.
template <class T>
void ImageWithRibbon::setStyled(T& field, T value, std::string_view property) {
    if (!property.empty() && styleRestricted(property)) {
        return;
    }
    if (field != value) {
        field = std::move(value);
        markStale(ui::Aspect::Styles);
    }
}

void ImageWithRibbon::setIsRibbonShowed(bool showed) {
    setStyled(ribbonShowed_, showed);
}
void ImageWithRibbon::setRibbonText(std::string text) {
    setStyled(ribbonText_, std::move(text));
}
void ImageWithRibbon::setRibbonTextStyleName(std::string name) {
    setStyled(ribbonTextStyleName_, std::move(name));
}
// The accepted value is not stored, since draw() places the ribbon at the right edge in any case.
void ImageWithRibbon::setRibbonHorizontalAlign(const std::string& align) {
    if (align != "right") {
        throw std::runtime_error("Need impl this align: " + align);
    }
}
void ImageWithRibbon::setRibbonVerticalAlign(const std::string& align) {
    if (align != "bottom") {
        throw std::runtime_error("Need impl this align: " + align);
    }
}
void ImageWithRibbon::setRibbonOffsetX(double x) {
    setStyled(ribbonOffsetX_, x, "ribbonOffsetX");
}
void ImageWithRibbon::setRibbonOffsetY(double y) {
    setStyled(ribbonOffsetY_, y, "ribbonOffsetY");
}
void ImageWithRibbon::setRibbonFactory(RibbonFactory factory) {
    ribbonFactory_ = std::move(factory);
    // Marked on each call, because two std::function values cannot be compared for equality.
    markStale(kRibbonInvalid);
}
void ImageWithRibbon::setIconOffsetX(double x) {
    setStyled(iconOffsetX_, x, "iconOffsetX");
}
void ImageWithRibbon::setIconOffsetY(double y) {
    setStyled(iconOffsetY_, y, "iconOffsetY");
}
void ImageWithRibbon::setIconVerticalAlign(std::string align) {
    setStyled(iconVerticalAlign_, std::move(align), "iconVerticalAlign");
}
void ImageWithRibbon::setIsAmountBlockShowed(bool showed) {
    setStyled(amountShowed_, showed);
}
void ImageWithRibbon::setAmountText(std::string text) {
    setStyled(amountText_, std::move(text));
}
void ImageWithRibbon::setOldAmountText(std::string text) {
    setStyled(oldAmountText_, std::move(text));
}
void ImageWithRibbon::setSaleText(std::string text) {
    setStyled(saleText_, std::move(text));
}

// When the icon property is restricted, the current icon stays, null is returned, and the icon
// passed in is destroyed with the parameter.
std::unique_ptr<scene::Node> ImageWithRibbon::setIcon(std::unique_ptr<scene::Node> icon) {
    if (styleRestricted("icon")) {
        return nullptr;
    }
    std::unique_ptr<scene::Node> old;
    if (icon_) {
        old = removeChild(*icon_);
        icon_ = nullptr;
    }
    if (icon) {
        // Index 1 keeps the icon just above the background skin; without a skin it goes to the
        // very bottom, under the ribbon and the amount block.
        icon_ = &addChildAt(std::move(icon), backgroundSkin() ? 1 : 0);
    }
    markStale(ui::Aspect::Styles);
    return old;
}

// Must run before draw(), which uses sale_ unchecked. The badge starts parked, and sale_ keeps
// pointing at it whether or not it is a child.
void ImageWithRibbon::initialize() {
    parkedSale_ = std::make_unique<SaleItem>(assets_);
    parkedSale_->setPosition(SALE_OFFSET, SALE_OFFSET);
    sale_ = parkedSale_.get();
}

void ImageWithRibbon::draw() {
    LayoutGroup::draw();
    const bool styles = isStale(ui::Aspect::Styles), size = isStale(ui::Aspect::Size);
    const bool ribbonInvalid = isStale(kRibbonInvalid);
    const double w = actualWidth(), h = actualHeight();
    if (styles) {
        if (amountBlock_) {
            // The returned owner is discarded, which destroys the block. A style change therefore
            // replaces it, and a pointer from amountBlock() must not be kept across passes.
            removeChild(*amountBlock_);
            amountBlock_ = nullptr;
        }
        if (amountShowed_) {
            auto block = std::make_unique<AmountBlock>();
            block->setAmountLabelStyleName(AMOUNT_STYLE_NAME);
            block->setOldAmountLabelStyleName(OLD_AMOUNT_STYLE_NAME);
            block->setBackgroundSkin(assets_.getScale9Image(AMOUNT_BOX_TEXTURE));
            block->setAmount(amountText_);
            block->setOldAmount(oldAmountText_);
            amountBlock_ = &addChild(std::move(block));
        }
    }
    if ((styles || size) && amountBlock_) {
        amountBlock_->validate();
        amountBlock_->setWidth(w);
        // Validated again because the height is read next and may depend on the width just set. In
        // a box 200 high, a block 40 high lands at y = 200 - 40 - 4 = 156.
        amountBlock_->validate();
        amountBlock_->setPosition(0, h - amountBlock_->actualHeight() - AMOUNT_BOTTOM_MARGIN);
    }
    if (ribbonInvalid) {
        if (ribbon_) {
            removeChild(*ribbon_);
            ribbon_ = nullptr;
        }
        // With the flag off, no ribbon is made here. setIsRibbonShowed() marks Styles alone, which
        // changes the visibility of a ribbon that exists but builds none. A factory may return
        // null, which also leaves ribbon_ null.
        if (ribbonShowed_) {
            std::unique_ptr<Ribbon> made;
            if (ribbonFactory_) {
                made = ribbonFactory_();
            } else {
                made = std::make_unique<Ribbon>();
                made->setBackGroundImage(std::make_unique<scene::Image>(assets_.getTexture(RIBBON_TEXTURE)));
            }
            if (made) {
                ribbon_ = &addChild(std::move(made));
            }
        }
    }
    if ((ribbonInvalid || styles) && ribbon_) {
        ribbon_->setText(ribbonText_);
        ribbon_->setTextStyleName(ribbonTextStyleName_);
        ribbon_->setVisible(ribbonShowed_);
    }
    if ((ribbonInvalid || styles || size) && ribbon_) {
        // The ribbon's size must be current before it is placed: in a box 200 wide, a ribbon 60
        // wide with offset 5 stands at x = 145.
        ribbon_->validate();
        ribbon_->setPosition(w - ribbon_->actualWidth() + ribbonOffsetX_,
                             h - ribbon_->actualHeight() + ribbonOffsetY_);
    }
    // For a box 200 high and an icon 50 high, "middle" gives y = 75 and any other value gives 120
    // - 50 = 70, before the offset.
    if ((styles || size) && icon_) {
        const double y =
            iconVerticalAlign_ == "middle" ? (h - icon_->height()) / 2 : 0.6 * h - icon_->height();
        icon_->setPosition((w - icon_->width()) / 2 + iconOffsetX_, y + iconOffsetY_);
    }
    if ((ribbonInvalid || styles) && amountBlock_) {
        if (ribbon_) {
            // Directly below the ribbon, wherever the block stood before.
            const int r = childIndex(*ribbon_), b = childIndex(*amountBlock_);
            // Taking the block out shifts the ribbon down by one if the block was below it. With b
            // = 1 and r = 3 the block goes to 2 and the ribbon stays at 3; with b = 4 and r = 2
            // the block takes 2 and pushes the ribbon to 3.
            setChildIndex(*amountBlock_, std::size_t(b < r ? r - 1 : r));
        } else {
            setChildIndex(*amountBlock_, numChildren() - 1);
        }
    }
    if (styles) {
        sale_->setText(saleText_);
        // Runs last so that the badge ends above a block or ribbon added earlier in this pass.
        if (StringUtil::isTextValid(saleText_)) {
            if (parkedSale_) {
                addChild(std::move(parkedSale_));
            } else {
                setChildIndex(*sale_, numChildren() - 1);
            }
        } else if (!parkedSale_) {
            auto node = removeChild(*sale_);
            parkedSale_.reset(static_cast<SaleItem*>(node.release()));
        }
    }
}

}  // namespace qx::theme
