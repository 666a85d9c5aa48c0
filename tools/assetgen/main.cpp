// Builds every generated asset of the application: atlases, bitmap fonts, sounds, the resource
// configuration and the C++ source that embeds the packs. Deterministic: the same sources give
// byte-identical output.
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>

#include "Atlas.h"
#include "Draw.h"
#include "Fonts.h"
#include "Output.h"
#include "Pictures.h"
#include "Registry.h"
#include "Sounds.h"

namespace fs = std::filesystem;
using namespace qx::assetgen;

namespace {

// An empty path stands for an option that was not given. main starts a run when out is set
// together with assets or pictures; if both of those are set, pictures decides and assets stays
// unread.
struct Options {
    fs::path assets;
    fs::path out;
    fs::path sheets;
    fs::path pictures;  // scenario folder: draw the server's pictures instead of the packs
};

int usage() {
    std::cerr << "usage: assetgen --assets DIR --out DIR [--sheet DIR]\n"
                 "       assetgen --pictures SCENARIO_DIR --out DIR\n";
    return 2;
}

// The directory iterator gives no fixed order, so the sort is what keeps the order of the packs,
// and with it the output, the same from run to run. A folder that does not exist yields an empty
// list, not an error. ext carries its dot, as in ".xml", and is compared with letter case.
std::vector<fs::path> sortedFiles(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> out;
    if (!fs::is_directory(dir))
        return out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ext)
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// packed and embedded grow as the files are written; the configuration and the C++ source come
// last because they are made from those lists.
void run(const Options& opt) {
    const auto started = std::chrono::steady_clock::now();
    const auto specs = loadRegistry((opt.assets / "textures.txt").string());
    const FontSet fonts = FontSet::load();
    std::vector<PackedFile> packed;

    for (int scale = 1; scale <= 3; ++scale) {
        const std::string folder = std::to_string(scale) + "x";
        for (const auto& font : bitmapFonts()) {
            BakedFont baked = bakeFont(font, scale);
            const fs::path dir = opt.out / "font" / folder;
            writeFile(dir / (font.name + ".fnt"), baked.fnt);
            writeFile(dir / (font.name + ".png"), encodePng(baked.page));
            // The sizes are read back from disk, so both files must be written before this loop;
            // fs::file_size throws for a file that is not there. A font "body" at scale 2 is
            // listed as font/2x/body.fnt and font/2x/body.png.
            for (const char* ext : {"fnt", "png"})
                packed.push_back({"font", "font/" + folder + "/" + font.name + "." + ext, font.name, ext,
                                  dir / (font.name + "." + ext), fs::file_size(dir / (font.name + "." + ext)),
                                  scale});
            // The sheet's name holds no scale, so a second scale would overwrite the first one's
            // sheet.
            if (!opt.sheets.empty() && scale == 2)
                writeFile(opt.sheets / ("font_" + font.name + ".png"), encodePng(fontSample(font, baked)));
        }
        for (const auto& atlasName : atlasNames()) {
            Atlas atlas = buildAtlas(atlasName, specs, scale, fonts);
            const fs::path dir = opt.out / "texture" / folder;
            writeFile(dir / (atlasName + ".xml"), atlasXml(atlas));
            writeFile(dir / (atlasName + ".png"), encodePng(atlas.page));
            for (const char* ext : {"xml", "png"})
                packed.push_back({"texture", "texture/" + folder + "/" + atlasName + "." + ext, atlasName,
                                  ext, dir / (atlasName + "." + ext),
                                  fs::file_size(dir / (atlasName + "." + ext)), scale});
            if (!opt.sheets.empty() && scale == 2) {
                constexpr size_t perSheet = 120;
                // An atlas of 250 regions gives sheets _1, _2 and _3, starting at regions 0, 120
                // and 240; an atlas without regions gives none.
                for (size_t first = 0, n = 1; first < atlas.regions.size(); first += perSheet, ++n)
                    writeFile(opt.sheets / ("atlas_" + atlasName + "_" + std::to_string(n) + ".png"),
                              encodePng(contactSheet(atlas, fonts, first, perSheet)));
            }
        }
    }

    const auto locales = sortedFiles(opt.assets / "locale", ".xml");
    // A missing locale folder lands here too, since sortedFiles returns an empty list for it.
    if (locales.size() != 8)
        throw std::runtime_error("expected the 8 locale files in assets/locale");
    for (const auto& src : locales) {
        const fs::path dst = opt.out / "locale" / src.filename();
        fs::create_directories(dst.parent_path());
        fs::copy_file(src, dst, fs::copy_options::overwrite_existing);
        const std::string stem = src.stem().string();
        // Locales do not depend on the scale and carry 0 where fonts and textures carry 1 to 3.
        packed.push_back(
            {"locale", "locale/" + src.filename().string(), stem, "xml", dst, fs::file_size(dst), 0});
    }

    std::vector<EmbeddedFile> embedded;
    for (const auto& sound : synthesiseSounds()) {
        const fs::path file = opt.out / "sound" / (sound.name + ".wav");
        writeFile(file, sound.wav);
        // A member's name is the file's stem, a dollar sign and its kind: a sound "click" becomes
        // click$wav, a layout "lobby" becomes lobby$json.
        embedded.push_back({sound.name + "$wav", file});
    }
    for (const auto& layout : sortedFiles(opt.assets / "layouts", ".json")) {
        const fs::path dst = opt.out / "layouts" / layout.filename();
        fs::create_directories(dst.parent_path());
        fs::copy_file(layout, dst, fs::copy_options::overwrite_existing);
        embedded.push_back({layout.stem().string() + "$json", dst});
    }

    // The theme's two vector fonts travel with the application under the names the styles use.
    for (const auto& [member, file] : vectorFonts()) {
        const fs::path dst = opt.out / "vector" / (member + ".ttf");
        fs::create_directories(dst.parent_path());
        // The fonts come from the system's font folder; copy_file throws when one is not
        // installed, which ends the run with exit code 1.
        fs::copy_file(fs::path("/usr/share/fonts/truetype") / file, dst,
                      fs::copy_options::overwrite_existing);
        embedded.push_back({member + "$ttf", dst});
    }

    const fs::path config = opt.out / "config.json";
    // packSource gets the configuration by its path, so the file is put on disk before the call.
    writeFile(config, resourceConfigJson(packed));
    writeFile(opt.out / "packs.cpp", packSource(packed, config, embedded));

    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    std::cout << "assetgen: " << specs.size() << " textures, " << bitmapFonts().size() << " fonts, "
              << embedded.size() << " embedded files in " << ms << " ms\n";
}

// The pictures the sandbox serves at the asset address, for every name its scenarios use.
void drawPictures(const Options& opt) {
    const FontSet fonts = FontSet::load();
    const auto pictures = picturesNamedIn(sortedFiles(opt.pictures, ".json"));
    for (const Picture& picture : pictures) {
        writeFile(opt.out / picture.path(), encodePng(drawPicture(picture, fonts)));
    }
    std::cout << "assetgen: " << pictures.size() << " pictures\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QGuiApplication is constructed, so the variable has to be
    // set before that. Offscreen needs no display; a value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Each option takes a value, so an argument in last place is a usage error whatever it is.
        if (i + 1 >= argc)
            return usage();
        if (a == "--assets")
            opt.assets = argv[++i];
        else if (a == "--out")
            opt.out = argv[++i];
        else if (a == "--sheet")
            opt.sheets = argv[++i];
        else if (a == "--pictures")
            opt.pictures = argv[++i];
        else
            return usage();
    }
    if ((opt.assets.empty() && opt.pictures.empty()) || opt.out.empty())
        return usage();
    // Qt is shown the program name alone, which keeps it from reading this tool's options.
    // QGuiApplication holds a reference to the count, so qtArgc must outlive app.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    try {
        if (opt.pictures.empty())
            run(opt);
        else
            drawPictures(opt);
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
