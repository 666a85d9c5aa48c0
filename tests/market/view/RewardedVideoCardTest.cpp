// The chips page's rewarded-video card hands the view to the shell's ads and lets the
// card be tapped again only when no view was counted.
#include <gtest/gtest.h>

#include "MarketViewFixture.h"
#include "device/ads/AdsMarketProduct.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "market/view/products/ProductsView.h"
#include "market/view/products/RewardVideoAdItemRenderer.h"
#include "platform/async/Promise.h"
#include "platform/ui/lists/List.h"

namespace qx::market::test {
namespace {

// The rewarded video as the page sees it: the view itself is the shell's.
class FakeRewardedVideo final : public device::IRewardedVideoAdsService {
public:
    // The product holds the amount and the available and enabled flags, and the fake reads them
    // back from here, so whatever the page sets on either one shows in both.
    std::unique_ptr<device::AdsMarketProduct> product =
        std::make_unique<device::AdsMarketProduct>(app::Currency(0, 1000), 0);
    double views = 0, delay = 0, lastView = 0;
    std::optional<std::string> sdk;
    sigc::signal<void()> init_;

    // Starts available and enabled so that a tap can reach the card; the test then watches the
    // enabled flag go down and perhaps up again.
    FakeRewardedVideo() {
        product->setIsAvailable(true);
        product->setIsEnabled(true);
    }
    void init(std::unique_ptr<device::AdsMarketProduct>) override {}
    void dispose() override {}
    // Throws, as does showVideo, so a page that tried to run the view itself would meet an error
    // here instead of a quiet success.
    async::Promise<void> loadVideo() override { throw std::logic_error("the shell's view loads"); }
    async::Promise<device::RewardItem> showVideo() override {
        throw std::logic_error("the shell's view shows");
    }
    void startTimer() override {}
    void stopTimer() override {}
    void setLogger(logging::LoggerPtr) override {}
    void setSdksFactory(device::RewardedVideoSdksFactory) override {}
    double showAdDelaySeconds() const override { return delay; }
    void setShowAdDelaySeconds(double seconds) override { delay = seconds; }
    bool isSupported() const override { return true; }
    bool isShowed() const override { return false; }
    bool isAvailable() const override { return product->isAvailable(); }
    void setIsAvailable(bool value) override { product->setIsAvailable(value); }
    bool isEnabled() const override { return product->isEnabled(); }
    void setIsEnabled(bool value) override { product->setIsEnabled(value); }
    std::int32_t rewardAmount() const override {
        return static_cast<std::int32_t>(product->currency().amount());
    }
    double rewardTimeLeft() const override { return product->timeLeftMilliseconds(); }
    double lastAdsViewDateTime() const override { return lastView; }
    void setLastAdsViewDateTime(double ms) override { lastView = ms; }
    double adsViews() const override { return views; }
    void setAdsViews(double value) override { views = value; }
    // Lends the product; the fake keeps ownership, so the pointer must not be deleted or outlive
    // the fake.
    device::AdsMarketProduct* adsMarketProduct() const override { return product.get(); }
    bool loadVideoAfterAdsView() const override { return false; }
    void setLoadVideoAfterAdsView(bool) override {}
    bool isLastAdsTimeLeft() const override { return true; }
    sigc::signal<void()>& initSignal() override { return init_; }
    const std::optional<std::string>& currentSdkID() const override { return sdk; }
    void setCurrentSdkID(std::optional<std::string> id) override { sdk = std::move(id); }
};

// Taps the card once per case, then ends the shell's view in the same way for both. What differs
// is the view count: raised from 0 to 1 it leaves the card disabled, still at 0 it enables the
// card again.
TEST(RewardedVideoCardTest, TheShellPlaysTheViewAndAnUncountedOneEnablesTheCardAgain) {
    struct Case {
        const char* name;
        bool counted;  // the shell's view counted a view (shown to its reward)
        bool enabledAfter;
    };
    for (const Case c : {Case{"rewarded", true, false}, Case{"failed or closed early", false, true}}) {
        SCOPED_TRACE(c.name);
        MarketViewFixture f;
        auto video = std::make_shared<FakeRewardedVideo>();
        f.services->video = video;
        int watched = 0;
        // Kept outside the callback so the test decides when the view ends; until then the promise
        // stays pending and the card must stay disabled.
        std::shared_ptr<async::Deferred<void>> view;
        f.services->watchRewardedVideo = [&] {
            ++watched;
            view = std::make_shared<async::Deferred<void>>(f.runtime);
            return view->promise();
        };
        f.setBalances(100, 0);
        f.screen->show("chips");
        f.initMarket({goods("chips1", 0, 1000)});
        // The video card comes first in the list, ahead of the goods. The cast to a reference
        // throws if the current view is not a ProductsView.
        auto* renderer = dynamic_cast<ProductsView&>(*f.view().currentView()).list().rendererForIndex(0);
        ASSERT_NE(renderer, nullptr);
        f.tap(renderer->control());
        f.advance(1);
        EXPECT_EQ(watched, 1);
        EXPECT_FALSE(video->isEnabled()) << "no second tap while the view runs";
        ASSERT_FALSE(f.analytics->events.empty());
        EXPECT_EQ(f.analytics->events.back().first, "open_rewarded_video_market");
        if (c.counted) {
            // The count has to change before the view resolves, since the page decides about the
            // card once the promise settles.
            video->setAdsViews(1);
        }
        view->resolve();
        f.advance(1);
        EXPECT_EQ(video->isEnabled(), c.enabledAfter);
    }
}

}  // namespace
}  // namespace qx::market::test
