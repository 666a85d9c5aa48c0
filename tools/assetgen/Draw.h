#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <map>
#include <string>

namespace qx::assetgen {

// The free fonts the generator draws with, loaded from their files so that output never
// depends on what fontconfig would substitute.
struct FontSet {
    QRawFont sans;
    QRawFont sansBold;
    QRawFont sansCondensedBold;
    QRawFont serifBold;
    QRawFont monoBold;
    QRawFont liberationBold;
    QRawFont liberationBoldItalic;

    static FontSet load();  // throws when a font file is missing
};

QColor parseColor(const std::string& text);
QColor mix(const QColor& a, const QColor& b, double t);
QColor shade(const QColor& c, double amount);  // amount > 0 lightens towards white, < 0 darkens

// The outline of a text in the given font, at the font's pixel size, baseline at y = 0.
QPainterPath textPath(const QRawFont& font, const QString& text);
// The path scaled (aspect kept) and centred into the rectangle.
QPainterPath fitPath(const QPainterPath& path, const QRectF& box);
QPainterPath strokeOf(const QPainterPath& path, double width);

// Fills a shape with a soft drop shadow, a top-lit gradient of the colour and a thin darker rim.
void fillEmbossed(QPainter& p, const QPainterPath& shape, const QColor& color, double unit,
                  bool shadow = true);

}  // namespace qx::assetgen
