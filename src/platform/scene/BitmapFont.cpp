/*
 * Reads text descriptions of bitmap fonts and lays out strings with them. parse() turns each line
 * into a map of fields, loads pages through a callback and fills the glyph and kerning tables;
 * fromFile() and fromText() differ only in where the text and pages come from. Pixel metrics are
 * divided by the page scale while parsing, so layout() needs only the ratio of the wanted size to
 * the font's size. layout() decodes UTF-8, looks up glyphs and kerning, breaks lines, then aligns
 * them.
 */
#include "platform/scene/BitmapFont.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace qx::scene {

// Turns UTF-8 into code points. A byte that starts no complete sequence gives U+FFFD and only that
// byte is skipped, so decoding resumes at the next one: E2 82 at the end of the text gives two
// U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For C3 A9 the length is 2, C3 & 1F is
        // 3, and 3 << 6 | 29 gives E9 (all hex). A single byte is taken whole, as the mask for
        // length 1 would drop a bit.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) {
                ok = false;
                break;
            }
            cp = cp << 6 | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

namespace {

// "key=value key2="quoted value"" after the line's tag.
std::map<std::string, std::string> parseFields(std::string_view line) {
    // Quotes let a value contain spaces: face="My Font" size=32 gives two fields. A repeated key
    // keeps its last value.
    std::map<std::string, std::string> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') {
            ++i;
        }
        const std::size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ') {
            ++i;
        }
        std::string key(line.substr(keyStart, i - keyStart));
        // A word without '=' is dropped. The index then stands on a space or at the end, so the
        // outer loop still advances.
        if (i >= line.size() || line[i] != '=') {
            continue;
        }
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line.
            const std::size_t stop = end == std::string_view::npos ? line.size() : end;
            value = std::string(line.substr(i + 1, stop - i - 1));
            i = stop + 1;
        } else {
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ') {
                ++i;
            }
            value = std::string(line.substr(start, i - start));
        }
        fields[std::move(key)] = std::move(value);
    }
    return fields;
}

// A number of the description; NaN and infinities are refused like text, since
// every number ends up in a size, a position or an id.
double number(const std::map<std::string, std::string>& f, const char* key, double fallback = 0) {
    auto it = f.find(key);
    // An absent key is not an error; it gives the fallback, which is 0 for the callers here.
    if (it == f.end()) {
        return fallback;
    }
    double v = fallback;
    const auto& s = it->second;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars accepts "inf" and "nan" as valid numbers, so the error code alone would let them
    // through.
    if (res.ec != std::errc() || !std::isfinite(v)) {
        throw TextureError(std::string("bitmap font: bad number for ") + key + ": " + s);
    }
    return v;
}

// A whole number in [low, high], checked before it is converted.
template <class Int>
Int whole(const std::map<std::string, std::string>& f, const char* key, Int low, Int high) {
    const double v = number(f, key);
    // 65 passes, while 65.5 fails the trunc test and 1114112 exceeds the code point limit of
    // 1114111. An absent key reads as 0, which is in range for both callers, so f.at(key) finds
    // its key when the message is built.
    if (v != std::trunc(v) || v < static_cast<double>(low) || v > static_cast<double>(high)) {
        throw TextureError(std::string("bitmap font: ") + key + " out of range: " + f.at(key));
    }
    return static_cast<Int>(v);
}

// A character id (glyph or kerning pair): a Unicode code point.
char32_t codePoint(const std::map<std::string, std::string>& f, const char* key) {
    return whole<char32_t>(f, key, 0, 0x10FFFF);
}

int pageId(const std::map<std::string, std::string>& f, const char* key) {
    return whole<int>(f, key, 0, std::numeric_limits<int>::max());
}

}  // namespace

// Handles one line at a time by its first word and ignores tags it does not know. Page lines must
// come before the char lines that use them, because a glyph cuts its region from a page already
// loaded. They must also precede kerning lines for the page scale to apply there. Bad or missing
// data throws TextureError.
std::shared_ptr<BitmapFont> BitmapFont::parse(
    std::string_view text, const std::function<std::shared_ptr<Texture>(const std::string&)>& pageLoader) {
    auto font = std::make_shared<BitmapFont>();
    std::map<int, std::shared_ptr<Texture>> pages;
    double scale = 1;
    bool sawCommon = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Accepts descriptions with CRLF line ends; otherwise the '\r' would stick to the last
        // value.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::size_t sp = line.find(' ');
        const std::string_view tag = line.substr(0, sp);
        const auto f = parseFields(sp == std::string_view::npos ? std::string_view{} : line.substr(sp));
        if (tag == "info") {
            font->name_ = f.contains("face") ? f.at("face") : std::string();
            // Only the magnitude of the size is used, so -32 gives 32.
            font->size_ = std::abs(number(f, "size"));
        } else if (tag == "common") {
            sawCommon = true;
            font->lineHeight_ = number(f, "lineHeight");
            font->base_ = number(f, "base");
        } else if (tag == "page") {
            const int id = pageId(f, "id");
            auto it = f.find("file");
            if (it == f.end()) {
                throw TextureError("bitmap font: page without a file");
            }
            auto page = pageLoader(it->second);
            if (!page) {
                throw TextureError("bitmap font: missing page " + it->second);
            }
            // The latest page sets the scale for the lines that follow, and the last one sets it
            // for the font-wide metrics.
            scale = page->scale();
            pages[id] = std::move(page);
        } else if (tag == "char") {
            Glyph g;
            g.id = codePoint(f, "id");
            const int glyphPage = pageId(f, "page");
            const Rect r{number(f, "x"), number(f, "y"), number(f, "width"), number(f, "height")};
            auto page = pages.find(glyphPage);
            if (page == pages.end()) {
                throw TextureError("bitmap font: glyph on an unknown page");
            }
            // A glyph with an empty rectangle, as a space may have, keeps a null texture but still
            // has an advance; layout() moves the pen for it and draws nothing.
            if (r.width > 0 && r.height > 0) {
                g.texture = Texture::region(page->second, r);
            }
            // Converts pixels to layout units: at scale 2 an xadvance of 20 becomes 10. The region
            // rectangle above is passed on undivided.
            g.xOffset = number(f, "xoffset") / scale;
            g.yOffset = number(f, "yoffset") / scale;
            g.xAdvance = number(f, "xadvance") / scale;
            font->glyphs_[g.id] = std::move(g);
        } else if (tag == "kerning") {
            const std::uint64_t a = codePoint(f, "first");
            const std::uint64_t b = codePoint(f, "second");
            // Both ids share one 64-bit key, first in the high half: 65 and 86 give 65 << 32 | 86.
            // kerning() must build its key the same way.
            font->kerning_[a << 32 | b] = number(f, "amount") / scale;
        }
    }
    if (!sawCommon || pages.empty()) {
        throw TextureError("bitmap font: description without common or page lines");
    }
    // Divided only now because info and common lines may come before the page that gives the
    // scale.
    font->size_ /= scale;
    font->lineHeight_ /= scale;
    font->base_ /= scale;
    // Without a usable size the line height takes its place, since layout() divides by size_.
    if (font->size_ <= 0) {
        font->size_ = font->lineHeight_;
    }
    // Pages are stored in ascending id order, not the order they were listed. With ids 0 and 2,
    // page 2 ends up at index 1, so an index into pages_ is not a page id.
    for (auto& [id, page] : pages) {
        font->pages_.push_back(std::move(page));
    }
    return font;
}

std::shared_ptr<BitmapFont> BitmapFont::fromFile(const std::string& path, double scale) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw TextureError("cannot read bitmap font " + path);
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto dir = std::filesystem::path(path).parent_path();
    // Capturing by reference works because parse() calls the loader only before it returns.
    return parse(text.str(), [&](const std::string& file) {
        // Pages must stay beside the description.
        const auto name = std::filesystem::path(file).filename();
        // Only the last path component is used: "img/page0.png" is looked for as "page0.png" in
        // the description's directory.
        return Texture::fromFile((dir / name).string(), scale);
    });
}

// Every page line gets this same texture, whatever file it names. A null page makes parse() throw.
std::shared_ptr<BitmapFont> BitmapFont::fromText(std::string_view description,
                                                 std::shared_ptr<Texture> page) {
    return parse(description, [&](const std::string&) { return page; });
}

// Returns nullptr for a character the font lacks. The pointer refers to an entry of this font, and
// layout() passes it on in its result, so the font must outlive the Layout.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t id) const {
    auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = kerning_.find(static_cast<std::uint64_t>(first) << 32 | second);
    return it == kerning_.end() ? 0 : it->second;
}

// Works in three passes. The first places glyphs on unaligned lines from x = 0 and wraps them, the
// second trims and measures the lines, and the third shifts them into the box and adds glyph
// offsets. There is at least one line, so empty text still has the height of one line.
BitmapFont::Layout BitmapFont::layout(std::string_view text, const LayoutOptions& o) const {
    // A NaN fontSize means the font's own size. A font of size 32 laid out at 16 gets scale 0.5.
    const double scale = std::isnan(o.fontSize) || size_ <= 0 ? 1.0 : o.fontSize / size_;
    struct Line {
        std::vector<PlacedGlyph> glyphs;
        double width = 0;
    };
    std::vector<Line> lines(1);
    const auto chars = decodeUtf8(text);
    const double maxWidth = o.wordWrap && o.width > 0 ? o.width : 0;

    auto measure = [&](const Line& line) {
        if (line.glyphs.empty()) {
            return 0.0;
        }
        const auto& last = line.glyphs.back();
        // The width ends at the last glyph's advance, so letter spacing after it is not counted.
        return last.x + last.glyph->xAdvance * scale;
    };
    double penX = 0;
    char32_t previous = 0;
    int lastSpace = -1;  // index in the current line's glyphs after which it may break
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == '\n') {
            lines.emplace_back();
            penX = 0, previous = 0, lastSpace = -1;
            continue;
        }
        const Glyph* g = glyph(c);
        // Characters without a glyph are skipped and leave previous unchanged, so kerning applies
        // between their neighbours.
        if (!g) {
            continue;
        }
        if (previous && o.kerning) {
            penX += kerning(previous, c) * scale;
        }
        Line& line = lines.back();
        // Lines break where they are measured (by advances), so a text laid out at its
        // own measured width stays on one line.
        const double advanceRight = penX + g->xAdvance * scale;
        // The small margin absorbs rounding errors. A space does not trigger a break, and an empty
        // line accepts any glyph, so a glyph wider than the box still gets placed.
        if (maxWidth > 0 && c != ' ' && advanceRight > maxWidth + 1e-9 && !line.glyphs.empty()) {
            Line next;
            const auto breakAt = static_cast<std::size_t>(lastSpace);
            // With advances of 10 and a width of 40, "ab cd" overflows at d (right edge 50). The
            // space has index 2 and c stands at 30, so c moves to 0 and the pen goes from 40 to
            // 10, where d is placed.
            if (lastSpace >= 0 && breakAt + 1 < line.glyphs.size()) {
                // Move the word after the last space to the new line.
                const double shift = line.glyphs[breakAt + 1].x;
                for (std::size_t k = breakAt + 1; k < line.glyphs.size(); ++k) {
                    auto pg = line.glyphs[k];
                    pg.x -= shift;
                    next.glyphs.push_back(pg);
                }
                penX -= shift;
            } else {
                // No glyph follows a space on this line, so the current character starts the new
                // line. A word longer than the box is thus split between characters.
                penX = 0;
            }
            if (lastSpace >= 0) {
                // Removes the space and the moved word. This must precede push_back, which can
                // reallocate lines and invalidate the reference; cur is fetched anew for the same
                // reason.
                line.glyphs.resize(breakAt);
            }
            lines.push_back(std::move(next));
            lastSpace = -1;
        }
        Line& cur = lines.back();
        // Also drops spaces at the start of a line begun by '\n' when wrapping is on; the first
        // line keeps its own.
        if (c == ' ' && cur.glyphs.empty() && lines.size() > 1 && maxWidth > 0) {
            continue;  // no leading space on a wrapped line
        }
        if (c == ' ') {
            lastSpace = static_cast<int>(cur.glyphs.size());
        }
        cur.glyphs.push_back(PlacedGlyph{g, penX, 0, scale});
        // Letter spacing is added as given, whereas leading is multiplied by the scale.
        penX += g->xAdvance * scale + o.letterSpacing;
        previous = c;
    }

    Layout out;
    out.lines = static_cast<int>(lines.size());
    const double step = (lineHeight_ + o.leading) * scale;
    for (auto& line : lines) {
        // Trailing spaces do not count for alignment.
        while (!line.glyphs.empty() && line.glyphs.back().glyph->id == ' ') {
            line.glyphs.pop_back();
        }
        line.width = measure(line);
        out.textWidth = std::max(out.textWidth, line.width);
    }
    // Leading counts only between lines. Three lines of height 20 with leading 4 at scale 0.5 give
    // 30 + 4 = 34, with a step of 12.
    out.textHeight = lines.size() * lineHeight_ * scale + (lines.size() - 1) * o.leading * scale;
    // Without a given width the widest line serves as the box: centred lines of 100 and 60 start
    // at 0 and 20.
    const double boxWidth = o.width > 0 ? o.width : out.textWidth;
    double top = 0;
    if (o.height > 0) {
        // Text taller than the box gets a negative top when centred or set at the bottom: 34 in a
        // box of 30 starts at -2 or -4.
        top = o.vAlign == VAlign::Center   ? (o.height - out.textHeight) / 2
              : o.vAlign == VAlign::Bottom ? o.height - out.textHeight
                                           : 0;
    }
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const auto& line = lines[li];
        const double dx = o.hAlign == HAlign::Center  ? (boxWidth - line.width) / 2
                          : o.hAlign == HAlign::Right ? boxWidth - line.width
                                                      : 0;
        for (const auto& pg : line.glyphs) {
            if (!pg.glyph->texture) {
                continue;
            }
            // Glyph offsets enter only here, so they affect neither line breaks nor measured
            // widths.
            out.glyphs.push_back(PlacedGlyph{pg.glyph, pg.x + dx + pg.glyph->xOffset * scale,
                                             top + li * step + pg.glyph->yOffset * scale, scale});
        }
    }
    return out;
}

}  // namespace qx::scene
