/*
 * Shows a currency picture beside a label, with the order of the two children deciding which comes
 * first in the horizontal layout. Setting a currency goes through the icon kind and then the
 * amount, which is turned into label text at once. The asset manager is kept by reference and
 * asked for a texture on each change of kind, so it must outlive the container.
 */
#include "theme/controls/CurrencyContainer.h"

#include <stdexcept>

#include "core/format/NumberFormatter.h"
#include "core/utils/StringUtil.h"
#include "platform/scene/Quad.h"
#include "platform/ui/ViewUtil.h"

namespace qx::theme {
namespace {

// The gate for setIconType(): a name outside this list throws before the asset manager is asked
// for it.
bool isKind(std::string_view kind) {
    for (std::string_view k :
         {CurrencyContainer::CHIPS_ICON, CurrencyContainer::CHIPS_PILE_ICON, CurrencyContainer::COINS_ICON,
          CurrencyContainer::RESPECTS_ICON, CurrencyContainer::MESSAGES_ICON}) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}

}  // namespace

CurrencyContainer::CurrencyContainer(const ui::IAssetManager& mainAssets, std::string_view typeIcon,
                                     double iconSize)
    : assets_(mainAssets), layout_(std::make_shared<ui::HorizontalLayout>()) {
    layout_->setVerticalAlign(ui::VerticalAlign::Middle);
    layout_->setGap(shp(1));
    setLayout(layout_);
    // Alpha 0 keeps the quad unseen while it still serves as the group's background.
    auto background = std::make_unique<scene::Quad>(1, 1, scene::Color::rgb(0xFF0000));
    background->setAlpha(0);
    setBackgroundSkin(std::move(background));
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(LABEL_STYLE_NAME);
    label->setText(" ");
    label_ = &addChild(std::move(label));
    // This call creates the icon, so it must come before resizeIcon() and setAlign(), which both
    // dereference it. An unknown kind throws out of the constructor.
    setIconType(typeIcon);
    resizeIcon(std::isnan(iconSize) ? DEFAULT_ICON_SIZE : iconSize);
    setAlign("left");
}

CurrencyContainer::~CurrencyContainer() = default;

void CurrencyContainer::setIconType(std::string_view kind) {
    if (!isKind(kind)) {
        throw std::runtime_error("Wrong currency type: " + std::string(kind) + " in CurrencyContainer");
    }
    // Reached only with a known kind, so a rejected one leaves the previous kind and picture in
    // place.
    iconType_ = std::string(kind);
    auto texture = assets_.getTexture(kind);
    if (!icon_) {
        auto icon = std::make_unique<scene::Image>(std::move(texture));
        icon->setTouchable(false);
        icon_ = &addChild(std::move(icon));  // the constructor's alignment puts it first
    } else {
        icon_->setTexture(std::move(texture));
    }
}

void CurrencyContainer::resizeIcon(double size) {
    icon_->setScale(1);
    icon_->setSize(size, size);
}

// The template only lends its size: one of 40 by 30 with scale 0.5 gives a box of 20 by 15, in
// which the icon is fitted with its proportions kept.
void CurrencyContainer::scaleIconForTemplateObject(scene::Node& templateObject, double scale) {
    ui::ViewUtil::scale(*icon_, templateObject.width() * scale, templateObject.height() * scale,
                        ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
}

// Just two kinds can be chosen by id; the others need setIconType(). An unknown id throws before
// the icon or the amount changes.
void CurrencyContainer::setCurrency(int currencyId, double amount, int maxChars) {
    if (currencyId == CHIPS_ID) {
        setIconType(CHIPS_ICON);
    } else if (currencyId == COINS_ID) {
        setIconType(COINS_ICON);
    } else {
        throw std::runtime_error("Wrong currency type by Id: " + std::to_string(currencyId) +
                                 " in CurrencyContainer");
    }
    setAmount(amount, maxChars);
}

void CurrencyContainer::setAmount(double value, int maxChars) {
    // NaN has to be tested first: it fails the comparison with 0 and would otherwise reach the
    // formatter.
    if (std::isnan(value)) {
        label_->setText("0");
    } else if (value <= 0) {
        label_->setText(StringUtil::numberText(value));
    } else {
        label_->setText(format::NumberFormatter::shared().format(value, maxChars));
    }
}

void CurrencyContainer::setText(std::string text) {
    label_->setText(std::move(text));
}

void CurrencyContainer::setLabelStyleName(std::string name) {
    label_->setStyleName(std::move(name));
}

void CurrencyContainer::setGap(double gap) {
    layout_->setGap(gap);
}

void CurrencyContainer::setPadding(double padding) {
    layout_->setPaddingLeft(padding);
    layout_->setPaddingRight(padding);
}

void CurrencyContainer::setAlign(std::string align) {
    align_ = std::move(align);
    // Both positions are read before either child moves, since the first move shifts the other.
    // With the label at 0 and the icon at 1, "left" puts the icon at 0 and the label at 1. A value
    // other than "left" or "right" is stored but keeps the order.
    const int iconAt = childIndex(*icon_), labelAt = childIndex(*label_);
    const bool iconFirst = iconAt < labelAt;
    if ((align_ == "left" && !iconFirst) || (align_ == "right" && iconFirst)) {
        setChildIndex(*icon_, std::size_t(labelAt));
        setChildIndex(*label_, std::size_t(iconAt));
        markStale(ui::Aspect::Layout);
    }
}

}  // namespace qx::theme
