// The style functions of the theme, one per recipe of the style rows.
#include <cassert>

#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/ui/ImageSkin.h"
#include "platform/ui/ViewUtil.h"
#include "platform/ui/controls/Callout.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "platform/ui/lists/ListItemRenderer.h"
#include "platform/ui/lists/PickerList.h"
#include "platform/ui/lists/ScrollBar.h"
#include "platform/ui/lists/Scroller.h"
#include "platform/ui/text/BitmapFontTextRenderer.h"
#include "platform/ui/text/UnderlinedBitmapFontTextRenderer.h"
#include "platform/ui/text/VectorTextRenderer.h"
#include "theme/PelvanoMobileTheme.h"
#include "theme/StyleKit.h"
#include "theme/ThemeAssets.h"
#include "theme/controls/BetStepper.h"
#include "theme/controls/CrossLineLabel.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/GoodLuckButton.h"
#include "theme/controls/MarketTopToggleButton.h"
#include "theme/controls/MiniGamesToggleButton.h"
#include "theme/controls/TabBarToggleButton.h"
#include "theme/controls/VipToggleButton.h"
#include "theme/controls/miniGames/CurrencyContainer.h"

namespace qx::theme {

namespace {

using ui::ButtonState;
using ui::Control;
using Tex = std::shared_ptr<scene::Texture>;

// The recipes receive a plain Control& and narrow it here. The dynamic_cast sits inside the
// assert, so it runs in debug builds alone; with NDEBUG defined just the static_cast is left, and
// a wrong type is then undefined behaviour. A style row must therefore pair its recipe with a
// control of the type that the recipe names.
template <class T>
T& as(Control& c) {
    assert(dynamic_cast<T*>(&c) != nullptr);
    return static_cast<T&>(c);
}

scene::Color rgb(std::uint32_t c) {
    return scene::Color::rgb(c);
}

// Renderers.
std::unique_ptr<ui::TextRenderer> bitmapRenderer() {
    return std::make_unique<ui::BitmapFontTextRenderer>();
}
// Turns truncation off, so a text wider than its label is not cut to fit. labelBitmapWhole is the
// recipe built on it.
std::unique_ptr<ui::TextRenderer> wholeBitmapRenderer() {
    auto r = std::make_unique<ui::BitmapFontTextRenderer>();
    r->setTruncateToFit(false);
    return r;
}
std::unique_ptr<ui::TextRenderer> vectorRenderer() {
    return std::make_unique<ui::VectorTextRenderer>();
}
// A bitmap renderer made with a format of its own (the button's format, if any, is shown).
ui::TextRendererFactory bitmapRendererWith(ui::TextFormatPtr format) {
    // The closure owns a copy of the format pointer, because the control may call the factory long
    // after the recipe has returned. Each call makes a new renderer, and all of them share the one
    // format.
    return [format = std::move(format)]() -> std::unique_ptr<ui::TextRenderer> {
        auto r = std::make_unique<ui::BitmapFontTextRenderer>();
        r->setTextFormat(format);
        return r;
    };
}

// Pictures and skins.
std::unique_ptr<scene::Image> picture(Tex t) {
    return std::make_unique<scene::Image>(std::move(t));
}
scene::Rect grid40(const scene::Texture& t) {
    return ui::IAssetManager::defaultGrid(t);
}
// The stretching centre is a 0.1 x 0.1 square at the middle: everything else keeps its size.
scene::Rect centrePointGrid(const scene::Texture& t) {
    // A texture of 100 x 60 gives the rectangle 49.9, 29.9, 0.1, 0.1, so the stretched square ends
    // exactly at the middle, 50 by 30, and nearly half of each side stays unscaled.
    return {t.width() / 2 - 0.1, t.height() / 2 - 0.1, 0.1, 0.1};
}
std::unique_ptr<scene::Image> scale9(Tex t) {
    // The pointer is copied here, not moved, because the next line still reads the texture to
    // measure the grid. stateSkin9 copies it for the same reason.
    auto image = picture(t);
    image->setScale9Grid(grid40(*t));
    return image;
}
// An ImageSkin can hold a texture or colour per button state, which a plain picture cannot.
// Recipes that tint or swap by state start from this one and add their states before handing the
// skin over.
std::unique_ptr<ui::ImageSkin> stateSkin(Tex t) {
    return std::make_unique<ui::ImageSkin>(std::move(t));
}
std::unique_ptr<ui::ImageSkin> stateSkin9(Tex t) {
    auto skin = std::make_unique<ui::ImageSkin>(t);
    skin->setGrid(grid40(*t));
    return skin;
}
std::unique_ptr<scene::Quad> quad(double w, double h, std::uint32_t color, double alpha = 1) {
    auto q = std::make_unique<scene::Quad>(w, h, rgb(color));
    q->setAlpha(alpha);
    return q;
}
// A transparent quad: takes touches without showing a background.
std::unique_ptr<scene::Quad> hitArea(double side = 10) {
    return quad(side, side, 0xFFFFFF, 0);
}
std::unique_ptr<ui::Scale3LayoutGroup> strip(Tex t, std::string_view direction) {
    return std::make_unique<ui::Scale3LayoutGroup>(std::move(t), direction);
}
// Takes the image and gives it back, so that the call can wrap fitted() directly inside a setter.
std::unique_ptr<scene::Image> tinted(std::unique_ptr<scene::Image> image, std::uint32_t color) {
    image->setTint(rgb(color));
    return image;
}

// Button helpers.
void setLabel(ui::Button& b, const StyleKit& kit, Format f) {
    // The renderer is made without a format of its own, so the text looks as the label format on
    // the next line says. Recipes that need a renderer with its own format use bitmapRendererWith
    // instead.
    b.setLabelFactory(&bitmapRenderer);
    b.setLabelFormat(kit.format(f));
}
void setPress(ui::Button& b, const StyleRow& row) {
    // NaN means that the row says nothing about pressing, and the button then keeps the scale it
    // already has. A NaN must not reach the setter as if it were a scale.
    if (!std::isnan(row.press)) {
        b.setScaleWhenDown(row.press);
    }
}
// Zero counts as unset too, so a control whose explicit width is 0 still gets the default, while
// one with 50 keeps its 50.
bool unset(double v) {
    return !ui::isSet(v) || v == 0;
}
// The two axes are judged apart: a control with an explicit width and no height keeps the width
// and gets just the default height.
void setSizeIfUnset(Control& c, double w, double h) {
    if (unset(c.explicitWidth())) {
        c.setWidth(w);
    }
    if (unset(c.explicitHeight())) {
        c.setHeight(h);
    }
}
// Fits the picture inside f times the control's size as it is now (validated first).
void fit(scene::Node& picture, Control& c, double f) {
    // The actual size is current only after validation, so skin and size must be set on the
    // control before this call. With a control of 100 x 50 and f = 0.7 the box is 70 x 35, and a
    // picture of 140 x 140 comes out at 35 x 35. The scale is worked out once; this code does not
    // fit the picture again when the control is resized later.
    c.validate();
    ui::ViewUtil::scale(picture, c.actualWidth() * f, c.actualHeight() * f,
                        ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
}
std::unique_ptr<scene::Image> fitted(Tex t, Control& c, double f) {
    auto image = picture(std::move(t));
    fit(*image, c, f);
    return image;
}
// The default icon in every state: at DISABLED_BUTTON_ICON_ALPHA once disabled, back to 1 when up.
scene::Node* iconAlphaByState(ui::Button& button, ButtonState state, scene::Node*) {
    // The icon passed in is ignored; the button's own default icon is changed in place and
    // returned, so one image serves all states. A state that is neither disabled nor up, such as
    // down, leaves the alpha as the last change set it. Without a default icon the result is null.
    scene::Node* icon = button.defaultIcon();
    if (icon && ui::baseState(state) == ButtonState::Disabled) {
        icon->setAlpha(DISABLED_BUTTON_ICON_ALPHA);
    } else if (icon && ui::baseState(state) == ButtonState::Up) {
        icon->setAlpha(1);
    }
    return icon;
}

// The index is the texture's place in the row. The button recipes mostly keep the skin at 0 and
// the icon at 1, and those that draw no skin, such as buttonInfoIcon, still read the icon from 1,
// so a row must not close the gap.
Tex tex(const StyleKit& kit, const BoundRow& b, std::size_t i) {
    return kit.texture(b, i);
}

// ---- Labels.

void labelWith(ui::Label& l, const StyleKit& kit, Format f, ui::TextRendererFactory factory) {
    // A label that takes no touches lets them reach whatever lies beneath it, for example a button
    // that the text is laid over.
    l.setTouchable(false);
    l.setTextRendererFactory(std::move(factory));
    l.setTextFormat(kit.format(f));
}

void labelBitmap(const StyleKit& kit, const BoundRow& b, Control& c) {
    labelWith(as<ui::Label>(c), kit, b.row->format, &bitmapRenderer);
}
void labelBitmapWhole(const StyleKit& kit, const BoundRow& b, Control& c) {
    labelWith(as<ui::Label>(c), kit, b.row->format, &wholeBitmapRenderer);
}
void labelBitmapWrapped(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& l = as<ui::Label>(c);
    labelWith(l, kit, b.row->format, &bitmapRenderer);
    // Wrapping is the sole difference from labelBitmap; without it a long text stays on one line.
    l.setWordWrap(true);
}
void labelBitmapOnRed(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& l = as<ui::Label>(c);
    labelWith(l, kit, b.row->format, &bitmapRenderer);
    l.setBackgroundSkin(quad(1, 1, 0xFF0000));
}
void labelVector(const StyleKit& kit, const BoundRow& b, Control& c) {
    labelWith(as<ui::Label>(c), kit, b.row->format, &vectorRenderer);
}
// Does not go through labelWith, because that would also switch touches off; here the label's
// touchable flag stays as it was.
void labelAutomat(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& l = as<ui::Label>(c);
    l.setTextRendererFactory(&bitmapRenderer);
    l.setTextFormat(kit.format(b.row->format));
}
// Sets the line first and then treats the control as an ordinary label, which works because
// CrossLineLabel is a ui::Label. The two recipes below differ in the renderer alone. Like other
// labels made by labelWith, these take no touches.
void crossLine(const StyleKit& kit, const BoundRow& b, Control& c, ui::TextRendererFactory factory) {
    auto& l = as<CrossLineLabel>(c);
    l.setCrossLineSkin(picture(tex(kit, b, 0)));
    l.setIsRotationCrossLine(true);
    labelWith(l, kit, b.row->format, std::move(factory));
}
void crossLineVector(const StyleKit& kit, const BoundRow& b, Control& c) {
    crossLine(kit, b, c, &vectorRenderer);
}
void crossLineBitmap(const StyleKit& kit, const BoundRow& b, Control& c) {
    crossLine(kit, b, c, &bitmapRenderer);
}

// ---- Buttons.

// A skin, the row's label format and its press scale.
void labelledSkin(ui::Button& button, std::unique_ptr<scene::Node> skin, const StyleKit& kit,
                  const BoundRow& b) {
    button.setDefaultSkin(std::move(skin));
    setLabel(button, kit, b.row->format);
    setPress(button, *b.row);
}

void buttonDefault(const StyleKit& kit, const BoundRow& b, Control& c) {
    labelledSkin(as<ui::Button>(c), stateSkin9(tex(kit, b, 0)), kit, b);
}

void buttonAction(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    // The press value of the row is not read in this recipe; the constant at the end applies
    // whatever the row holds.
    const StyleRow& row = *b.row;
    button.setDefaultSkin(scale9(tex(kit, b, 0)));
    setLabel(button, kit, row.format);
    button.setWordWrap(true);
    // A row's own height always holds, even below the recipe's minimum.
    const double height = std::isnan(row.shp) ? shp(DEFAULT_BUTTON_HEIGHT_SHP) : shp(row.shp);
    // The minimum is the smaller of the default and the row's height, since a plain default
    // minimum would push a low button up. If the default were 8 and the row said 5, minimum and
    // height would both be 5; a row of 12 gives a minimum of 8 and a height of 12; a row without a
    // value gives 8 for both.
    button.setMinHeight(std::min(shp(DEFAULT_BUTTON_HEIGHT_SHP), height));
    // A height from the row replaces one that was set on the button before, but the recipe's
    // default gives way to it. That is why the two branches make the same call under different
    // conditions.
    if (!std::isnan(row.shp)) {
        button.setHeight(height);
    } else if (unset(button.explicitHeight())) {
        button.setHeight(height);
    }
    button.setMinWidth(30);
    button.setPaddingLeft(10);
    button.setPaddingRight(10);
    button.setGap(shp(2));
    button.setScaleWhenDown(BUTTON_SCALE_WHEN_DOWN_DEFAULT);
}

void buttonPopupStyle(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    labelledSkin(button, stateSkin9(tex(kit, b, 0)), kit, b);
    // The height is used without a NaN test, unlike in buttonAction and buttonPicture, so a row of
    // this recipe has to give one.
    button.setHeight(shp(b.row->shp));
    button.setWordWrap(true);
}

// Differs from buttonDefault in the kind of skin: a plain stretched image instead of an ImageSkin.
void buttonScale9(const StyleKit& kit, const BoundRow& b, Control& c) {
    labelledSkin(as<ui::Button>(c), scale9(tex(kit, b, 0)), kit, b);
}

void buttonText(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    // This recipe sets no skin, so the padding is what it adds around the text.
    button.setPadding(5);
    setLabel(button, kit, b.row->format);
    setPress(button, *b.row);
}

void buttonPicture(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    const StyleRow& row = *b.row;
    button.setDefaultSkin(picture(tex(kit, b, 0)));
    // Size and label are both optional here. A row with NaN leaves the button's size alone, and
    // Format::None leaves its label factory and format untouched. Where a size is given the button
    // becomes a square.
    if (!std::isnan(row.shp)) {
        button.setSize(shp(row.shp), shp(row.shp));
    }
    if (row.format != Format::None) {
        setLabel(button, kit, row.format);
    }
    setPress(button, row);
}

void plateWithIcon(const StyleKit& kit, const BoundRow& b, ui::Button& button,
                   std::unique_ptr<scene::Node> skin, double iconFit) {
    // The caller builds the skin, since the recipes differ in it, and this helper does the rest.
    // Skin and size come before the icon because fitted() validates the button and measures it;
    // done the other way round, the icon would be fitted to a size that the next call changes.
    button.setDefaultSkin(std::move(skin));
    setSizeIfUnset(button, shp(PROFILE_BUTTON_WIDTH_SHP), shp(PROFILE_BUTTON_HEIGHT_SHP));
    button.setDefaultIcon(fitted(tex(kit, b, 1), button, iconFit));
}

void buttonProfileView(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    auto skin = stateSkin(tex(kit, b, 0));
    // The colours multiply the texture, so white shows it unchanged and the disabled tint darkens
    // or colours that same texture without a second picture.
    skin->setDefaultColor(rgb(0xFFFFFF));
    skin->setDisabledColor(rgb(DISABLED_TINT));
    button.setScaleWhenDown(BUTTON_SCALE_WHEN_DOWN_DEFAULT);
    plateWithIcon(kit, b, button, std::move(skin), 0.65);
    // A second image from the same texture, because the tint belongs to the image and must not
    // touch the normal icon. It has to follow plateWithIcon, which sets the size that both icons
    // are fitted to, and it repeats the factor 0.65 so that the icon does not change size when the
    // button is disabled.
    button.setDisabledIcon(tinted(fitted(tex(kit, b, 1), button, 0.65), DISABLED_TINT));
}

void buttonSocial(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    button.setScaleWhenDown(BUTTON_SCALE_WHEN_DOWN_DEFAULT);
    plateWithIcon(kit, b, button, stateSkin(tex(kit, b, 0)), 0.65);
}

void buttonPlateIcon(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    const StyleRow& row = *b.row;
    button.setDefaultSkin(picture(tex(kit, b, 0)));
    // The size must be fixed before the icon is fitted. For a side of 100 the icon gets a box of
    // 65 x 65. Both shp and shp2 are read without a NaN test, so the row has to hold them.
    button.setSize(shp(row.shp), shp(row.shp));
    button.setDefaultIcon(fitted(tex(kit, b, 1), button, 0.65));
    button.setIconOffsetX(shp(row.shp2));
    setPress(button, row);
}

void buttonGiftReceived(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    button.setDefaultSkin(picture(tex(kit, b, 0)));
    // No size is set here, so the icon is fitted to 0.7 of the size that the button has with its
    // skin in place.
    button.setDefaultIcon(fitted(tex(kit, b, 1), button, 0.7));
    // Used instead of a disabled icon: the same image is faded and restored as the state changes.
    // Recipes such as buttonSidePanel make a tinted second image for that.
    button.setStateToIconFunction(&iconAlphaByState);
    button.setScaleWhenDown(BUTTON_SCALE_WHEN_DOWN_DEFAULT);
    setLabel(button, kit, b.row->format);
}

void buttonCalloutCustom(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    const StyleRow& row = *b.row;
    button.setDefaultSkin(hitArea(2));
    // Gap and offset apply to an icon that this recipe does not set; it prepares the layout for an
    // icon given elsewhere.
    button.setGap(shp(row.shp));
    button.setHorizontalAlign(ui::HorizontalAlign::Left);
    button.setIconOffsetX(shp(row.shp2));
    setLabel(button, kit, row.format);
    setPress(button, row);
}

// The plate is a square of 0.9 times the button's height; the icon is fitted to the
// button and centred on the plate; the two together are the button's icon.
void buttonCalloutItem(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    auto group = std::make_unique<scene::Container>();
    auto& plate = group->addChild(picture(tex(kit, b, 0)));
    // The side of the plate is measured before fitted() does its own validation, so the button has
    // to be validated here first.
    button.validate();
    const double side = button.actualHeight() * 0.9;
    plate.setSize(side, side);
    auto icon = fitted(tex(kit, b, 1), button, 0.7);
    // The icon is fitted to the button and not to the plate. With a button of 200 x 100 the plate
    // is 90 x 90, a square icon becomes 70 x 70, and it is placed at 10, 10. The scaled width and
    // height are needed, so this must come after the fit.
    icon->setPosition((side - icon->width()) / 2, (side - icon->height()) / 2);
    group->addChild(std::move(icon));
    // The button takes over the group, and the group already owns plate and icon, so all three
    // live and go together.
    button.setDefaultIcon(std::move(group));
}

void buttonInfoIcon(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    // The transparent skin comes first, as the fit on the next line measures the button with it in
    // place.
    button.setDefaultSkin(hitArea());
    auto icon = fitted(tex(kit, b, 1), button, 1);
    icon->setAlpha(0.7);
    button.setDefaultIcon(std::move(icon));
    setPress(button, *b.row);
}

void buttonIconOnHitArea(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    button.setDefaultSkin(hitArea());
    // The icon keeps the size of its texture here; unlike in buttonInfoIcon it is not fitted, so
    // the button's size does not matter to it.
    button.setDefaultIcon(picture(tex(kit, b, 1)));
    setPress(button, *b.row);
}

void buttonSmile(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    auto icon = picture(tex(kit, b, 1));
    // kNoTint marks a row without a tint. The icon is not fitted to the button, so setting the
    // skin after it does no harm in this recipe.
    if (b.row->tint != kNoTint) {
        icon->setTint(rgb(b.row->tint));
    }
    button.setDefaultIcon(std::move(icon));
    button.setDefaultSkin(hitArea(2));
    setPress(button, *b.row);
}

void buttonChatSend(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    button.setDefaultSkin(hitArea());
    setLabel(button, kit, b.row->format);
    // The same padding on both sides keeps the label centred and widens the transparent area that
    // takes the touches.
    button.setPaddingLeft(shp(b.row->shp));
    button.setPaddingRight(shp(b.row->shp));
    setPress(button, *b.row);
}

void buttonNotification(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    // An empty label leaves the icon as the button's whole content. Neither skin nor size is set
    // here, so the icon is fitted to whatever size the button already has.
    button.setLabel({});
    button.setDefaultIcon(fitted(tex(kit, b, 1), button, 1));
    setPress(button, *b.row);
}

void buttonTopPanel(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    const StyleRow& row = *b.row;
    // The height has to be set before the icon is fitted further down, and the icon's width is
    // taken from the button's actual height as well.
    button.setHeight(shp(6));
    button.setDefaultSkin(scale9(tex(kit, b, 0)));
    setPress(button, row);
    button.setLabelFormat(kit.format(row.format));
    auto icon = fitted(tex(kit, b, 1), button, 0.6);
    // Replaces the width that the fit has just chosen, so it must come after it. A button 60 high
    // gives an icon 42 wide, inside a fit box only 36 high, so the picture need not keep its
    // proportions.
    icon->setWidth(button.actualHeight() * 0.7);
    button.setDefaultIcon(std::move(icon));
    button.setIconPosition(ui::IconPosition::Left);
    button.setHorizontalAlign(ui::HorizontalAlign::Left);
    button.setGap(shp(1));
    button.setPaddingLeft(shp(1.5));
    // Fades the one icon while the button is disabled, so no disabled icon is made.
    button.setStateToIconFunction(&iconAlphaByState);
    // The renderer is made with the centred format; the label format above is shown.
    button.setLabelFactory(bitmapRendererWith(kit.format(row.format2)));
}

void buttonSidePanel(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    button.setDefaultSkin(hitArea());
    setPress(button, *b.row);
    setLabel(button, kit, b.row->format);
    button.setIconPosition(ui::IconPosition::Top);
    // Both icons below are fitted to this fixed size; moving the line under them would fit them to
    // the size the button had before.
    button.setSize(shp(24), shp(11));
    button.setLabelOffsetY(-shp(0.5));
    button.setDefaultIcon(fitted(tex(kit, b, 1), button, 0.7));
    // Made from the same texture with the same factor as the normal icon, so that disabling the
    // button changes the colour and not the size.
    button.setDisabledIcon(tinted(fitted(tex(kit, b, 1), button, 0.7), DISABLED_TINT));
}

void buttonTableSit(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    button.setDefaultSkin(picture(tex(kit, b, 0)));
    // The button gets no size here, so the icon is fitted to the size that results from the skin
    // set one line above.
    button.setDefaultIcon(fitted(tex(kit, b, 1), button, 0.6));
    button.setIconPosition(ui::IconPosition::Bottom);
    setLabel(button, kit, b.row->format);
    button.setWordWrap(true);
}

// An add-on: a reserved seat shows the sit button without its arrow.
void buttonTableSitReserved(const StyleKit&, const BoundRow&, Control& c) {
    // Has to run after buttonTableSit on the same button; in the reverse order that recipe would
    // put the icon back.
    as<ui::Button>(c).removeDefaultIcon();
}

void labelAddOn(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    // A positive value in the row moves the label up. Zero is passed as a plain 0, so that
    // negating it cannot produce a negative zero. Skin, icon and size stay as they were, which
    // lets this recipe be laid over another one.
    button.setLabelOffsetY(b.row->shp == 0 ? 0 : -shp(b.row->shp));
    setLabel(button, kit, b.row->format);
}

void buttonPreloader(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    button.setPaddingLeft(2);
    button.setPaddingRight(2);
    button.setIconPosition(ui::IconPosition::Top);
    // Drawn with the vector renderer and not through setLabel, which would install the bitmap one.
    button.setLabelFactory(&vectorRenderer);
    button.setLabelFormat(kit.format(b.row->format));
}

void sliderThumbStrip(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    // The strip stretches along the vertical, so the width is fixed by the row while the height is
    // left to the slider.
    button.setDefaultSkin(strip(tex(kit, b, 0), "vertical"));
    button.setWidth(shp(b.row->shp));
}

void sliderPartScale9(const StyleKit& kit, const BoundRow& b, Control& c) {
    as<ui::Button>(c).setDefaultSkin(scale9(tex(kit, b, 0)));
}

void gameTypeThumb(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    button.setDefaultSkin(scale9(tex(kit, b, 0)));
    button.setSize(shp(b.row->shp), shp(b.row->shp2));
    button.setTouchable(true);
}

void gameTypeTrack(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    button.setDefaultSkin(scale9(tex(kit, b, 0)));
    // With the track deaf to touches, a tap beside the thumb does nothing, and the slider moves by
    // its thumb, which gameTypeThumb keeps touchable.
    button.setTouchable(false);
}

void invisibleTrack(const StyleKit&, const BoundRow&, Control& c) {
    // Needs neither textures nor values from its row. The track cannot be seen but still takes
    // touches, unlike the one of gameTypeTrack.
    as<ui::Button>(c).setDefaultSkin(hitArea());
}

void buttonStateTextures(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    auto skin = stateSkin(tex(kit, b, 0));
    // Only the disabled state gets a texture of its own; the others fall back to texture 0.
    skin->setDisabledTexture(tex(kit, b, 1));
    button.setDefaultSkin(std::move(skin));
    setPress(button, *b.row);
}

void lobbyGameTypeLabel(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    button.setIconPosition(ui::IconPosition::Bottom);
    // Clears any icon offset that an earlier recipe has left on the button. Skin and icon
    // themselves are not touched.
    button.setIconOffsetX(0);
    button.setIconOffsetY(0);
    button.setLabelOffsetY(-shp(b.row->shp));
    setLabel(button, kit, b.row->format);
    button.setWordWrap(true);
}

void lobbyRewarded(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    button.setIconPosition(ui::IconPosition::Top);
    // This recipe uses four textures of the row in a fixed order: skin, disabled skin, icon,
    // disabled icon. A row with them in another order would show a skin where an icon belongs.
    button.setDefaultSkin(picture(tex(kit, b, 0)));
    button.setDisabledSkin(picture(tex(kit, b, 1)));
    button.setDefaultIcon(picture(tex(kit, b, 2)));
    button.setDisabledIcon(picture(tex(kit, b, 3)));
    setPress(button, *b.row);
    button.setGap(5);
    setLabel(button, kit, b.row->format);
}

void lobbyBottomBar(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<ui::Button>(c);
    // The skin adds no size of its own: it takes the button's.
    auto skin = picture(tex(kit, b, 0));
    skin->setSize(0, 0);
    button.setDefaultSkin(std::move(skin));
    setPress(button, *b.row);
    button.setGap(2);
    setLabel(button, kit, b.row->format);
    // Comes last because the fit measures the button as it stands. The skin was set to zero size,
    // so the measure comes from the button's own size and content and not from the skin's texture.
    button.setDefaultIcon(fitted(tex(kit, b, 1), button, 1));
}

// ---- Toggle buttons, tabs and tab bars.

void togglePartition(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& tab = as<ui::ToggleButton>(c);
    const StyleRow& row = *b.row;
    auto skin = stateSkin(tex(kit, b, 0));
    skin->setDefaultColor(rgb(0xFFFFFF));
    skin->setSelectedColor(rgb(SELECTED_PARTITION_TINT));
    tab.setDefaultSkin(std::move(skin));
    // The row's size must be in force before the two icons are fitted, as both take 0.7 of it.
    tab.setSize(shp(row.shp), shp(row.shp));
    tab.setDefaultIcon(fitted(tex(kit, b, 1), tab, 0.7));
    // A separate image with the tint that the skin also takes when selected, so plate and icon
    // change colour together.
    tab.setDefaultSelectedIcon(tinted(fitted(tex(kit, b, 1), tab, 0.7), SELECTED_PARTITION_TINT));
    tab.setLabel({});
    // Without a label renderer the tab holds nothing but its icon, and no text object is created
    // for the empty label.
    tab.setHasLabelRenderer(false);
    setPress(tab, row);
}

void toggleActionGraySolid(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& tab = as<ui::ToggleButton>(c);
    const StyleRow& row = *b.row;
    tab.setIconPosition(ui::IconPosition::Top);
    tab.setGap(shp(row.shp));
    const ui::TextFormatPtr format = kit.format(row.format);
    // Worked out once and captured by value together with the format, as the factory runs after
    // this function has ended. The fixed height gives the labels of all such tabs the same room
    // whatever their text, so the icons above them stay in line.
    const double rendererHeight = shp(row.shp2);
    tab.setLabelFactory([format, rendererHeight]() -> std::unique_ptr<ui::TextRenderer> {
        auto r = std::make_unique<ui::BitmapFontTextRenderer>();
        r->setTextFormat(format);
        r->setHeight(rendererHeight);
        return r;
    });
    tab.setLabelFormat(format);
    setPress(tab, row);
}

void toggleSidePanelText(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& tab = as<ui::ToggleButton>(c);
    // Unselected, the tab shows only its text, yet the transparent skin still takes touches over
    // the whole area.
    tab.setDefaultSkin(hitArea());
    tab.setDefaultSelectedSkin(scale9(tex(kit, b, 0)));
    setLabel(tab, kit, b.row->format);
}

void toggleProfileView(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& tab = as<ui::ToggleButton>(c);
    const Tex normal = tex(kit, b, 0);
    auto skin = stateSkin(normal);
    // Texture 1 appears only while a selected tab is held down. A tab that is merely selected
    // keeps texture 0.
    skin->setTextureForState(ButtonState::DownAndSelected, tex(kit, b, 1));
    // A skin has one grid for all its textures. It is measured on the normal texture, so the other
    // one needs the same dimensions for its corners to stay whole.
    skin->setGrid(grid40(*normal));
    tab.setDefaultSkin(std::move(skin));
    setPress(tab, *b.row);
}

void toggleSmilePanel(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& tab = as<ui::ToggleButton>(c);
    // Almost transparent, but unlike hitArea() faintly visible, so the unselected tab still shows
    // its outline against the panel.
    tab.setDefaultSkin(quad(10, 10, 0xFFFFFF, 0.05));
    tab.setDefaultSelectedSkin(scale9(tex(kit, b, 0)));
    setPress(tab, *b.row);
}

void toggleBlackLeaf(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& tab = as<ui::ToggleButton>(c);
    auto skin = stateSkin(tex(kit, b, 0));
    // One skin swaps its texture on selection, so no separate selected skin is set on the tab.
    skin->setSelectedTexture(tex(kit, b, 1));
    skin->setDefaultColor(rgb(0xFFFFFF));
    tab.setDefaultSkin(std::move(skin));
}

void toggleDefaultTab(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& tab = as<ui::ToggleButton>(c);
    auto skin = stateSkin(tex(kit, b, 0));
    skin->setSelectedTexture(tex(kit, b, 1));
    tab.setDefaultSkin(std::move(skin));
}

void marketTopTabLabels(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& tab = as<ui::ToggleButton>(c);
    setLabel(tab, kit, b.row->format);
    tab.setSelectedLabelFormat(kit.format(b.row->format2));
    // The second format serves for pressed as well as selected, matching marketTopTab, which shows
    // the active plate in both cases. vipTabLabels sets it for selected only.
    tab.setLabelFormatForState(ButtonState::Down, kit.format(b.row->format2));
}

void vipTabLabels(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& tab = as<ui::ToggleButton>(c);
    setLabel(tab, kit, b.row->format);
    tab.setSelectedLabelFormat(kit.format(b.row->format2));
}

// A market header tab: its plates, active while selected or pressed; the end tabs'
// plates stretch by the 40 % grid, the middle ones not at all.
std::unique_ptr<ui::ToggleButton> marketTopTab(const StyleKit& kit, const BoundRow& b, std::size_t plate,
                                               bool ends) {
    auto tab = std::make_unique<MarketTopToggleButton>();
    tab->setGap(3);
    // Captures by reference, which is sound because the lambda is used up within this call. The
    // return type is spelled out since the two branches return different pointer types.
    auto skin = [&](std::size_t i) -> std::unique_ptr<scene::Node> {
        const Tex t = kit.texture(b, i);
        if (ends) {
            return stateSkin9(t);
        }
        return picture(t);
    };
    // The argument is the index of the normal plate, and the active one must follow it in the row:
    // the first tab uses textures 0 and 1, the middle tabs 2 and 3, the last tab 4 and 5.
    tab->setDefaultSkin(skin(plate));
    tab->setDefaultSelectedSkin(skin(plate + 1));
    // A new object from the same texture as the selected skin: the tab owns each skin through its
    // own unique_ptr, so the two states cannot share one.
    tab->setDownSkin(skin(plate + 1));
    return tab;
}

void tabBarMarketTop(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& bar = as<ui::TabBar>(c);
    // The factories run when the bar builds its tabs, after this function has returned. They hold
    // plain pointers, so the kit and the bound row must outlive the bar. Textures are looked up at
    // that time and not here.
    const StyleKit* k = &kit;
    const BoundRow* row = &b;
    bar.setFirstTabFactory([k, row] { return marketTopTab(*k, *row, 0, true); });
    bar.setTabFactory([k, row] { return marketTopTab(*k, *row, 2, false); });
    bar.setLastTabFactory([k, row] { return marketTopTab(*k, *row, 4, true); });
}

void tabBarMarketVip(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& bar = as<ui::TabBar>(c);
    // Kit and row are again held by pointer and must outlive the bar. Each tab also receives a
    // pointer to the main asset manager.
    const StyleKit* k = &kit;
    const BoundRow* row = &b;
    bar.setTabFactory([k, row]() -> std::unique_ptr<ui::ToggleButton> {
        auto tab = std::make_unique<VipToggleButton>(&k->mainAssets());
        tab->setDefaultSkin(stateSkin9(k->texture(*row, 0)));
        tab->setDefaultSelectedSkin(stateSkin9(k->texture(*row, 1)));
        return tab;
    });
}

void tabBarMiniGames(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& bar = as<ui::TabBar>(c);
    bar.setDirection(ui::Direction::Vertical);
    bar.setGap(6);
    // The textures are fetched from the asset manager by the names in the row, since these tabs
    // need the left part of a horizontal strip and not the texture that kit.texture() would give.
    // Manager and row are held by pointer and must outlive the bar.
    ui::IAssetManager* main = &kit.mainAssets();
    const BoundRow* row = &b;
    bar.setTabFactory([main, row]() -> std::unique_ptr<ui::ToggleButton> {
        auto tab = std::make_unique<TabBarToggleButton>();
        // Passed on without the NaN test that setPress makes, so a row of this recipe has to hold
        // a press scale.
        tab->setScaleWhenDown(row->row->press);
        tab->setHeight(5);
        tab->setDefaultSkin(stateSkin(main->getLeftPartHorizontalScale3GridTexture(row->row->textures[0])));
        tab->setDefaultSelectedSkin(
            stateSkin(main->getLeftPartHorizontalScale3GridTexture(row->row->textures[1])));
        tab->setHasLabelRenderer(false);
        return tab;
    });
    // Runs for a tab together with its list item, and sets the icon from the item's data. The
    // items of the bar must carry a MiniGamesTabItem, as that is the type asked for here.
    bar.setTabInitializer([main](ui::ToggleButton& tab, const ui::ListItem& item) {
        setMiniGamesTabIcon(tab, item.get<MiniGamesTabItem>(), *main);
    });
}

// ---- Text inputs.

ui::TextEditorFactory editorFactory(const StyleKit& kit, std::uint32_t color, double size, bool multiline,
                                    scene::HAlign align) {
    // Everything is captured by value, and the native input setting is read now, when the recipe
    // runs, not when an editor is made. The kit itself is therefore not needed by the factory
    // later.
    return [=, native = kit.nativeTextInput()] {
        return PelvanoMobileTheme::getTextEditor(color, size, HELVETICA_FONT_NAME, multiline, align, native);
    };
}

// The named inputs' editors use the middle font size cut to a whole number.
double inputFontSize(const StyleKit& kit) {
    // A middle size of 17.8 gives 17; a whole number passes unchanged.
    return std::floor(kit.sizes()[Size::MiddleFont]);
}

void textInputDefault(const StyleKit& kit, const BoundRow&, Control& c) {
    auto& input = as<ui::TextInput>(c);
    // An opaque background with black text, where the other inputs below use white text. Colour,
    // size and the multiline setting are fixed here, and the row is not read.
    input.setBackgroundSkin(quad(100, 20, 0xFFFFFF));
    input.setTextEditorFactory(editorFactory(kit, 0x000000, 12, true, scene::HAlign::Left));
}

void textInputPrompted(const StyleKit& kit, const BoundRow& b, Control& c, bool multiline) {
    // Shared by the one-line and the multiline recipe, which differ only in the flag handed to the
    // editor. The typed text is white in the kit's middle size, while the prompt takes its look
    // from the row's format, so a change to one does not alter the other.
    auto& input = as<ui::TextInput>(c);
    input.setBackgroundSkin(quad(2, 2, 0xFFFFFF, 0));
    input.setHeight(shp(b.row->shp));
    input.setTextEditorFactory(
        editorFactory(kit, 0xFFFFFF, inputFontSize(kit), multiline, scene::HAlign::Left));
    input.setPromptFactory(&bitmapRenderer);
    input.setPromptFormat(kit.format(b.row->format));
    // The prompt wraps in the one-line input too; the multiline flag governs the editor and not
    // the prompt.
    input.setPromptWordWrap(true);
}
void textInputOneLine(const StyleKit& kit, const BoundRow& b, Control& c) {
    textInputPrompted(kit, b, c, false);
}
void textInputMultiline(const StyleKit& kit, const BoundRow& b, Control& c) {
    textInputPrompted(kit, b, c, true);
}

void textInputAccountSettings(const StyleKit& kit, const BoundRow&, Control& c) {
    auto& input = as<ui::TextInput>(c);
    const double size = inputFontSize(kit);
    // Half the font size above the text moves it down in the field: a size of 17 gives a padding
    // of 8.5. Background and height are not set by this recipe.
    input.setPaddingTop(size / 2);
    input.setTextEditorFactory(editorFactory(kit, 0xFFFFFF, size, false, scene::HAlign::Center));
}

// ---- Sliders.

void sliderParts(ui::Slider& slider, std::string thumb, std::string track) {
    // The slider gives these names to the buttons it creates, and the buttons are styled by them.
    // The strings have to match the names used in the style rows, so a name must be changed in
    // both places at once.
    slider.setCustomThumbStyleName(std::move(thumb));
    slider.setCustomMinimumTrackStyleName(std::move(track));
}

void sliderCustomList(const StyleKit&, const BoundRow&, Control& c) {
    auto& slider = as<ui::Slider>(c);
    sliderParts(slider, "custom_list_slider_style_name_thumb", "custom_list_slider_style_name_track");
    // Keeps the thumb two units short of either end of the track.
    slider.setMinimumPadding(2);
    slider.setMaximumPadding(2);
}

void sliderGameTypeSelect(const StyleKit&, const BoundRow&, Control& c) {
    auto& slider = as<ui::Slider>(c);
    sliderParts(slider, "game_type_select_slider_style_name_thumb",
                "game_type_select_slider_style_name_track");
    // A single track is one button along the whole range, so naming the minimum track is enough
    // and no maximum track is needed.
    slider.setTrackLayoutMode(ui::Slider::TrackLayoutMode::Single);
    slider.setMinimumPadding(2);
    slider.setMaximumPadding(2);
}

void sliderGameType(const StyleKit&, const BoundRow&, Control& c) {
    auto& slider = as<ui::Slider>(c);
    slider.setDirection(ui::Direction::Horizontal);
    slider.setTrackLayoutMode(ui::Slider::TrackLayoutMode::Single);
    sliderParts(slider, "game_type_slider_name_thumb", "game_type_slider_name_track");
}

void sliderBet(const StyleKit&, const BoundRow&, Control& c) {
    sliderParts(as<ui::Slider>(c), "bet_slider_style_name_thumb", "bet_slider_style_name_track");
}

void sliderDefaultHorizontal(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& slider = as<ui::Slider>(c);
    const StyleRow& row = *b.row;
    slider.setHeight(shp(row.shp));
    // The thumb is styled by the empty name (the buy-in lever).
    slider.setCustomThumbStyleName("");
    slider.setTrackLayoutMode(ui::Slider::TrackLayoutMode::Single);
    const Tex track = tex(kit, b, 0);
    // The sizes are read as they are now, without validating. A height that is not yet known falls
    // back to the row's value, which was also set on the slider above.
    const double width = slider.actualWidth(),
                 height = slider.actualHeight() > 0 ? slider.actualHeight() : shp(row.shp);
    // Texture and measures are copied into the factory, so the strip starts at the size read
    // above; a later change of the slider does not alter these numbers.
    slider.setMinimumTrackFactory([track, width, height] {
        auto button = std::make_unique<ui::Button>();
        auto skin = strip(track, "horizontal");
        skin->setSize(width, height);
        button->setDefaultSkin(std::move(skin));
        // A scale of 1 keeps the track from shrinking when it is touched.
        button->setScaleWhenDown(1);
        return button;
    });
    const double thumb = shp(row.shp2);
    slider.setThumbFactory([thumb] {
        auto button = std::make_unique<ui::Button>();
        button->setSize(thumb, thumb);
        button->setScaleWhenDown(1);
        return button;
    });
    // At either end of its range the thumb overhangs the track.
    slider.setMinimumPadding(-shp(2.5));
    slider.setMaximumPadding(-shp(2.5));
}

// ---- Checks and radios.

void toggleIconsOfSide(const StyleKit& kit, const BoundRow& b, ui::ToggleButton& toggle, double side) {
    // Both icons are forced to the same square, whatever the size of their textures, so the text
    // beside them does not shift when the control is toggled.
    auto icon = picture(tex(kit, b, 0));
    icon->setSize(side, side);
    auto selected = picture(tex(kit, b, 1));
    selected->setSize(side, side);
    toggle.setDefaultIcon(std::move(icon));
    toggle.setDefaultSelectedIcon(std::move(selected));
    toggle.setGap(3);
}

void toggleIcons(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& toggle = as<ui::ToggleButton>(c);
    toggleIconsOfSide(kit, b, toggle, shp(b.row->shp));
    setLabel(toggle, kit, b.row->format);
}

void toggleIconsMiddleSize(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& toggle = as<ui::ToggleButton>(c);
    // The side comes from the kit's middle control size instead of the row's shp, which is the one
    // difference from toggleIcons.
    toggleIconsOfSide(kit, b, toggle, kit.sizes()[Size::MiddleControl]);
    setLabel(toggle, kit, b.row->format);
}

void checkRateUs(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& check = as<ui::ToggleButton>(c);
    toggleIconsOfSide(kit, b, check, shp(b.row->shp));
    const ui::TextFormatPtr format = kit.format(b.row->format);
    check.setLabelFactory([format]() -> std::unique_ptr<ui::TextRenderer> {
        auto r = std::make_unique<ui::UnderlinedBitmapFontTextRenderer>();
        // The renderer takes ownership of the line, so each call has to make a new quad; the
        // format is shared between the renderers.
        r->setLineDisplayObject(quad(1, 1, 0xBABABA));
        r->setTextFormat(format);
        return r;
    });
    check.setLabelFormat(format);
}

// Normal and selected texture live in one skin with one grid, measured on the normal texture, so
// both need the same dimensions.
std::unique_ptr<ui::ImageSkin> exchangeSkin(const StyleKit& kit, const BoundRow& b) {
    const Tex normal = tex(kit, b, 0);
    auto skin = stateSkin(normal);
    skin->setSelectedTexture(tex(kit, b, 1));
    skin->setGrid(grid40(*normal));
    return skin;
}

void radioExchange(const StyleKit& kit, const BoundRow& b, Control& c) {
    as<ui::ToggleButton>(c).setDefaultSkin(exchangeSkin(kit, b));
}

void radioNewExchange(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& radio = as<ui::ToggleButton>(c);
    radio.setDefaultSkin(exchangeSkin(kit, b));
    radio.setIconPosition(ui::IconPosition::Top);
    // With the icon on top and the content aligned to the bottom, the text stays near the lower
    // edge and the icon stands ten units above it, however tall the plate is.
    radio.setVerticalAlign(ui::VerticalAlign::Bottom);
    radio.setGap(10);
    setLabel(radio, kit, b.row->format);
}

// ---- Scrolling.

std::unique_ptr<ui::Button> thumbOfStrip(Tex t, std::string_view direction, double width, double height) {
    auto thumb = std::make_unique<ui::Button>();
    thumb->setDefaultSkin(strip(std::move(t), direction));
    // NaN leaves that axis open. The callers fix the thickness of the thumb and pass NaN for its
    // length, which the scroll bar then chooses to suit the range it scrolls.
    if (ui::isSet(width)) {
        thumb->setWidth(width);
    }
    if (ui::isSet(height)) {
        thumb->setHeight(height);
    }
    return thumb;
}

void scrollContainerDefault(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& container = as<ui::Scroller>(c);
    container.setScrollBarDisplayMode(ui::ScrollBarDisplayMode::Float);
    container.setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
    const Tex thumb = tex(kit, b, 0);
    // The texture is copied into this factory and again into the thumb factory inside it, because
    // the container and then the bar call them later. The container gets a new bar from each call.
    container.setVerticalScrollBarFactory([thumb]() -> std::unique_ptr<ui::IScrollBar> {
        auto bar = std::make_unique<ui::ScrollBar>();
        bar->setWidth(shp(3));
        bar->setTrackLayoutMode(ui::ScrollBar::TrackLayoutMode::Single);
        bar->setMinimumTrackFactory([] {
            // No skin: set here, the buttons' default style does not give it one either.
            auto track = std::make_unique<ui::Button>();
            track->setDefaultSkin(nullptr);
            return track;
        });
        // The thumb is half as wide as the bar, 1.5 against 3, which leaves a touchable margin
        // around the strip.
        bar->setThumbFactory([thumb] { return thumbOfStrip(thumb, "vertical", shp(1.5), NAN); });
        // The bar has a button at either end. These stay in place but are invisible and one unit
        // high, so they take almost no length from the track. One lambda serves both ends, as each
        // call makes a new button.
        auto invisible = [] {
            auto button = std::make_unique<ui::Button>();
            button->setAlpha(0);
            button->setHeight(1);
            return button;
        };
        bar->setDecrementButtonFactory(invisible);
        bar->setIncrementButtonFactory(invisible);
        // The content follows while the thumb is being dragged, not just once it is let go.
        bar->setLiveDragging(true);
        return bar;
    });
}

void scrollBarVertical(const StyleKit& kit, const BoundRow& b, Control& c) {
    const Tex thumb = tex(kit, b, 0);
    // The size is worked out here and captured by value, since row and kit are not available to
    // the factory. The horizontal recipe does the same with a height.
    const double width = shp(b.row->shp);
    as<ui::SimpleScrollBar>(c).setThumbFactory(
        [thumb, width] { return thumbOfStrip(thumb, "vertical", width, NAN); });
}

void scrollBarHorizontal(const StyleKit& kit, const BoundRow& b, Control& c) {
    const Tex thumb = tex(kit, b, 0);
    const double height = shp(b.row->shp);
    as<ui::SimpleScrollBar>(c).setThumbFactory(
        [thumb, height] { return thumbOfStrip(thumb, "horizontal", NAN, height); });
}

// ---- Other controls.

void progressBarDefault(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& bar = as<ui::ProgressBar>(c);
    bar.setBackgroundSkin(strip(tex(kit, b, 0), "horizontal"));
    auto fill = strip(tex(kit, b, 1), "horizontal");
    // Starts the fill empty, so that the width of its texture does not count as the width of the
    // fill before the bar has a value to show.
    fill->setWidth(0);
    bar.setFillSkin(std::move(fill));
    // The padding leaves a rim of background around the fill: of the height 2.5, twice 0.35 goes
    // to the rim and 1.8 is left for the fill, all in shp units.
    bar.setPadding(shp(0.35));
    bar.setHeight(shp(2.5));
}

// Takes the button and returns it with the press scale at 1, so the parts of the toggle switch
// keep their size while touched.
std::unique_ptr<ui::Button> unpressed(std::unique_ptr<ui::Button> button) {
    button->setScaleWhenDown(1);
    return button;
}

void toggleSwitchDefault(const StyleKit& kit, const BoundRow&, Control& c) {
    auto& toggle = as<ui::ToggleSwitch>(c);
    // The textures of this recipe come from those kept by the kit, and the row is not used.
    const Tex lever = kit.kept(ThemeTexture::BuyInSliderLever);
    toggle.setThumbFactory([lever] {
        auto thumb = std::make_unique<ui::Button>();
        thumb->setDefaultSkin(picture(lever));
        const double side = shp(DEFAULT_TOGGLE_SWITCH_THUMB_SIZE_SHP);
        thumb->setSize(side, side);
        return unpressed(std::move(thumb));
    });
    // Split means one track on each side of the thumb, which is why an on track and an off track
    // are both supplied below.
    toggle.setTrackLayoutMode(ui::ToggleSwitch::TrackLayoutMode::Split);
    // Builds a track factory from a texture and a grid. The inner lambda copies both, as the
    // arguments are gone by the time the switch asks for its tracks. Each track has a grid of its
    // own, so on and off need not have the same dimensions.
    auto track = [](Tex t, scene::Rect grid) {
        return [t, grid] {
            auto button = std::make_unique<ui::Button>();
            auto skin = stateSkin(t);
            skin->setGrid(grid);
            button->setDefaultSkin(std::move(skin));
            return unpressed(std::move(button));
        };
    };
    toggle.setOnTrackFactory(track(kit.kept(ThemeTexture::ToggleSwitchBackgroundOn), kit.onTrackGrid()));
    toggle.setOffTrackFactory(track(kit.kept(ThemeTexture::ToggleSwitchBackgroundOff), kit.offTrackGrid()));
    // Negative padding lets the thumb travel past the ends of the tracks by 1.5 units on either
    // side.
    toggle.setPaddingLeft(-shp(1.5));
    toggle.setPaddingRight(-shp(1.5));
    toggle.setShowLabels(false);
    toggle.setWidth(shp(10));
}

void calloutDefault(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& callout = as<ui::Callout>(c);
    const Tex background = tex(kit, b, 0);
    auto skin = picture(background);
    skin->setScale9Grid(centrePointGrid(*background));
    callout.setBackgroundSkin(std::move(skin));
    callout.setPadding(5);
    callout.setOriginGap(3);
    // The order of this array is the order of the arrow textures in the row: top 1, bottom 2, left
    // 3, right 4, with the background at 0. For i = 2 the left arrow takes texture 3. Reordering
    // one without the other would turn the arrows the wrong way.
    const ui::RelativePosition sides[] = {ui::RelativePosition::Top, ui::RelativePosition::Bottom,
                                          ui::RelativePosition::Left, ui::RelativePosition::Right};
    for (std::size_t i = 0; i < std::size(sides); ++i) {
        callout.setArrowSkin(sides[i], picture(tex(kit, b, i + 1)));
    }
    // Each arrow overlaps the background by one unit.
    callout.setArrowGap(-1);
}

// Links the picker list to the style of its rows: the list hands the name to its item renderers,
// so the style rows must use the same string.
constexpr const char* kPickerRowStyleName = "qx-mobile-picker-list-item-renderer";

void pickerListDefault(const StyleKit&, const BoundRow&, Control& c) {
    auto& picker = as<ui::PickerList>(c);
    // The drop-down prefers to open upwards from its button.
    picker.setDropDownPrimaryDirection(ui::RelativePosition::Top);
    picker.setCustomItemRendererStyleName(kPickerRowStyleName);
}

void pickerRowDefault(const StyleKit& kit, const BoundRow&, Control& c) {
    auto& row = as<ui::DefaultListItemRenderer>(c);
    row.setDefaultSkin(quad(1, 1, 0xFF0000));
    row.setHorizontalAlign(ui::HorizontalAlign::Left);
    row.setPadding(kit.sizes()[Size::SmallGutter]);
}

void pickerRowLayoutGroup(const StyleKit&, const BoundRow&, Control& c) {
    as<ui::LayoutGroupListItemRenderer>(c).setBackgroundSkin(quad(1, 1, 0xFF0000));
}

void miniGamesCurrency(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& container = as<miniGames::CurrencyContainer>(c);
    container.setTextRendererFactory(bitmapRendererWith(kit.format(b.row->format)));
    container.setGap(2);
    // The views set their own.
    container.setDefaultIconSize(2);
}

// A stepper button: a centre-column skin tinted by state and an icon, no label.
std::unique_ptr<ui::Button> stepperButton(Tex skinTexture, Tex icon) {
    auto button = std::make_unique<ExtendedButton>();
    button->setHasLabelRenderer(false);
    auto skin = stateSkin(std::move(skinTexture));
    skin->setColorForState(ButtonState::Hover, rgb(0xC0C0C0));
    // The colours multiply the skin: 0xC0 is 192 of 255, about three quarters of full brightness,
    // and 0x80 about half. White for the up state brings the full brightness back.
    skin->setColorForState(ButtonState::Disabled, rgb(0x808080));
    skin->setColorForState(ButtonState::Up, rgb(0xFFFFFF));
    button->setDefaultSkin(std::move(skin));
    button->setDefaultIcon(picture(std::move(icon)));
    return button;
}

void miniGamesStepper(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& stepper = as<ui::NumericStepper>(c);
    ui::IAssetManager& main = kit.mainAssets();
    const std::string skinName(b.row->textures[0]);
    // Fetched by name, because the stepper needs the strip form of the texture that the asset
    // manager cuts for it. It is fetched once and both buttons share it, while each button gets
    // its own skin object.
    const Tex skin = main.getDefaultHorizontalScale3GridTexture(skinName);
    const Tex minus = tex(kit, b, 1), plus = tex(kit, b, 2);
    stepper.setDecrementButtonFactory([skin, minus] { return stepperButton(skin, minus); });
    stepper.setIncrementButtonFactory([skin, plus] { return stepperButton(skin, plus); });
    // Only a BetStepper has a background, so texture 3 of the row is read for that type alone. A
    // row for another stepper can do without it, but a row for a BetStepper must name it.
    if (auto* bet = dynamic_cast<BetStepper*>(&stepper)) {
        const std::string backgroundName(b.row->textures[3]);
        bet->setBackgroundSkin(picture(main.getDefaultHorizontalScale3GridTexture(backgroundName)));
    }
}

void goodLuck(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& button = as<GoodLuckButton>(c);
    setPress(button, *b.row);
    // The renderer carries the same format that is set as the label format on the next line;
    // change both together.
    button.setLabelFactory(bitmapRendererWith(kit.format(b.row->format)));
    button.setLabelFormat(kit.format(b.row->format));
    ui::IAssetManager& main = kit.mainAssets();
    const std::string name(b.row->textures[0]);
    button.setDefaultSkin(stateSkin(main.getDefaultHorizontalScale3GridTexture(name)));
}

void miniGamesToggleDefault(const StyleKit& kit, const BoundRow& b, Control& c) {
    auto& toggle = as<MiniGamesToggleButton>(c);
    setPress(toggle, *b.row);
    auto skin = [&](std::size_t i) {
        const Tex t = tex(kit, b, i);
        auto s = stateSkin(t);
        // Each texture gets a grid from its own dimensions, so normal and selected pictures may
        // differ in size. With the stretching held to the centre point, rounded ends and borders
        // keep their shape.
        s->setGrid(centrePointGrid(*t));
        return s;
    };
    toggle.setDefaultSkin(skin(0));
    toggle.setDefaultSelectedSkin(skin(1));
}

// The position in this table is the value of the Recipe enumerator, so the entries must stand in
// the order of the enum. A new recipe goes in at the same place in both.
constexpr RecipeFunction kRecipes[] = {
    labelBitmap,
    labelBitmapWhole,
    labelBitmapWrapped,
    labelBitmapOnRed,
    labelVector,
    labelAutomat,
    crossLineVector,
    crossLineBitmap,
    buttonDefault,
    buttonAction,
    buttonPopupStyle,
    buttonScale9,
    buttonText,
    buttonPicture,
    buttonProfileView,
    buttonSocial,
    buttonPlateIcon,
    buttonGiftReceived,
    buttonCalloutCustom,
    buttonCalloutItem,
    buttonInfoIcon,
    buttonIconOnHitArea,
    buttonSmile,
    buttonChatSend,
    buttonNotification,
    buttonTopPanel,
    buttonSidePanel,
    buttonTableSit,
    buttonTableSitReserved,
    labelAddOn,
    buttonPreloader,
    sliderThumbStrip,
    sliderPartScale9,
    gameTypeThumb,
    gameTypeTrack,
    invisibleTrack,
    buttonStateTextures,
    lobbyGameTypeLabel,
    lobbyRewarded,
    lobbyBottomBar,
    togglePartition,
    toggleActionGraySolid,
    toggleSidePanelText,
    toggleProfileView,
    toggleSmilePanel,
    toggleBlackLeaf,
    toggleDefaultTab,
    marketTopTabLabels,
    vipTabLabels,
    tabBarMarketTop,
    tabBarMarketVip,
    tabBarMiniGames,
    textInputDefault,
    textInputOneLine,
    textInputMultiline,
    textInputAccountSettings,
    sliderCustomList,
    sliderGameTypeSelect,
    sliderGameType,
    sliderBet,
    sliderDefaultHorizontal,
    toggleIcons,
    toggleIconsMiddleSize,
    checkRateUs,
    radioExchange,
    radioNewExchange,
    scrollContainerDefault,
    scrollBarVertical,
    scrollBarHorizontal,
    progressBarDefault,
    toggleSwitchDefault,
    calloutDefault,
    pickerListDefault,
    pickerRowDefault,
    pickerRowLayoutGroup,
    miniGamesCurrency,
    miniGamesStepper,
    goodLuck,
    miniGamesToggleDefault,
};
// Catches a recipe added or removed on one side only. It compares counts, so two entries that have
// changed places still compile and would style controls with each other's function.
static_assert(std::size(kRecipes) == std::size_t(Recipe::Count), "one function per recipe");

}  // namespace

RecipeFunction recipeFunction(Recipe recipe) {
    // The index is not checked, so the argument must be a real recipe; Recipe::Count is already
    // one past the end of the table.
    return kRecipes[std::size_t(recipe)];
}

}  // namespace qx::theme
