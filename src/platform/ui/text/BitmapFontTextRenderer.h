#pragma once

#include <string>

#include "platform/scene/BitmapText.h"
#include "platform/ui/text/TextRenderer.h"

namespace qx::ui {

// Text in a bitmap font. A text wider than the renderer ends with "…" unless
// truncation is off (then it is drawn whole); word wrap never truncates.
class BitmapFontTextRenderer : public TextRenderer {
public:
    static constexpr const char* kEllipsis = "\u2026";

    BitmapFontTextRenderer();
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    bool truncateToFit() const { return truncateToFit_; }
    void setTruncateToFit(bool truncate);
    const std::string& truncationText() const { return truncationText_; }
    void setTruncationText(std::string text);

    scene::Point measureText(double maxWidth = NAN) const override;
    double baseline() const override;
    // The text as drawn (with its line breaks, or truncated), and the node that draws it.
    const std::string& displayedText() const { return displayed_; }
    const scene::BitmapText* textNode() const { return node_; }

protected:
    void layoutText(double width, double height) override;

private:
    scene::BitmapFont::LayoutOptions options(double width, double height) const;
    // The text with line breaks where its words pass the width (by advances, the way
    // it is measured, so a text laid out at its measured width keeps its lines).
    std::string wrapped(double width) const;
    scene::BitmapText* node_ = nullptr;
    bool truncateToFit_ = true;
    std::string truncationText_ = kEllipsis;
    std::string displayed_;
};

}  // namespace qx::ui
