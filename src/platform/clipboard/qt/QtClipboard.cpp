/*
 * Copies text between std::string (UTF-8) and Qt's clipboard, looking the clipboard up through
 * board() on each call.
 */
#include "platform/clipboard/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace qx::clipboard {

namespace {
QClipboard* board() {
    // The cast gives null both when no application object exists and when it is not a GUI one.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                        : nullptr;
}
}  // namespace

void QtClipboard::clear() {
    if (auto* b = board()) {
        b->clear();
    }
}

void QtClipboard::setText(const std::string& text) {
    if (auto* b = board()) {
        b->setText(QString::fromStdString(text));
    }
}

std::string QtClipboard::text() const {
    auto* b = board();
    return b ? b->text().toStdString() : std::string();
}

}  // namespace qx::clipboard
