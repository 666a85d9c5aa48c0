/*
 * Builds the link to the application's page for each store by joining a fixed path, the configured
 * address or host where there is one, and the percent-encoded id.
 */
#include "device/StoreLinks.h"

namespace qx::device::StoreLinks {

namespace {

std::string encoded(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a negative char would give a negative index into kHex.
    for (const unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // A space (0x20) becomes "%20". Text is encoded byte by byte, so a two-byte UTF-8
            // letter gives two such groups.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::string googlePlay(const std::string& packageName) {
    return "market://details?id=" + encoded(packageName);
}

std::string amazon(const StoreSettings& settings, const std::string& packageName) {
    // The address goes in unencoded and without a trailing slash, since the path starts with one.
    return settings.amazonAddress + "/gp/mas/dl/android?p=" + encoded(packageName);
}

std::string samsung(const StoreSettings& settings, const std::string& packageName) {
    return settings.samsungAddress + "/appquery/appDetail.as?appId=" + encoded(packageName);
}

std::string appStoreReviews(const StoreSettings& settings) {
    return "itms-apps://" + settings.appStoreHost +
           "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=" + encoded(settings.appStoreId) +
           "&onlyLatestVersion=true&pageNumber=0&sortOrdering=1&type=Purple+Software";
}

std::string googlePlayWeb(const StoreSettings& settings, const std::string& packageName) {
    return settings.googlePlayAddress + "/store/apps/details?id=" + encoded(packageName);
}

}  // namespace qx::device::StoreLinks
