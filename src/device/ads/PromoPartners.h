#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/Random.h"

namespace qx::device {

// Where a partner's promo videos and tracking links live. Settings: production's
// come from the deployment.
struct PromoSettings {
    std::string videoHost;              // the maker's promo-video server, e.g. "https://video.example"
    std::string olympTradeHost;         // the partner's tracking host
    std::string olympTradeAffiliateId;  // the maker's affiliate id there
    std::string appsFlyerHost;          // the attribution service's app-install host
    std::string binomoIosAppId;
    std::string binomoAndroidPackage;
    std::string binomoAffiliateSubId;
};

// One partner broker's table: where its promotion is not offered, which videos
// go to which country ("*" for all others), and whether a rewarded video shows.
class PartnerTable {
public:
    using Videos = std::vector<std::string>;

    // True unless the code is excluded; none or an empty code counts as available.
    bool isAvailableByCountry(const std::optional<std::string>& alpha2) const;
    void addVideosByCountries(const std::vector<std::string>& countryCodes, const Videos& videos);
    // The list of the code, else that of "*", else none.
    const Videos* getVideosByCountry(const std::optional<std::string>& countryCode) const;
    std::optional<std::string> getRandomVideoByCountry(const std::optional<std::string>& countryCode,
                                                       Random& random) const;
    virtual std::string getURLByPlatform() const = 0;
    // Fills the lists of the partner's table.
    virtual void registerVideos() = 0;

    bool isVideoShowed = false;

protected:
    PartnerTable(std::vector<std::string> excluded, const PromoSettings& settings)
        : excluded_(std::move(excluded)), settings_(settings) {}
    virtual ~PartnerTable() = default;

    // The address of video `number` of `folder` under the partner's path.
    std::string address(const std::string& path, const std::string& folder, int number) const;

    std::vector<std::string> excluded_;
    const PromoSettings& settings_;
    std::map<std::string, Videos> videos_;
};

class OlympTradeHelper final : public PartnerTable {
public:
    explicit OlympTradeHelper(const PromoSettings& settings);
    std::string getURLByPlatform() const override;
    void registerVideos() override;
};

class BinomoHelper final : public PartnerTable {
public:
    BinomoHelper(const PromoSettings& settings, bool isIOS);
    std::string getURLByPlatform() const override;
    void registerVideos() override;

private:
    bool isIOS_;
};

// What one promo provider plays.
class PromoRewardedVideoData {
public:
    PromoRewardedVideoData(std::vector<std::string> videoURLs, std::string clickURL)
        : videoURLs_(std::move(videoURLs)), clickURL_(std::move(clickURL)) {}

    const std::vector<std::string>& videoURLs() const { return videoURLs_; }
    const std::string& clickURL() const { return clickURL_; }
    // Throws ArgumentError (Random's) for an empty list.
    const std::string& getRandomVideoURLs(Random& random) const {
        return random.getElementFromArray(videoURLs_);
    }

private:
    std::vector<std::string> videoURLs_;
    std::string clickURL_;
};

}  // namespace qx::device
