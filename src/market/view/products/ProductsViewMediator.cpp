/*
 * Fills a product page from the market service and acts on taps. initialize() hands the view its
 * clock and icon source and calls init(), whose promise ends in initialized() or failed(); a store
 * billing error can lead back to init() when the application is activated again. buildList() then
 * composes the page anew, at first and after each purchase. Signals from the ad services remove
 * their cards in between. The connections and the alive_ token end in destroy(), so later answers
 * do not reach the mediator.
 */
#include "market/view/products/ProductsViewMediator.h"

#include <algorithm>

#include "base/ApplicationEvent.h"
#include "device/Analytics.h"
#include "device/ads/AdsMarketProduct.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "device/ads/OfferWall.h"
#include "market/model/MarketEvent.h"
#include "market/service/MarketService.h"
#include "market/service/billing/BillingErrors.h"
#include "market/view/MarketViewServices.h"
#include "market/view/products/ProductsView.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/List.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/popups/IPromptManager.h"

namespace qx::market {

// Another kind of exception, or no error at all, gives the general text and leaves storeError
// false. For error 3 the key depends on the playServices result: 0, also used when there is no
// callback, gives the accounts text, and any other value gives the Play services text.
std::string marketFailureKey(const std::exception_ptr& error, const std::function<int()>& playServices,
                             const logging::LoggerPtr& log, bool* storeError) {
    *storeError = false;
    // Rethrowing is the way to sort an exception_ptr by type; the final catch keeps unrelated
    // exceptions from leaving the function.
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const PlayMarketBillingError& e) {
        *storeError = true;
        if (e.errorID() == 3) {
            const int result = playServices ? playServices() : 0;
            if (log) {
                log->debug("GooglePlayServices result: {0}", result);
            }
            return result != 0 ? "common.appMarket.playServicesAreNotAvailable"
                               : "common.appMarket.noAccounts";
        }
        if (e.errorID() == PlayMarketBillingError::IS_NOT_SUPPORTED) {
            return "common.appMarket.androidVersionNotSupported";
        }
    } catch (...) {
    }
    return "common.appMarket.initMarketError";
}

// The handler keeps a reference to s, so s must outlive the activation connection. Errors that do
// not come from the store leave activation as it was.
void showMarketFailure(BaseMarketView& page, const MarketViewServices& s, const std::exception_ptr& error,
                       inject::ScopedConnection& activation, std::function<void()> retry) {
    page.setIsShowLoadingBar(false);
    bool storeError = false;
    page.setInfoText(s.context.phrase(marketFailureKey(error, s.playServicesCheck, s.log, &storeError)));
    if (storeError && s.runtime) {
        activation = s.runtime->activated().connect([&s, retry = std::move(retry)] {
            if (s.market && !s.market->isAvailable()) {
                retry();
            }
        });
    }
}

MarketProductsMediator::MarketProductsMediator(inject::Injector& injector)
    : inject::ViewMediator<ProductsView>(injector), s_(injector.getInstance<MarketViewServices>()) {}

void MarketProductsMediator::initialize() {
    // The service may hold another product object after a reconnect, so the card at the front is
    // exchanged and not just kept. It must be removed first, because addProductAt() ignores a
    // product that is still listed. The availability signal belongs to the product, hence the new
    // followVideoProduct().
    addContextListener(ApplicationEvent::RECONNECT_COMPLETE, [this](events::Event&) {
        if (view().currencyId() == 0 && s_->video && s_->video->isAvailable()) {
            if (auto current = borrowedProduct(s_->video->adsMarketProduct())) {
                const auto& list = view().products();
                // One side is made a std::string so that the kinds are compared by text and not by
                // address.
                if (!list.empty() &&
                    ProductsView::kindOf(*list.front()) == std::string(ProductsView::REWARD_VIDEO_ITEM)) {
                    view().removeProductAt(REWARDED_VIDEO_ITEM_INDEX);
                }
                view().addProductAt(current, REWARDED_VIDEO_ITEM_INDEX);
                followVideoProduct();
            }
        }
    });
    // The clock captures its own share of the services rather than the mediator, so cards can keep
    // using it. Without a market it reads 0. Both setters come before init(), which leads to the
    // first cards.
    view().setCardClock(
        CardClock{s_->runtime, [s = s_] { return s->market ? s->market->services().serverNow() : 0.0; }});
    view().setIconTextureCallback([this](const MarketProductModel& product) { return iconFor(product); });
    init();
}

// Runs at the start and again at each retry, so it first puts the page back into its loading
// state. Without a market it fails at once with a null error, which shows the general text and
// sets up no retry.
void MarketProductsMediator::init() {
    view().setIsShowLoadingBar(true);
    view().setInfoText(std::nullopt);
    if (!s_->market) {
        failed(nullptr);
        return;
    }
    // The callbacks test this token before they touch the mediator: destroy() drops the only
    // strong reference, so an answer that arrives later finds it expired.
    std::weak_ptr<bool> alive = alive_;
    auto promise = s_->market->initMarket();
    promise.then([this, alive] {
        if (!alive.expired()) {
            initialized();
        }
    });
    promise.fail([this, alive](const async::Error& error) {
        if (!alive.expired()) {
            failed(error);
        }
    });
}

void MarketProductsMediator::initialized() {
    try {
        // A retry can bring control here again. The flag keeps the purchase listener and the tap
        // connection single; a second tap connection would handle one tap twice.
        if (!ready_) {
            ready_ = true;
            addContextListener(MarketEvent::ON_PURCHASE_COMPLETE, [this](events::Event&) { buildList(); });
            triggered_ = view().productTriggered().connect([this](const ProductPtr& p) { triggered(p); });
        }
        // The market is ready, so returning to the application must no longer start init().
        activation_.disconnect();
        view().setIsShowLoadingBar(false);
        view().setInfoText(std::nullopt);
        // An exception while the list is built ends in failed() like a failed initialisation.
        buildList();
    } catch (...) {
        failed(std::current_exception());
    }
}

void MarketProductsMediator::failed(const std::exception_ptr& error) {
    showMarketFailure(view(), *s_, error, activation_, [this] { init(); });
}

// Orders the page as video, offer wall, benefit offer, then the sorted offers; those missing or
// not available are left out. The offers are either all double or all default ones, never a mix.
void MarketProductsMediator::buildList() {
    // The icon ranks were taken from the previous offers, so they are dropped along with the
    // cards.
    ranking_.reset();
    view().removeAllProducts();
    const int c = view().currencyId();
    const auto& market = *s_->market;
    ProductList offers = market.filterProductsList(FilterByCurrencyIdAndType(c, {MarketOfferType::DOUBLE}));
    // The first double offer answers for the whole set: if its action is not available, all are
    // dropped and the default offers take their place.
    if (!offers.empty() && !market.isActionAvailable(*offers.front())) {
        if (s_->log) {
            s_->log->warn("Double products is expiring");
        }
        offers.clear();
    }
    if (offers.empty()) {
        offers = market.filterProductsList(FilterByCurrencyIdAndType(c, {MarketOfferType::DEFAULT}));
    }
    // The stable sort leaves offers that compare equal in the order the market returned them.
    std::stable_sort(offers.begin(), offers.end(), [](const ProductPtr& a, const ProductPtr& b) {
        return MarketProductModel::sortCurrencyAscendingFunction(*a, *b) < 0;
    });
    view().addProducts(offers);
    // Counts the ad cards really inserted, since a null product adds none. With 4 offers and both
    // ads, the video makes the size 5 and the count 1, the wall goes to index 1 and the benefit
    // offer to index 2. Without ads the benefit offer goes to index 0.
    std::size_t adCards = 0;
    if (c == 0) {
        if (s_->video && s_->video->isAvailable()) {
            view().addProductAt(borrowedProduct(s_->video->adsMarketProduct()), 0);
            adCards += view().products().size() > offers.size() ? 1 : 0;
            followVideoProduct();
        }
        if (s_->offerWall && s_->offerWall->isAvailable()) {
            const std::size_t before = view().products().size();
            view().addProductAt(borrowedProduct(s_->offerWall->offerWall()), adCards);
            adCards += view().products().size() > before ? 1 : 0;
            // Only removal is handled here; a wall that becomes available again returns with the
            // next buildList().
            wallAvailable_ = s_->offerWall->availableChangeSignal().connect([this] {
                if (!s_->offerWall->isAvailable()) {
                    view().removeProduct(borrowedProduct(s_->offerWall->offerWall()));
                }
            });
        }
    }
    ProductPtr benefit = market.filterOneProduct(FilterByCurrencyIdAndType(c, {MarketOfferType::BENEFIT}));
    if (benefit && market.isActionAvailable(*benefit)) {
        view().addProductAt(benefit, adCards);
    }
}

// Must be called again whenever the listed video product may have changed. The old connection goes
// first, so at most one product is followed, and none if the service or its product is missing.
void MarketProductsMediator::followVideoProduct() {
    videoAvailable_.disconnect();
    if (auto* product = s_->video ? s_->video->adsMarketProduct() : nullptr) {
        videoAvailable_ = product->availableChangeSignal().connect([this] {
            if (s_->video && !s_->video->isAvailable()) {
                s_->video->stopTimer();
                // Searches by class and not by pointer, so the card is found even if the service
                // now returns another product. The break is required: the removal changes the
                // vector this loop runs over.
                for (const auto& listed : view().products()) {
                    if (dynamic_cast<device::AdsMarketProduct*>(listed.get())) {
                        view().removeProduct(listed);
                        break;
                    }
                }
            }
        });
    }
}

// Picks the icon by the product's rank among offers of its type, sorted as on the page. The
// ranking is made at the first request and kept until buildList() or destroy(). One ranking is
// enough because only double and regular cards ask for icons, and a page lists just one of these
// types.
std::shared_ptr<scene::Texture> MarketProductsMediator::iconFor(const MarketProductModel& product) {
    if (!ranking_) {
        ProductList list = s_->market ? s_->market->filterProductsList(
                                            FilterByCurrencyIdAndType(view().currencyId(), {product.type()}))
                                      : ProductList{};
        std::stable_sort(list.begin(), list.end(), [](const ProductPtr& a, const ProductPtr& b) {
            return MarketProductModel::sortCurrencyAscendingFunction(*a, *b) < 0;
        });
        ranking_ = std::move(list);
    }
    // A product missing from the ranking counts as first. Ranks above 6 share the sixth icon: a
    // chips offer at index 7 has rank 8 and gets "market_chips_6".
    std::size_t n = 1;
    for (std::size_t i = 0; i < ranking_->size(); ++i) {
        if ((*ranking_)[i].get() == &product) {
            n = i + 1;
            break;
        }
    }
    n = std::min<std::size_t>(n, 6);
    const std::string name =
        (product.currency().id() == 0 ? "market_chips_" : "market_coins_") + std::to_string(n);
    return s_->context.market ? s_->context.market->getTexture(name) : nullptr;
}

void MarketProductsMediator::triggered(const ProductPtr& product) {
    if (!product) {
        return;
    }
    // Ad products are sorted out by class before the purchase below, which is meant for store
    // offers alone. The offer wall does not open while a video is showing.
    if (dynamic_cast<device::AdsMarketProduct*>(product.get())) {
        playVideo();
        return;
    }
    if (dynamic_cast<device::OfferWallProduct*>(product.get())) {
        if (s_->offerWall && !(s_->video && s_->video->isShowed())) {
            s_->offerWall->showOfferWall();
        }
        return;
    }
    // The outcome shows only as "on_purchase_complete" and in the balances.
    s_->market->purchase(product).fail([](const async::Error&) {});
}

void MarketProductsMediator::playVideo() {
    auto video = s_->video;
    if (!video) {
        return;
    }
    if (s_->analytics) {
        s_->analytics->logEventWith("open_rewarded_video_market");
    }
    // Disabled before the video is requested, so a second tap cannot start another. Each path on
    // which no view is counted must enable it again, as the next lines do when there is nothing to
    // start the video.
    video->setIsEnabled(false);
    if (!s_->watchRewardedVideo) {
        video->setIsEnabled(true);
        return;
    }
    // The shell's view chooses the provider, mutes the sound and raises the partners'
    // flags while the video shows, prompts and sets the next pause. A view that was not
    // counted (load or show failed, closed early) lets the card be tapped again.
    const double viewsBefore = video->adsViews();
    // Captures no mediator, so it may run after the page is gone. With 4 views before, 4
    // afterwards enables the card again, while 5 leaves it disabled here.
    s_->watchRewardedVideo().always([video, viewsBefore] {
        if (!(video->adsViews() > viewsBefore)) {
            video->setIsEnabled(true);
        }
    });
}

// The token is dropped first, so promise callbacks are cut off before the rest is taken down. The
// list is emptied because its ad products are only borrowed from their services.
void MarketProductsMediator::destroy() {
    *alive_ = false;
    alive_.reset();
    view().removeAllProducts();
    activation_.disconnect();
    videoAvailable_.disconnect();
    wallAvailable_.disconnect();
    triggered_.disconnect();
    ranking_.reset();
}

}  // namespace qx::market
