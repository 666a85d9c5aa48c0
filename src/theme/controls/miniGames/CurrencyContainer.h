#pragma once

#include <sigc++/signal.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/scene/Geometry.h"
#include "platform/ui/text/TextRenderer.h"

namespace qx::scene {
class Image;
class TapGesture;
class Texture;
}  // namespace qx::scene

namespace qx::miniGames {

// The mini-games' icon-and-amount group (not the shared currency container): an icon beside
// a one-line text, with an optional second line under the text. Styles only from its own
// registry; what the owner sets on an instance wins over the theme. The control never
// formats amounts: the owners do.
class CurrencyContainer : public ui::Control {
public:
    static constexpr const char* ICON_LEFT = "left";
    static constexpr const char* ICON_RIGHT = "right";
    static constexpr const char* ICON_LEFT_BASELINE = "leftBaseline";
    static constexpr const char* ICON_RIGHT_BASELINE = "rightBaseline";
    static constexpr const char* ALIGN_LEFT = "left";
    static constexpr const char* ALIGN_CENTER = "center";
    static constexpr const char* ALIGN_RIGHT = "right";
    static constexpr const char* LABEL_JUSTIFY = "justify";
    static constexpr const char* LABEL_CENTER = "center";

    CurrencyContainer();
    ~CurrencyContainer() override;
    static const ui::StyleSlot& classStyleSlot();
    const ui::StyleSlot& styleSlot() const override { return classStyleSlot(); }

    // Stylable. Replaces the icon (and forgets an icon texture).
    void setIcon(std::unique_ptr<scene::Node> icon);
    scene::Node* icon() const { return icon_; }
    // Stylable. The icon becomes the control's own picture of this texture, reset to the
    // texture's natural size before it is fitted.
    void setIconTexture(std::shared_ptr<scene::Texture> texture);
    const std::shared_ptr<scene::Texture>& iconTexture() const { return iconTexture_; }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // The plain decimal text of the number: no grouping, no shortening.
    void setAmount(double amount);

    // Stylable. The argument errors keep the previous value.
    void setIconPosition(const std::string& position);
    const std::string& iconPosition() const { return iconPosition_; }
    void setHorizontalAlign(const std::string& align);
    const std::string& horizontalAlign() const { return horizontalAlign_; }
    void setLabelRelativePosition(const std::string& position);
    const std::string& labelRelativePosition() const { return labelRelativePosition_; }
    void setIconAutoSize(bool autoSize);
    bool iconAutoSize() const { return iconAutoSize_; }
    void setGap(double gap);
    double gap() const { return gap_; }
    // When set, the icon is fitted into a square of that side; else, with iconAutoSize and
    // an explicit height, into the height less the top and bottom paddings.
    void setDefaultIconSize(double size);
    double defaultIconSize() const { return iconSize_; }

    void setPadding(double padding);
    double padding() const { return paddingTop_; }
    void setPaddingTop(double v);
    void setPaddingRight(double v);
    void setPaddingBottom(double v);
    void setPaddingLeft(double v);
    double paddingTop() const { return paddingTop_; }
    double paddingRight() const { return paddingRight_; }
    double paddingBottom() const { return paddingBottom_; }
    double paddingLeft() const { return paddingLeft_; }

    // Stylable. A tap on the control sends triggered() while on.
    void setEnableTriggered(bool enabled);
    bool enableTriggered() const { return enableTriggered_; }
    sigc::signal<void()>& triggered() { return triggered_; }

    void setTextRendererFactory(ui::TextRendererFactory factory);
    // Stylable. The label's format; none: the one the renderer was made with.
    void setFontStyles(ui::TextFormatPtr format);
    const ui::TextFormatPtr& fontStyles() const { return fontStyles_; }
    // Written into the label's format at each style refresh (NaN: the format's size).
    void setFontStylesSize(double size);
    void setFontStylesColor(std::uint32_t rgb);
    std::uint32_t fontStylesColor() const { return fontStylesColor_; }

    // The second line.
    void setHasAdditionalLabelTextRenderer(bool has);
    bool hasAdditionalLabelTextRenderer() const { return hasAdditional_; }
    void setAdditionalLabelFactory(ui::TextRendererFactory factory);
    void setAdditionalText(std::string text);
    const std::string& additionalText() const { return additionalText_; }
    void setAdditionalFontStyles(ui::TextFormatPtr format);

    ui::TextRenderer* textRenderer() const { return renderer_; }
    ui::TextRenderer* additionalTextRenderer() const { return additional_; }

    // The icon's bounds in target's space. Throws std::logic_error "Icon is null".
    scene::Rect getChipBounds(const scene::Node* target) const;
    void dispose();

protected:
    void draw() override;

private:
    void makeRenderers();
    void refreshTexts();
    void sizeIcon();
    void layout();
    void refreshTap();
    void setPaddingSide(double& side, const char* property, double v);

    std::string text_, additionalText_;
    ui::TextRendererFactory factory_, additionalFactory_;
    ui::TextFormatPtr fontStyles_, additionalFontStyles_;
    // The format the label renderer came with, and the one shown (with colour and size written).
    ui::TextFormatPtr madeFormat_, shownFormat_;
    double fontStylesSize_ = NAN;
    std::uint32_t fontStylesColor_ = 0xFFFFFF;
    scene::Node* icon_ = nullptr;
    scene::Image* iconImage_ = nullptr;
    std::unique_ptr<scene::Image> spareIconImage_;
    std::shared_ptr<scene::Texture> iconTexture_;
    bool iconNatural_ = false;
    ui::TextRenderer* renderer_ = nullptr;
    ui::TextRenderer* additional_ = nullptr;
    std::string iconPosition_ = ICON_LEFT;
    std::string horizontalAlign_ = ALIGN_LEFT;
    std::string labelRelativePosition_ = LABEL_JUSTIFY;
    bool iconAutoSize_ = true;
    bool hasAdditional_ = false;
    bool enableTriggered_ = false;
    double gap_ = 0;
    double iconSize_ = NAN;
    double paddingTop_ = 0, paddingRight_ = 0, paddingBottom_ = 0, paddingLeft_ = 0;
    std::unique_ptr<scene::TapGesture> tap_;
    sigc::signal<void()> triggered_;
};

}  // namespace qx::miniGames
