/*
 * Opens an address with the desktop's handler, returning false if strict parsing rejects it.
 */
#include <QDesktopServices>
#include <QUrl>

#include "platform/sdk/IUrlOpener.h"

namespace qx::sdk {

bool QtUrlOpener::open(const std::string& url) {
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    return address.isValid() && QDesktopServices::openUrl(address);
}

}  // namespace qx::sdk
