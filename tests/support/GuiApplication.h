#pragma once

#include <QGuiApplication>
#include <string>

namespace qx::testing {

// Texts measure with the runtime's fonts, so tests need the GUI application; without a
// display the offscreen platform draws into memory. The application is never destroyed:
// its destructor would reach the font database after the exit handlers freed it.
inline void ensureGuiApplication(const char* name) {
    if (QGuiApplication::instance()) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static std::string program = name;
    static int argc = 1;
    static char* argv[] = {program.data(), nullptr};
    new QGuiApplication(argc, argv);
}

}  // namespace qx::testing
