/*
 * Puts an advertising network's offer wall behind one service interface and presents the wall as a
 * market product. The service owns the product it is given and lends it out as a raw pointer,
 * while the promises from init and showOfferWall report how those calls end. The shared base keeps
 * the product, the availability flag and the change signal, so the network-backed service and the
 * desktop one differ in how they start, show and log. Disposal drops the product and the signal
 * together, which ends the life of anything borrowed from the service.
 */
#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/market/MarketProductModel.h"
#include "core/errors/CompleteDeferred.h"
#include "core/logging/ILogger.h"
#include "platform/sdk/IAdNetworkKit.h"

namespace qx::device {

// The offer wall as a market card.
class OfferWallProduct final : public app::MarketProductModel {
public:
    explicit OfferWallProduct(app::Currency reward) : MarketProductModel(reward) {}
};

// The advertising network's page of offers.
class IOfferWallAdsService {
public:
    virtual ~IOfferWallAdsService() = default;

    // Ownership of the product passes to the service here; callers reach it afterwards through
    // offerWall().
    virtual async::Promise<void> init(std::unique_ptr<OfferWallProduct> offerWall) = 0;
    virtual void dispose() = 0;
    virtual async::Promise<void> showOfferWall(
        const std::optional<std::string>& placementName = std::nullopt) = 0;
    // Borrowed pointer, null while the service holds no product; do not keep it past dispose().
    virtual OfferWallProduct* offerWall() const = 0;
    // The product's amount; 0 without a product.
    virtual double rewardAmount() const = 0;
    virtual bool isAvailable() const = 0;
    virtual void setIsAvailable(bool value) = 0;
    virtual sigc::signal<void()>& availableChangeSignal() = 0;
    virtual void setLogger(logging::LoggerPtr logger) = 0;
    virtual bool isShowed() const = 0;
};

// What both services share: the product, the availability and its signal.
class OfferWallAdsServiceBase : public IOfferWallAdsService {
public:
    OfferWallProduct* offerWall() const override { return product_.get(); }
    double rewardAmount() const override { return product_ ? product_->currency().amount() : 0; }
    bool isAvailable() const override { return isAvailable_; }
    void setIsAvailable(bool value) override;
    sigc::signal<void()>& availableChangeSignal() override;

protected:
    // Pointers got from offerWall() and references to the signal dangle after this. The
    // availability flag is left as it was.
    void dropProductAndSignal() {
        product_.reset();
        signal_.reset();
    }

    std::unique_ptr<OfferWallProduct> product_;

private:
    // Private, so the derived services have to go through setIsAvailable() to change it. It starts
    // as true, before any report from a network.
    bool isAvailable_ = true;
    std::unique_ptr<sigc::signal<void()>> signal_;
};

class IronSourceOfferWallAdsService final : public OfferWallAdsServiceBase {
public:
    IronSourceOfferWallAdsService(runtime::IRuntime& runtime, sdk::IAdNetworkKit& kit);
    ~IronSourceOfferWallAdsService() override;

    // Pending until the network first reports the wall available; a second call
    // returns the same promise and keeps the first product.
    async::Promise<void> init(std::unique_ptr<OfferWallProduct> offerWall) override;
    void dispose() override;
    async::Promise<void> showOfferWall(
        const std::optional<std::string>& placementName = std::nullopt) override;
    void setLogger(logging::LoggerPtr logger) override;
    bool isShowed() const override { return isShowed_; }

private:
    void onEvent(const std::string& type, const std::string& payload);

    // Both references are borrowed, so the runtime and the kit must outlive the service.
    runtime::IRuntime& runtime_;
    sdk::IAdNetworkKit& kit_;
    std::unique_ptr<CompleteDeferred<void>> init_;
    // A sigc::connection does not disconnect when it is destroyed, so emptying this vector alone
    // would leave the slots connected.
    std::vector<sigc::connection> listeners_;
    bool isShowed_ = false;
    logging::LoggerPtr log_;
};

// The desktop build's wall: opens nothing.
class MockOfferWallAdsService final : public OfferWallAdsServiceBase {
public:
    explicit MockOfferWallAdsService(runtime::IRuntime& runtime) : runtime_(runtime) {}

    async::Promise<void> init(std::unique_ptr<OfferWallProduct> offerWall) override;
    // The mock has no listeners to cut, so the shared clean-up is all there is to do.
    void dispose() override { dropProductAndSignal(); }
    async::Promise<void> showOfferWall(
        const std::optional<std::string>& placementName = std::nullopt) override;
    void setLogger(logging::LoggerPtr) override {}
    bool isShowed() const override { return false; }

private:
    runtime::IRuntime& runtime_;
};

}  // namespace qx::device
