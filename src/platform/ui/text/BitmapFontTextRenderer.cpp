/*
 * Draws a control's text with a bitmap font through one child scene node. Measuring and layout
 * both break lines through wrapped(), so the measured size and the drawn lines agree for the same
 * width. layoutText() then optionally shortens unwrapped text, keeps the resulting string in
 * displayed_ and copies the format to the node. Setters that change the text's appearance only
 * mark the styles stale.
 */
#include "platform/ui/text/BitmapFontTextRenderer.h"

#include <stdexcept>

namespace qx::ui {

namespace {

// Encodes at most count code points, and fewer if chars is shorter. Each branch puts the high bits
// in the lead byte and six bits in each following byte: U+20AC takes the third branch and becomes
// E2 82 AC.
std::string encodeUtf8(const std::vector<char32_t>& chars, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count && i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Room for rounding in the measured widths.
constexpr double kFitSlack = 1e-6;

}  // namespace

BitmapFontTextRenderer::BitmapFontTextRenderer() {
    // The child list takes ownership; node_ is only a borrowed pointer. The node has no font until
    // layoutText() gives it one.
    node_ = &addChild(std::make_unique<scene::BitmapText>(nullptr));
    setTouchable(false);
}

const StyleSlot& BitmapFontTextRenderer::classStyleSlot() {
    static const StyleSlot slot{"BitmapFontTextRenderer"};
    return slot;
}

void BitmapFontTextRenderer::setTruncateToFit(bool truncate) {
    // The style check runs before the comparison, so it is made even when the value is unchanged.
    if (styleRestricted("truncateToFit") || truncate == truncateToFit_) {
        return;
    }
    truncateToFit_ = truncate;
    markStale(Aspect::Styles);
}

void BitmapFontTextRenderer::setTruncationText(std::string text) {
    if (text != truncationText_) {
        truncationText_ = std::move(text);
        markStale(Aspect::Styles);
    }
}

scene::BitmapFont::LayoutOptions BitmapFontTextRenderer::options(double width, double height) const {
    scene::BitmapFont::LayoutOptions o;
    if (const auto& f = textFormat()) {
        o.fontSize = f->size;
        o.hAlign = f->align;
        o.vAlign = f->verticalAlign;
        o.letterSpacing = f->letterSpacing;
        o.leading = f->leading;
        o.kerning = f->kerning;
    }
    o.width = width;
    o.height = height;
    o.wordWrap = false;  // lines are broken here (wrapped())
    return o;
}

// Greedy line breaking: words are added to a line until the next would pass the width, and the
// space at that point becomes a newline. Existing newlines are kept. A word wider than the width
// is not split but gets a line to itself.
std::string BitmapFontTextRenderer::wrapped(double width) const {
    const auto& f = textFormat();
    // Written as a negation so that a NaN width, for which every comparison is false, also returns
    // the text unbroken.
    if (!wordWrap() || !f || !f->font || !(width > 0)) {
        return text();
    }
    const auto o = options(0, 0);
    const auto widthOf = [&](const std::string& s) { return f->font->layout(s, o).textWidth; };
    std::string out, line;
    std::size_t start = 0;
    const std::string& t = text();
    while (start <= t.size()) {
        const std::size_t end = std::min(t.find('\n', start), t.size());
        const std::string paragraph = t.substr(start, end - start);
        line.clear();
        std::size_t pos = 0;
        // With <= an empty last word is still handled, so "a " keeps its trailing space.
        while (pos <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', pos);
            if (space == std::string::npos) {
                space = paragraph.size();
            }
            const std::string word = paragraph.substr(pos, space - pos);
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && widthOf(candidate) > width + kFitSlack) {
                out += line + "\n";
                line = word;
            } else {
                line = candidate;
            }
            pos = space + 1;
        }
        out += line;
        if (end < t.size()) {
            out += "\n";
        }
        start = end + 1;
    }
    return out;
}

// A NaN maxWidth means no limit. Without word wrap the width is capped at maxWidth; with it, one
// overlong word can still make the result wider.
scene::Point BitmapFontTextRenderer::measureText(double maxWidth) const {
    const auto& f = textFormat();
    if (!f || !f->font) {
        return {0, 0};
    }
    const auto o = options(0, 0);
    const auto layout = f->font->layout(std::isnan(maxWidth) ? text() : wrapped(maxWidth), o);
    double w = layout.textWidth;
    if (!std::isnan(maxWidth) && !wordWrap()) {
        w = std::min(w, maxWidth);
    }
    return {w, layout.textHeight};
}

double BitmapFontTextRenderer::baseline() const {
    const auto& f = textFormat();
    if (!f || !f->font) {
        return 0;
    }
    const double size = f->effectiveSize();
    // Scales the font's own baseline to the size in use: a baseline of 24 in a font of size 32
    // becomes 12 at size 16. A font size of zero or less skips the division.
    return f->font->baseline() * (f->font->size() > 0 ? size / f->font->size() : 1);
}

void BitmapFontTextRenderer::layoutText(double width, double height) {
    const auto& f = textFormat();
    // A missing format is not an error: it falls through to the branch that clears the text.
    if (f && f->kind != TextFormat::Kind::Bitmap) {
        throw std::invalid_argument("BitmapFontTextRenderer: the text format is not a bitmap one");
    }
    if (!f || !f->font) {
        node_->setText({});
        displayed_.clear();
        return;
    }
    std::string shown = wordWrap() ? wrapped(width) : text();
    if (truncateToFit_ && !wordWrap() && width > 0) {
        auto o = options(0, 0);
        const auto widthOf = [&](const std::string& s) { return f->font->layout(s, o).textWidth; };
        if (widthOf(shown) > width + kFitSlack) {
            // Cutting is done on code points, so a multi-byte character is never split.
            const auto chars = scene::decodeUtf8(shown);
            std::size_t lo = 0, hi = chars.size();
            // The longest start that fits with the ellipsis after it.
            while (lo < hi) {
                // Rounding up guarantees progress: with lo 3 and hi 4, mid is 4, whereas rounding
                // down would give 3 and could loop forever. If not even one character fits, lo
                // ends at 0 and the truncation text stands alone.
                const std::size_t mid = (lo + hi + 1) / 2;
                if (widthOf(encodeUtf8(chars, mid) + truncationText_) <= width + kFitSlack) {
                    lo = mid;
                } else {
                    hi = mid - 1;
                }
            }
            std::size_t keep = lo;
            // Drops spaces before the truncation text, so "Hello " plus "..." shows as "Hello...".
            while (keep > 0 && chars[keep - 1] == ' ') {
                --keep;
            }
            shown = encodeUtf8(chars, keep) + truncationText_;
        }
    }
    displayed_ = shown;
    node_->setFont(f->font);
    node_->setFontSize(f->size);
    node_->setColor(f->color);
    node_->setAlign(f->align, f->verticalAlign);
    node_->setLetterSpacing(f->letterSpacing);
    node_->setLeading(f->leading);
    node_->setKerning(f->kerning);
    node_->setWordWrap(false);
    // A text drawn whole may pass the renderer's width: its box grows so nothing is cut.
    const double textWidth = f->font->layout(shown, options(0, 0)).textWidth;
    // The string is moved away here, so displayed_ and the width must be taken from it earlier.
    node_->setText(std::move(shown));
    node_->setBoxSize(std::max(width, textWidth), height);
}

}  // namespace qx::ui
