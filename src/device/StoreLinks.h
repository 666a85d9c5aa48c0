#pragma once

#include <string>

namespace qx::device {

// The build's settings of the store links.
struct StoreSettings {
    std::string amazonAddress = "https://www.amazon.com";
    std::string samsungAddress = "https://www.samsungapps.com";
    std::string appStoreHost = "itunes.apple.com";
    std::string appStoreId;  // the application's App Store id
    std::string googlePlayAddress = "https://play.google.com";
    // The desktop build opens the Android build's page: its package name.
    std::string desktopPackageName;
};

// The application's page in each store. Values go into the queries percent-encoded.
namespace StoreLinks {

std::string googlePlay(const std::string& packageName);
std::string amazon(const StoreSettings& settings, const std::string& packageName);
std::string samsung(const StoreSettings& settings, const std::string& packageName);
std::string appStoreReviews(const StoreSettings& settings);
std::string googlePlayWeb(const StoreSettings& settings, const std::string& packageName);

}  // namespace StoreLinks

}  // namespace qx::device
