/*
 * Turns text and shapes into QPainterPath outlines and paints them in tints of one base colour.
 * Text outlines come out at the size the fonts are loaded with, 64 pixels, and fitPath scales them
 * to the box where they are wanted. No helper keeps state between calls, and only fillEmbossed
 * touches a painter, whose pen, brush and offset it restores.
 */
#include "Draw.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <algorithm>
#include <stdexcept>

namespace qx::assetgen {

namespace {
QRawFont loadFont(const char* file) {
    const QString path = QStringLiteral("/usr/share/fonts/truetype/") + QString::fromLatin1(file);
    // Hinting is off so that outlines keep their true proportions when scaled away from 64 pixels.
    QRawFont font(path, 64, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error("font not found: " + path.toStdString());
    return font;
}
}  // namespace

FontSet FontSet::load() {
    FontSet set;
    set.sans = loadFont("dejavu/DejaVuSans.ttf");
    set.sansBold = loadFont("dejavu/DejaVuSans-Bold.ttf");
    set.sansCondensedBold = loadFont("dejavu/DejaVuSansCondensed-Bold.ttf");
    set.serifBold = loadFont("dejavu/DejaVuSerif-Bold.ttf");
    set.monoBold = loadFont("dejavu/DejaVuSansMono-Bold.ttf");
    set.liberationBold = loadFont("liberation/LiberationSans-Bold.ttf");
    set.liberationBoldItalic = loadFont("liberation/LiberationSans-BoldItalic.ttf");
    return set;
}

QColor parseColor(const std::string& text) {
    if (text == "white")
        return QColor(255, 255, 255);
    if (text == "gold")
        return QColor(0xCC, 0x99, 0x00);
    if (text.size() != 7 && text.size() != 9)
        throw std::runtime_error("bad colour '" + text + "'");
    if (text[0] != '#')
        throw std::runtime_error("bad colour '" + text + "'");
    // The digits are read as one number, with alpha first in the long form: #80FF0000 gives alpha
    // 128 and red 255, while #FF0000 is opaque.
    const unsigned long v = std::stoul(text.substr(1), nullptr, 16);
    if (text.size() == 7)
        return QColor(int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255));
    return QColor(int((v >> 24) & 255), int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255));
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Adding 0.5 before the cut to int rounds to nearest: from 255 to 0 at t = 0.5 gives 128.
    auto lerp = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor shade(const QColor& c, double amount) {
    // The target takes the alpha of c, so shading leaves the opacity alone.
    QColor target = amount >= 0 ? QColor(255, 255, 255, c.alpha()) : QColor(0, 0, 0, c.alpha());
    return mix(c, target, std::min(1.0, std::abs(amount)));
}

QPainterPath textPath(const QRawFont& font, const QString& text) {
    QPainterPath path;
    const auto indexes = font.glyphIndexesForString(text);
    const auto advances = font.advancesForGlyphIndexes(indexes);
    double x = 0;
    for (int i = 0; i < indexes.size(); ++i) {
        QPainterPath glyph = font.pathForGlyph(indexes[i]);
        glyph.translate(x, 0);
        path.addPath(glyph);
        x += advances[i].x();
    }
    // Winding fill keeps overlapping contours solid, where the default odd-even rule would leave
    // holes.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath fitPath(const QPainterPath& path, const QRectF& box) {
    const QRectF b = path.boundingRect();
    if (b.isEmpty())
        return path;
    const double s = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform t;
    // Qt applies these to a point in reverse order: centre on the origin, scale, move to the box.
    // A 10 x 20 path in a 24 x 24 box gets the smaller factor, 1.2, and becomes 12 x 24.
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

QPainterPath strokeOf(const QPainterPath& path, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath out = stroker.createStroke(path);
    out.setFillRule(Qt::WindingFill);
    return out;
}

void fillEmbossed(QPainter& p, const QPainterPath& shape, const QColor& color, double unit, bool shadow) {
    const QRectF b = shape.boundingRect();
    if (shadow) {
        p.save();
        p.translate(0, 0.7 * unit);
        p.fillPath(shape, QColor(0, 0, 0, 90));
        p.restore();
    }
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, shade(color, 0.22));
    g.setColorAt(1, shade(color, -0.12));
    p.fillPath(shape, g);
    p.save();
    // With a brush set, drawPath would also fill the shape and cover the gradient.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(color, -0.45), 0.35 * unit));
    p.drawPath(shape);
    p.restore();
}

}  // namespace qx::assetgen
