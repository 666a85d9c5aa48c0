// Draws a control for every style name of the theme, in its states, on pages of the
// stage's size: every page at scale set 1, and one page at scale set 3.
//   themegallery --out DIR
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "Gallery.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    fs::path out;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--out") {
            out = argv[++i];
        }
    }
    if (out.empty()) {
        std::cerr << "usage: themegallery --out DIR\n";
        return 2;
    }
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    try {
        fs::create_directories(out);
        qx::themegallery::Gallery set1(1);
        for (std::size_t page = 0; page < set1.pageCount(); ++page) {
            const fs::path file = out / qx::themegallery::pageFileName(page, 1);
            if (!set1.render(page).savePng(file.string())) {
                std::cerr << "themegallery: cannot write " << file << "\n";
                return 1;
            }
        }
        qx::themegallery::Gallery set3(3);
        const std::size_t page = qx::themegallery::Gallery::kPageAtScale3;
        const fs::path file = out / qx::themegallery::pageFileName(page, 3);
        if (!set3.render(page).savePng(file.string())) {
            std::cerr << "themegallery: cannot write " << file << "\n";
            return 1;
        }
        std::cout << "themegallery: " << set1.pageCount() << " pages at set 1, page " << page + 1
                  << " at set 3, in " << out << "\n";
    } catch (const std::exception& e) {
        std::cerr << "themegallery: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
