/*
 * Maps countries to promo videos for two partners and builds each partner's tracking link. One
 * static table lists the video numbers by country; registerVideos turns a partner's column into
 * full addresses and stores them per country code. Lookups then try the exact code and fall back
 * to "*", so they find nothing until registerVideos has run. The list of excluded countries is a
 * separate check that the video lookups do not consult.
 */
#include "device/ads/PromoPartners.h"

#include <algorithm>
#include <cctype>

namespace qx::device {
namespace {

// One line of the table: the countries it serves, the folder of their videos and the video numbers
// for each partner. An empty number list means that the partner has no videos of its own for these
// countries.
struct Row {
    std::vector<std::string> countries;
    const char* folder;
    std::vector<int> olympTrade;
    std::vector<int> binomo;
};

// Countries that share a row share one list.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {{"VN"}, "vn", {1, 2}, {1, 2}},
        {{"ID"}, "id", {1, 2}, {1, 2}},
        {{"IN"}, "in", {}, {1, 2}},
        {{"KZ"}, "kz", {}, {1}},
        {{"TR"}, "tr", {1, 2}, {1, 2}},
        {{"KR"}, "kr", {}, {1}},
        {{"CN"}, "cn", {}, {1, 2}},
        {{"PT", "BR"}, "pt", {1}, {1, 2}},
        {{"ES", "MX"}, "es", {1, 2}, {1, 2}},
        {{"TH"}, "th", {1, 2}, {1, 2}},
        {{"UA", "BY"}, "ru", {1, 2}, {1, 2, 3, 4, 5}},
        {{"*"}, "en", {1, 2}, {1, 2}},
    };
    return table;
}

// Percent-encodes every byte other than ASCII letters, digits and - _ . ~ in the default locale.
// For example "a/b" becomes "a%2Fb": '/' is 0x2F, so the digits are HEX[2] and HEX[15].
std::string queryEscape(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned because a negative char would be invalid for isalnum and
    // would give a negative index into HEX.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

}  // namespace

// The comparison is exact, so codes must come in upper case like those in the lists.
bool PartnerTable::isAvailableByCountry(const std::optional<std::string>& alpha2) const {
    if (!alpha2 || alpha2->empty()) {
        return true;
    }
    return std::find(excluded_.begin(), excluded_.end(), *alpha2) == excluded_.end();
}

// Each code gets its own copy of the list, and a list stored earlier under the same code is
// replaced.
void PartnerTable::addVideosByCountries(const std::vector<std::string>& countryCodes, const Videos& videos) {
    for (const std::string& code : countryCodes) {
        videos_[code] = videos;
    }
}

// The pointer leads into the map: adding other countries leaves it valid, but registering the same
// code again changes the list behind it. An empty list stored under a code is returned as it is,
// without falling back to "*".
const PartnerTable::Videos* PartnerTable::getVideosByCountry(
    const std::optional<std::string>& countryCode) const {
    if (countryCode) {
        if (auto it = videos_.find(*countryCode); it != videos_.end()) {
            return &it->second;
        }
    }
    auto all = videos_.find("*");
    return all == videos_.end() ? nullptr : &all->second;
}

std::optional<std::string> PartnerTable::getRandomVideoByCountry(
    const std::optional<std::string>& countryCode, Random& random) const {
    const Videos* videos = getVideosByCountry(countryCode);
    if (!videos || videos->empty()) {
        return std::nullopt;
    }
    return random.getElementFromArray(*videos);
}

std::string PartnerTable::address(const std::string& path, const std::string& folder, int number) const {
    return settings_.videoHost + path + folder + "/" + std::to_string(number) + ".flv";
}

// The base keeps a reference to the settings, so they must outlive the helper.
OlympTradeHelper::OlympTradeHelper(const PromoSettings& settings)
    : PartnerTable({"AU", "CA", "US", "JP", "GB", "IR", "IL", "PH", "RU", "AT", "BE", "BG",
                    "HU", "GR", "DE", "DK", "IT", "IE", "ES", "CY", "LU", "LV", "LT", "MT",
                    "NL", "PT", "PL", "RO", "SI", "SK", "FR", "FI", "HR", "CZ", "SE", "EE"},
                   settings) {}

std::string OlympTradeHelper::getURLByPlatform() const {
    return "https://" + settings_.olympTradeHost + "/" + settings_.olympTradeAffiliateId + "/";
}

void OlympTradeHelper::registerVideos() {
    for (const Row& row : rows()) {
        if (row.olympTrade.empty()) {
            // Storing an empty list instead would hide the fallback: KR would get no video, while
            // now it gets numbers 1 and 2 of the "en" folder.
            continue;  // those countries get the "*" list
        }
        Videos videos;
        for (int n : row.olympTrade) {
            videos.push_back(address("/olymp_trade/", row.folder, n));
        }
        addVideosByCountries(row.countries, videos);
    }
}

BinomoHelper::BinomoHelper(const PromoSettings& settings, bool isIOS)
    : PartnerTable({"US", "CA", "JP", "PK", "IL", "MY", "RU", "AT", "GB", "BE", "BG", "HU",
                    "GR", "DE", "DK", "IT", "IE", "ES", "CY", "LU", "LV", "LT", "MT", "NL",
                    "PT", "PL", "RO", "SI", "SK", "FR", "FI", "HR", "CZ", "SE", "EE"},
                   settings),
      isIOS_(isIOS) {}

// The platform picks both the application id and the af_sub1 value, so the two have to change
// together. Only the id and the affiliate sub-id are escaped; the host goes in as it is.
std::string BinomoHelper::getURLByPlatform() const {
    const std::string app = isIOS_ ? settings_.binomoIosAppId : settings_.binomoAndroidPackage;
    return "https://" + settings_.appsFlyerHost + "/" + queryEscape(app) +
           "?pid=BinPartner&c=&af_sub1=" + (isIOS_ ? "IOS" : "Android") +
           "&af_sub3=0&af_sub4=" + queryEscape(settings_.binomoAffiliateSubId);
}

void BinomoHelper::registerVideos() {
    for (const Row& row : rows()) {
        Videos videos;
        for (int n : row.binomo) {
            videos.push_back(address("/video/", row.folder, n));
        }
        addVideosByCountries(row.countries, videos);
    }
}

}  // namespace qx::device
