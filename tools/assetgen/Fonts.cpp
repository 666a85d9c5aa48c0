/*
 * Bakes outline fonts into bitmap fonts: a page of painted glyphs plus a BMFont text that tells
 * where each glyph sits and how far the pen moves. bakeFont takes its characters from
 * fontCharacters, paints each into its own padded image through paintGlyph, packs the images and
 * writes the text from the final positions. parseFnt reads that text back, and fontSample sets
 * lines with the result, so a sample shows the baked data and not the source font. The functions
 * share nothing but constant tables.
 */
#include "Fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "Draw.h"

namespace qx::assetgen {

// bakeFont multiplies the size by the scale, so an entry of 18 at scale 2 is drawn at 36 pixels.
// paintGlyph selects on the style text, and whatever is not plain, shadow or silver takes its gold
// branch.
const std::vector<BitmapFontSpec>& bitmapFonts() {
    static const std::vector<BitmapFontSpec> fonts = {
        {"digitawExtended", "dejavu/DejaVuSansMono-Bold.ttf", 20, "plain", true},
        {"gotham_bold_italic", "liberation/LiberationSans-BoldItalic.ttf", 18, "plain", false},
        {"gotham_bold_italic_gold", "liberation/LiberationSans-BoldItalic.ttf", 18, "gold", false},
        {"gotham_bold_italic_silver", "liberation/LiberationSans-BoldItalic.ttf", 18, "silver", false},
        {"myriad_pro_bold", "dejavu/DejaVuSansCondensed-Bold.ttf", 18, "plain", false},
        {"myriad_pro_bold_condense_shadow", "dejavu/DejaVuSansCondensed-Bold.ttf", 16, "shadow", false},
        {"myriad_pro_convex_gold", "dejavu/DejaVuSansCondensed-Bold.ttf", 12, "convex", false},
        {"myriad_pro_semibold", "liberation/LiberationSans-Bold.ttf", 14, "plain", false},
        {"myriad_pro_semibold_gold", "liberation/LiberationSans-Bold.ttf", 14, "gold", false},
        {"myriad_pro_semibold_gold_shadow", "liberation/LiberationSans-Bold.ttf", 18, "gold_shadow", false},
        {"myriad_pro_semibold_silver", "liberation/LiberationSans-Bold.ttf", 14, "silver", false},
        {"superGiantNumbers", "dejavu/DejaVuSansCondensed-Bold.ttf", 60, "shadow", true},
    };
    return fonts;
}

const std::vector<std::pair<std::string, std::string>>& vectorFonts() {
    static const std::vector<std::pair<std::string, std::string>> fonts = {
        {"MyriadPro-Regular", "liberation/LiberationSans-Regular.ttf"},
        {"MyriadPro-Semibold", "liberation/LiberationSans-Bold.ttf"},
    };
    return fonts;
}

// The result is sorted and free of duplicates, and its order becomes the order of packing and of
// the char lines in bakeFont. The text set has 95 + 96 + 128 + 96 characters from the ranges and
// 17 symbols, 432 in all. Each must exist in the font or the fallback, or bakeFont throws.
std::vector<char32_t> fontCharacters(bool numbersOnly) {
    std::vector<char32_t> out;
    if (numbersOnly) {
        for (char32_t c : std::u32string(U" 0123456789.,:;-+%$/()KMBkmbxX\u00D7"))
            out.push_back(c);
    } else {
        for (char32_t c = 0x20; c <= 0x7E; ++c)
            out.push_back(c);
        for (char32_t c = 0xA0; c <= 0xFF; ++c)
            out.push_back(c);
        for (char32_t c = 0x100; c <= 0x17F; ++c)
            out.push_back(c);
        for (char32_t c = 0x400; c <= 0x45F; ++c)
            out.push_back(c);
        for (char32_t c : std::u32string(U"\u2013\u2014\u2018\u2019\u201C\u201D\u201E\u2022\u2026\u20AC\u20BD"
                                         U"\u2116\u2660\u2663\u2665\u2666\u25C4"))
            out.push_back(c);
    }
    std::sort(out.begin(), out.end());
    // unique only drops equal neighbours, so the sort has to come first.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

namespace {

// One character on its way to the page. The image stays null for blanks such as the space, which
// still need an advance; x and y are set by the packing.
struct Glyph {
    char32_t id;
    QImage image;
    int xoffset, yoffset, xadvance;
    int x = 0, y = 0;
};

QRawFont openFont(const std::string& file, double pixels) {
    QRawFont f(QString::fromStdString("/usr/share/fonts/truetype/" + file), pixels, QFont::PreferNoHinting);
    if (!f.isValid())
        throw std::runtime_error("font not found: " + file);
    return f;
}

// Paints from back to front: shadow, outline, fill. The baseline is at y = 0 and glyphs rise into
// negative y. The gradient follows the font's ascent and not the single glyph's bounds, so a comma
// and a capital have the same colour at the same height.
void paintGlyph(QPainter& p, const QPainterPath& path, const std::string& style, double px, double ascent) {
    const bool shadow = style == "shadow" || style == "gold_shadow";
    if (shadow)
        p.fillPath(path.translated(0, std::max(1.0, px * 0.07)), QColor(0, 0, 0, 170));
    if (style == "plain" || style == "shadow") {
        p.fillPath(path, Qt::white);
        return;
    }
    QLinearGradient g(0, -ascent * 0.8, 0, px * 0.05);
    QColor outline;
    if (style == "silver") {
        g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        g.setColorAt(0.55, QColor(0xC8, 0xCC, 0xD4));
        g.setColorAt(1, QColor(0x80, 0x86, 0x90));
        outline = QColor(0x30, 0x34, 0x3A);
    } else {
        g.setColorAt(0, QColor(0xFF, 0xF4, 0xB0));
        // For convex the middle stop moves up and a darker one follows at 0.55, so the colour
        // drops sharply within a tenth of the gradient.
        g.setColorAt(style == "convex" ? 0.45 : 0.55, QColor(0xF2, 0xB8, 0x22));
        if (style == "convex")
            g.setColorAt(0.55, QColor(0xC8, 0x86, 0x00));
        g.setColorAt(1, QColor(0xFF, 0xD8, 0x60));
        outline = QColor(0x5A, 0x30, 0x00);
    }
    // The stroke is centred on the edge, and the fill painted after it covers the inner half. At
    // 18 pixels the pen is 1.62 wide and about 0.81 stays visible outside.
    p.setPen(QPen(outline, std::max(0.8, px * 0.09), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.fillPath(path, g);
}

}  // namespace

BakedFont bakeFont(const BitmapFontSpec& spec, int scale) {
    const double px = double(spec.size) * scale;
    QRawFont font = openFont(spec.file, px);
    QRawFont fallback = openFont("dejavu/DejaVuSans-Bold.ttf", px);
    // Room on each side for the outline, the smoothed edge and the shadow. For gold_shadow at 18
    // pixels this is 2 + 1 + 2 = 5.
    const int pad = int(std::ceil(px * 0.08)) + 1 +
                    ((spec.style == "shadow" || spec.style == "gold_shadow") ? int(std::ceil(px * 0.07)) : 0);
    // The base comes from the main font even for glyphs taken from the fallback, so that both sit
    // on one baseline.
    const int base = int(std::lround(font.ascent()));
    const int lineHeight = int(std::lround(font.ascent() + font.descent() + font.leading()));
    std::vector<Glyph> glyphs;
    for (char32_t c : fontCharacters(spec.numbersOnly)) {
        const QString text = QString::fromUcs4(&c, 1);
        QRawFont* use = &font;
        auto idx = font.glyphIndexesForString(text);
        // Index 0 is the font's missing-glyph shape, so it counts as not found.
        if (idx.isEmpty() || idx[0] == 0) {
            use = &fallback;
            idx = fallback.glyphIndexesForString(text);
            if (idx.isEmpty() || idx[0] == 0)
                throw std::runtime_error(spec.name + ": no glyph for U+" + std::to_string(unsigned(c)));
        }
        const QPainterPath path = use->pathForGlyph(idx[0]);
        const int advance = int(std::lround(use->advancesForGlyphIndexes(idx)[0].x()));
        const QRectF b = path.boundingRect();
        Glyph g{c, QImage(), 0, 0, advance};
        if (b.isEmpty()) {
            g.xoffset = 0;
            g.yoffset = 0;
            glyphs.push_back(std::move(g));
            continue;
        }
        // Bounds are widened to whole pixels first: an outline from x = 0.6 to 9.2 with pad 3
        // gives a width of 10 - 0 + 6 = 16.
        const int left = int(std::floor(b.left())), top = int(std::floor(b.top()));
        const int w = int(std::ceil(b.right())) - left + 2 * pad,
                  h = int(std::ceil(b.bottom())) - top + 2 * pad;
        g.image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        g.image.fill(Qt::transparent);
        QPainter p(&g.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(pad - left, pad - top);
        paintGlyph(p, path, spec.style, px, font.ascent());
        // The painter must let go of the image before it is moved into the vector.
        p.end();
        // Offsets lead from the pen and the line top to the padded image. With left 1 and pad 3 it
        // starts 2 pixels before the pen; with base 17, top -13 and pad 3 it starts 1 pixel below
        // the line top.
        g.xoffset = left - pad;
        g.yoffset = base + top - pad;
        glyphs.push_back(std::move(g));
    }
    // Shelf packing in code-point order, on the smallest power-of-two page that holds it.
    int pageW = 128, pageH = 128;
    // Fills shelves from left to right with a free pixel between glyphs. Positions are written
    // even in a try that fails; the last, successful try sets them all again.
    auto fits = [&](int W, int H) {
        int x = 1, y = 1, shelf = 0;
        for (auto& g : glyphs) {
            if (g.image.isNull())
                continue;
            if (x + g.image.width() + 1 > W) {
                x = 1;
                y += shelf + 1;
                shelf = 0;
            }
            // Tested again after the wrap, since a glyph may be too wide even for an empty shelf.
            if (x + g.image.width() + 1 > W || y + g.image.height() + 1 > H)
                return false;
            g.x = x;
            g.y = y;
            x += g.image.width() + 1;
            shelf = std::max(shelf, g.image.height());
        }
        return true;
    };
    // The shorter side doubles, width first: 128 x 128, 256 x 128, 256 x 256. The width is never
    // below the height, so testing it alone bounds both.
    while (!fits(pageW, pageH)) {
        (pageW <= pageH ? pageW : pageH) *= 2;
        if (pageW > 4096)
            throw std::runtime_error(spec.name + ": glyphs do not fit a page");
    }
    // The page ends one free row below its lowest glyph: the rows under it would only be
    // inflated, held and never drawn (a third of the big pages).
    int used = 1;
    for (const auto& g : glyphs)
        if (!g.image.isNull())
            used = std::max(used, g.y + g.image.height() + 1);
    pageH = std::min(pageH, used);
    QImage page(pageW, pageH, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    QPainter p(&page);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const auto& g : glyphs)
        if (!g.image.isNull())
            p.drawImage(g.x, g.y, g.image);
    p.end();

    BakedFont out;
    out.page = page.convertToFormat(QImage::Format_ARGB32);
    std::string& f = out.fnt;
    f += "info face=\"" + spec.name + "\" size=" + std::to_string(int(std::lround(px))) +
         " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n";
    // scaleH is the trimmed height, so it need not be a power of two.
    f += "common lineHeight=" + std::to_string(lineHeight) + " base=" + std::to_string(base) +
         " scaleW=" + std::to_string(pageW) + " scaleH=" + std::to_string(pageH) + " pages=1 packed=0\n";
    f += "page id=0 file=\"" + spec.name + ".png\"\n";
    f += "chars count=" + std::to_string(glyphs.size()) + "\n";
    for (const auto& g : glyphs) {
        // Blanks are written too, with an empty rectangle, so that a reader finds their advance.
        f += "char id=" + std::to_string(unsigned(g.id)) +
             " x=" + std::to_string(g.image.isNull() ? 0 : g.x) +
             " y=" + std::to_string(g.image.isNull() ? 0 : g.y) +
             " width=" + std::to_string(g.image.width()) + " height=" + std::to_string(g.image.height()) +
             " xoffset=" + std::to_string(g.xoffset) + " yoffset=" + std::to_string(g.yoffset) +
             " xadvance=" + std::to_string(g.xadvance) + " page=0 chnl=15\n";
    }
    f += "kernings count=0\n";
    return out;
}

FntMetrics parseFnt(const std::string& fnt) {
    FntMetrics out;
    std::istringstream lines(fnt);
    int lineNo = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNo;
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        // Skipping the other tags also avoids quoted values such as the face name, which are not
        // numbers.
        if (tag != "common" && tag != "char")
            continue;
        std::map<std::string, int> v;
        for (std::string word; words >> word;) {
            const auto eq = word.find('=');
            if (eq == std::string::npos)
                throw std::runtime_error("fnt line " + std::to_string(lineNo) + ": expected key=value");
            try {
                v[word.substr(0, eq)] = std::stoi(word.substr(eq + 1));
            } catch (const std::exception&) {
                throw std::runtime_error("fnt line " + std::to_string(lineNo) + ": not a number in " + word);
            }
        }
        if (tag == "common") {
            // An absent key reads as 0, because operator[] inserts a zero.
            out.lineHeight = v["lineHeight"];
            out.base = v["base"];
        } else {
            out.glyphs[char32_t(v["id"])] = {v["x"],       v["y"],       v["width"],   v["height"],
                                             v["xoffset"], v["yoffset"], v["xadvance"]};
        }
    }
    return out;
}

QImage fontSample(const BitmapFontSpec& spec, const BakedFont& font) {
    const FntMetrics m = parseFnt(font.fnt);
    const std::vector<std::u32string> text =
        spec.numbersOnly
            ? std::vector<std::u32string>{U"0123456789", U"1,250,000 +5K 10M 2B",
                                          U"\u00D72 -15% $30 3:45 (100/200)"}
            : std::vector<std::u32string>{U"Full House! Bet 1,250 \u2014 \u2660 \u2665 \u2666 \u2663",
                                          U"The quick brown fox jumps over the lazy dog",
                                          U"\u0421\u044A\u0435\u0448\u044C \u0436\u0435 "
                                          U"\u0435\u0449\u0451 \u044D\u0442\u0438\u0445 "
                                          U"\u0431\u0443\u043B\u043E\u043A \u2116 5",
                                          U"\u011E\u011F \u0130\u0131 \u015E\u015F \u00C7\u00E7 "
                                          U"\u00D6\u00F6 \u00DC\u00FC \u00D72 \u20AC \u20BD"};
    // Must advance just as the drawing loop does, including a third of the line height for an
    // unknown character, or the baseline and the image width would not match the text.
    auto width = [&](const std::u32string& line) {
        int w = 0;
        for (char32_t c : line) {
            const auto it = m.glyphs.find(c);
            w += it != m.glyphs.end() ? it->second.xadvance : m.lineHeight / 3;
        }
        return w;
    };
    constexpr int header = 20, margin = 8;
    int textW = 0;
    for (const auto& line : text)
        textW = std::max(textW, width(line) + 2 * margin);
    // A line height of 20 gives a step of 25, and four lines then take 4 * 25 + 8 = 108 rows.
    const int step = m.lineHeight + m.lineHeight / 4;
    const int textH = int(text.size()) * step + margin;
    QImage img(std::max(textW, font.page.width()), header + textH + font.page.height(),
               QImage::Format_ARGB32);
    img.fill(QColor(0x20, 0x28, 0x30));
    QPainter p(&img);
    p.setPen(Qt::white);
    p.drawText(4, 15, QString::fromStdString(spec.name));
    for (size_t li = 0; li < text.size(); ++li) {
        const int top = header + margin / 2 + int(li) * step;
        p.fillRect(margin, top + m.base, width(text[li]), 1, QColor(0x50, 0xC8, 0xFF, 90));
        int pen = margin;
        for (char32_t c : text[li]) {
            const auto it = m.glyphs.find(c);
            if (it == m.glyphs.end()) {
                pen += m.lineHeight / 3;
                continue;
            }
            const FntGlyph& g = it->second;
            // Blanks have no pixels on the page and only move the pen.
            if (g.width > 0)
                p.drawImage(QPoint(pen + g.xoffset, top + g.yoffset), font.page,
                            QRect(g.x, g.y, g.width, g.height));
            pen += g.xadvance;
        }
    }
    p.fillRect(0, header + textH - 1, img.width(), 1, QColor(0x40, 0x4A, 0x56));
    p.drawImage(0, header + textH, font.page);
    p.end();
    return img;
}

}  // namespace qx::assetgen
