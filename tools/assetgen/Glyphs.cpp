/*
 * Builds icon outlines by name. A table maps each name to a function that either takes a character
 * from a font or assembles the shape from strokes and simple forms on a grid about 24 units wide,
 * centred on (12, 12), with y growing downwards. glyphPath looks the name up and runs the function
 * at each call, so no path is cached. Font characters come out at the font's pixel size with the
 * baseline at y = 0 and the other shapes in grid units, so a caller that wants equal sizes has to
 * scale by the bounds, as fitPath does.
 */
#include "Glyphs.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace qx::assetgen {

namespace {

QPainterPath ch(const QRawFont& font, char32_t c) {
    // The length 1 is passed because c is a lone value with no terminator after it.
    return textPath(font, QString::fromUcs4(&c, 1));
}

// The round caps reach half the width past both ends: from x = 4 to 20 at width 2.6 the line
// covers 2.7 to 21.3.
QPainterPath line(double x1, double y1, double x2, double y2, double w) {
    QPainterPath p;
    p.moveTo(x1, y1);
    p.lineTo(x2, y2);
    return strokeOf(p, w);
}

QPainterPath circle(double cx, double cy, double r) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

// r is the middle of the band, so r = 9 with w = 2 fills from 8 to 10.
QPainterPath ring(double cx, double cy, double r, double w) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return strokeOf(p, w);
}

QPainterPath rrect(double x, double y, double w, double h, double r) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

QPainterPath person(double dx = 0, double s = 1) {
    QPainterPath p = circle(12, 7.5, 4.2);
    QPainterPath body;
    body.moveTo(3.5, 21.5);
    // The curve covers only three quarters of the way to its control points, so its top is at y =
    // 15.5, clear of the head that ends at 11.7.
    body.cubicTo(3.5, 13.5, 20.5, 13.5, 20.5, 21.5);
    body.closeSubpath();
    p = p.united(body);
    QTransform t;
    t.translate(12 + dx, 12);
    t.scale(s, s);
    t.translate(-12, -12);
    return t.map(p);
}

using Maker = std::function<QPainterPath(const FontSet&)>;

// Built once, on first use, and shared by glyphPath and glyphNames. Overlapping parts are joined
// with united, because merely adding them to one path would turn the overlaps into holes under
// Qt's default odd-even fill. The order of steps counts: a part joined after a cut is not cut.
const std::map<std::string, Maker>& makers() {
    static const std::map<std::string, Maker> m = {
        {"exit",
         [](const FontSet&) {
             // The right side stays open between y = 7 and 17, so that the arrow can pass through
             // the frame.
             QPainterPath door;
             door.moveTo(13, 7);
             door.lineTo(13, 3.5);
             door.lineTo(4, 3.5);
             door.lineTo(4, 20.5);
             door.lineTo(13, 20.5);
             door.lineTo(13, 17);
             QPainterPath arrow;
             arrow.moveTo(9, 12);
             arrow.lineTo(21, 12);
             // A new moveTo starts a separate line, so shaft and head share one path and one
             // stroke.
             arrow.moveTo(17, 8);
             arrow.lineTo(21, 12);
             arrow.lineTo(17, 16);
             return strokeOf(door, 2.4).united(strokeOf(arrow, 2.4));
         }},
        {"change", [](const FontSet& f) { return ch(f.sansBold, U'\u21C4'); }},
        {"leave",
         [](const FontSet&) {
             QPainterPath a;
             a.moveTo(12, 3);
             a.lineTo(12, 15);
             a.moveTo(7, 10);
             a.lineTo(12, 15);
             a.lineTo(17, 10);
             return strokeOf(a, 2.6).united(line(4, 20.5, 20, 20.5, 2.6));
         }},
        {"away", [](const FontSet& f) { return ch(f.sansBold, U'\u263E'); }},
        {"rebuy", [](const FontSet& f) { return ch(f.sansBold, U'\u2295'); }},
        {"gear", [](const FontSet& f) { return ch(f.sans, U'\u2699'); }},
        {"gift",
         [](const FontSet&) {
             QPainterPath box = rrect(4, 11, 16, 10, 1).united(rrect(3, 7.5, 18, 4, 1));
             QPainterPath gap;
             gap.addRect(11, 7.5, 2, 14);
             box = box.subtracted(gap);
             QPainterPath bow;
             // The two loops meet at x = 12. Their stroke reaches down to y = 8, past the lid's
             // top at 7.5, so bow and box join.
             bow.addEllipse(QPointF(8.8, 5), 3.2, 2.2);
             bow.addEllipse(QPointF(15.2, 5), 3.2, 2.2);
             return box.united(strokeOf(bow, 1.6));
         }},
        {"message", [](const FontSet& f) { return ch(f.sans, U'\u2709'); }},
        {"person", [](const FontSet&) { return person(); }},
        {"person_add",
         [](const FontSet&) {
             return person(-3, 0.85).united(line(19.5, 3, 19.5, 11, 2.4)).united(line(15.5, 7, 23.5, 7, 2.4));
         }},
        {"person_remove",
         [](const FontSet&) { return person(-3, 0.85).united(line(15.5, 7, 23.5, 7, 2.4)); }},
        {"people",
         [](const FontSet&) {
             QPainterPath back = person(4, 0.8);
             QPainterPath front = person(-3, 0.95);
             // Cutting the front figure's stroke out of the back one leaves a gap of 1.2, half the
             // stroke width. Without it the two would merge into one blot.
             return back.subtracted(strokeOf(front, 2.4)).united(front);
         }},
        {"headsup", [](const FontSet&) { return person(-5.5, 0.7).united(person(5.5, 0.7)); }},
        {"table",
         [](const FontSet&) {
             QPainterPath outer;
             outer.addEllipse(QRectF(1.5, 6, 21, 12));
             QPainterPath inner;
             inner.addEllipse(QRectF(5, 8.7, 14, 6.6));
             // Both ellipses are centred on (12, 12), so the cut leaves a ring 3.5 wide at the
             // sides and 2.7 at top and bottom.
             return outer.subtracted(inner).united(circle(12, 12, 1.6));
         }},
        {"cart",
         [](const FontSet&) {
             QPainterPath b;
             b.moveTo(1.5, 4);
             b.lineTo(5, 4);
             b.lineTo(8, 15);
             b.lineTo(19, 15);
             b.lineTo(21.5, 7.5);
             // The path stays open, but this end lies within the stroke of the left side, which is
             // at about x = 5.95 here, so the basket looks closed.
             b.lineTo(6.2, 7.5);
             return strokeOf(b, 2.2).united(circle(9, 19.5, 2)).united(circle(18, 19.5, 2));
         }},
        {"cup",
         [](const FontSet&) {
             QPainterPath c;
             c.moveTo(6, 3);
             c.lineTo(18, 3);
             c.lineTo(18, 8);
             c.cubicTo(18, 13, 15, 15, 12, 15);
             c.cubicTo(9, 15, 6, 13, 6, 8);
             c.closeSubpath();
             QPainterPath handles;
             handles.moveTo(6, 5);
             handles.cubicTo(1.5, 5, 2, 11, 7, 11);
             handles.moveTo(18, 5);
             handles.cubicTo(22.5, 5, 22, 11, 17, 11);
             QPainterPath stem;
             // The stem starts half a unit inside the bowl and ends half a unit inside the foot,
             // so the union is one piece.
             stem.addRect(10.8, 14.5, 2.4, 4.5);
             return c.united(strokeOf(handles, 1.8)).united(stem).united(rrect(7, 18.5, 10, 3, 1));
         }},
        {"star", [](const FontSet& f) { return ch(f.sans, U'\u2605'); }},
        {"lock",
         [](const FontSet&) {
             QPainterPath shackle;
             shackle.moveTo(8, 11);
             shackle.lineTo(8, 8);
             shackle.cubicTo(8, 2.5, 16, 2.5, 16, 8);
             shackle.lineTo(16, 11);
             QPainterPath body = rrect(4.5, 10.5, 15, 11, 2);
             // The shackle's legs end at y = 11, inside the body that starts at 10.5, so the two
             // merge.
             return body.subtracted(circle(12, 15, 1.6))
                 .subtracted(rrect(11.3, 15, 1.4, 4, 0.5))
                 .united(strokeOf(shackle, 2.5));
         }},
        {"check", [](const FontSet& f) { return ch(f.sans, U'\u2714'); }},
        {"x", [](const FontSet& f) { return ch(f.sans, U'\u2716'); }},
        {"plus",
         [](const FontSet&) { return rrect(10.3, 3, 3.4, 18, 1.2).united(rrect(3, 10.3, 18, 3.4, 1.2)); }},
        {"minus", [](const FontSet&) { return rrect(3, 10.3, 18, 3.4, 1.2); }},
        {"arrow", [](const FontSet& f) { return ch(f.sans, U'\u279C'); }},
        {"arrow_down", [](const FontSet& f) { return ch(f.sans, U'\u2B07'); }},
        {"info", [](const FontSet& f) { return textPath(f.serifBold, QStringLiteral("i")); }},
        {"question", [](const FontSet& f) { return textPath(f.sansBold, QStringLiteral("?")); }},
        {"warning", [](const FontSet& f) { return ch(f.sans, U'\u26A0'); }},
        {"trash",
         [](const FontSet&) {
             QPainterPath body;
             body.moveTo(5.5, 8);
             body.lineTo(18.5, 8);
             body.lineTo(17.3, 21.5);
             body.lineTo(6.7, 21.5);
             body.closeSubpath();
             QPainterPath slots = rrect(9, 10.5, 1.4, 8.5, 0.6).united(rrect(13.6, 10.5, 1.4, 8.5, 0.6));
             // The lid ends at y = 7.2 and the body starts at 8, which keeps a gap between them,
             // while the handle overlaps the lid by half a unit.
             return body.subtracted(slots)
                 .united(rrect(3.5, 4.8, 17, 2.4, 1))
                 .united(rrect(9, 2.5, 6, 2.8, 1));
         }},
        {"flag", [](const FontSet& f) { return ch(f.sans, U'\u2691'); }},
        {"copy",
         [](const FontSet&) {
             QPainterPath back = strokeOf(rrect(3.5, 3, 11, 13, 1.5), 2);
             QPainterPath front = rrect(8.5, 8, 12, 14, 1.5);
             // The front sheet is cut from the back frame together with a margin of 1.2, so the
             // frame stops short of it.
             return back.subtracted(front.united(strokeOf(front, 2.4))).united(front);
         }},
        {"block", [](const FontSet&) { return ring(12, 12, 8.5, 2.6).united(line(6, 18, 18, 6, 2.6)); }},
        {"eye",
         [](const FontSet&) {
             QPainterPath a;
             a.moveTo(2, 12);
             // A quadratic curve goes halfway to its control point, so the lids reach y = 7 and
             // 17, not 2 and 22.
             a.quadTo(12, 2, 22, 12);
             a.quadTo(12, 22, 2, 12);
             return strokeOf(a, 2).united(circle(12, 12, 3.8));
         }},
        {"grid",
         [](const FontSet&) {
             // Squares of 8 with a gap of 2: 3 to 11 and 13 to 21 on both axes.
             return rrect(3, 3, 8, 8, 1.5)
                 .united(rrect(13, 3, 8, 8, 1.5))
                 .united(rrect(3, 13, 8, 8, 1.5))
                 .united(rrect(13, 13, 8, 8, 1.5));
         }},
        {"bolt", [](const FontSet& f) { return ch(f.sans, U'\u26A1'); }},
        {"clock",
         [](const FontSet&) {
             return ring(12, 12, 9, 2.2).united(line(12, 12, 12, 6.5, 2.2)).united(line(12, 12, 16, 14, 2.2));
         }},
        {"camera",
         [](const FontSet&) {
             QPainterPath lens;
             // The tip is half a unit from the body, which ends at x = 15, so the lens stays a
             // separate part.
             lens.moveTo(15.5, 12);
             lens.lineTo(22, 7.5);
             lens.lineTo(22, 16.5);
             lens.closeSubpath();
             return rrect(2, 6.5, 13, 11, 2.5).united(lens);
         }},
        {"x2", [](const FontSet& f) { return textPath(f.sansBold, QString::fromUtf8("\u00D72")); }},
        {"target",
         [](const FontSet&) {
             // Measured from the centre, the parts fill 8 to 10, 4.2 to 6.2 and 0 to 1.9, with
             // clear bands between them.
             return ring(12, 12, 9, 2).united(ring(12, 12, 5.2, 2)).united(circle(12, 12, 1.9));
         }},
        {"spade", [](const FontSet& f) { return ch(f.sans, U'\u2660'); }},
        {"heart", [](const FontSet& f) { return ch(f.sans, U'\u2665'); }},
        {"cocktail",
         [](const FontSet&) {
             QPainterPath g;
             g.moveTo(3.5, 4);
             g.lineTo(20.5, 4);
             g.lineTo(12, 13);
             g.closeSubpath();
             QPainterPath stem;
             // The stem starts above the tip of the glass at y = 13, because a bare point would
             // give it almost nothing to join.
             stem.addRect(11, 12, 2, 8);
             return g.united(stem).united(rrect(7, 19.5, 10, 2.2, 1)).united(circle(17, 3.5, 2.2));
         }},
        {"globe",
         [](const FontSet&) {
             QPainterPath meridian;
             // The meridian is as tall as the middle line of the ring, 3 to 21, so it meets the
             // ring at both poles.
             meridian.addEllipse(QRectF(8, 3, 8, 18));
             return ring(12, 12, 9, 2).united(strokeOf(meridian, 1.6)).united(line(3, 12, 21, 12, 1.6));
         }},
        {"cake",
         [](const FontSet&) {
             return rrect(3, 12, 18, 9, 1.5)
                 .united(rrect(5, 8, 14, 4.5, 1.2))
                 .united(rrect(11, 3, 2, 5, 0.8))
                 .united(circle(12, 2.5, 1.3));
         }},
        {"rose", [](const FontSet& f) { return ch(f.sans, U'\u2740'); }},
        {"hat", [](const FontSet&) { return rrect(7, 3, 10, 14, 1.5).united(rrect(2.5, 16, 19, 3.5, 1.5)); }},
        {"bell",
         [](const FontSet&) {
             QPainterPath b;
             b.moveTo(12, 3);
             // This curve and the one that closes the bell mirror each other about x = 12, so a
             // change to one side needs the same on the other.
             b.cubicTo(6.5, 3, 6, 8.5, 6, 12);
             b.lineTo(4, 17.5);
             b.lineTo(20, 17.5);
             b.lineTo(18, 12);
             b.cubicTo(18, 8.5, 17.5, 3, 12, 3);
             b.closeSubpath();
             return b.united(circle(12, 19.8, 2.2));
         }},
        {"chat",
         [](const FontSet&) {
             QPainterPath tail;
             // The tail starts one unit above the bubble's lower edge at y = 17, so that they
             // join.
             tail.moveTo(6, 16);
             tail.lineTo(12, 16);
             tail.lineTo(4.5, 21.5);
             tail.closeSubpath();
             return rrect(2, 3.5, 20, 13.5, 4).united(tail);
         }},
        {"speaker",
         [](const FontSet&) {
             QPainterPath cone;
             cone.moveTo(3, 9);
             cone.lineTo(7.5, 9);
             cone.lineTo(13, 4);
             cone.lineTo(13, 20);
             cone.lineTo(7.5, 15);
             cone.lineTo(3, 15);
             cone.closeSubpath();
             QPainterPath waves;
             waves.moveTo(16, 8.5);
             // The arcs bulge halfway to their control points, to x = 17.25 here and 20.75 for the
             // outer one.
             waves.quadTo(18.5, 12, 16, 15.5);
             waves.moveTo(18.5, 5.5);
             waves.quadTo(23, 12, 18.5, 18.5);
             return cone.united(strokeOf(waves, 1.8));
         }},
        {"cards",
         [](const FontSet&) {
             QTransform a;
             // Moving to the pivot, rotating and moving back turns the card about (9, 12). With y
             // pointing down a negative angle turns anticlockwise, so the back card leans left and
             // the front one, at 12 degrees, leans right.
             a.translate(9, 12);
             a.rotate(-14);
             a.translate(-9, -12);
             QPainterPath back = a.map(rrect(3, 4, 11, 16, 2));
             QTransform b;
             b.translate(15, 12);
             b.rotate(12);
             b.translate(-15, -12);
             QPainterPath front = b.map(rrect(9.5, 4, 11, 16, 2));
             // The same 1.2 gap as in the people shape keeps the cards apart.
             return back.subtracted(strokeOf(front, 2.4)).united(front);
         }},
        {"percent", [](const FontSet& f) { return textPath(f.sansBold, QStringLiteral("%")); }},
        {"crown", [](const FontSet& f) { return ch(f.sans, U'\u265B'); }},
        {"sparkle", [](const FontSet& f) { return ch(f.sans, U'\u2726'); }},
        {"dice", [](const FontSet& f) { return ch(f.sans, U'\u2684'); }},
        {"wheel", [](const FontSet& f) { return ch(f.sans, U'\u2638'); }},
        {"seven", [](const FontSet& f) { return textPath(f.serifBold, QStringLiteral("7")); }},
        {"play", [](const FontSet& f) { return ch(f.sans, U'\u25B6'); }},
    };
    return m;
}

}  // namespace

// An unknown name throws, so a misspelling cannot pass as an empty shape.
QPainterPath glyphPath(const std::string& name, const FontSet& fonts) {
    auto it = makers().find(name);
    if (it == makers().end())
        throw std::runtime_error("unknown glyph '" + name + "'");
    return it->second(fonts);
}

// Names come out sorted, as std::map iterates by key. The list is made once, and the returned
// reference stays valid between calls.
const std::vector<std::string>& glyphNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [k, v] : makers())
            out.push_back(k);
        return out;
    }();
    return names;
}

}  // namespace qx::assetgen
