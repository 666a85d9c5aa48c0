/*
 * Lays out an icon, a text and an optional second line, and reports taps on the whole control.
 * Setters store a value and mark an aspect stale; draw() then rebuilds the text renderers, writes
 * texts and formats, fits the icon and places everything. That order matters, because layout()
 * measures what the earlier steps produced. The display list owns the children, while icon_,
 * renderer_ and additional_ are plain pointers that must be cleared or replaced whenever a child
 * is removed.
 */
#include "theme/controls/miniGames/CurrencyContainer.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/scene/Gestures.h"
#include "platform/scene/Image.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/ViewUtil.h"
#include "platform/ui/text/BitmapFontTextRenderer.h"

namespace qx::miniGames {

namespace {

bool oneOf(const std::string& value, std::initializer_list<const char*> allowed) {
    return std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return value == a; });
}

// An empty factory and a factory that returns null both end in the bitmap font renderer, so
// callers can use the result without a null check.
std::unique_ptr<ui::TextRenderer> makeRenderer(const ui::TextRendererFactory& factory) {
    auto r = factory ? factory() : nullptr;
    if (!r) {
        r = std::make_unique<ui::BitmapFontTextRenderer>();
    }
    r->setTouchable(false);
    return r;
}

}  // namespace

// Defined here rather than in the header, which only forward-declares scene::Image and
// scene::TapGesture: unique_ptr needs the complete types to delete them.
CurrencyContainer::CurrencyContainer() = default;

CurrencyContainer::~CurrencyContainer() {
    // The gesture was built on this control and its handler captures this, so it goes first, while
    // the other members still exist.
    tap_.reset();
}

const ui::StyleSlot& CurrencyContainer::classStyleSlot() {
    static const ui::StyleSlot slot{"miniGames::CurrencyContainer"};
    return slot;
}

void CurrencyContainer::setIcon(std::unique_ptr<scene::Node> icon) {
    if (styleRestricted("icon")) {
        return;
    }
    // removeChild hands back ownership. A foreign icon dies with "removed" at the end of this
    // block, while the control's own picture is released into spareIconImage_; the cast holds
    // because icon_ and iconImage_ are then the same object.
    if (icon_) {
        auto removed = removeChild(*icon_);
        if (icon_ == iconImage_) {
            // The own picture waits for the next icon texture.
            spareIconImage_.reset(static_cast<scene::Image*>(removed.release()));
        }
        icon_ = nullptr;
    }
    iconImage_ = nullptr;
    iconTexture_ = nullptr;
    if (icon) {
        icon->setTouchable(false);
        icon_ = &addChild(std::move(icon));
    }
    markStale(ui::Aspect::Styles);
}

// A repeated texture changes nothing. Null with no texture set is also a no-op, so it leaves an
// icon given through setIcon() in place.
void CurrencyContainer::setIconTexture(std::shared_ptr<scene::Texture> texture) {
    if (styleRestricted("iconTexture") || (texture == iconTexture_ && (iconImage_ || !texture))) {
        return;
    }
    if (!texture) {
        setIcon(nullptr);
        return;
    }
    if (!iconImage_) {
        if (icon_) {
            removeChild(*icon_);
            icon_ = nullptr;
        }
        // The spare picture is moved out, which leaves spareIconImage_ empty until setIcon() takes
        // the picture off again.
        auto image = spareIconImage_ ? std::move(spareIconImage_) : std::make_unique<scene::Image>();
        image->setTouchable(false);
        iconImage_ = &addChild(std::move(image));
        icon_ = iconImage_;
    }
    iconTexture_ = std::move(texture);
    iconImage_->setTexture(iconTexture_);
    // Makes the next sizeIcon() start from the new texture's natural size; otherwise the new
    // picture would keep the dimensions fitted for the previous one.
    iconNatural_ = false;
    markStale(ui::Aspect::Styles);
}

void CurrencyContainer::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        markStale(ui::Aspect::Data);
    }
}

void CurrencyContainer::setAmount(double amount) {
    char buffer[32];
    // Whole numbers below 1e15 in magnitude print as integers: 1500 gives "1500" and -0.0 gives
    // "0". Others get up to 15 significant digits, so 2.5 gives "2.5". The finite and range tests
    // must come before the cast, since converting a double that long long cannot hold is
    // undefined.
    if (std::isfinite(amount) && amount == std::trunc(amount) && std::fabs(amount) < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(amount));
    } else {
        std::snprintf(buffer, sizeof buffer, "%.15g", amount);
    }
    setText(buffer);
}

void CurrencyContainer::setIconPosition(const std::string& position) {
    // The name is checked before the style restriction, so an unknown one throws even when the
    // property could not be changed anyway. The other two string setters follow the same order.
    if (!oneOf(position, {ICON_LEFT, ICON_RIGHT, ICON_LEFT_BASELINE, ICON_RIGHT_BASELINE})) {
        throw std::invalid_argument("Icon position '" + position + "' is not valid");
    }
    if (!styleRestricted("iconPosition") && position != iconPosition_) {
        iconPosition_ = position;
        markStale(ui::Aspect::Styles);
    }
}

void CurrencyContainer::setHorizontalAlign(const std::string& align) {
    if (!oneOf(align, {ALIGN_LEFT, ALIGN_CENTER, ALIGN_RIGHT})) {
        throw std::invalid_argument("Horizontal align '" + align + "' is not valid");
    }
    if (!styleRestricted("horizontalAlign") && align != horizontalAlign_) {
        horizontalAlign_ = align;
        markStale(ui::Aspect::Styles);
    }
}

void CurrencyContainer::setLabelRelativePosition(const std::string& position) {
    if (!oneOf(position, {LABEL_JUSTIFY, LABEL_CENTER})) {
        throw std::invalid_argument("Label relative position '" + position + "' is not valid");
    }
    if (!styleRestricted("labelRelativePosition") && position != labelRelativePosition_) {
        labelRelativePosition_ = position;
        markStale(ui::Aspect::Styles);
    }
}

void CurrencyContainer::setIconAutoSize(bool autoSize) {
    if (!styleRestricted("iconAutoSize") && autoSize != iconAutoSize_) {
        iconAutoSize_ = autoSize;
        markStale(ui::Aspect::Styles);
    }
}

void CurrencyContainer::setGap(double gap) {
    if (!styleRestricted("gap") && gap != gap_) {
        gap_ = gap;
        markStale(ui::Aspect::Styles);
    }
}

void CurrencyContainer::setDefaultIconSize(double size) {
    // NaN never equals itself: unset twice is no change either.
    if (styleRestricted("defaultIconSize") || size == iconSize_ ||
        (std::isnan(size) && std::isnan(iconSize_))) {
        return;
    }
    iconSize_ = size;
    markStale(ui::Aspect::Styles);
}

// Shared by the four sides: "side" refers to the member to write, "property" is the name under
// which the restriction is looked up.
void CurrencyContainer::setPaddingSide(double& side, const char* property, double v) {
    if (!styleRestricted(property) && v != side) {
        side = v;
        markStale(ui::Aspect::Styles);
    }
}

// Each side passes its own restriction check, so a restricted side keeps its value while the
// others change.
void CurrencyContainer::setPadding(double padding) {
    setPaddingTop(padding);
    setPaddingRight(padding);
    setPaddingBottom(padding);
    setPaddingLeft(padding);
}

void CurrencyContainer::setPaddingTop(double v) {
    setPaddingSide(paddingTop_, "paddingTop", v);
}
void CurrencyContainer::setPaddingRight(double v) {
    setPaddingSide(paddingRight_, "paddingRight", v);
}
void CurrencyContainer::setPaddingBottom(double v) {
    setPaddingSide(paddingBottom_, "paddingBottom", v);
}
void CurrencyContainer::setPaddingLeft(double v) {
    setPaddingSide(paddingLeft_, "paddingLeft", v);
}

void CurrencyContainer::setEnableTriggered(bool enabled) {
    if (!styleRestricted("enableTriggered") && enabled != enableTriggered_) {
        enableTriggered_ = enabled;
        markStale(ui::Aspect::Styles);
    }
}

void CurrencyContainer::setTextRendererFactory(ui::TextRendererFactory factory) {
    if (styleRestricted("textRendererFactory")) {
        return;
    }
    // There is no equality test here, so each accepted call rebuilds the renderers, even with the
    // same factory.
    factory_ = std::move(factory);
    markStale(ui::Aspect::TextRenderer);
}

void CurrencyContainer::setFontStyles(ui::TextFormatPtr format) {
    if (!styleRestricted("fontStyles") && format != fontStyles_) {
        fontStyles_ = std::move(format);
        markStale(ui::Aspect::Styles);
    }
}

void CurrencyContainer::setFontStylesSize(double size) {
    // NaN means that the format's own size is used. Since NaN differs from itself, the second test
    // keeps a repeated unset from causing a redraw.
    if (size != fontStylesSize_ && !(std::isnan(size) && std::isnan(fontStylesSize_))) {
        fontStylesSize_ = size;
        markStale(ui::Aspect::Styles);
    }
}

void CurrencyContainer::setFontStylesColor(std::uint32_t rgb) {
    if (rgb != fontStylesColor_) {
        fontStylesColor_ = rgb;
        markStale(ui::Aspect::Styles);
    }
}

void CurrencyContainer::setHasAdditionalLabelTextRenderer(bool has) {
    if (!styleRestricted("hasAdditionalLabelTextRenderer") && has != hasAdditional_) {
        hasAdditional_ = has;
        markStale(ui::Aspect::TextRenderer);
    }
}

void CurrencyContainer::setAdditionalLabelFactory(ui::TextRendererFactory factory) {
    additionalFactory_ = std::move(factory);
    markStale(ui::Aspect::TextRenderer);
}

void CurrencyContainer::setAdditionalText(std::string text) {
    if (text != additionalText_) {
        additionalText_ = std::move(text);
        markStale(ui::Aspect::Data);
    }
}

void CurrencyContainer::setAdditionalFontStyles(ui::TextFormatPtr format) {
    if (!styleRestricted("additionalFontStyles") && format != additionalFontStyles_) {
        additionalFontStyles_ = std::move(format);
        markStale(ui::Aspect::Styles);
    }
}

scene::Rect CurrencyContainer::getChipBounds(const scene::Node* target) const {
    if (!icon_) {
        throw std::logic_error("Icon is null");
    }
    return icon_->bounds(target);
}

void CurrencyContainer::dispose() {
    // Without the gesture no tap is reported from the detached control. A later draw() with
    // enableTriggered_ on would make a new one.
    tap_.reset();
    removeFromParent();
}

void CurrencyContainer::makeRenderers() {
    if (renderer_) {
        removeChild(*renderer_);
    }
    auto label = makeRenderer(factory_);
    // Kept before refreshTexts() writes any format, so that the renderer's original one remains
    // the base when no font styles are set. shownFormat_ belonged to the old label and is dropped.
    madeFormat_ = label->textFormat();
    shownFormat_ = nullptr;
    renderer_ = &addChild(std::move(label));
    if (additional_) {
        removeChild(*additional_);
        additional_ = nullptr;
    }
    if (hasAdditional_) {
        additional_ = &addChild(makeRenderer(additionalFactory_));
    }
}

void CurrencyContainer::refreshTexts() {
    renderer_->setText(text_);
    // The base format may be shared, so colour and size are never written into it. If it already
    // matches, it is shown as it is; otherwise a copy carries the changes. With a base of size 24,
    // an unset size and a different colour, the copy gets the new colour and keeps 24. The next
    // refresh finds the same font, colour and size and reuses that copy.
    const ui::TextFormatPtr& base = fontStyles_ ? fontStyles_ : madeFormat_;
    if (base) {
        const auto color = scene::Color::rgb(fontStylesColor_);
        const double size = ui::isSet(fontStylesSize_) ? fontStylesSize_ : base->size;
        const bool sameSize = size == base->size || (std::isnan(size) && std::isnan(base->size));
        if (base->color == color && sameSize) {
            shownFormat_ = base;
        } else if (!shownFormat_ || shownFormat_->font != base->font || shownFormat_->color != color ||
                   !(shownFormat_->size == size || (std::isnan(size) && std::isnan(shownFormat_->size)))) {
            auto own = base->copy();
            own->color = color;
            own->size = size;
            shownFormat_ = std::move(own);
        }
        renderer_->setTextFormat(shownFormat_);
    }
    if (additional_) {
        additional_->setText(additionalText_);
        if (additionalFontStyles_) {
            additional_->setTextFormat(additionalFontStyles_);
        }
    }
}

void CurrencyContainer::sizeIcon() {
    if (!icon_) {
        return;
    }
    // Done once per texture, before fitting; a picture without a texture has no natural size to
    // return to.
    if (iconImage_ && !iconNatural_ && iconImage_->texture()) {
        iconImage_->readjustSize();
        iconNatural_ = true;
    }
    const double height = explicitHeight();
    double side = NAN;
    // An explicit icon size wins over the automatic one. With height 60 and paddings of 5 above
    // and below, the automatic side is 50. If neither applies, or the side is not positive, the
    // icon keeps its present size.
    if (ui::isSet(iconSize_)) {
        side = iconSize_;
    } else if (iconAutoSize_ && ui::isSet(height) && height > 0) {
        side = height - paddingTop_ - paddingBottom_;
    }
    if (ui::isSet(side) && side > 0) {
        ui::ViewUtil::scale(*icon_, side, side, ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
    }
}

void CurrencyContainer::layout() {
    double lw = 0, lh = 0, aw = 0, ah = 0;
    if (renderer_) {
        // Validated first so that the sizes read next belong to the current text and format.
        renderer_->validate();
        lw = renderer_->actualWidth(), lh = renderer_->actualHeight();
    }
    if (additional_) {
        additional_->validate();
        aw = additional_->actualWidth(), ah = additional_->actualHeight();
    }
    const double iw = icon_ ? icon_->width() : 0, ih = icon_ ? icon_->height() : 0;
    // The gap counts even without an icon. With side paddings of 4, an icon 20 wide, a gap of 6
    // and a label 50 wide, the width is 84.
    saveMeasurements(paddingLeft_ + iw + gap_ + std::max(lw, aw) + paddingRight_,
                     std::max(ih, lh + ah) + paddingTop_ + paddingBottom_);
    const double w = actualWidth(), h = actualHeight();
    const bool iconRight = iconPosition_ == ICON_RIGHT || iconPosition_ == ICON_RIGHT_BASELINE;
    const bool baseline = iconPosition_ == ICON_LEFT_BASELINE || iconPosition_ == ICON_RIGHT_BASELINE;
    // s is the label's left edge beside a left icon, c the left edge of the centred group, and e
    // the right limit of a label beside a right icon. For width 200 and the sizes above they are
    // 30, 62 and 170.
    const double s = paddingLeft_ + iw + gap_;
    const double c = (w - (iw + gap_ + lw)) / 2;
    const double e = w - paddingRight_ - iw - gap_;
    double iconX = 0, labelX = 0;
    if (labelRelativePosition_ == LABEL_CENTER) {
        // The icon at its own edge, the label centred in the rest, whatever the alignment.
        if (iconRight) {
            // The label is centred between 0 and e, here at 60; with a left icon, between s and
            // the full width, at 90. The padding on the side away from the icon does not count.
            iconX = w - iw - paddingRight_, labelX = (e - lw) / 2;
        } else {
            iconX = paddingLeft_, labelX = s + (w - s - lw) / 2;
        }
    } else if (horizontalAlign_ == ALIGN_LEFT) {
        if (iconRight) {
            iconX = paddingLeft_ + lw + gap_, labelX = paddingLeft_;
        } else {
            iconX = paddingLeft_, labelX = s;
        }
    } else if (horizontalAlign_ == ALIGN_CENTER) {
        if (iconRight) {
            // The group starts at the left padding at the earliest, so contents that are too wide
            // run over on the right.
            labelX = std::max(c, paddingLeft_), iconX = labelX + lw + gap_;
        } else {
            iconX = std::max(c, paddingLeft_), labelX = iconX + iw + gap_;
        }
    } else if (iconRight) {
        // Right alignment remains. Worked from the right edge at width 200, the icon lands at 176
        // and the label at 120; with a left icon they land at 120 and 146.
        iconX = w - iw - paddingRight_, labelX = e - lw;
    } else {
        iconX = w - paddingRight_ - lw - gap_ - iw, labelX = w - lw - paddingRight_;
    }
    double labelY = (h - lh) / 2 - 0.5;
    if (icon_) {
        // With height 40, a label 20 high and an icon 16 high, labelY is 9.5. Baseline puts the
        // icon at 13.5, so both bottoms meet at 29.5. Otherwise adding 0.5 cancels the label's
        // half-unit shift and the icon sits at 12, the exact middle.
        const double iconY = baseline ? labelY + lh - ih : labelY + (lh - ih) / 2 + 0.5;
        icon_->setPosition(iconX, iconY);
    }
    // The narrower line is centred against the wider: with a label 50 wide, a second line of 30
    // moves right by 10, while one of 70 moves the label by 10 instead. Both lines then rise by
    // half the second line's height to keep the pair centred. The icon is already placed and does
    // not follow.
    if (additional_) {
        double additionalX = labelX;
        if (aw < lw) {
            additionalX = labelX + (lw - aw) / 2;
        } else {
            labelX += (aw - lw) / 2;
        }
        labelY -= ah / 2;
        additional_->setPosition(additionalX, labelY + lh);
    }
    if (renderer_) {
        renderer_->setPosition(labelX, labelY);
    }
}

void CurrencyContainer::refreshTap() {
    // No gesture is made until taps are first enabled; after that it is switched on and off rather
    // than destroyed.
    if (!enableTriggered_ && !tap_) {
        return;
    }
    if (!tap_) {
        ui::Toolkit* tk = toolkit();
        if (!tk) {
            return;  // made once a toolkit is known
        }
        tap_ = std::make_unique<scene::TapGesture>(*this, tk->runtime());
        tap_->recognized().connect([this](scene::Gesture&) { triggered_.emit(); });
    }
    tap_->setEnabled(enableTriggered_);
    // The icon and the texts are not touchable, so the control itself has to take touches over its
    // whole area.
    setTouchesWholeArea(enableTriggered_);
}

void CurrencyContainer::draw() {
    // Read before makeRenderers() sets renderer_. New renderers hold no text yet, so they force
    // refreshTexts() even when neither data nor styles changed.
    const bool renderers = isStale(ui::Aspect::TextRenderer) || !renderer_;
    if (renderers) {
        makeRenderers();
    }
    const bool styles = isStale(ui::Aspect::Styles);
    if (renderers || styles || isStale(ui::Aspect::Data)) {
        refreshTexts();
    }
    if (styles || isStale(ui::Aspect::Size) || isStale(ui::Aspect::Data) || isStale(ui::Aspect::Layout)) {
        sizeIcon();
    }
    layout();
    // The second condition retries on later draws when no toolkit was known, even without a style
    // change.
    if (styles || (enableTriggered_ && !tap_)) {
        refreshTap();
    }
}

}  // namespace qx::miniGames
