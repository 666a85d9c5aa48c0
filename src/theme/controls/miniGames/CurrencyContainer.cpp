#include "theme/controls/miniGames/CurrencyContainer.h"

#include <algorithm>

#include "platform/ui/ViewUtil.h"
#include "platform/ui/text/BitmapFontTextRenderer.h"

namespace qx::miniGames {

CurrencyContainer::CurrencyContainer() = default;
CurrencyContainer::~CurrencyContainer() = default;

const ui::StyleSlot& CurrencyContainer::classStyleSlot() {
    static const ui::StyleSlot slot{"miniGames::CurrencyContainer"};
    return slot;
}

void CurrencyContainer::setIcon(std::unique_ptr<scene::Node> icon) {
    if (icon_) {
        removeChild(*icon_);
        icon_ = nullptr;
    }
    if (icon) {
        icon->setTouchable(false);
        icon_ = &addChild(std::move(icon));
    }
    markStale(ui::Aspect::Layout);
}

void CurrencyContainer::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        markStale(ui::Aspect::Data);
    }
}

void CurrencyContainer::setTextRendererFactory(ui::TextRendererFactory factory) {
    if (styleRestricted("textRendererFactory")) {
        return;
    }
    factory_ = std::move(factory);
    markStale(ui::Aspect::TextRenderer);
}

void CurrencyContainer::setGap(double gap) {
    if (styleRestricted("gap") || gap == gap_) {
        return;
    }
    gap_ = gap;
    markStale(ui::Aspect::Layout);
}

void CurrencyContainer::setDefaultIconSize(double size) {
    if (styleRestricted("defaultIconSize") || size == iconSize_) {
        return;
    }
    iconSize_ = size;
    markStale(ui::Aspect::Layout);
}

void CurrencyContainer::draw() {
    if (isStale(ui::Aspect::TextRenderer) || !renderer_) {
        if (renderer_) {
            removeChild(*renderer_);
            renderer_ = nullptr;
        }
        auto r = factory_ ? factory_() : std::make_unique<ui::BitmapFontTextRenderer>();
        if (r) {
            renderer_ = &addChild(std::move(r));
        }
    }
    if (icon_ && ui::isSet(iconSize_) && iconSize_ > 0) {
        ui::ViewUtil::scale(*icon_, iconSize_, iconSize_, ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
    }
    double textW = 0, textH = 0;
    if (renderer_) {
        renderer_->setText(text_);
        renderer_->validate();
        textW = renderer_->actualWidth();
        textH = renderer_->actualHeight();
    }
    const double iconW = icon_ ? icon_->width() : 0, iconH = icon_ ? icon_->height() : 0;
    const double between = icon_ && renderer_ && !text_.empty() ? gap_ : 0;
    saveMeasurements(iconW + between + textW, std::max(iconH, textH));
    const double h = actualHeight();
    if (icon_) {
        icon_->setPosition(0, (h - iconH) / 2);
    }
    if (renderer_) {
        renderer_->setPosition(iconW + between, (h - textH) / 2);
    }
}

}  // namespace qx::miniGames
