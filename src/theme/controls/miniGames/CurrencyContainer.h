#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "platform/ui/text/TextRenderer.h"

namespace qx::miniGames {

// The mini-games' icon-and-amount group (not the shared currency container): the icon,
// then the amount, side by side and centred on one line. Styles only from its own
// registry: the theme gives its text renderer factory, gap and default icon size.
class CurrencyContainer : public ui::Control {
public:
    CurrencyContainer();
    ~CurrencyContainer() override;
    static const ui::StyleSlot& classStyleSlot();
    const ui::StyleSlot& styleSlot() const override { return classStyleSlot(); }

    void setIcon(std::unique_ptr<scene::Node> icon);
    scene::Node* icon() const { return icon_; }
    const std::string& text() const { return text_; }
    void setText(std::string text);

    // Stylable.
    void setTextRendererFactory(ui::TextRendererFactory factory);
    void setGap(double gap);
    double gap() const { return gap_; }
    // When set, the icon is fitted into a square of that side.
    void setDefaultIconSize(double size);
    double defaultIconSize() const { return iconSize_; }

    ui::TextRenderer* textRenderer() const { return renderer_; }

protected:
    void draw() override;

private:
    std::string text_;
    ui::TextRendererFactory factory_;
    scene::Node* icon_ = nullptr;
    ui::TextRenderer* renderer_ = nullptr;
    double gap_ = 0;
    double iconSize_ = NAN;
};

}  // namespace qx::miniGames
