/*
 * Maps family names to font files held in memory and turns a name into a QFont. Registering only
 * stores the bytes. The first qtFontForFamily call for a name hands them to Qt and keeps the
 * outcome in the table, so later calls just build a font from it.
 */
#include "platform/scene/FontFamilies.h"

#include <QFontDatabase>
#include <QRawFont>
#include <map>
#include <vector>

#include "platform/scene/qt/QtText.h"

namespace qx::scene {

namespace {

struct Family {
    std::vector<std::uint8_t> file;
    bool loaded = false;
    bool usable = false;
    QString qtFamily;
    int weight = QFont::Normal;
    QFont::Style style = QFont::StyleNormal;
};

// The font engine itself is process-wide, so the names it resolves are too.
std::map<std::string, Family, std::less<>>& families() {
    static std::map<std::string, Family, std::less<>> table;
    return table;
}

void load(Family& f) {
    // Set before anything can fail, so a file that Qt refuses is tried once and not on every
    // request.
    f.loaded = true;
    const QByteArray bytes(reinterpret_cast<const char*>(f.file.data()),
                           static_cast<qsizetype>(f.file.size()));
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList names = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (names.isEmpty()) {
        return;
    }
    // The raw font serves only to read the weight and style of the file; its size of 12 goes no
    // further.
    const QRawFont raw(bytes, 12);
    f.qtFamily = names.front();
    f.weight = raw.isValid() ? raw.weight() : int(QFont::Normal);
    f.style = raw.isValid() ? raw.style() : QFont::StyleNormal;
    f.usable = true;
}

}  // namespace

void registerFontFamily(std::string family, std::span<const std::uint8_t> fontFile) {
    // The new entry starts out as not loaded, so a replaced file is read at the next request.
    families()[std::move(family)] = Family{{fontFile.begin(), fontFile.end()}};
}

bool isFontFamilyRegistered(std::string_view family) {
    return families().find(family) != families().end();
}

QFont qtFontForFamily(const std::string& family) {
    auto& table = families();
    auto it = table.find(family);
    if (it == table.end()) {
        return QFont(QString::fromStdString(family));
    }
    Family& f = it->second;
    if (!f.loaded) {
        load(f);
    }
    // An unusable file falls back to the plain name, just as an unregistered family does.
    if (!f.usable) {
        return QFont(QString::fromStdString(family));
    }
    // Qt knows the font by the name inside the file, which may differ from the registered one.
    QFont font(f.qtFamily);
    font.setWeight(QFont::Weight(f.weight));
    font.setStyle(f.style);
    return font;
}

}  // namespace qx::scene
