/*
 * Gathers picture names out of scenario JSON and paints a medallion for a given name and size. The
 * gathering half loads each scenario and walks its whole tree, adding to one shared set; the
 * drawing half turns one entry of such a set into an image. The halves share nothing but the
 * Picture value, and an unreadable or malformed scenario ends the gathering with an exception that
 * names the path.
 */
#include "Pictures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadialGradient>
#include <functional>
#include <stdexcept>

namespace qx::assetgen {

namespace {

struct Kind {
    const char* key;
    const char* folder;
    std::vector<int> sizes;
};

// The sizes follow the client's addresses: small 150, big 256, a big gift 300.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all{{"iconUrl", "gifts", {150, 300}},
                                       {"achieveIconURL", "achievements", {150, 256}},
                                       {"itemIconURL", "collections", {150, 256}}};
    return all;
}

// Only a safe file name becomes a file: a scenario cannot write outside the output.
bool safeName(const QString& name) {
    if (name.isEmpty() || name.size() > 64) {
        return false;
    }
    for (const QChar c : name) {
        // isLetterOrNumber also accepts letters outside ASCII, so the code limit narrows it. Dots
        // and slashes fail too: "rose_2" passes, "../rose" does not.
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != '_' && c != '-') {
            return false;
        }
    }
    return true;
}

void collect(const QJsonValue& value, std::set<Picture>& out) {
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray()) {
            collect(item, out);
        }
        return;
    }
    if (!value.isObject()) {
        return;
    }
    const QJsonObject object = value.toObject();
    for (const Kind& kind : kinds()) {
        // True at once for the other two folders; only a gift needs presentId in the same object.
        const QJsonValue name = object.value(kind.key);
        // A gift record has its "presentId"; other records' "iconUrl" (respect stars) are textures.
        const bool isGift = std::string(kind.folder) != "gifts" || object.contains("presentId");
        if (name.isString() && isGift && safeName(name.toString())) {
            for (int size : kind.sizes) {
                // The set compares by path(), so a name met twice at one size stays one entry.
                out.insert({kind.folder, name.toString().toStdString(), size});
            }
        }
    }
    // Children are searched even when this object matched, so a record nested inside another is
    // found too.
    for (const QJsonValue& child : object) {
        collect(child, out);
    }
}

}  // namespace

std::set<Picture> picturesNamedIn(const std::vector<std::filesystem::path>& scenarioFiles) {
    std::set<Picture> out;
    for (const auto& path : scenarioFiles) {
        QFile file(QString::fromStdString(path.string()));
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("cannot read " + path.string());
        }
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError) {
            throw std::runtime_error(path.string() + ": " + error.errorString().toStdString());
        }
        collect(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), out);
    }
    return out;
}

QImage drawPicture(const Picture& picture, const FontSet& fonts) {
    const int side = picture.size;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue depends on the name alone, so it stays the same at each size; std::hash may differ
    // between standard libraries, and the hue with it.
    const QColor color =
        QColor::fromHsv(static_cast<int>(std::hash<std::string>{}(picture.name) % 360), 150, 210);
    // One unit is a hundredth of the side: at 150 pixels it is 1.5, and the disc starts at 6 and
    // is 138 wide.
    const double unit = side / 100.0;
    const QRectF disc(4 * unit, 4 * unit, 92 * unit, 92 * unit);
    QRadialGradient gradient(disc.center() - QPointF(15 * unit, 20 * unit), 70 * unit);
    gradient.setColorAt(0, shade(color, 0.45));
    gradient.setColorAt(1, shade(color, -0.35));
    p.setPen(QPen(QColor(255, 255, 255, 230), 4 * unit));
    p.setBrush(gradient);
    p.drawEllipse(disc);
    const QString label = QString::fromStdString(picture.name).replace('_', ' ').toUpper();
    const QPainterPath text =
        fitPath(textPath(fonts.sansBold, label), QRectF(14 * unit, 36 * unit, 72 * unit, 28 * unit));
    p.setPen(QPen(shade(color, -0.6), 2.5 * unit));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(text);
    return image;
}

}  // namespace qx::assetgen
