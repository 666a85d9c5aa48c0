/*
 * Draws the texture specs that belong to one atlas and packs them into a single page whose sides
 * are powers of two. buildAtlas does the main work: it renders each picture at the scale, sorts
 * them, looks for a page size that holds them and copies them in with their edges repeated. The
 * other functions turn the result into files: atlasXml lists the regions, encodePng gives the
 * bytes of an image, and contactSheet draws labelled pictures for people to look at. Until the
 * page is drawn, regions and pictures belong together by index; only then are the regions sorted
 * by name.
 */
#include "Atlas.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Recipes.h"

namespace qx::assetgen {

namespace {
// Two is the least that works: each neighbour draws its repeated edge into one of the two pixels,
// so the edges never overlap.
constexpr int kPadding = 2;  // pixels between regions; the inner one repeats the edge
constexpr int kMaxPage = 4096;

// Fills shelves from left to right and reports whether everything fitted. On a page 64 wide, a
// 40x20 picture goes to (2, 2); a 30x10 one would need 44 + 30 + 2 = 76, so it opens a new shelf
// at (2, 24). After a failure, out holds only part of the regions.
bool pack(std::vector<std::pair<const TextureSpec*, QImage>>& items, int pageW, int pageH,
          std::vector<Region>& out) {
    out.clear();
    int x = kPadding, y = kPadding, shelf = 0;
    for (auto& [spec, img] : items) {
        if (x + img.width() + kPadding > pageW) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        // The width is tested again after the wrap, because a picture may be too wide even for an
        // empty shelf.
        if (x + img.width() + kPadding > pageW || y + img.height() + kPadding > pageH)
            return false;
        out.push_back({spec->name, x, y, img.width(), img.height()});
        x += img.width() + kPadding;
        shelf = std::max(shelf, img.height());
    }
    return true;
}
}  // namespace

int pixelSize(int units, int scale) {
    return int(std::lround(double(units) * scale));
}

QImage renderTexture(const TextureSpec& spec, int scale, const FontSet& fonts) {
    QImage img(pixelSize(spec.width, scale), pixelSize(spec.height, scale),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Recipes draw in the spec's units. The factor comes from the real pixel size, so the drawing
    // fills the image exactly.
    p.scale(double(img.width()) / spec.width, double(img.height()) / spec.height);
    drawRecipe(p, spec, fonts);
    p.end();
    return img;
}

Atlas buildAtlas(const std::string& name, const std::vector<TextureSpec>& specs, int scale,
                 const FontSet& fonts) {
    std::vector<std::pair<const TextureSpec*, QImage>> items;
    for (const auto& spec : specs)
        if (spec.atlas == name)
            items.emplace_back(&spec, renderTexture(spec, scale, fonts));
    // Tall first, then by name: a stable order gives the same page on every run.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        if (a.second.height() != b.second.height())
            return a.second.height() > b.second.height();
        if (a.second.width() != b.second.width())
            return a.second.width() > b.second.width();
        // std::sort does not keep the order of equal elements, so pictures of the same size need
        // the name to decide.
        return a.first->name < b.first->name;
    });
    long long area = 0;
    for (auto& [spec, img] : items)
        area += (long long)(img.width() + kPadding) * (img.height() + kPadding);
    Atlas atlas;
    atlas.name = name;
    atlas.scale = scale;
    int w = 64, h = 64;
    // Skips sizes that cannot be enough by doubling the shorter side: an area of 10000 goes from
    // 64x64 over 128x64 to 128x128.
    while ((long long)w * h < area)
        (w <= h ? w : h) *= 2;
    // Enough area does not mean that the shelves fit, since their ends and the space above lower
    // pictures stay empty. pack starts afresh for each size.
    while (!pack(items, w, h, atlas.regions)) {
        (w <= h ? w : h) *= 2;
        if (w > kMaxPage || h > kMaxPage)
            throw std::runtime_error("atlas " + name + " does not fit a page");
    }
    QImage page(w, h, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    QPainter p(&page);
    // Copies colour and alpha as they are instead of blending them with the page.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (size_t i = 0; i < items.size(); ++i) {
        const Region& r = atlas.regions[i];
        const QImage& img = items[i].second;
        // Repeat the outermost pixels one pixel outwards.
        p.drawImage(QRect(r.x - 1, r.y, 1, r.height), img, QRect(0, 0, 1, r.height));
        p.drawImage(QRect(r.x + r.width, r.y, 1, r.height), img, QRect(r.width - 1, 0, 1, r.height));
        p.drawImage(QRect(r.x, r.y - 1, r.width, 1), img, QRect(0, 0, r.width, 1));
        p.drawImage(QRect(r.x, r.y + r.height, r.width, 1), img, QRect(0, r.height - 1, r.width, 1));
        p.drawImage(r.x, r.y, img);
    }
    p.end();
    // The drawing used premultiplied colours; the finished page holds straight alpha, as PNG
    // stores it.
    atlas.page = page.convertToFormat(QImage::Format_ARGB32);
    // Must come after the drawing, which pairs regions[i] with items[i].
    std::sort(atlas.regions.begin(), atlas.regions.end(),
              [](const Region& a, const Region& b) { return a.name < b.name; });
    return atlas;
}

std::string atlasXml(const Atlas& atlas) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + atlas.name + ".png\">\n";
    // Position and size describe the picture alone, without the repeated edge pixels around it.
    for (const auto& r : atlas.regions) {
        out += "  <SubTexture name=\"" + r.name + "\" x=\"" + std::to_string(r.x) + "\" y=\"" +
               std::to_string(r.y) + "\" width=\"" + std::to_string(r.width) + "\" height=\"" +
               std::to_string(r.height) + "\"/>\n";
    }
    out += "</TextureAtlas>\n";
    return out;
}

std::vector<char> encodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage copy = image;
    copy.setDotsPerMeterX(0);
    copy.setDotsPerMeterY(0);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(40);  // zlib level 5: small files, quick to write
    if (!writer.write(copy))
        throw std::runtime_error("PNG encoding failed: " + writer.errorString().toStdString());
    return std::vector<char>(bytes.begin(), bytes.end());
}

QImage contactSheet(const Atlas& atlas, const FontSet& fonts, size_t first, size_t count) {
    const int cell = 36 * atlas.scale + 8, label = 14, cols = 12;
    // first must not be greater than the number of regions: last - first is unsigned and would
    // wrap around. A count that reaches past the end is cut off.
    const size_t last = std::min(atlas.regions.size(), first + count);
    // Rounds up, so 25 pictures take (25 + 11) / 12 = 3 rows.
    const int rows = int((last - first + cols - 1) / cols);
    QImage sheet(cols * cell, rows * (cell + label) + 24, QImage::Format_ARGB32);
    sheet.fill(QColor(0x30, 0x34, 0x3A));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QRawFont font = fonts.sans;
    font.setPixelSize(9);
    QRawFont head = fonts.sansBold;
    head.setPixelSize(14);
    p.fillPath(textPath(head, QString::fromStdString(atlas.name + " @" + std::to_string(atlas.scale) + "x"))
                   .translated(6, 17),
               Qt::white);
    for (size_t i = 0; i < last - first; ++i) {
        const Region& r = atlas.regions[first + i];
        const int cx = int(i % cols) * cell, cy = 24 + int(i / cols) * (cell + label);
        // A checkerboard behind each picture shows its transparency.
        for (int y = 0; y < cell - 4; y += 6)
            for (int x = 0; x < cell - 4; x += 6)
                p.fillRect(cx + 2 + x, cy + 2 + y, 6, 6,
                           ((x + y) / 6) % 2 ? QColor(0x50, 0x54, 0x5A) : QColor(0x44, 0x48, 0x4E));
        const QImage img = atlas.page.copy(r.x, r.y, r.width, r.height);
        // Shrinks but never enlarges. At scale 1 a cell is 44, so a 76x38 picture gets 38 / 76 =
        // 0.5.
        const double s = std::min(1.0, std::min(double(cell - 6) / r.width, double(cell - 6) / r.height));
        const QRectF target(cx + (cell - r.width * s) / 2, cy + (cell - r.height * s) / 2, r.width * s,
                            r.height * s);
        p.drawImage(target, img);
        QString name = QString::fromStdString(r.name);
        QPainterPath t = textPath(font, name);
        const double tw = t.boundingRect().width();
        // A name that is too long is squeezed in width only, so it stays in its column and keeps
        // its height.
        if (tw > cell - 2)
            t = QTransform::fromScale((cell - 2) / tw, 1).map(t);
        p.fillPath(t.translated(cx + 1, cy + cell + 10), QColor(0xE0, 0xE0, 0xE0));
    }
    p.end();
    return sheet;
}

}  // namespace qx::assetgen
