/*
 * Paints textures from short text recipes: drawRecipe finds the function for the recipe's name in
 * a table, wraps painter, spec and fonts in a Ctx and calls it. A recipe reads its arguments by
 * name, with fallbacks, and paints in the logical units of the spec's width and height, while the
 * painter's transform maps them to device pixels. Larger pictures reuse smaller ones by copying
 * the spec, replacing its arguments and building a second Ctx on the same painter. Pen and brush
 * stay as the last step left them, so code that strokes or fills shapes sets them first, and a
 * recipe that changes transform or clip restores it. Bad arguments surface as exceptions, to which
 * drawRecipe adds the line and the texture's name.
 */
#include "Recipes.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "Glyphs.h"

namespace qx::assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

const QColor kCardRed(0xD4, 0x00, 0x00);
const QColor kGold(0xCC, 0x99, 0x00);
const QColor kGoldLight(0xFF, 0xD5, 0x4F);

// Holds references only, so the painter, spec and fonts must outlive it. A recipe that calls
// another one keeps its changed TextureSpec copy in a local variable beside the inner Ctx, and
// later changes to that copy are seen through the Ctx. Width and height are logical units, not
// device pixels.
struct Ctx {
    QPainter& p;
    const TextureSpec& s;
    const FontSet& f;
    double w() const { return s.width; }
    double h() const { return s.height; }
    QRectF box() const { return QRectF(0, 0, s.width, s.height); }
    QColor color(const char* key, const char* fallback) const { return parseColor(s.arg(key, fallback)); }
};

// Turns underscores into spaces, so the argument "TOP_TEN" is drawn as "TOP TEN". A literal
// underscore therefore cannot be drawn through this function.
QString qs(const std::string& text) {
    QString out = QString::fromStdString(text);
    out.replace(QLatin1Char('_'), QLatin1Char(' '));
    return out;
}

// Deterministic per-pixel noise, periodic in `period` so that tiles repeat without seams.
double noise(int x, int y, int period) {
    // The double remainder brings negative coordinates into range as well: with period 8, x = -1
    // gives (-1 + 8) % 8 = 7, the same value as x = 7. The arithmetic is unsigned, so overflow
    // wraps in a defined way and a pixel gets the same noise on each run. The period must not be
    // zero.
    unsigned v = unsigned((x % period + period) % period) * 73856093u ^
                 unsigned((y % period + period) % period) * 19349663u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    // The low 16 bits become a value from 0 to 1, both ends included; tile subtracts 0.5 to centre
    // it on zero.
    return (v & 0xffff) / 65535.0;
}

// Shared body of panels, banners, tabs, tile icons and podium steps: a rounded rectangle with a
// vertical gradient and an optional gloss. It uses fillPath only, so the painter's pen and brush
// are neither read nor changed, and callers add their outline afterwards.
void roundedBody(QPainter& p, const QRectF& r, double radius, const QColor& color, bool gloss, double alpha) {
    QPainterPath body;
    body.addRoundedRect(r, radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    QColor top = shade(color, 0.12), bottom = shade(color, -0.14);
    // alpha multiplies the alpha the colour already has: a colour at 0.5 with alpha 0.5 ends at
    // 0.25. The gloss below is scaled by the same factor, so a faint panel does not keep a strong
    // highlight.
    top.setAlphaF(top.alphaF() * alpha);
    bottom.setAlphaF(bottom.alphaF() * alpha);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(body, g);
    if (gloss) {
        // The gloss covers the upper 45 percent and is held one unit inside the sides. Its corner
        // radius shrinks by the same unit to follow the body's corner, and is kept from going
        // below zero for bodies with nearly square corners.
        QRectF gr(r.left() + 1, r.top() + 0.8, r.width() - 2, r.height() * 0.45);
        QPainterPath gp;
        gp.addRoundedRect(gr, std::max(0.0, radius - 1), std::max(0.0, radius - 1));
        QLinearGradient gg(gr.topLeft(), gr.bottomLeft());
        gg.setColorAt(0, QColor(255, 255, 255, int(95 * alpha)));
        gg.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillPath(gp, gg);
    }
}

void panel(Ctx& c) {
    const QColor color = c.color("color", "#17283A");
    const double alpha = c.s.number("alpha", 1.0);
    // The radius is capped at 39 percent of the shorter side, so part of each edge stays straight
    // however small the box is. In a 20 x 12 box the default 6 becomes 4.68, which leaves 12 -
    // 9.36 = 2.64 units of straight edge on the short sides.
    const double radius = std::min(c.s.number("radius", 6), std::min(c.w(), c.h()) * 0.39);
    QRectF r = c.box().adjusted(0.5, 0.5, -0.5, -0.5);
    roundedBody(c.p, r, radius, color, c.s.arg("gloss") == "1", alpha);
    // The presence of the key switches the border on. Its path lies 1 unit inside the box, half a
    // unit inside the body, so a pen 1 unit wide covers 0.5 to 1.5 and its outer side falls
    // exactly on the body's edge. The radius drops by the same half unit to keep the corners
    // parallel.
    if (c.s.args.count("border")) {
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(c.color("border", "#FFFFFF"), 1));
        c.p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), std::max(0.0, radius - 0.5),
                            std::max(0.0, radius - 0.5));
    }
}

void frame(Ctx& c) {
    const double width = c.s.number("width", 1.5);
    const double radius = std::min(c.s.number("radius", 6), std::min(c.w(), c.h()) * 0.39);
    const QColor color = c.color("color", "#CC9900");
    // The inset is half of the wider pen used next, so the stroke just touches the box and is not
    // cut off. With width 1.5 the inset is 1.05 and the first pen is 2.1 wide, reaching 1.05 to
    // each side of the path.
    QRectF r = c.box().adjusted(width / 2 + 0.3, width / 2 + 0.3, -width / 2 - 0.3, -width / 2 - 0.3);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(shade(color, -0.5), width + 0.6));
    c.p.drawRoundedRect(r, radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, shade(color, 0.35));
    g.setColorAt(1, shade(color, -0.1));
    // Drawn over the same path with a pen 0.6 narrower, which leaves 0.3 units of the first stroke
    // showing on both sides as an edge.
    c.p.setPen(QPen(QBrush(g), width));
    c.p.drawRoundedRect(r, radius, radius);
}

void button(Ctx& c) {
    QColor color = c.color("color", "#2B6CB0");
    const bool disabled = c.s.arg("state") == "disabled";
    // Must happen before anything is painted, because the rim and the body gradient are derived
    // from this colour. The grey has the qGray value of the colour itself, so a light button turns
    // into a light grey one and a dark button into a dark one.
    if (disabled) {
        const int grey = qGray(color.rgb());
        color = mix(color, QColor(grey, grey, grey), 0.85);
    }
    const double radius = std::min(c.s.number("radius", 6), std::min(c.w(), c.h()) * 0.39);
    QRectF outer = c.box().adjusted(0.3, 0.3, -0.3, -0.3);
    QPainterPath rim;
    rim.addRoundedRect(outer, radius, radius);
    c.p.fillPath(rim, shade(color, -0.55));
    // The body leaves 0.7 units of rim at the top, 0.9 at the sides and 1.5 at the bottom. The
    // thicker lower edge is what makes the button look raised; equal insets would turn the rim
    // into a plain outline.
    QRectF body = outer.adjusted(0.9, 0.7, -0.9, -1.5);
    QPainterPath bp;
    bp.addRoundedRect(body, radius - 0.8, radius - 0.8);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, shade(color, 0.3));
    g.setColorAt(0.5, color);
    g.setColorAt(1, shade(color, -0.2));
    c.p.fillPath(bp, g);
    QRectF gl(body.left() + 1, body.top() + 0.5, body.width() - 2, body.height() * 0.46);
    QPainterPath gp;
    gp.addRoundedRect(gl, std::max(0.5, radius - 1.5), std::max(0.5, radius - 1.5));
    QLinearGradient gg(gl.topLeft(), gl.bottomLeft());
    // A disabled button keeps its highlight at 50 instead of 120 alpha, so it looks flatter as
    // well as greyer. The shape is the same in both states, and the two pictures can replace each
    // other without a jump.
    gg.setColorAt(0, QColor(255, 255, 255, disabled ? 50 : 120));
    gg.setColorAt(1, QColor(255, 255, 255, 10));
    c.p.fillPath(gp, gg);
}

// Two or three colours. When c3 is given, c2 moves to the middle and c3 takes the end; otherwise
// c2 itself is the end colour. A dir other than "v" runs the gradient from left to right.
void gradient(Ctx& c) {
    const bool vertical = c.s.arg("dir", "v") == "v";
    QLinearGradient g(0, 0, vertical ? 0 : c.w(), vertical ? c.h() : 0);
    g.setColorAt(0, c.color("c1", "#000000"));
    if (c.s.args.count("c3")) {
        g.setColorAt(0.5, c.color("c2", "#000000"));
        g.setColorAt(1, c.color("c3", "#000000"));
    } else {
        g.setColorAt(1, c.color("c2", "#000000"));
    }
    c.p.fillRect(c.box(), g);
}

void lineRecipe(Ctx& c) {
    const bool vertical = c.s.arg("dir", "h") == "v";
    const QColor color = c.color("color", "#FFFFFF");
    QLinearGradient g(0, 0, vertical ? 0 : c.w(), vertical ? c.h() : 0);
    // The clear stop keeps the line's own red, green and blue and changes alpha only, so the ends
    // fade out without naming another colour.
    QColor clear = color;
    clear.setAlpha(0);
    if (c.s.arg("solid") == "1") {
        g.setColorAt(0, color);
        g.setColorAt(1, color);
    } else {
        // Without solid=1 the line fades in over its first fifth and out over its last: a 100-unit
        // line is at full colour from 20 to 80.
        g.setColorAt(0, clear);
        g.setColorAt(0.2, color);
        g.setColorAt(0.8, color);
        g.setColorAt(1, clear);
    }
    // One unit thick and centred across the box, whatever the box's other side is: with a height
    // of 3 the line covers 1 to 2.
    QRectF r = vertical ? QRectF(c.w() / 2 - 0.5, 0, 1, c.h()) : QRectF(0, c.h() / 2 - 0.5, c.w(), 1);
    c.p.fillRect(r, g);
}

void tile(Ctx& c) {
    // Drawn per device pixel so that the tile repeats seamlessly at every scale.
    const std::string style = c.s.arg("style", "felt");
    const QTransform t = c.p.transform();
    // The pixel size comes from the painter's scale factors: 64 units at scale 2 give 128 pixels.
    // This reads m11 and m22 only, so it expects a transform that scales without rotating.
    const int pw = int(std::lround(c.w() * t.m11())), ph = int(std::lround(c.h() * t.m22()));
    QImage img(pw, ph, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            // The longer side serves as the period on both axes, so no coordinate of the tile
            // wraps inside it. Centred on zero, the noise moves the base colour both ways by the
            // same amount.
            const double n = noise(x, y, std::max(pw, ph)) - 0.5;
            QColor col;
            if (style == "felt") {
                col = shade(QColor(0x0D, 0x36, 0x1C), n * 0.10);
            } else if (style == "navy") {
                // Diagonals lie a quarter of the width apart, and at least 4 pixels. They carry on
                // across the tile's edge when both sides are multiples of that step: at 64 x 64
                // the step is 16, and the line leaving the right edge continues at the left of the
                // next tile.
                const bool diag = ((x + y) % std::max(4, pw / 4)) == 0;
                col = shade(QColor(0x0E, 0x1A, 0x26), n * 0.08 + (diag ? 0.04 : 0));
            } else {
                // A style other than felt or navy becomes a faint white grid on a fully
                // transparent ground, so whatever lies beneath the tile shows through. The first
                // row and column are lines, and the next tile supplies the closing ones.
                const int step = std::max(2, pw / 4);
                const bool on = (x % step == 0) || (y % step == 0);
                col = on ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 0);
            }
            img.setPixelColor(x, y, col);
        }
    c.p.save();
    // The image already has device resolution. Under the painter's scale it would be enlarged a
    // second time and smoothed, which would blur the noise and spoil the seams.
    c.p.resetTransform();
    c.p.drawImage(0, 0, img);
    c.p.restore();
}

void vignette(Ctx& c) {
    // In a square box the corners lie 0.707 sides from the centre and the radius is 0.72, so the
    // corners come close to the full 170 alpha while the middle stays clear. In a long box the top
    // and bottom edges darken less than the ends.
    QRadialGradient g(c.box().center(), std::max(c.w(), c.h()) * 0.72);
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(0.6, QColor(0, 0, 0, 40));
    g.setColorAt(1, QColor(0, 0, 0, 170));
    c.p.fillRect(c.box(), g);
}

// The left half of the oval table; the right half is this picture mirrored at run time.
void tableHalf(QPainter& p, double w, double h) {
    // All shapes are laid out for the full table, twice the width of the picture, and the image
    // edge cuts off the right half. With w = 300 the rim runs from x = 2 to 598 and the centre
    // line falls at 300, exactly on the right edge.
    const double W = w * 2, H = h;
    QRectF outer(2, 3, W - 4, H - 6);
    const double r = outer.height() / 2;
    QPainterPath shadow;
    shadow.addRoundedRect(outer.translated(0, 2), r, r);
    p.fillPath(shadow, QColor(0, 0, 0, 110));
    QPainterPath rim;
    rim.addRoundedRect(outer, r, r);
    QLinearGradient wood(outer.topLeft(), outer.bottomLeft());
    wood.setColorAt(0, QColor(0x9A, 0x62, 0x2E));
    wood.setColorAt(0.45, QColor(0x6E, 0x3F, 0x18));
    wood.setColorAt(1, QColor(0x3E, 0x22, 0x0C));
    p.fillPath(rim, wood);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 220, 170, 70), 0.8));
    p.drawRoundedRect(outer.adjusted(1.2, 1.2, -1.2, -1.2), r - 1.2, r - 1.2);
    // Each layer is inset from the one before: the rim starts at x = 2, the cushion at 11, the
    // felt at 14 and the printed line at 30. Each takes half of its own height as its radius,
    // which keeps the round ends concentric. They are painted from the outside in, so a later
    // layer leaves only a band of the earlier one.
    QRectF cushion = outer.adjusted(9, 9, -9, -9);
    const double cr = cushion.height() / 2;
    QPainterPath cp;
    cp.addRoundedRect(cushion, cr, cr);
    p.fillPath(cp, QColor(0x1E, 0x12, 0x0A));
    QRectF felt = cushion.adjusted(3, 3, -3, -3);
    const double fr = felt.height() / 2;
    QPainterPath fp;
    fp.addRoundedRect(felt, fr, fr);
    // The light is centred on the full table's middle, which is this half's right edge. The
    // mirrored copy therefore continues the gradient with the same colours at the join.
    QRadialGradient fg(QPointF(W / 2, H * 0.45), W * 0.5);
    fg.setColorAt(0, QColor(0x2F, 0x9A, 0x4E));
    fg.setColorAt(0.6, QColor(0x1E, 0x74, 0x38));
    fg.setColorAt(1, QColor(0x0F, 0x4A, 0x22));
    p.fillPath(fp, fg);
    // Inner shadow along the cushion edge.
    p.setPen(QPen(QColor(0, 0, 0, 80), 2.5));
    p.drawRoundedRect(felt.adjusted(1, 1, -1, -1), fr - 1, fr - 1);
    QRectF lineRect = felt.adjusted(16, 16, -16, -16);
    p.setPen(QPen(QColor(0x6F, 0xD1, 0x8A, 80), 0.9));
    p.drawRoundedRect(lineRect, lineRect.height() / 2, lineRect.height() / 2);
}

// The view lays the mirrored copy over the last unit of this half, so that column is painted twice:
// its partly transparent pixels (the shadow and the rim's edges) get the alpha that doubles to the
// drawn one, or the table shows a dark notch at its centre line.
void table(Ctx& c) {
    const QTransform t = c.p.transform();
    const int pw = int(std::lround(c.w() * t.m11())), ph = int(std::lround(c.h() * t.m22()));
    // Painted into an image of its own because the correction below has to read finished pixels
    // back and rewrite them. The inner painter takes over the scale factors, so tableHalf still
    // works in logical units.
    QImage img(pw, ph, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(t.m11(), t.m22());
    tableHalf(p, c.w(), c.h());
    // The inner painter has to finish before the image's pixels are read and written directly.
    p.end();
    // The overlap is one logical unit, thus 2 pixel columns at scale 2, and not less than one
    // column at small scales.
    const int overlap = std::max(1, int(std::lround(t.m11())));
    for (int y = 0; y < ph; ++y)
        for (int x = pw - overlap; x < pw; ++x) {
            const QRgb px = img.pixel(x, y);
            const int a = qAlpha(px);
            // Clear and opaque pixels look the same when painted twice. Skipping zero also keeps
            // the division by a below valid.
            if (a == 0 || a == 255)
                continue;
            // Two layers of opacity h cover 1 - (1 - h)^2, and solving for h gives the square
            // root. An alpha of 110 is 0.431, so h = 1 - sqrt(0.569) = 0.246, stored as 63;
            // painted twice it is back at about 110. The format is premultiplied, so the colour
            // channels have to shrink by the same ratio k, here 0.57, or they would exceed what
            // the new alpha allows.
            const double half = 1 - std::sqrt(1 - a / 255.0), k = half * 255.0 / a;
            img.setPixel(x, y,
                         qRgba(int(std::lround(qRed(px) * k)), int(std::lround(qGreen(px) * k)),
                               int(std::lround(qBlue(px) * k)), int(std::lround(half * 255))));
        }
    c.p.save();
    c.p.resetTransform();
    c.p.drawImage(0, 0, img);
    c.p.restore();
}

void cardFace(Ctx& c) {
    QRectF r = c.box().adjusted(0.4, 0.4, -0.4, -0.4);
    QPainterPath p;
    p.addRoundedRect(r, 3, 3);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(0xEC, 0xEC, 0xE8));
    c.p.fillPath(p, g);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(0x9A, 0x9A, 0x9A), 0.6));
    c.p.drawPath(p);
}

void cardBack(Ctx& c) {
    cardFace(c);
    QRectF in = c.box().adjusted(3, 3, -3, -3);
    QPainterPath ip;
    ip.addRoundedRect(in, 2, 2);
    QLinearGradient g(in.topLeft(), in.bottomRight());
    g.setColorAt(0, QColor(0xC6, 0x28, 0x32));
    g.setColorAt(1, QColor(0x86, 0x12, 0x1C));
    c.p.fillPath(ip, g);
    c.p.save();
    // The clip holds the lattice inside the red field; without it the lines would run over the
    // white margin. The restore after the loop removes it before the inner border and the emblem
    // are drawn.
    c.p.setClipPath(ip);
    c.p.setPen(QPen(QColor(255, 255, 255, 45), 0.6));
    // Each step draws one line down to the right and one down to the left, both at 45 degrees.
    // Starting at -h is needed for the lower left corner: the line that begins at x = -h reaches x
    // = 0 only at the bottom edge.
    for (double d = -c.h(); d < c.w() + c.h(); d += 4) {
        c.p.drawLine(QPointF(d, 0), QPointF(d + c.h(), c.h()));
        c.p.drawLine(QPointF(d + c.h(), 0), QPointF(d, c.h()));
    }
    c.p.restore();
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(255, 255, 255, 150), 0.6));
    c.p.drawRoundedRect(in.adjusted(1.5, 1.5, -1.5, -1.5), 1.5, 1.5);
    QPainterPath emblem = fitPath(glyphPath("spade", c.f), QRectF(c.w() / 2 - 7, c.h() / 2 - 7, 14, 14));
    QPainterPath disc;
    disc.addEllipse(c.box().center(), 9.5, 9.5);
    // A plain disc covers the lattice first, so the emblem stands on an even ground.
    c.p.fillPath(disc, QColor(0x86, 0x12, 0x1C));
    c.p.setPen(QPen(kGoldLight, 0.8));
    c.p.drawEllipse(c.box().center(), 9.5, 9.5);
    fillEmbossed(c.p, emblem, kGoldLight, 1, false);
}

void rank(Ctx& c) {
    // "10" is set in the condensed face because its two digits have to share the width that other
    // ranks give to one character.
    QPainterPath t =
        textPath(c.s.arg("text") == "10" ? c.f.sansCondensedBold : c.f.sansBold, qs(c.s.arg("text", "A")));
    QRectF b = t.boundingRect();
    // Stretches the outline on each axis separately until it fills the box exactly, so ranks share
    // one size whatever their natural shape. Qt applies the later call first: translate moves the
    // bounds to the origin, then scale enlarges them. Bounds from 2 to 10 in a box 16 wide become
    // 0 to 8, then 0 to 16. The text needs a visible outline, since its width and height are
    // divisors.
    QTransform tr;
    tr.scale(c.w() / b.width(), c.h() / b.height());
    tr.translate(-b.left(), -b.top());
    c.p.fillPath(tr.map(t), Qt::white);
}

// The suit names are the spec's own spelling, with "peaks" for the spade. The shapes are
// characters of the plain sans font, which therefore has to contain them. Another name throws, and
// drawRecipe adds the texture to the message.
QPainterPath suitPath(const std::string& s, const FontSet& f) {
    if (s == "clubs")
        return textPath(f.sans, QString::fromUtf8("\u2663"));
    if (s == "diamonds")
        return textPath(f.sans, QString::fromUtf8("\u2666"));
    if (s == "hearts")
        return textPath(f.sans, QString::fromUtf8("\u2665"));
    if (s == "peaks")
        return textPath(f.sans, QString::fromUtf8("\u2660"));
    throw std::runtime_error("unknown suit '" + s + "'");
}

void suit(Ctx& c) {
    const std::string s = c.s.arg("s");
    const bool red = s == "hearts" || s == "diamonds";
    QPainterPath path = fitPath(suitPath(s, c.f), c.box().adjusted(0.5, 0.5, -0.5, -0.5));
    QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomRight());
    g.setColorAt(0, red ? QColor(0xF0, 0x2A, 0x2A) : QColor(0x44, 0x44, 0x48));
    g.setColorAt(1, red ? QColor(0xA8, 0x00, 0x00) : QColor(0x08, 0x08, 0x0A));
    c.p.fillPath(path, g);
}

void chip(Ctx& c) {
    const QColor color = c.color("color", "#D33A2C");
    const QPointF o = c.box().center();
    // The 0.6 taken off the radius is the room for the shadow, which is the same circle moved down
    // by 0.6: its lowest point just touches the box. A 30 x 30 chip has a radius of 14.4.
    const double R = std::min(c.w(), c.h()) / 2 - 0.6;
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(0, 0, 0, 90));
    c.p.drawEllipse(o + QPointF(0, 0.6), R, R);
    // The gradient's centre sits 0.3 R up and to the left on both axes, which is 0.42 R away, so
    // the farthest point of the rim is at 1.42 R. A radius of 1.4 R stretches the shading over the
    // whole disc.
    QRadialGradient body(o - QPointF(R * 0.3, R * 0.3), R * 1.4);
    body.setColorAt(0, shade(color, 0.25));
    body.setColorAt(1, shade(color, -0.3));
    c.p.setBrush(body);
    c.p.drawEllipse(o, R, R);
    // Very light chips get blue stripes, because the usual off-white ones would vanish on them:
    // white has a grey value of 255 and passes the limit of 200.
    const QColor stripe = qGray(color.rgb()) > 200 ? QColor(0x2F, 0x6F, 0xD6) : QColor(0xF4, 0xF4, 0xF0);
    c.p.setBrush(stripe);
    // The stripe is described once, at the top of a chip centred on the origin, and turned to 30,
    // 90, 150 and so on up to 330 degrees. It reaches from R to 0.7 R. Save and restore in the
    // loop keep the turns from adding up.
    for (int i = 0; i < 6; ++i) {
        c.p.save();
        c.p.translate(o);
        c.p.rotate(i * 60.0 + 30.0);
        c.p.drawRect(QRectF(-R * 0.16, -R, R * 0.32, R * 0.3));
        c.p.restore();
    }
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(255, 255, 255, 170), R * 0.06, Qt::DashLine));
    c.p.drawEllipse(o, R * 0.68, R * 0.68);
    c.p.setPen(Qt::NoPen);
    QRadialGradient inlay(o - QPointF(R * 0.2, R * 0.25), R * 0.8);
    inlay.setColorAt(0, shade(color, 0.35));
    inlay.setColorAt(1, shade(color, -0.1));
    c.p.setBrush(inlay);
    c.p.drawEllipse(o, R * 0.58, R * 0.58);
    const std::string text = c.s.arg("text");
    if (!text.empty()) {
        // As large as the inlay's chord allows: four-letter values ("100K") must still read at 1x.
        QPainterPath t = fitPath(textPath(c.f.sansCondensedBold, qs(text)),
                                 QRectF(o.x() - R * 0.5, o.y() - R * 0.3, R * 1.0, R * 0.6));
        c.p.fillPath(t.translated(0, R * 0.04), QColor(0, 0, 0, 120));
        // The text turns dark above a grey value of 170, earlier than the stripes change at 200. A
        // chip with the value 185 therefore has dark text and off-white stripes.
        c.p.fillPath(t, qGray(color.rgb()) > 170 ? QColor(0x22, 0x22, 0x22) : QColor(255, 255, 255));
    }
    // The gloss goes on last, so it passes over the label as well and the whole chip seems to lie
    // under one light.
    QPainterPath gl;
    gl.addEllipse(QRectF(o.x() - R * 0.7, o.y() - R * 0.92, R * 1.4, R * 0.8));
    QLinearGradient gg(0, o.y() - R, 0, o.y() - R * 0.1);
    gg.setColorAt(0, QColor(255, 255, 255, 90));
    gg.setColorAt(1, QColor(255, 255, 255, 0));
    c.p.fillPath(gl, gg);
}

// One coin of radius R around o, taken out of the coin recipe so that pile can place many. It sets
// its own pen and brush and leaves them changed. The shadow reaches 0.5 below R, so the caller has
// to leave that much room.
void coinAt(QPainter& p, const QPointF& o, double R, const FontSet& f) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(o + QPointF(0, 0.5), R, R);
    QRadialGradient g(o - QPointF(R * 0.35, R * 0.35), R * 1.5);
    g.setColorAt(0, QColor(0xFF, 0xF1, 0x9C));
    g.setColorAt(0.5, QColor(0xF2, 0xB8, 0x22));
    g.setColorAt(1, QColor(0x9A, 0x62, 0x00));
    p.setBrush(g);
    p.drawEllipse(o, R, R);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8A, 0x55, 0x00), R * 0.08));
    p.drawEllipse(o, R * 0.76, R * 0.76);
    // The star is filled twice: a dark copy 0.05 R lower, then the light one over it. The dark rim
    // that remains below makes it look struck into the metal.
    QPainterPath star = fitPath(glyphPath("star", f), QRectF(o.x() - R * 0.5, o.y() - R * 0.5, R, R));
    p.fillPath(star.translated(0, R * 0.05), QColor(0x8A, 0x55, 0x00));
    p.fillPath(star, QColor(0xFF, 0xE0, 0x70));
}

void coin(Ctx& c) {
    coinAt(c.p, c.box().center(), std::min(c.w(), c.h()) / 2 - 0.6, c.f);
}

void icon(Ctx& c) {
    const QColor color = c.color("color", "#FFFFFF");
    // The area keeps 1.2 units free at the bottom and 0.8 on the other sides. It is used as it is
    // when there is no disc behind the glyph.
    QRectF area = c.box().adjusted(0.8, 0.8, -0.8, -1.2);
    const std::string bg = c.s.arg("bg", "none");
    if (bg == "disc") {
        const QColor bc = c.color("bgc", "#2B6CB0");
        const QPointF o = c.box().center();
        const double R = std::min(c.w(), c.h()) / 2 - 0.5;
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(shade(bc, -0.5));
        c.p.drawEllipse(o, R, R);
        QLinearGradient g(0, o.y() - R, 0, o.y() + R);
        g.setColorAt(0, shade(bc, 0.3));
        g.setColorAt(1, shade(bc, -0.2));
        c.p.setBrush(g);
        c.p.drawEllipse(o, R - 0.8, R - 0.8);
        // On a disc the glyph is confined to a square of side 1.1 R. Its corners lie 0.55 R x
        // 1.414 = 0.78 R from the centre, so even a glyph that fills the square stays on the disc.
        area = QRectF(o.x() - R * 0.55, o.y() - R * 0.55, R * 1.1, R * 1.1);
    }
    // Without a glyph the ground alone (a badge that draws its own content).
    if (!c.s.args.count("g")) {
        return;
    }
    // The last argument follows the shorter side relative to 24, the design size of the
    // pictograms: 1 at 24 units, 2 at 48. The relief keeps its proportion at other sizes.
    fillEmbossed(c.p, fitPath(glyphPath(c.s.arg("g"), c.f), area), color, std::min(c.w(), c.h()) / 24.0);
}

// Round ground used alone and under badges, medals and the small logo. The inner recipes pass it a
// copied spec, so its size comes from the outer picture and only colour and ring are replaced.
void disc(Ctx& c) {
    const QPointF o = c.box().center();
    const double R = std::min(c.w(), c.h()) / 2 - 0.3;
    const QColor color = c.color("color", "#FFFFFF");
    QRadialGradient g(o - QPointF(R * 0.3, R * 0.3), R * 1.4);
    // A translucent colour is shaded by 0 at both stops and stays even, while an opaque one gets a
    // light and a dark side.
    g.setColorAt(0, shade(color, color.alpha() < 255 ? 0 : 0.25));
    g.setColorAt(1, shade(color, color.alpha() < 255 ? 0 : -0.2));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(g);
    c.p.drawEllipse(o, R, R);
    if (c.s.args.count("ring")) {
        c.p.setBrush(Qt::NoBrush);
        // The ring's width is 6 percent of R but not less than 0.8 units, so it stays visible on
        // small discs: at R = 10 the share would be 0.6 and 0.8 is used.
        c.p.setPen(QPen(c.color("ring", "#FFD54F"), std::max(0.8, R * 0.06)));
        c.p.drawEllipse(o, R - R * 0.04, R - R * 0.04);
    }
}

void ringRecipe(Ctx& c) {
    const QPointF o = c.box().center();
    const double R = std::min(c.w(), c.h()) / 2 - 2;
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(0, 0, 0, 120), 4.2));
    c.p.drawEllipse(o, R, R);
    c.p.setPen(QPen(c.color("color", "#BB0000"), 3, Qt::SolidLine, Qt::RoundCap));
    c.p.drawEllipse(o, R, R);
    c.p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    c.p.drawEllipse(o, R - 0.8, R - 0.8);
}

void knob(Ctx& c) {
    const QPointF o = c.box().center();
    // As with the chip, the radius gives up 0.6 units and the shadow moves down by the same
    // amount, so the lowest point of the shadow stays inside the box.
    const double R = std::min(c.w(), c.h()) / 2 - 0.6;
    const QColor color = c.color("color", "#CC9900");
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(0, 0, 0, 100));
    c.p.drawEllipse(o + QPointF(0, 0.6), R, R);
    QLinearGradient g(0, o.y() - R, 0, o.y() + R);
    g.setColorAt(0, shade(color, 0.45));
    g.setColorAt(1, shade(color, -0.35));
    c.p.setBrush(g);
    c.p.drawEllipse(o, R, R);
    c.p.setBrush(shade(color, 0.1));
    c.p.drawEllipse(o, R * 0.55, R * 0.55);
}

void radio(Ctx& c) {
    const QPointF o = c.box().center();
    const double R = std::min(c.w(), c.h()) / 2 - 0.7;
    c.p.setPen(QPen(QColor(0x6B, 0xD1, 0xFF), 1.2));
    c.p.setBrush(QColor(0x0A, 0x10, 0x16));
    c.p.drawEllipse(o, R, R);
    // Both states share the same ring and ground and differ in the inner dot only, so switching
    // pictures does not shift the control.
    if (c.s.arg("on") == "1") {
        QRadialGradient g(o - QPointF(R * 0.2, R * 0.2), R);
        g.setColorAt(0, QColor(0xC8, 0xFF, 0xD0));
        g.setColorAt(1, QColor(0x2F, 0xB8, 0x4A));
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(g);
        c.p.drawEllipse(o, R * 0.55, R * 0.55);
    }
}

// Draws the empty box only; no argument is read here and no tick is painted.
void checkbox(Ctx& c) {
    c.p.setPen(QPen(QColor(0x6B, 0xD1, 0xFF), 1.2));
    c.p.setBrush(QColor(0x0A, 0x10, 0x16));
    c.p.drawRoundedRect(c.box().adjusted(1, 1, -1, -1), 2.5, 2.5);
}

// dir names the way the tip points. The tip stops half a unit inside the box and the base lies on
// the opposite edge. A direction outside the four leaves the path empty, and then nothing is
// drawn.
void arrowhead(Ctx& c) {
    const std::string dir = c.s.arg("dir", "top");
    QPainterPath tri;
    const double w = c.w(), h = c.h();
    if (dir == "top") {
        tri.moveTo(0, h);
        tri.lineTo(w / 2, 0.5);
        tri.lineTo(w, h);
    }
    if (dir == "bottom") {
        tri.moveTo(0, 0);
        tri.lineTo(w / 2, h - 0.5);
        tri.lineTo(w, 0);
    }
    if (dir == "left") {
        tri.moveTo(w, 0);
        tri.lineTo(0.5, h / 2);
        tri.lineTo(w, h);
    }
    if (dir == "right") {
        tri.moveTo(0, 0);
        tri.lineTo(w - 0.5, h / 2);
        tri.lineTo(0, h);
    }
    tri.closeSubpath();
    c.p.fillPath(tri, c.color("color", "#17283A"));
    c.p.setPen(QPen(c.color("border", "#6BD1FF"), 1));
    c.p.setBrush(Qt::NoBrush);
    // The outline follows the closed path, so the base is stroked as well as the two slanting
    // sides.
    c.p.drawPath(tri);
}

void pointer(Ctx& c) {
    QPainterPath p;
    const double w = c.w(), h = c.h();
    // The outline runs from the tip at the bottom up the left side, over a half circle and down
    // the right side. A sweep of -180 from 180 degrees goes clockwise, thus over the top. The
    // sides end at h * 0.25 and the arc begins at w / 2, which coincide when the height is twice
    // the width, as in 16 x 32, where both are 8.
    p.moveTo(w / 2, h - 0.5);
    p.cubicTo(w * 0.1, h * 0.45, 0.5, h * 0.3, 0.5, h * 0.25);
    p.arcTo(QRectF(0.5, 0.5, w - 1, w - 1), 180, -180);
    p.cubicTo(w - 0.5, h * 0.3, w * 0.9, h * 0.45, w / 2, h - 0.5);
    fillEmbossed(c.p, p, QColor(0xE0, 0x20, 0x20), w / 16);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(kGoldLight);
    // The dot is centred at (w / 2, w / 2), the centre of the half circle, and not at the middle
    // of the box.
    c.p.drawEllipse(QPointF(w / 2, w / 2), w * 0.18, w * 0.18);
}

void lamp(Ctx& c) {
    const QPointF o = c.box().center();
    const double R = std::min(c.w(), c.h()) / 2 - 0.3;
    const bool on = c.s.arg("on") == "1";
    // Lit or not, the last stop has zero alpha, so the lamp melts into what lies behind it and has
    // no hard rim. Both states fill the same circle.
    QRadialGradient g(o, R);
    if (on) {
        g.setColorAt(0, QColor(255, 255, 230));
        g.setColorAt(0.5, QColor(255, 226, 110));
        g.setColorAt(1, QColor(255, 180, 0, 0));
    } else {
        g.setColorAt(0, QColor(150, 120, 60));
        g.setColorAt(0.6, QColor(90, 70, 30));
        g.setColorAt(1, QColor(60, 40, 10, 0));
    }
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(g);
    c.p.drawEllipse(o, R, R);
}

// One eighth of the wheel's rim, drawn so that its bottom-right corner is the wheel's centre.
void wheelRimPart(Ctx& c) {
    // The radius is the width of the picture, so the box needs to be at least as high as it is
    // wide for the top of the rim to fit.
    const double R = c.w();
    const QPointF o(c.w(), c.h());
    QPainterPath outer;
    outer.moveTo(o);
    // Qt counts angles counter-clockwise from three o'clock: the arc starts at 90, straight up,
    // and turns 45 degrees to the left. The wedge begins at the centre, and subtracting the inner
    // circle leaves only the band from 0.86 R to R.
    outer.arcTo(QRectF(o.x() - R, o.y() - R, 2 * R, 2 * R), 90, 45);
    outer.closeSubpath();
    QPainterPath inner;
    inner.addEllipse(o, R * 0.86, R * 0.86);
    QPainterPath band = outer.subtracted(inner);
    QRadialGradient g(o, R);
    // The gradient is measured from the wheel's centre, so its three stops all lie within the
    // band: dark at 0.86, light in the middle at 0.93 and dark again at 1.
    g.setColorAt(0.86, QColor(0x8A, 0x55, 0x00));
    g.setColorAt(0.93, QColor(0xFF, 0xD5, 0x4F));
    g.setColorAt(1.0, QColor(0x8A, 0x55, 0x00));
    c.p.fillPath(band, g);
}

void wheelRim(Ctx& c) {
    const QPointF o = c.box().center();
    const double R = std::min(c.w(), c.h()) / 2 - 0.5;
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(kGold, R * 0.1));
    // A pen of 0.1 R on a circle of 0.95 R covers 0.9 R to R, so the rim ends exactly at the outer
    // radius. The thin light line runs along its middle.
    c.p.drawEllipse(o, R * 0.95, R * 0.95);
    c.p.setPen(QPen(kGoldLight, R * 0.03));
    c.p.drawEllipse(o, R * 0.95, R * 0.95);
}

void wheelDrum(Ctx& c) {
    const QPointF o = c.box().center();
    const double R = std::min(c.w(), c.h()) / 2 - 0.5;
    // The number should be even. The two colours alternate, and with an odd number the first and
    // last segments would both be even ones and meet in the same colour at the top. At zero the
    // loop is skipped and only rim and hub are drawn.
    const int n = int(c.s.number("segments", 12));
    const bool chips = c.s.arg("tone") == "chips";
    const QColor a = chips ? QColor(0xD3, 0x3A, 0x2C) : QColor(0x6A, 0x2F, 0xA0);
    const QColor b = chips ? QColor(0x22, 0x22, 0x22) : QColor(0x2B, 0x6C, 0xB0);
    for (int i = 0; i < n; ++i) {
        QPainterPath seg;
        seg.moveTo(o);
        // Segments go clockwise from the top: with 12 of them, segment 0 covers 90 down to 60
        // degrees, from twelve to one o'clock. The negative sweep is what turns the arc clockwise.
        seg.arcTo(QRectF(o.x() - R, o.y() - R, 2 * R, 2 * R), 90 - i * 360.0 / n, -360.0 / n);
        seg.closeSubpath();
        QRadialGradient g(o, R);
        const QColor base = (i % 2 == 0) ? a : b;
        g.setColorAt(0, shade(base, 0.3));
        g.setColorAt(1, shade(base, -0.15));
        c.p.fillPath(seg, g);
        c.p.setPen(QPen(kGoldLight, R * 0.02));
        // The spoke's angle is counted clockwise from the top, hence sine for x and minus cosine
        // for y, because y grows downwards. For i = 3 of 12 the angle is 90 degrees and the spoke
        // points right.
        c.p.drawLine(o, o + QPointF(R * std::sin(i * 2 * kPi / n), -R * std::cos(i * 2 * kPi / n)));
    }
    // The rim and hub come after the loop, so they cover the outer and inner ends of the spokes.
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(kGold, R * 0.05));
    c.p.drawEllipse(o, R - R * 0.025, R - R * 0.025);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(kGold);
    c.p.drawEllipse(o, R * 0.12, R * 0.12);
}

void reel(Ctx& c) {
    const int n = int(c.s.number("n", 1));
    // Each symbol has either a pictogram name or a text, with null for the other; the drawing code
    // tests glyph first.
    struct Sym {
        const char* glyph;
        const char* text;
        QColor color;
    };
    const Sym syms[] = {
        {nullptr, "7", QColor(0xE0, 0x20, 0x20)},     {"heart", nullptr, QColor(0xE0, 0x20, 0x50)},
        {"star", nullptr, QColor(0xFF, 0xC8, 0x20)},  {"spade", nullptr, QColor(0x30, 0x30, 0x38)},
        {"crown", nullptr, QColor(0xCC, 0x99, 0x00)}, {nullptr, "BAR", QColor(0x2B, 0x6C, 0xB0)}};
    // Wraps n into the table: 1 gives the first symbol, 6 the last, 7 the first again, and 0 the
    // last. The added 6 keeps the index from going negative for n down to -5.
    const Sym& s = syms[(n - 1 + 6) % 6];
    QPainterPath path =
        s.glyph ? glyphPath(s.glyph, c.f) : textPath(c.f.serifBold, QString::fromLatin1(s.text));
    fillEmbossed(c.p, fitPath(path, c.box().adjusted(2, 2, -2, -2)), s.color, c.w() / 24);
}

// Paints a face of radius R around o from the arguments tone, eyes, mouth and extra, in the order
// head, eyes, mouth, extra, so later parts cover earlier ones. All sizes are fractions of R. An
// unknown tone stays yellow, and an unknown name for eyes or mouth draws nothing there. Some
// extras reach above the head, so the caller chooses o and R to leave room.
void face(Ctx& c, const QPointF& o, double R) {
    const std::string tone = c.s.arg("tone", "yellow");
    QColor light(0xFF, 0xE4, 0x5C), dark(0xE8, 0x9A, 0x00);
    if (tone == "red") {
        light = QColor(0xFF, 0x7A, 0x5A);
        dark = QColor(0xC6, 0x28, 0x28);
    }
    if (tone == "purple") {
        light = QColor(0xC0, 0x7A, 0xF0);
        dark = QColor(0x6A, 0x2F, 0xA0);
    }
    if (tone == "gold") {
        light = QColor(0xFF, 0xF1, 0x9C);
        dark = QColor(0xC0, 0x8A, 0x00);
    }
    QRadialGradient g(o - QPointF(R * 0.35, R * 0.4), R * 1.5);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    c.p.setPen(QPen(shade(dark, -0.4), R * 0.08));
    c.p.setBrush(g);
    c.p.drawEllipse(o, R, R);
    const QColor ink(0x3A, 0x22, 0x08);
    const double ex = R * 0.36, ey = -R * 0.22;
    const std::string eyes = c.s.arg("eyes", "dot"), mouth = c.s.arg("mouth", "smile");
    // Sets up a stroke with round ends and clears the brush. The branches below switch between
    // filled and stroked shapes, so each one has to set both before it draws.
    auto arcPen = [&](double wdt) {
        c.p.setPen(QPen(ink, wdt, Qt::SolidLine, Qt::RoundCap));
        c.p.setBrush(Qt::NoBrush);
    };
    // side is -1 for the eye on the picture's left and 1 for the right one, and also mirrors
    // offsets. A wink uses it to choose the form: the left eye takes the dot branch, the right one
    // falls through to the closed arc.
    for (int side = -1; side <= 1; side += 2) {
        const QPointF e = o + QPointF(side * ex, ey);
        if (eyes == "dot" || eyes == "angry" || (eyes == "wink" && side < 0)) {
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(ink);
            c.p.drawEllipse(e, R * 0.1, R * 0.15);
            if (eyes == "angry") {
                arcPen(R * 0.08);
                c.p.drawLine(e + QPointF(-side * R * 0.22, -R * 0.32),
                             e + QPointF(side * R * 0.12, -R * 0.18));
            }
        } else if (eyes == "wink" || eyes == "closed") {
            arcPen(R * 0.08);
            // drawArc takes sixteenths of a degree, starts at three o'clock and counts
            // counter-clockwise. A sweep of -180 passes through the bottom and draws a closed lid;
            // the happy eye sweeps +180 over the top and becomes an arch.
            c.p.drawArc(QRectF(e.x() - R * 0.15, e.y() - R * 0.08, R * 0.3, R * 0.2), 0, -180 * 16);
        } else if (eyes == "happy") {
            arcPen(R * 0.08);
            c.p.drawArc(QRectF(e.x() - R * 0.15, e.y() - R * 0.05, R * 0.3, R * 0.25), 0, 180 * 16);
        } else if (eyes == "wide" || eyes == "crazy") {
            // Both wide eyes have a radius of 0.2 R. The crazy look shrinks only the right one to
            // 0.12 R, and its pupil shrinks with it because it is 45 percent of the eye.
            const double er = (eyes == "crazy" && side > 0) ? R * 0.12 : R * 0.2;
            c.p.setPen(QPen(ink, R * 0.05));
            c.p.setBrush(Qt::white);
            c.p.drawEllipse(e, er, er * 1.1);
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(ink);
            c.p.drawEllipse(e, er * 0.45, er * 0.45);
        } else if (eyes == "half") {
            arcPen(R * 0.08);
            c.p.drawLine(e + QPointF(-R * 0.14, 0), e + QPointF(R * 0.14, 0));
        } else if (eyes == "shades") {
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(QColor(0x10, 0x10, 0x14));
            c.p.drawRoundedRect(QRectF(e.x() - R * 0.26, e.y() - R * 0.14, R * 0.52, R * 0.3), R * 0.1,
                                R * 0.1);
            // The bridge belongs to both lenses, so it is drawn in one of the two passes only. It
            // is 0.24 R wide and overlaps the lenses, whose inner edges lie 0.1 R from the middle.
            if (side < 0)
                c.p.drawRect(QRectF(o.x() - R * 0.12, e.y() - R * 0.08, R * 0.24, R * 0.06));
        } else if (eyes == "glasses") {
            c.p.setPen(QPen(QColor(0x20, 0x20, 0x20), R * 0.07));
            c.p.setBrush(QColor(255, 255, 255, 120));
            c.p.drawEllipse(e, R * 0.22, R * 0.22);
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(ink);
            c.p.drawEllipse(e, R * 0.07, R * 0.07);
        } else if (eyes == "dollar" || eyes == "heart" || eyes == "x") {
            const QString t = eyes == "dollar"  ? QStringLiteral("$")
                              : eyes == "heart" ? QString::fromUtf8("\u2665")
                                                : QString::fromUtf8("\u00D7");
            const QColor col = eyes == "dollar"  ? QColor(0x1B, 0x8A, 0x2E)
                               : eyes == "heart" ? QColor(0xE0, 0x10, 0x30)
                                                 : ink;
            // These eyes are characters of the bold font fitted into a box of 0.4 x 0.44 R around
            // the eye's centre, so signs of different shape come out about equally large.
            c.p.fillPath(fitPath(textPath(c.f.sansBold, t),
                                 QRectF(e.x() - R * 0.2, e.y() - R * 0.22, R * 0.4, R * 0.44)),
                         col);
        }
    }
    const QPointF m = o + QPointF(0, R * 0.35);
    if (mouth == "smile" || mouth == "tongue") {
        arcPen(R * 0.09);
        // The arc starts 20 degrees below the right end and sweeps clockwise through the bottom to
        // 20 degrees below the left end. The sad mouth uses positive angles and so takes the upper
        // arc of its ellipse.
        c.p.drawArc(QRectF(m.x() - R * 0.45, m.y() - R * 0.45, R * 0.9, R * 0.6), -20 * 16, -140 * 16);
        if (mouth == "tongue") {
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(QColor(0xF0, 0x60, 0x80));
            c.p.drawEllipse(QRectF(m.x() - R * 0.15, m.y() + R * 0.05, R * 0.3, R * 0.32));
        }
    } else if (mouth == "sad") {
        arcPen(R * 0.09);
        c.p.drawArc(QRectF(m.x() - R * 0.35, m.y() - R * 0.05, R * 0.7, R * 0.45), 20 * 16, 140 * 16);
    } else if (mouth == "open" || mouth == "grin") {
        // Open and grin share the dark mouth with its straight upper edge. A white strip below
        // that edge forms the teeth, 0.22 R high for the grin and 0.1 R for the open mouth.
        QPainterPath d;
        d.moveTo(m.x() - R * 0.45, m.y() - R * 0.12);
        d.lineTo(m.x() + R * 0.45, m.y() - R * 0.12);
        d.cubicTo(m.x() + R * 0.4, m.y() + R * 0.45, m.x() - R * 0.4, m.y() + R * 0.45, m.x() - R * 0.45,
                  m.y() - R * 0.12);
        c.p.fillPath(d, QColor(0x6A, 0x10, 0x10));
        c.p.fillRect(QRectF(m.x() - R * 0.4, m.y() - R * 0.12, R * 0.8, R * (mouth == "grin" ? 0.22 : 0.1)),
                     Qt::white);
    } else if (mouth == "o") {
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QColor(0x6A, 0x10, 0x10));
        c.p.drawEllipse(m, R * 0.13, R * 0.17);
    } else if (mouth == "smirk") {
        arcPen(R * 0.09);
        c.p.drawLine(m + QPointF(-R * 0.3, R * 0.05), m + QPointF(R * 0.3, -R * 0.1));
    } else if (mouth == "flat" || mouth == "zip" || mouth == "swear") {
        // Flat, zip and swear are one horizontal bar. Swear only thickens it to 0.22 R, and zip
        // adds five short cross strokes from -0.24 R to 0.24 R in a thinner pen.
        arcPen(R * (mouth == "swear" ? 0.22 : 0.09));
        c.p.drawLine(m + QPointF(-R * 0.3, 0), m + QPointF(R * 0.3, 0));
        if (mouth == "zip") {
            c.p.setPen(QPen(ink, R * 0.05));
            for (int i = -2; i <= 2; ++i)
                c.p.drawLine(m + QPointF(i * R * 0.12, -R * 0.08), m + QPointF(i * R * 0.12, R * 0.08));
        }
    } else if (mouth == "kiss") {
        c.p.fillPath(
            fitPath(glyphPath("heart", c.f), QRectF(m.x() - R * 0.15, m.y() - R * 0.15, R * 0.3, R * 0.3)),
            QColor(0xE0, 0x10, 0x30));
    }
    const std::string extra = c.s.arg("extra");
    const QColor blue(0x4A, 0xA8, 0xFF);
    if (extra == "tear" || extra == "tears") {
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(blue);
        // ex is positive, so a single tear hangs below the right eye; "tears" adds its mirror
        // image on the left.
        c.p.drawEllipse(QRectF(o.x() + ex - R * 0.08, o.y() + ey + R * 0.15, R * 0.16, R * 0.28));
        if (extra == "tears")
            c.p.drawEllipse(QRectF(o.x() - ex - R * 0.08, o.y() + ey + R * 0.15, R * 0.16, R * 0.28));
    } else if (extra == "horns") {
        // The horns reach 1.2 R above the centre, the halo 1.3 R and the hat 1.45 R, all beyond
        // the head itself. smiley makes the face smaller for exactly these three.
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath h;
            h.moveTo(o.x() + side * R * 0.35, o.y() - R * 0.85);
            h.lineTo(o.x() + side * R * 0.75, o.y() - R * 1.2);
            h.lineTo(o.x() + side * R * 0.7, o.y() - R * 0.6);
            h.closeSubpath();
            c.p.fillPath(h, QColor(0xB0, 0x10, 0x10));
        }
    } else if (extra == "halo") {
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(kGoldLight, R * 0.1));
        c.p.drawEllipse(QRectF(o.x() - R * 0.55, o.y() - R * 1.3, R * 1.1, R * 0.35));
    } else if (!extra.empty()) {
        // The remaining extras are one mark each: question, bang and zzz are text, the others
        // pictograms. "star" and "thumb" share the same star. The text is used only when no
        // pictogram was chosen.
        const QString t = extra == "question" ? QStringLiteral("?")
                          : extra == "bang"   ? QStringLiteral("!")
                          : extra == "zzz"    ? QStringLiteral("z")
                                              : QString();
        QPainterPath mark = extra == "star" || extra == "thumb" ? glyphPath("star", c.f)
                            : extra == "hearts"                 ? glyphPath("heart", c.f)
                            : extra == "no"                     ? glyphPath("block", c.f)
                            : extra == "hat"                    ? glyphPath("hat", c.f)
                                                                : textPath(c.f.sansBold, t);
        const QColor col = extra == "hearts" ? QColor(0xE0, 0x10, 0x30)
                           : extra == "no"   ? QColor(0xD0, 0x10, 0x10)
                           : extra == "hat"  ? QColor(0x18, 0x18, 0x18)
                                             : QColor(0x2B, 0x6C, 0xFF);
        // "no" lies over the whole face and the hat sits above its middle; the other marks go to
        // the upper right, beside the head.
        QRectF where = extra == "no"    ? QRectF(o.x() - R, o.y() - R, 2 * R, 2 * R)
                       : extra == "hat" ? QRectF(o.x() - R * 0.6, o.y() - R * 1.45, R * 1.2, R * 0.8)
                                        : QRectF(o.x() + R * 0.45, o.y() - R * 1.2, R * 0.7, R * 0.7);
        fillEmbossed(c.p, fitPath(mark, where), col, R / 12, false);
    }
}

// Paints an object where smiley would otherwise paint a face. The name is looked up in stages:
// first the table of font characters, then the heart variants, then the drawings composed here,
// and last the pictograms of Glyphs.h, which throw for an unknown name. An earlier stage wins, so
// "star" takes the font character and not the pictogram.
void objectGlyph(Ctx& c) {
    const std::string g = c.s.arg("glyph");
    const QRectF area = c.box().adjusted(1, 1, -1, -1);
    // u is the size of one design unit: 1 in a box 24 wide and 2 in one 48 wide. Pen widths and
    // small details are multiplied by it so that they grow with the picture.
    const double u = c.w() / 24;
    struct Char {
        const char* name;
        char32_t ch;
        QColor color;
    };
    static const Char chars[] = {
        {"heart", U'\u2665', QColor(0xE8, 0x18, 0x3A)}, {"snow", U'\u2744', QColor(0x9A, 0xD8, 0xFF)},
        {"sun", U'\u2600', QColor(0xFF, 0xB0, 0x10)},   {"rain", U'\u2614', QColor(0x4A, 0x90, 0xE8)},
        {"skull", U'\u2620', QColor(0xF0, 0xF0, 0xE8)}, {"mug", U'\u2615', QColor(0x9A, 0x5A, 0x2A)},
        {"phone", U'\u260E', QColor(0xD8, 0x28, 0x28)}, {"message", U'\u2709', QColor(0xF4, 0xF4, 0xF0)},
        {"rose", U'\u2740', QColor(0xE0, 0x20, 0x40)},  {"star", U'\u2605', QColor(0xFF, 0xC8, 0x20)},
        {"clap", U'\u270C', QColor(0xFF, 0xC8, 0x8A)},  {"speaker", 0, QColor(0xE0, 0xE0, 0xE0)},
    };
    for (const auto& ch : chars)
        if (g == ch.name) {
            // A zero character means that the entry has only a colour, and the shape is the
            // pictogram of the same name, as for "speaker".
            QPainterPath path = ch.ch ? textPath(c.f.sans, QString::fromUcs4(&ch.ch, 1)) : glyphPath(g, c.f);
            fillEmbossed(c.p, fitPath(path, area), ch.color, u);
            return;
        }
    if (g == "brokenheart" || g == "hearts") {
        // The two hearts are placed by absolute coordinates of a 24 x 24 box, not multiplied by u:
        // the large one covers 1 to 16 across, the small one 11 to 23, overlapping it at the upper
        // right.
        QPainterPath h = fitPath(glyphPath("heart", c.f), g == "hearts" ? QRectF(1, 5, 15, 15) : area);
        if (g == "brokenheart") {
            QPainterPath crack;
            crack.moveTo(12, 4);
            crack.lineTo(10, 10);
            crack.lineTo(14, 13);
            crack.lineTo(11, 22);
            // The crack is cut out of the outline and not painted over it, so the background shows
            // through. It is widened into an area first, because a bare line has nothing to
            // subtract. The heart has to be fitted before this, as the crack is given in box
            // coordinates.
            h = h.subtracted(strokeOf(crack, 1.6 * u));
        }
        fillEmbossed(c.p, h, QColor(0xE8, 0x18, 0x3A), u);
        if (g == "hearts")
            fillEmbossed(c.p, fitPath(glyphPath("heart", c.f), QRectF(11, 2, 12, 12)),
                         QColor(0xFF, 0x50, 0x70), u);
        return;
    }
    const QPointF o = c.box().center();
    const double R = c.w() / 2 - 1.2;
    // The composed drawings start without a pen. A branch that strokes sets one itself, and has to
    // clear it again before its next plain fill, as the beer does before the foam.
    c.p.setPen(Qt::NoPen);
    if (g == "chip") {
        TextureSpec s = c.s;
        // Replacing the whole map drops the outer arguments, so the chip sees only its colour and
        // an empty text, which means no label. Width and height stay those of the copied spec, so
        // it fills the same box.
        s.args = {{"color", "#D33A2C"}, {"text", ""}};
        Ctx inner{c.p, s, c.f};
        chip(inner);
    } else if (g == "exit" || g == "ok" || g == "dollar" || g == "like" || g == "dislike") {
        const QColor bg = g == "dislike" ? QColor(0xD0, 0x30, 0x30)
                          : g == "exit"  ? QColor(0x5A, 0x64, 0x70)
                                         : QColor(0x2F, 0xB8, 0x4A);
        TextureSpec s = c.s;
        // The exit, like and dislike signs are icon recipes in disguise: a white pictogram on a
        // coloured disc. Only the sign and the ground colour differ; name() writes the colour as
        // "#RRGGBB", so it can travel as a text argument.
        s.args = {{"g", g == "exit"      ? "exit"
                        : g == "like"    ? "check"
                        : g == "dislike" ? "x"
                                         : "check"},
                  {"color", "#FFFFFF"},
                  {"bg", "disc"},
                  {"bgc", bg.name().toStdString()}};
        Ctx inner{c.p, s, c.f};
        // "OK" and the dollar sign are text, which the icon recipe cannot draw, so the disc comes
        // from the disc recipe and the letters are laid over it here.
        if (g == "ok" || g == "dollar") {
            disc(inner);
            c.p.setBrush(Qt::NoBrush);
            QPainterPath t =
                fitPath(textPath(c.f.sansBold, g == "ok" ? QStringLiteral("OK") : QStringLiteral("$")),
                        QRectF(o.x() - R * 0.6, o.y() - R * 0.5, R * 1.2, R));
            s.args = {{"color", bg.name().toStdString()}};
            Ctx d{c.p, s, c.f};
            disc(d);
            fillEmbossed(c.p, t, Qt::white, u, true);
        } else {
            icon(inner);
        }
    } else if (g == "clock") {
        c.p.setBrush(QColor(0xF4, 0xF4, 0xF0));
        c.p.setPen(QPen(QColor(0xC0, 0x30, 0x30), 2 * u));
        c.p.drawEllipse(o, R * 0.85, R * 0.85);
        c.p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.6 * u, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(o, o + QPointF(0, -R * 0.55));
        c.p.drawLine(o, o + QPointF(R * 0.4, R * 0.2));
    } else if (g == "bomb") {
        c.p.setBrush(QColor(0x22, 0x22, 0x28));
        c.p.drawEllipse(o + QPointF(-1 * u, 2 * u), R * 0.75, R * 0.75);
        c.p.setPen(QPen(QColor(0x9A, 0x7A, 0x4A), 1.6 * u));
        c.p.drawLine(o + QPointF(R * 0.35, -R * 0.4), o + QPointF(R * 0.65, -R * 0.8));
        fillEmbossed(
            c.p,
            fitPath(glyphPath("sparkle", c.f), QRectF(o.x() + R * 0.4, o.y() - R * 1.05, R * 0.6, R * 0.6)),
            QColor(0xFF, 0x90, 0x10), u, false);
    } else if (g == "mushroom") {
        c.p.setBrush(QColor(0xF0, 0xE0, 0xC0));
        // The stem is drawn first and starts at the centre line; the cap ends 0.1 R lower and so
        // hides the stem's upper edge.
        c.p.drawRoundedRect(QRectF(o.x() - R * 0.25, o.y(), R * 0.5, R * 0.85), 2 * u, 2 * u);
        QPainterPath cap;
        cap.moveTo(o.x() - R, o.y() + R * 0.1);
        cap.cubicTo(o.x() - R, o.y() - R * 1.1, o.x() + R, o.y() - R * 1.1, o.x() + R, o.y() + R * 0.1);
        cap.closeSubpath();
        c.p.fillPath(cap, QColor(0xD8, 0x20, 0x20));
        c.p.setBrush(Qt::white);
        c.p.drawEllipse(o + QPointF(-R * 0.4, -R * 0.35), R * 0.15, R * 0.15);
        c.p.drawEllipse(o + QPointF(R * 0.3, -R * 0.5), R * 0.12, R * 0.12);
    } else if (g == "bulb") {
        QRadialGradient bg(o - QPointF(0, R * 0.3), R);
        bg.setColorAt(0, QColor(255, 255, 200));
        bg.setColorAt(1, QColor(255, 200, 40));
        c.p.setBrush(bg);
        c.p.drawEllipse(o - QPointF(0, R * 0.2), R * 0.7, R * 0.7);
        c.p.setBrush(QColor(0x90, 0x90, 0x98));
        c.p.drawRoundedRect(QRectF(o.x() - R * 0.3, o.y() + R * 0.45, R * 0.6, R * 0.45), u, u);
    } else if (g == "owl" || g == "pig" || g == "puppy") {
        // Owl, pig and puppy share head, eyes and nose position. The owl has no ears but large
        // pale eyes with a pupil and a beak; pig and puppy differ in ear length and in the size of
        // the nose.
        const QColor body = g == "owl"   ? QColor(0x8A, 0x5A, 0x30)
                            : g == "pig" ? QColor(0xF8, 0xA8, 0xB8)
                                         : QColor(0xB0, 0x78, 0x40);
        if (g != "owl") {
            c.p.setBrush(shade(body, -0.25));
            // Ears come before the head, so the head covers their inner part and they seem to grow
            // from behind it.
            c.p.drawEllipse(o + QPointF(-R * 0.7, -R * 0.55), R * 0.32, R * (g == "puppy" ? 0.55 : 0.3));
            c.p.drawEllipse(o + QPointF(R * 0.7, -R * 0.55), R * 0.32, R * (g == "puppy" ? 0.55 : 0.3));
        }
        c.p.setBrush(body);
        c.p.drawEllipse(o, R * 0.85, R * 0.85);
        for (int side = -1; side <= 1; side += 2) {
            const double er = g == "owl" ? R * 0.3 : R * 0.12;
            c.p.setBrush(g == "owl" ? QColor(255, 240, 200) : QColor(0x20, 0x20, 0x20));
            c.p.drawEllipse(o + QPointF(side * R * 0.35, -R * 0.2), er, er);
            if (g == "owl") {
                c.p.setBrush(QColor(0x20, 0x20, 0x20));
                c.p.drawEllipse(o + QPointF(side * R * 0.35, -R * 0.2), er * 0.45, er * 0.45);
            }
        }
        if (g == "owl") {
            QPainterPath beak;
            beak.moveTo(o.x() - R * 0.12, o.y() + R * 0.1);
            beak.lineTo(o.x() + R * 0.12, o.y() + R * 0.1);
            beak.lineTo(o.x(), o.y() + R * 0.4);
            beak.closeSubpath();
            c.p.fillPath(beak, QColor(0xF0, 0x90, 0x10));
        } else {
            c.p.setBrush(g == "pig" ? QColor(0xF0, 0x80, 0x98) : QColor(0x30, 0x20, 0x18));
            c.p.drawEllipse(o + QPointF(0, R * 0.28), R * (g == "pig" ? 0.32 : 0.16),
                            R * (g == "pig" ? 0.22 : 0.12));
        }
    } else if (g == "apple") {
        // Stem and leaf are painted before the fruit. The fruit's top lies 0.7 R above the centre
        // and the stem ends at 0.55 R, so its lower end disappears behind the apple.
        c.p.setBrush(QColor(0x5A, 0x3A, 0x20));
        c.p.drawRect(QRectF(o.x() - 0.7 * u, o.y() - R * 0.95, 1.4 * u, R * 0.4));
        c.p.setBrush(QColor(0x3A, 0xB0, 0x3A));
        c.p.drawEllipse(o + QPointF(R * 0.3, -R * 0.8), R * 0.28, R * 0.14);
        QRadialGradient ag(o - QPointF(R * 0.3, R * 0.3), R * 1.2);
        ag.setColorAt(0, QColor(0xFF, 0x60, 0x50));
        ag.setColorAt(1, QColor(0xA0, 0x08, 0x08));
        c.p.setBrush(ag);
        c.p.drawEllipse(o + QPointF(0, R * 0.1), R * 0.85, R * 0.8);
    } else if (g == "lips") {
        QPainterPath l;
        // Starts at the left corner: two curves form the upper lip with its dip 0.25 R above the
        // centre, and one wide curve returns along the lower lip.
        l.moveTo(o.x() - R, o.y());
        l.cubicTo(o.x() - R * 0.5, o.y() - R * 0.7, o.x() - R * 0.1, o.y() - R * 0.4, o.x(),
                  o.y() - R * 0.25);
        l.cubicTo(o.x() + R * 0.1, o.y() - R * 0.4, o.x() + R * 0.5, o.y() - R * 0.7, o.x() + R, o.y());
        l.cubicTo(o.x() + R * 0.5, o.y() + R * 0.7, o.x() - R * 0.5, o.y() + R * 0.7, o.x() - R, o.y());
        fillEmbossed(c.p, l, QColor(0xD8, 0x10, 0x30), u);
    } else if (g == "ace") {
        c.p.setBrush(Qt::white);
        c.p.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.6 * u));
        c.p.drawRoundedRect(QRectF(o.x() - R * 0.65, o.y() - R, R * 1.3, R * 2), 2 * u, 2 * u);
        c.p.fillPath(fitPath(textPath(c.f.sansBold, QStringLiteral("A")),
                             QRectF(o.x() - R * 0.55, o.y() - R * 0.9, R * 0.5, R * 0.6)),
                     QColor(0x10, 0x10, 0x10));
        c.p.fillPath(
            fitPath(glyphPath("spade", c.f), QRectF(o.x() - R * 0.3, o.y() - R * 0.1, R * 0.8, R * 0.8)),
            QColor(0x10, 0x10, 0x10));
    } else if (g == "beer" || g == "champagne" || g == "cocktail") {
        if (g == "cocktail") {
            fillEmbossed(c.p, fitPath(glyphPath("cocktail", c.f), area), QColor(0xF0, 0x60, 0xA0), u);
        } else if (g == "beer") {
            c.p.setBrush(QColor(0xF2, 0xB0, 0x20));
            c.p.drawRoundedRect(QRectF(o.x() - R * 0.6, o.y() - R * 0.5, R * 1.0, R * 1.4), 2 * u, 2 * u);
            c.p.setBrush(Qt::NoBrush);
            c.p.setPen(QPen(QColor(0xD8, 0xD8, 0xD8), 2 * u));
            // Starts at twelve o'clock and sweeps clockwise to six, which leaves just the right
            // half of the ellipse as a handle. The foam follows last, so it covers the upper edge
            // of the glass.
            c.p.drawArc(QRectF(o.x() + R * 0.2, o.y() - R * 0.2, R * 0.6, R * 0.7), 90 * 16, -180 * 16);
            c.p.setPen(Qt::NoPen);
            c.p.setBrush(Qt::white);
            c.p.drawEllipse(o + QPointF(-R * 0.35, -R * 0.6), R * 0.3, R * 0.25);
            c.p.drawEllipse(o + QPointF(0, -R * 0.65), R * 0.32, R * 0.27);
        } else {
            QPainterPath gl;
            gl.moveTo(o.x() - R * 0.4, o.y() - R);
            gl.lineTo(o.x() + R * 0.4, o.y() - R);
            gl.lineTo(o.x() + R * 0.2, o.y() + R * 0.1);
            gl.lineTo(o.x() - R * 0.2, o.y() + R * 0.1);
            gl.closeSubpath();
            c.p.fillPath(gl, QColor(0xF8, 0xE0, 0x70));
            c.p.fillRect(QRectF(o.x() - 0.7 * u, o.y() + R * 0.1, 1.4 * u, R * 0.7),
                         QColor(0xD0, 0xD0, 0xD0));
            c.p.fillRect(QRectF(o.x() - R * 0.35, o.y() + R * 0.8, R * 0.7, 1.5 * u),
                         QColor(0xD0, 0xD0, 0xD0));
            c.p.setBrush(Qt::white);
            c.p.drawEllipse(o + QPointF(R * 0.5, -R * 0.9), R * 0.1, R * 0.1);
            c.p.drawEllipse(o + QPointF(R * 0.65, -R * 0.6), R * 0.07, R * 0.07);
        }
    } else if (g == "cigarette") {
        c.p.setBrush(Qt::white);
        c.p.drawRect(QRectF(o.x() - R * 0.9, o.y() + R * 0.2, R * 1.3, R * 0.3));
        c.p.setBrush(QColor(0xE0, 0x90, 0x40));
        c.p.drawRect(QRectF(o.x() + R * 0.4, o.y() + R * 0.2, R * 0.45, R * 0.3));
        c.p.setBrush(QColor(0xFF, 0x50, 0x10));
        c.p.drawRect(QRectF(o.x() - R * 1.0, o.y() + R * 0.2, R * 0.12, R * 0.3));
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(QColor(200, 200, 200, 200), 1.2 * u));
        QPainterPath smoke;
        smoke.moveTo(o.x() - R * 0.9, o.y() + R * 0.1);
        // One S-shaped curve: its two control points lie on opposite sides of the line from the
        // ember to the top, so the smoke bends left and then right.
        smoke.cubicTo(o.x() - R * 1.1, o.y() - R * 0.3, o.x() - R * 0.5, o.y() - R * 0.5, o.x() - R * 0.7,
                      o.y() - R);
        c.p.drawPath(smoke);
    } else if (g == "column") {
        const QColor stone(0xD8, 0xD4, 0xC8);
        c.p.setBrush(stone);
        c.p.drawRect(QRectF(o.x() - R * 0.8, o.y() - R, R * 1.6, R * 0.25));
        c.p.drawRect(QRectF(o.x() - R * 0.8, o.y() + R * 0.75, R * 1.6, R * 0.25));
        // Three shafts with centres 0.42 R apart and 0.28 R wide, so gaps of 0.14 R stay open
        // between them. They run from -0.75 R to 0.75 R and just meet the slabs above and below.
        for (int i = -1; i <= 1; ++i)
            c.p.drawRect(QRectF(o.x() + i * R * 0.42 - R * 0.14, o.y() - R * 0.75, R * 0.28, R * 1.5));
    } else if (g == "gun") {
        QPainterPath gun;
        gun.moveTo(o.x() - R, o.y() - R * 0.5);
        gun.lineTo(o.x() + R, o.y() - R * 0.5);
        gun.lineTo(o.x() + R, o.y() - R * 0.1);
        gun.lineTo(o.x() - R * 0.1, o.y() - R * 0.1);
        gun.lineTo(o.x() - R * 0.2, o.y() + R * 0.9);
        gun.lineTo(o.x() - R * 0.75, o.y() + R * 0.9);
        gun.lineTo(o.x() - R * 0.6, o.y() - R * 0.1);
        gun.lineTo(o.x() - R, o.y() - R * 0.1);
        gun.closeSubpath();
        fillEmbossed(c.p, gun, QColor(0x50, 0x54, 0x5C), u);
    } else if (g == "shark") {
        QPainterPath fin;
        fin.moveTo(o.x() - R * 0.6, o.y() + R * 0.3);
        fin.cubicTo(o.x() - R * 0.2, o.y() - R * 0.2, o.x() + R * 0.1, o.y() - R * 0.8, o.x() + R * 0.2,
                    o.y() - R);
        fin.cubicTo(o.x() + R * 0.3, o.y() - R * 0.4, o.x() + R * 0.5, o.y(), o.x() + R * 0.6,
                    o.y() + R * 0.3);
        fin.closeSubpath();
        fillEmbossed(c.p, fin, QColor(0x70, 0x80, 0x90), u);
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(QColor(0x3A, 0x90, 0xE0), 2 * u, Qt::SolidLine, Qt::RoundCap));
        QPainterPath wave;
        wave.moveTo(o.x() - R, o.y() + R * 0.45);
        // Four arches, each half an R wide, span the 2 R from left to right. A quadratic curve
        // rises only halfway to its control point, so with the ends at 0.45 R and the control at
        // 0.25 R the crests reach 0.35 R.
        for (int i = 0; i < 4; ++i)
            wave.quadTo(o.x() - R + (i + 0.25) * R * 0.5, o.y() + R * 0.25, o.x() - R + (i + 0.5) * R * 0.5,
                        o.y() + R * 0.45);
        c.p.drawPath(wave);
    } else {
        // Any pictogram of the icon set, in a warm colour of its own.
        const QColor col = g == "gift" ? QColor(0xE0, 0x30, 0x50) : QColor(0x6B, 0xD1, 0xFF);
        fillEmbossed(c.p, fitPath(glyphPath(g, c.f), area), col, u);
    }
}

void smiley(Ctx& c) {
    if (c.s.args.count("glyph")) {
        objectGlyph(c);
        return;
    }
    const bool roomAbove =
        c.s.args.count("extra") &&
        (c.s.arg("extra") == "horns" || c.s.arg("extra") == "halo" || c.s.arg("extra") == "hat");
    // The face stands on the bottom edge and gives up radius when something rises above it. In a
    // 32 x 32 box a plain face has R = 15; with a halo it is 16 - 1 - 2.56 = 12.44 with the centre
    // at y = 18.46, and the halo's top, 1.3 R higher, comes to 2.3. The hat at 1.45 R still ends
    // at 0.4, inside the box.
    const double R = std::min(c.w(), c.h()) / 2 - 1 - (roomAbove ? c.h() * 0.08 : 0);
    face(c, QPointF(c.w() / 2, c.h() - R - 1.1), R);
}

void flag(Ctx& c) {
    const std::string code = c.s.arg("code");
    QRectF r = c.box().adjusted(1, 1, -1, -1);
    QPainterPath clip;
    clip.addRoundedRect(r, 2, 2);
    c.p.save();
    c.p.setClipPath(clip);
    // Paints equal stripes in the order of the list, side by side when vertical is set and
    // otherwise from top to bottom. Each is 0.05 units too long and the next one covers the
    // excess, so no hairline shows between antialiased edges; the clip removes the excess of the
    // last.
    auto bands = [&](std::initializer_list<QColor> cols, bool vertical) {
        const int n = int(cols.size());
        int i = 0;
        for (const QColor& col : cols) {
            QRectF b = vertical
                           ? QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n + 0.05, r.height())
                           : QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n + 0.05);
            c.p.fillRect(b, col);
            ++i;
        }
    };
    if (code == "de")
        bands({QColor(0, 0, 0), QColor(0xDD, 0, 0), QColor(0xFF, 0xCE, 0)}, false);
    else if (code == "ru")
        bands({QColor(255, 255, 255), QColor(0, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)}, false);
    else if (code == "fr")
        bands({QColor(0, 0x23, 0x95), QColor(255, 255, 255), QColor(0xED, 0x29, 0x39)}, true);
    else if (code == "it")
        bands({QColor(0, 0x92, 0x46), QColor(255, 255, 255), QColor(0xCE, 0x2B, 0x37)}, true);
    else if (code == "es") {
        // Yellow is listed twice, so four equal bands give the proportions 1 : 2 : 1.
        bands({QColor(0xAA, 0x15, 0x1B), QColor(0xF1, 0xBF, 0), QColor(0xF1, 0xBF, 0),
               QColor(0xAA, 0x15, 0x1B)},
              false);
    } else if (code == "tr") {
        c.p.fillRect(r, QColor(0xE3, 0x0A, 0x17));
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(Qt::white);
        const QPointF m(r.left() + r.width() * 0.38, r.center().y());
        // The crescent is a white disc with a smaller red one laid over it, moved to the right. At
        // a height of 20 the white radius is 6 and the red one 4.8, shifted by 1.6: on the left
        // 2.8 units of white remain, on the right the red passes the white edge at 6.4 and opens
        // the shape.
        c.p.drawEllipse(m, r.height() * 0.3, r.height() * 0.3);
        c.p.setBrush(QColor(0xE3, 0x0A, 0x17));
        c.p.drawEllipse(m + QPointF(r.height() * 0.08, 0), r.height() * 0.24, r.height() * 0.24);
        c.p.fillPath(
            fitPath(glyphPath("star", c.f), QRectF(m.x() + r.height() * 0.2, m.y() - r.height() * 0.15,
                                                   r.height() * 0.3, r.height() * 0.3)),
            Qt::white);
    } else if (code == "en") {
        c.p.fillRect(r, QColor(0x01, 0x21, 0x69));
        // The order builds the flag: white diagonals, thinner red ones on them, then the white
        // upright cross, which covers the middle of the diagonals, and the red cross on top.
        // Widths are fractions of the height. Swapping the steps would let the diagonals cut
        // through the cross.
        c.p.setPen(QPen(Qt::white, r.height() * 0.2));
        c.p.drawLine(r.topLeft(), r.bottomRight());
        c.p.drawLine(r.bottomLeft(), r.topRight());
        c.p.setPen(QPen(QColor(0xC8, 0x10, 0x2E), r.height() * 0.07));
        c.p.drawLine(r.topLeft(), r.bottomRight());
        c.p.drawLine(r.bottomLeft(), r.topRight());
        c.p.fillRect(QRectF(r.left(), r.center().y() - r.height() * 0.17, r.width(), r.height() * 0.34),
                     Qt::white);
        c.p.fillRect(QRectF(r.center().x() - r.height() * 0.17, r.top(), r.height() * 0.34, r.height()),
                     Qt::white);
        c.p.fillRect(QRectF(r.left(), r.center().y() - r.height() * 0.1, r.width(), r.height() * 0.2),
                     QColor(0xC8, 0x10, 0x2E));
        c.p.fillRect(QRectF(r.center().x() - r.height() * 0.1, r.top(), r.height() * 0.2, r.height()),
                     QColor(0xC8, 0x10, 0x2E));
    } else {
        throw std::runtime_error("unknown flag '" + code + "'");
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255, 60));
    g.setColorAt(0.5, QColor(255, 255, 255, 0));
    g.setColorAt(1, QColor(0, 0, 0, 40));
    c.p.fillRect(r, g);
    // The edge is stroked after the clip is gone. With the clip still set, the outer half of the
    // pen would be cut away.
    c.p.restore();
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
    c.p.drawPath(clip);
}

// A rounded tile with a white mark, found by its short id. Each entry has either a text for the
// bold font or a pictogram name, and text is tested first. The colours are written as 0xRRGGBB,
// and this QColor constructor makes them opaque. An id that is not in the table throws.
void social(Ctx& c) {
    const std::string net = c.s.arg("net");
    struct Net {
        const char* id;
        QColor color;
        const char* text;
        const char* glyph;
    };
    static const Net nets[] = {
        {"fb", QColor(0x1877F2), "f", nullptr},         {"ok", QColor(0xEE8208), "OK", nullptr},
        {"vk", QColor(0x0077FF), "VK", nullptr},        {"go", QColor(0xDB4437), "G", nullptr},
        {"mr", QColor(0x168DE2), "@", nullptr},         {"fs", QColor(0x2AA9E0), "FS", nullptr},
        {"guest", QColor(0x5A6470), nullptr, "person"}, {"local", QColor(0x2F8A4A), nullptr, "gear"}};
    for (const auto& n : nets)
        if (net == n.id) {
            QRectF r = c.box().adjusted(0.6, 0.6, -0.6, -0.6);
            QPainterPath p;
            p.addRoundedRect(r, r.width() * 0.22, r.width() * 0.22);
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, shade(n.color, 0.2));
            g.setColorAt(1, shade(n.color, -0.15));
            c.p.fillPath(p, g);
            QPainterPath mark =
                n.text ? textPath(c.f.sansBold, QString::fromLatin1(n.text)) : glyphPath(n.glyph, c.f);
            fillEmbossed(c.p,
                         fitPath(mark, r.adjusted(r.width() * 0.2, r.height() * 0.2, -r.width() * 0.2,
                                                  -r.height() * 0.2)),
                         Qt::white, c.w() / 24);
            return;
        }
    throw std::runtime_error("unknown network '" + net + "'");
}

void armchair(Ctx& c) {
    const QColor leather(0x7A, 0x14, 0x1C);
    // Back and seat overlap: the seat begins at 0.35 h while the back ends a little below 0.45 h.
    // The seat is painted second and covers the join. The shadow uses the rectangle around both,
    // moved down by one unit.
    QRectF back(2, 1, c.w() - 4, c.h() * 0.45);
    QRectF seat(4, c.h() * 0.35, c.w() - 8, c.h() * 0.55);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(0, 0, 0, 90));
    c.p.drawRoundedRect(back.united(seat).translated(0, 1), 6, 6);
    QLinearGradient g(back.topLeft(), back.bottomLeft());
    g.setColorAt(0, shade(leather, 0.25));
    g.setColorAt(1, shade(leather, -0.3));
    c.p.setBrush(g);
    c.p.drawRoundedRect(back, 7, 7);
    QLinearGradient sg(seat.topLeft(), seat.bottomLeft());
    sg.setColorAt(0, shade(leather, 0.1));
    sg.setColorAt(1, shade(leather, -0.35));
    c.p.setBrush(sg);
    c.p.drawRoundedRect(seat, 5, 5);
    c.p.setBrush(kGoldLight);
    // Five studs spread evenly, 4 units in from both ends of the back. In a chair 40 wide the back
    // runs from 2 to 38, and the studs sit at 6, 13, 20, 27 and 34.
    for (int i = 0; i < 5; ++i)
        c.p.drawEllipse(QPointF(back.left() + 4 + i * (back.width() - 8) / 4, back.top() + 2.2), 0.8, 0.8);
}

// Built from back to front: jacket, shirt, bow tie, head and hair, each covering part of the one
// before. The jacket and shirt use both sides of the box, while the head and hair are sized by the
// height alone, so the face keeps its shape in a wider box.
void croupier(Ctx& c) {
    const double w = c.w(), h = c.h();
    const QPointF head(w / 2, h * 0.3);
    QPainterPath body;
    body.moveTo(w * 0.08, h);
    body.cubicTo(w * 0.08, h * 0.55, w * 0.92, h * 0.55, w * 0.92, h);
    body.closeSubpath();
    c.p.fillPath(body, QColor(0x16, 0x16, 0x1C));
    QPainterPath shirt;
    shirt.moveTo(w * 0.4, h * 0.58);
    shirt.lineTo(w * 0.6, h * 0.58);
    shirt.lineTo(w * 0.5, h);
    shirt.closeSubpath();
    c.p.fillPath(shirt, QColor(0xF4, 0xF4, 0xF0));
    QPainterPath bow;
    bow.moveTo(w / 2, h * 0.64);
    bow.lineTo(w * 0.4, h * 0.59);
    bow.lineTo(w * 0.4, h * 0.69);
    bow.closeSubpath();
    bow.moveTo(w / 2, h * 0.64);
    bow.lineTo(w * 0.6, h * 0.59);
    bow.lineTo(w * 0.6, h * 0.69);
    bow.closeSubpath();
    c.p.fillPath(bow, QColor(0xC8, 0x10, 0x20));
    c.p.setPen(Qt::NoPen);
    QRadialGradient skin(head - QPointF(2, 2), h * 0.24);
    skin.setColorAt(0, QColor(0xFF, 0xD8, 0xB8));
    skin.setColorAt(1, QColor(0xD8, 0xA0, 0x78));
    c.p.setBrush(skin);
    c.p.drawEllipse(head, h * 0.2, h * 0.22);
    QPainterPath hair;
    // The hair's first curve passes over the top of the head and the second returns lower across
    // the forehead, so the closed shape is a cap that leaves the face free.
    hair.moveTo(head.x() - h * 0.21, head.y());
    hair.cubicTo(head.x() - h * 0.22, head.y() - h * 0.32, head.x() + h * 0.22, head.y() - h * 0.32,
                 head.x() + h * 0.21, head.y());
    hair.cubicTo(head.x() + h * 0.1, head.y() - h * 0.12, head.x() - h * 0.1, head.y() - h * 0.12,
                 head.x() - h * 0.21, head.y());
    c.p.fillPath(hair, QColor(0x3A, 0x24, 0x14));
}

void bubble(Ctx& c) {
    QPainterPath b;
    b.addRoundedRect(QRectF(0.5, 0.5, c.w() - 1, c.h() - 6), 5, 5);
    // The tail lies in the left cap, which a three-slice picture keeps as drawn when it
    // stretches the middle; it points down to the left, to the speaker.
    QPainterPath tail;
    tail.moveTo(c.w() * 0.14, c.h() - 6.5);
    tail.lineTo(c.w() * 0.32, c.h() - 6.5);
    tail.lineTo(c.w() * 0.1, c.h() - 0.5);
    tail.closeSubpath();
    // Uniting body and tail gives one outline. Drawn separately, a translucent fill would be
    // darker where they overlap and the border would run across the tail's root. They overlap by
    // one unit: at a height of 30 the body ends at 24.5 and the tail starts at 23.5.
    b = b.united(tail);
    c.p.fillPath(b.translated(0, 0.6), QColor(0, 0, 0, 80));
    QColor fill = c.color("color", "#FFFFFF");
    // The alpha argument multiplies the alpha of the colour itself. The shadow keeps its fixed
    // alpha, so it shows more strongly through a faint bubble.
    fill.setAlphaF(fill.alphaF() * c.s.number("alpha", 1.0));
    c.p.fillPath(b, fill);
    if (c.s.args.count("border")) {
        c.p.strokePath(b, QPen(c.color("border", "#FFFFFF"), 1));
    }
}

void dealerChip(Ctx& c) {
    const QPointF o = c.box().center();
    // The half unit taken off the radius makes room for the shadow, which is moved down by the
    // same half unit.
    const double R = std::min(c.w(), c.h()) / 2 - 0.5;
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor(0, 0, 0, 100));
    c.p.drawEllipse(o + QPointF(0, 0.5), R, R);
    QRadialGradient g(o - QPointF(R * 0.3, R * 0.3), R * 1.4);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xC8, 0xC8, 0xC0));
    c.p.setBrush(g);
    c.p.drawEllipse(o, R, R);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor(0x20, 0x20, 0x20), R * 0.08));
    c.p.drawEllipse(o, R * 0.8, R * 0.8);
    c.p.fillPath(fitPath(textPath(c.f.sansBold, QStringLiteral("D")),
                         QRectF(o.x() - R * 0.45, o.y() - R * 0.45, R * 0.9, R * 0.9)),
                 QColor(0x10, 0x10, 0x10));
}

void logo(Ctx& c) {
    const bool icon = c.s.arg("style") == "icon";
    if (icon) {
        TextureSpec s = c.s;
        // The ready-made disc recipe supplies the ground in the full box; the letters above it
        // keep margins of 22 percent at the sides and 30 percent at top and bottom.
        s.args = {{"color", "#12324F"}, {"ring", "#FFD54F"}};
        Ctx d{c.p, s, c.f};
        disc(d);
        fillEmbossed(c.p,
                     fitPath(textPath(c.f.sansBold, QStringLiteral("QX")),
                             c.box().adjusted(c.w() * 0.22, c.h() * 0.3, -c.w() * 0.22, -c.h() * 0.3)),
                     kGoldLight, c.w() / 24);
        return;
    }
    QPainterPath qx = textPath(c.f.liberationBoldItalic, QStringLiteral("QX"));
    QPainterPath poker = textPath(c.f.liberationBold, QStringLiteral("POKER"));
    QRectF top(c.w() * 0.16, 1, c.w() * 0.68, c.h() * 0.62);
    QRectF bottom(c.w() * 0.2, c.h() * 0.68, c.w() * 0.6, c.h() * 0.28);
    QPainterPath a = fitPath(qx, top), b = fitPath(poker, bottom);
    // Both words get the same treatment: shadow, gold gradient, dark outline. The gradient is
    // built from each word's own bounds, so the small lower line shows the full run of colours and
    // not just a slice of a common one.
    for (const QPainterPath* path : {&a, &b}) {
        c.p.fillPath(path->translated(0, c.h() * 0.03), QColor(0, 0, 0, 140));
        QLinearGradient g(path->boundingRect().topLeft(), path->boundingRect().bottomLeft());
        g.setColorAt(0, QColor(0xFF, 0xF4, 0xB0));
        g.setColorAt(0.5, QColor(0xF2, 0xB8, 0x22));
        g.setColorAt(1, QColor(0xA8, 0x6A, 0x00));
        c.p.fillPath(*path, g);
        c.p.setPen(QPen(QColor(0x5A, 0x30, 0x00), c.h() / 60));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawPath(*path);
    }
    fillEmbossed(
        c.p, fitPath(glyphPath("spade", c.f), QRectF(c.w() * 0.84, c.h() * 0.1, c.w() * 0.14, c.h() * 0.4)),
        QColor(0xF4, 0xF4, 0xF0), c.h() / 40);
}

// Draws one small card into r with the rank in the upper left corner and a single large suit
// below. All measures but the shadow offset and the pen follow r, so any size works. It does not
// derive the colour from the suit; the caller has to pass red to match.
void drawCard(QPainter& p, const QRectF& r, const QString& rankText, const QString& suitText, bool red,
              const FontSet& f) {
    QPainterPath card;
    card.addRoundedRect(r, r.width() * 0.08, r.width() * 0.08);
    p.fillPath(card.translated(0.8, 1.2), QColor(0, 0, 0, 90));
    p.fillPath(card, QColor(0xFA, 0xFA, 0xF6));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.5));
    p.drawPath(card);
    const QColor ink = red ? QColor(0xD4, 0, 0) : QColor(0x12, 0x12, 0x14);
    p.fillPath(fitPath(textPath(f.sansBold, rankText),
                       QRectF(r.left() + r.width() * 0.06, r.top() + r.height() * 0.04, r.width() * 0.3,
                              r.height() * 0.2)),
               ink);
    p.fillPath(
        fitPath(textPath(f.sans, suitText), QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.32,
                                                   r.width() * 0.6, r.height() * 0.5)),
        ink);
}

// The picture behind the preloader: a fan of cards over a spotlight, with a pile of chips.
void splash(Ctx& c) {
    QRadialGradient bg(QPointF(c.w() / 2, c.h() * 0.45), c.w() * 0.6);
    bg.setColorAt(0, QColor(0x1F, 0x4E, 0x79));
    bg.setColorAt(1, QColor(0x08, 0x12, 0x1C));
    c.p.fillRect(c.box(), bg);
    // The suit strings are read with fromUtf8, so the compiler has to store narrow literals as
    // UTF-8. The order from left to right matters as well: each later card covers the right part
    // of the one before, and the ranks in the left corners stay visible.
    const struct {
        const char* rank;
        const char* suit;
        bool red;
        double angle;
    } cards[] = {{"10", "\u2660", false, -24},
                 {"J", "\u2665", true, -12},
                 {"Q", "\u2663", false, 0},
                 {"K", "\u2666", true, 12},
                 {"A", "\u2660", false, 24}};
    for (const auto& card : cards) {
        c.p.save();
        // Moves the origin to a common pivot near the bottom and turns around it. The card's
        // rectangle lies entirely above the origin, so the angles from -24 to 24 spread the cards
        // into a fan and do not spin each one in place.
        c.p.translate(c.w() / 2, c.h() * 0.95);
        c.p.rotate(card.angle);
        drawCard(c.p, QRectF(-22, -c.h() * 0.8, 44, 64), QString::fromLatin1(card.rank),
                 QString::fromUtf8(card.suit), card.red, c.f);
        c.p.restore();
    }
    const QColor colors[] = {QColor(0xD3, 0x3A, 0x2C), QColor(0x22, 0x22, 0x22), QColor(0x2F, 0x6F, 0xD6),
                             QColor(0x2E, 0x9E, 0x4A)};
    for (int i = 0; i < 4; ++i) {
        TextureSpec s = c.s;
        // The chip takes its size from the spec, so the copy is set to 30 x 30 units; otherwise it
        // would fill the whole splash.
        s.width = 30;
        s.height = 30;
        s.args = {{"color", colors[i].name().toStdString()}, {"text", ""}};
        c.p.save();
        // Moves the chip's upper left corner into place: chips 0 and 1 go to the left, 2 and 3 to
        // the right. The second of each pair is shifted by 18 and raised by 6, and as it is
        // painted later it overlaps the first.
        c.p.translate(c.w() * (i < 2 ? 0.08 : 0.74) + (i % 2) * 18, c.h() * 0.78 - (i % 2) * 6);
        Ctx d{c.p, s, c.f};
        chip(d);
        c.p.restore();
    }
}

void chipstack(Ctx& c) {
    const double R = c.w() * 0.3;
    const QColor colors[] = {QColor(0xD3, 0x3A, 0x2C), QColor(0x2F, 0x6F, 0xD6), QColor(0x2E, 0x9E, 0x4A)};
    for (int i = 0; i < 3; ++i) {
        const QPointF o(c.w() * (0.32 + 0.36 * (i % 2)), c.h() * (0.7 - 0.22 * i));
        // Counts down so that the lowest chip of a stack is painted first. Each level lies 0.22 R
        // below the next higher one, and k = 0 is the top face, which gets the lighter shade.
        for (int k = 3; k >= 0; --k) {
            QRectF e(o.x() - R, o.y() - R * 0.45 + k * R * 0.22, 2 * R, R * 0.9);
            c.p.setPen(QPen(shade(colors[i], -0.5), 0.4));
            c.p.setBrush(k == 0 ? shade(colors[i], 0.15) : shade(colors[i], -0.1));
            c.p.drawEllipse(e);
        }
    }
}

void pile(Ctx& c, bool coins) {
    const int n = int(c.s.number("n", 1));
    // A larger n means a richer pile: 1 gives 4 pieces, 2 gives 6, 3 gives 8.
    const int count = 2 + n * 2;
    for (int i = 0; i < count; ++i) {
        // Three columns at -1, 0 and 1, filled row by row from the bottom; the row uses integer
        // division. Piece 4 is in the middle column of the second row. Upper rows are painted
        // later and overlap the lower ones.
        const double col = (i % 3) - 1, row = i / 3;
        const QPointF o(c.w() / 2 + col * c.w() * 0.24, c.h() * 0.75 - row * c.h() * 0.14);
        const double R = c.h() * 0.2;
        if (coins) {
            coinAt(c.p, o, R, c.f);
        } else {
            TextureSpec s = c.s;
            // Adds back the 0.6 that chip takes off on each side, so its radius comes out close to
            // R. With R = 10 the size is 21 after truncation and the chip's radius 9.9, close to a
            // coin in the same place.
            s.width = int(2 * R + 1.2);
            s.height = s.width;
            const char* cols[] = {"#D33A2C", "#2F6FD6", "#2E9E4A", "#222222", "#7B3FB5"};
            s.args = {{"color", cols[i % 5]}, {"text", ""}};
            c.p.save();
            // chip draws around the middle of its own box, so the origin goes to the box's upper
            // left corner.
            c.p.translate(o.x() - s.width / 2.0, o.y() - s.height / 2.0);
            Ctx d{c.p, s, c.f};
            chip(d);
            c.p.restore();
        }
    }
}

void platform(Ctx& c) {
    QRectF e(1, c.h() * 0.15, c.w() - 2, c.h() * 0.7);
    // The gradient is round while the ellipse is flat. The glow fades to nothing at the left and
    // right ends, but the upper and lower edges stay visible because they lie nearer to the
    // centre.
    QRadialGradient g(e.center(), e.width() / 2);
    g.setColorAt(0, QColor(0x6B, 0xD1, 0xFF, 160));
    g.setColorAt(0.7, QColor(0x2B, 0x6C, 0xB0, 90));
    g.setColorAt(1, QColor(0x2B, 0x6C, 0xB0, 0));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(g);
    c.p.drawEllipse(e);
}

void banner(Ctx& c) {
    const std::string part = c.s.arg("part");
    const QColor color = c.color("color", "#1B7F3A");
    const double r = 8;
    // A banner is assembled from pieces. On a side where the banner goes on, the body extends 9
    // units past the box and the clip cuts it, so the 8-unit corners and the border's end fall
    // outside. A middle piece 60 wide uses a body from -9 to 69 and shows two straight edges only.
    // The gradient runs vertically, so neighbouring pieces match.
    QRectF box = c.box().adjusted(part == "left" ? 0.5 : -r - 1, 0.5, part == "right" ? -0.5 : r + 1, -0.5);
    c.p.save();
    c.p.setClipRect(c.box());
    roundedBody(c.p, box, r, color, true, 1.0);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(kGoldLight, 1));
    c.p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), r - 0.5, r - 0.5);
    c.p.restore();
}

void tileIcon(Ctx& c) {
    const QColor color = c.color("color", "#2FB84A");
    QRectF r = c.box().adjusted(1, 1, -1, -1);
    roundedBody(c.p, r, 10, color, true, 1.0);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(shade(color, 0.4), 1));
    c.p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 9.5, 9.5);
    // The pictogram keeps 15 units free on each side, 1 for the body and 14 for the margin, so the
    // box has to be larger than 30: at 60 it gets 30 x 30.
    fillEmbossed(c.p, fitPath(glyphPath(c.s.arg("g"), c.f), r.adjusted(14, 14, -14, -14)), Qt::white, 2);
}

void title(Ctx& c) {
    QPainterPath t =
        fitPath(textPath(c.f.liberationBoldItalic, qs(c.s.arg("text"))), c.box().adjusted(2, 2, -2, -3));
    c.p.fillPath(t.translated(0, 1), QColor(0, 0, 0, 150));
    QLinearGradient g(t.boundingRect().topLeft(), t.boundingRect().bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0xF4, 0xB0));
    // The colour argument affects the lower end of the gradient only; the top is a fixed pale
    // gold.
    g.setColorAt(1, shade(c.color("color", "#FFD54F"), -0.25));
    c.p.fillPath(t, g);
    c.p.setPen(QPen(QColor(0x5A, 0x30, 0x00), 0.5));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(t);
}

void badge(Ctx& c) {
    const QColor color = c.color("color", "#BB0000");
    TextureSpec s = c.s;
    // The colour goes through name(), which writes "#RRGGBB" and drops alpha, so the badge's
    // ground is opaque even for a translucent colour. As disc shades opaque colours, the badge
    // also gets its light and dark side.
    s.args = {{"color", color.name().toStdString()}, {"ring", "#FFD54F"}};
    Ctx d{c.p, s, c.f};
    disc(d);
    // The margin is measured from the width and used on all four sides, which suits a square box.
    const double m = c.w() * 0.22;
    fillEmbossed(c.p, fitPath(textPath(c.f.sansBold, qs(c.s.arg("text"))), c.box().adjusted(m, m, -m, -m)),
                 Qt::white, c.w() / 30);
}

void ribbon(Ctx& c) {
    const QColor color = c.color("color", "#BB0000");
    QPainterPath r;
    const double w = c.w(), h = c.h(), notch = h * 0.35;
    // Both ends are cut in by 35 percent of the height: at a height of 20 the points lie 7 units
    // inside. The text gets the width between the notches less one unit on each side, so the
    // ribbon has to be wider than two notches plus 2.
    r.moveTo(0, 0);
    r.lineTo(w, 0);
    r.lineTo(w - notch, h / 2);
    r.lineTo(w, h);
    r.lineTo(0, h);
    r.lineTo(notch, h / 2);
    r.closeSubpath();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, shade(color, 0.25));
    g.setColorAt(1, shade(color, -0.25));
    c.p.fillPath(r, g);
    const std::string text = c.s.arg("text");
    if (!text.empty())
        fillEmbossed(
            c.p,
            fitPath(textPath(c.f.sansBold, qs(text)), QRectF(notch + 1, h * 0.2, w - 2 * notch - 2, h * 0.6)),
            Qt::white, h / 20);
}

void corner(Ctx& c) {
    QPainterPath t;
    t.moveTo(0, 0);
    t.lineTo(c.w(), 0);
    t.lineTo(0, c.h());
    t.closeSubpath();
    // The gradient ends at the middle of the slanting edge, so its full range of colour lies
    // within the triangle.
    QLinearGradient g(0, 0, c.w() / 2, c.h() / 2);
    g.setColorAt(0, shade(c.color("color", "#CC9900"), 0.3));
    g.setColorAt(1, shade(c.color("color", "#CC9900"), -0.2));
    c.p.fillPath(t, g);
    c.p.save();
    // Turns the coordinate system around a point inside the triangle; -45 degrees is
    // counter-clockwise, so the text climbs to the right, parallel to the slanting edge of a
    // square box. Its rectangle is centred on the new origin.
    c.p.translate(c.w() * 0.3, c.h() * 0.3);
    c.p.rotate(-45);
    c.p.fillPath(fitPath(textPath(c.f.sansBold, qs(c.s.arg("text"))),
                         QRectF(-c.w() * 0.3, -c.h() * 0.1, c.w() * 0.6, c.h() * 0.2)),
                 Qt::white);
    c.p.restore();
}

void tab(Ctx& c) {
    const std::string pos = c.s.arg("pos", "centr");
    const QColor color = c.color("color", "#1B2B3C");
    const double r = 6;
    // Works like the banner: a side that is not the outer one is pushed 7 units out of the box and
    // clipped away. "centr" then replaces this with a complete body and smaller corners, while a
    // pos outside these three names gives a piece open on both sides.
    QRectF box = c.box().adjusted(pos == "left" ? 0.5 : -r - 1, 0.5, pos == "right" ? -0.5 : r + 1, -0.5);
    if (pos == "centr")
        box = c.box().adjusted(0.5, 0.5, -0.5, -0.5);
    c.p.save();
    c.p.setClipRect(c.box());
    roundedBody(c.p, box, pos == "centr" ? 3 : r, color, true, 1.0);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(shade(color, 0.35), 0.8));
    c.p.drawRoundedRect(box.adjusted(0.4, 0.4, -0.4, -0.4), pos == "centr" ? 3 : r, pos == "centr" ? 3 : r);
    c.p.restore();
}

void podium(Ctx& c) {
    const double w = c.w(), h = c.h();
    // Listed from left to right, so second place comes first. Each step has a third of the width,
    // and its top is a share of the height: the smaller the value, the higher the step. All end at
    // the same bottom line.
    const struct {
        double x, top;
        QColor col;
        const char* n;
    } steps[] = {{0, h * 0.45, QColor(0xC0, 0xC0, 0xC8), "2"},
                 {w / 3, h * 0.2, QColor(0xFF, 0xC8, 0x20), "1"},
                 {2 * w / 3, h * 0.6, QColor(0xC8, 0x7A, 0x3A), "3"}};
    for (const auto& s : steps) {
        QRectF r(s.x + 0.5, s.top, w / 3 - 1, h - s.top - 0.5);
        roundedBody(c.p, r, 1.5, s.col, true, 1.0);
        c.p.fillPath(fitPath(textPath(c.f.sansBold, QString::fromLatin1(s.n)),
                             QRectF(r.left() + 3, r.top() + 2, r.width() - 6, std::min(8.0, r.height() - 3))),
                     shade(s.col, -0.5));
    }
}

// Places 1 and 2 have colours of their own; any other number, zero included, gets the third one.
QColor medalColor(int n) {
    return n == 1 ? QColor(0xFF, 0xC8, 0x20) : n == 2 ? QColor(0xC8, 0xC8, 0xD0) : QColor(0xC8, 0x7A, 0x3A);
}

void medal(Ctx& c) {
    const int n = int(c.s.number("n", 1));
    TextureSpec s = c.s;
    // The ring is a shade of the medal's own colour, so it changes with the place, unlike the
    // badge's fixed gold.
    s.args = {{"color", medalColor(n).name().toStdString()},
              {"ring", shade(medalColor(n), 0.5).name().toStdString()}};
    Ctx d{c.p, s, c.f};
    disc(d);
    const double m = c.w() * 0.28;
    fillEmbossed(c.p, fitPath(textPath(c.f.sansBold, QString::number(n)), c.box().adjusted(m, m, -m, -m)),
                 shade(medalColor(n), -0.55), c.w() / 30, false);
}

void laurel(QPainter& p, const QRectF& r, const QColor& color) {
    for (int i = 0; i < 6; ++i) {
        // Six leaves climb from the bottom to the top as t goes from 0 to 1. The sine bends the
        // branch to the left: x is 0.75 of the width at both ends and about 0.32 for the middle
        // leaves. The leaves also turn gradually from -30 to 20 degrees.
        const double t = i / 5.0;
        const QPointF at(r.left() + r.width() * (0.75 - 0.45 * std::sin(t * kPi)),
                         r.bottom() - r.height() * (0.08 + t * 0.84));
        p.save();
        p.translate(at);
        p.rotate(-30 + t * 50);
        QPainterPath leaf;
        leaf.addEllipse(QRectF(-r.width() * 0.32, -r.height() * 0.06, r.width() * 0.64, r.height() * 0.12));
        QLinearGradient g(0, -r.height() * 0.06, 0, r.height() * 0.06);
        g.setColorAt(0, shade(color, 0.3));
        g.setColorAt(1, shade(color, -0.3));
        p.fillPath(leaf, g);
        p.restore();
    }
}

void wreath(Ctx& c) {
    laurel(c.p, c.box().adjusted(1, 1, -1, -1), medalColor(int(c.s.number("n", 1))));
}

void garland(Ctx& c) {
    const QRectF r = c.box().adjusted(1, 1, -1, -1);
    laurel(c.p, QRectF(r.left(), r.top(), r.width() / 2, r.height()), kGold);
    c.p.save();
    // Mirrors the drawing: x becomes w - x, so a branch starting at 1 in a box 100 wide appears at
    // 99. The right branch is then the exact reflection of the left one. The restore is needed so
    // that the number that follows is not mirrored too.
    c.p.translate(c.w(), 0);
    c.p.scale(-1, 1);
    laurel(c.p, QRectF(r.left(), r.top(), r.width() / 2, r.height()), kGold);
    c.p.restore();
    fillEmbossed(
        c.p,
        fitPath(textPath(c.f.sansBold, QString::number(int(c.s.number("n", 3)))),
                r.adjusted(r.width() * 0.32, r.height() * 0.25, -r.width() * 0.32, -r.height() * 0.25)),
        Qt::white, c.w() / 30);
}

void ornament(Ctx& c) {
    const QColor color = c.color("color", "#CC9900");
    c.p.setBrush(Qt::NoBrush);
    QPainterPath s;
    const double w = c.w(), h = c.h();
    // One path holds two curves with the same ends and control points mirrored about the middle
    // height, so they twine around each other. It is stroked twice, and the narrower light pen
    // leaves half a unit of dark on both sides.
    s.moveTo(w * 0.95, h * 0.5);
    s.cubicTo(w * 0.6, h * 0.1, w * 0.2, h * 0.9, w * 0.05, h * 0.5);
    s.moveTo(w * 0.95, h * 0.5);
    s.cubicTo(w * 0.6, h * 0.9, w * 0.2, h * 0.1, w * 0.05, h * 0.5);
    c.p.setPen(QPen(shade(color, -0.4), 2.2, Qt::SolidLine, Qt::RoundCap));
    c.p.drawPath(s);
    c.p.setPen(QPen(shade(color, 0.3), 1.2, Qt::SolidLine, Qt::RoundCap));
    c.p.drawPath(s);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(kGoldLight);
    c.p.drawEllipse(QPointF(w * 0.5, h * 0.5), std::min(w, h) * 0.06, std::min(w, h) * 0.06);
}

void spinner(Ctx& c) {
    const QPointF o = c.box().center();
    const double R = std::min(c.w(), c.h()) / 2 - 1.5;
    const QColor color = c.color("color", "#6BD1FF");
    for (int i = 0; i < 12; ++i) {
        QColor col = color;
        // The first bar is the faintest at 0.15 and the last reaches exactly 1, because the
        // divisor is 11 and not 12. The bars run clockwise from the top, so brightness grows
        // clockwise and breaks off at the top, which gives the picture its sense of turning.
        col.setAlphaF(0.15 + 0.85 * i / 11.0);
        c.p.setPen(QPen(col, R * 0.22, Qt::SolidLine, Qt::RoundCap));
        const double a = i * 2 * kPi / 12;
        c.p.drawLine(o + QPointF(std::sin(a) * R * 0.55, -std::cos(a) * R * 0.55),
                     o + QPointF(std::sin(a) * R, -std::cos(a) * R));
    }
}

// A white square whose alpha rises once around its centre, from almost clear just past
// the top to opaque at the top: a mask that drains clockwise as its threshold rises.
void sweep(Ctx& c) {
    // A conical gradient runs counter-clockwise from its start angle, here the top. Alpha
    // therefore falls from 255 at the top to about 192 on the left and 64 on the right, and is
    // near 1 just clockwise of the top. The lowest stop is 1 and not 0, so no part of the square
    // is fully clear.
    QConicalGradient g(c.box().center(), 90);
    QColor opaque(255, 255, 255, 255), clear(255, 255, 255, 1);
    g.setColorAt(0, opaque);
    g.setColorAt(1, clear);
    c.p.fillRect(c.box(), g);
}

using Recipe = void (*)(Ctx&);

// Maps the recipe names of the spec to their functions. The map is built on the first call and
// kept. A new recipe needs an entry here to be reachable; one that takes more than a Ctx, like
// pile, is wrapped in a lambda without captures, which converts to the plain function pointer.
const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> m = {
        {"panel", panel},
        {"frame", frame},
        {"button", button},
        {"gradient", gradient},
        {"line", lineRecipe},
        {"tile", tile},
        {"vignette", vignette},
        {"table", table},
        {"card_face", cardFace},
        {"card_back", cardBack},
        {"rank", rank},
        {"suit", suit},
        {"chip", chip},
        {"coin", coin},
        {"icon", icon},
        {"disc", disc},
        {"ring", ringRecipe},
        {"knob", knob},
        {"radio", radio},
        {"checkbox", checkbox},
        {"arrowhead", arrowhead},
        {"pointer", pointer},
        {"lamp", lamp},
        {"wheel_rim_part", wheelRimPart},
        {"wheel_rim", wheelRim},
        {"wheel_drum", wheelDrum},
        {"reel", reel},
        {"smiley", smiley},
        {"flag", flag},
        {"social", social},
        {"armchair", armchair},
        {"croupier", croupier},
        {"bubble", bubble},
        {"dealer_chip", dealerChip},
        {"logo", logo},
        {"splash", splash},
        {"chipstack", chipstack},
        {"chippile", [](Ctx& c) { pile(c, false); }},
        {"coinpile", [](Ctx& c) { pile(c, true); }},
        {"platform", platform},
        {"banner", banner},
        {"tile_icon", tileIcon},
        {"title", title},
        {"badge", badge},
        {"ribbon", ribbon},
        {"corner", corner},
        {"tab", tab},
        {"podium", podium},
        {"medal", medal},
        {"wreath", wreath},
        {"garland", garland},
        {"ornament", ornament},
        {"spinner", spinner},
        {"sweep", sweep},
    };
    return m;
}

}  // namespace

// Paints one texture with the given painter, which must already be active and scaled. An unknown
// recipe is reported before anything is painted. The painter's pen and brush may be different
// afterwards, so a caller that paints on should set its own.
void drawRecipe(QPainter& p, const TextureSpec& spec, const FontSet& fonts) {
    auto it = recipes().find(spec.recipe);
    if (it == recipes().end())
        throw std::runtime_error("textures.txt:" + std::to_string(spec.line) + ": unknown recipe '" +
                                 spec.recipe + "'");
    Ctx c{p, spec, fonts};
    // Recipes throw with a message about the argument only, such as an unknown suit, flag or
    // network. Here the line and the texture's name are put in front, and the exception leaves as
    // a runtime_error whatever its type was.
    try {
        it->second(c);
    } catch (const std::exception& e) {
        throw std::runtime_error("textures.txt:" + std::to_string(spec.line) + " (" + spec.name +
                                 "): " + e.what());
    }
}

}  // namespace qx::assetgen
