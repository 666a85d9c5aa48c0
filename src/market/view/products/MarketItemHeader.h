/*
 * Declares the caption strip of a market card, with a text and a background colour that can be
 * changed at run time.
 */
#pragma once

#include <cstdint>
#include <string>

#include "market/view/MarketViewContext.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/ThemeConstants.h"

namespace qx::scene {
class Image;
class Quad;
}  // namespace qx::scene

namespace qx::market {

// A card's caption: a solid colour under the header picture, a centred wrapped label.
class MarketItemHeader final : public ui::LayoutGroup {
public:
    static constexpr const char* TEXTURE = "MarketItemHeaderBackground";
    static constexpr const char* LABEL_STYLE = "theme_style_name_label_large_centered";
    explicit MarketItemHeader(const MarketViewContext& context);
    void setText(const std::string& text);
    const std::string& text() const;
    void setBackgroundColor(std::uint32_t rgb);
    std::uint32_t backgroundColor() const { return color_; }

protected:
    void draw() override;

private:
    // The child list owns these three; the pointers are kept for resizing and updates.
    scene::Quad* solid_ = nullptr;
    scene::Image* picture_ = nullptr;
    ui::Label* label_ = nullptr;
    // The colour solid_ has now; setBackgroundColor compares with it to skip repeats.
    std::uint32_t color_ = theme::NO_TINT;
};

}  // namespace qx::market
