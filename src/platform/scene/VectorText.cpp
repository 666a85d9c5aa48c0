/*
 * Turns a text node's settings into Qt fonts and flags and measures the text with them. A setter
 * that alters a value raises a version counter and invalidates the node; measuring compares that
 * counter with the one it last saw and asks Qt again only when they differ. Bounds come from the
 * box where it has a size, and from the measured text elsewhere.
 */
#include "platform/scene/VectorText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <cmath>
#include <stdexcept>

#include "platform/scene/qt/QtText.h"

namespace qx::scene {

void requireFonts() {
    // The cast yields null both without an application and with a plain QCoreApplication, so
    // either case throws.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        throw std::logic_error("vector text needs a QGuiApplication for its fonts");
    }
}

QFont qtFontFor(const VectorText& text, double scale) {
    QFont font = qtFontForFamily(text.fontFamily());
    // Qt takes whole pixel sizes above zero: 12 at scale 1.5 gives 18, and 0.3 at scale 1 rounds
    // to 0 and is raised to 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(text.fontSize() * scale))));
    if (text.bold()) {
        font.setBold(true);
    }
    if (text.italic()) {
        font.setItalic(true);
    }
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int qtFlagsFor(const VectorText& text) {
    int flags = text.hAlign() == HAlign::Center  ? Qt::AlignHCenter
                : text.hAlign() == HAlign::Right ? Qt::AlignRight
                                                 : Qt::AlignLeft;
    flags |= text.vAlign() == VAlign::Center   ? Qt::AlignVCenter
             : text.vAlign() == VAlign::Bottom ? Qt::AlignBottom
                                               : Qt::AlignTop;
    // Without a box width there is nothing to wrap against, so the flag stays off.
    if (text.wordWrap() && text.boxWidth() > 0) {
        flags |= Qt::TextWordWrap;
    }
    return flags;
}

VectorText::VectorText(std::string text, std::string fontFamily, double fontSize)
    : text_(std::move(text)), family_(std::move(fontFamily)), size_(fontSize) {}

void VectorText::changed() {
    ++version_;
    invalidate();
}

void VectorText::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        changed();
    }
}
void VectorText::setFontFamily(std::string family) {
    if (family != family_) {
        family_ = std::move(family);
        changed();
    }
}
void VectorText::setFontSize(double size) {
    if (size != size_) {
        size_ = size;
        changed();
    }
}
void VectorText::setBold(bool bold) {
    if (bold != bold_) {
        bold_ = bold;
        changed();
    }
}
void VectorText::setItalic(bool italic) {
    if (italic != italic_) {
        italic_ = italic;
        changed();
    }
}
void VectorText::setColor(Color c) {
    if (c != color_) {
        color_ = c;
        changed();
    }
}
void VectorText::setAlign(HAlign h, VAlign v) {
    if (h != hAlign_ || v != vAlign_) {
        hAlign_ = h;
        vAlign_ = v;
        changed();
    }
}
void VectorText::setWordWrap(bool wrap) {
    if (wrap != wordWrap_) {
        wordWrap_ = wrap;
        changed();
    }
}
void VectorText::setBoxSize(double w, double h) {
    if (w != boxWidth_ || h != boxHeight_) {
        // Negative sides become 0, which means no box on that axis.
        boxWidth_ = std::max(0.0, w);
        boxHeight_ = std::max(0.0, h);
        changed();
    }
}
void VectorText::setWidth(double w) {
    // The box is kept in unscaled units: a width of 200 at scaleX 2 stores 100. The absolute value
    // keeps a mirrored node's box positive, and a zero scale takes the width as it is.
    setBoxSize(scaleX() != 0 ? w / std::abs(scaleX()) : w, boxHeight_);
}
void VectorText::setHeight(double h) {
    setBoxSize(boxWidth_, scaleY() != 0 ? h / std::abs(scaleY()) : h);
}

void VectorText::measure() const {
    if (measuredVersion_ == version_) {
        return;
    }
    requireFonts();
    const QFontMetricsF metrics(qtFontFor(*this, 1));
    // 1e6 stands in for an unlimited line or height.
    const double wrapWidth = wordWrap_ && boxWidth_ > 0 ? boxWidth_ : 1e6;
    // Only the size of the result is used, so alignment is stripped: it would merely shift the
    // text within the huge rectangle. The wrap flag stays, as it changes the size.
    const QRectF r = metrics.boundingRect(
        QRectF(0, 0, wrapWidth, 1e6),
        qtFlagsFor(*this) & ~Qt::AlignBottom & ~Qt::AlignVCenter & ~Qt::AlignRight & ~Qt::AlignHCenter,
        QString::fromStdString(text_));
    textWidth_ = r.width();
    // Empty text still counts as one line high.
    textHeight_ = text_.empty() ? metrics.height() : r.height();
    // Set last, so that a throw from requireFonts leaves the measurement due for the next call.
    measuredVersion_ = version_;
}

double VectorText::textWidth() const {
    measure();
    return textWidth_;
}

double VectorText::textHeight() const {
    measure();
    return textHeight_;
}

Rect VectorText::localBounds() const {
    // Each axis is decided alone: a box of 100 by 0 gives width 100 and the measured height. With
    // both sides set, no font is needed.
    const double w = boxWidth_ > 0 ? boxWidth_ : textWidth();
    const double h = boxHeight_ > 0 ? boxHeight_ : textHeight();
    return {0, 0, w, h};
}

}  // namespace qx::scene
