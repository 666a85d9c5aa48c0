/*
 * Supplies the market tests with recording doubles and a fixture that wires real providers to a
 * fake client. A service sends its request through a provider, the client keeps it, and the test
 * feeds a reply or a push back into that provider, which passes it on to the service. The doubles
 * only write down what they were told, so tests read their public fields afterwards. The fixture
 * hands out pointers to its own members, so it must outlive every service it makes.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/locale/LocaleUtil.h"
#include "market/service/CurrencyService.h"
#include "market/service/MarketService.h"
#include "market/service/VIPService.h"
#include "market/service/billing/MockBillingManager.h"
#include "platform/storage/MemorySecureStore.h"
#include "server/FakeProviderClient.h"
#include "server/providers/BillingProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "support/RecordingPrompts.h"
#include "users/UsersFixture.h"
#include "users/currency/Currency.h"

namespace qx::market::test {

// The fake broker client; it notes each request's method and body as it leaves.
using NamingClient = server::testing::FakeProviderClient;

// Keeps events in the order they were logged, each name with its parameters, and ignores the rest
// of the interface. Tests may therefore check both the count and the position of an event.
class RecordingAnalytics final : public device::IAnalyticsTracker {
public:
    void init() override {}
    void trackAppLaunch() override {}
    void setAppUserId(const std::string&) override {}
    void setCurrentLevel(int) override {}
    void logEventWith(const std::string& name, const device::AnalyticsParams& params) override {
        events.push_back({name, params});
    }
    void setUserProperty(const std::string&, const std::string&) override {}
    void setIsEnabled(bool) override {}
    std::string name() const override { return "RecordingAnalytics"; }
    std::vector<std::pair<std::string, device::AnalyticsParams>> events;
};

// Notes one fixed word per call, so a test can compare the whole sequence of notices at once; the
// VIP contract's contents are not kept.
class RecordingNotices final : public INotificationService {
public:
    void addObtainCurrency() override { added.push_back("obtainCurrency"); }
    void addBuyVIP(const UserVIPContract&) override { added.push_back("buyVip"); }
    void addVIPBonus() override { added.push_back("vipBonus"); }
    std::vector<std::string> added;
};

using RecordingPrompts = qx::testing::IconFirstPrompts;

class RecordingRespects final : public IRespectsService {
public:
    void buyRespects(std::int32_t coins, std::shared_ptr<server::IResponder> answer,
                     double timeOut) override {
        bought.push_back(coins);
        lastTimeOut = timeOut;
        // The answer is kept and not called, so the purchase stays open until the test calls the
        // responder. A further purchase replaces it, and the earlier one can then no longer be
        // answered through this field.
        responder = std::move(answer);
    }
    std::vector<std::int32_t> bought;
    double lastTimeOut = 0;
    std::shared_ptr<server::IResponder> responder;
};

// The market's services over the real providers, whose requests stop at a fake
// client; the test answers as the server would and moves the manual clock.
class MarketFixture : public users::test::UsersFixture {
public:
    // Both providers share this one client, so its list holds the requests of both in the order
    // they were sent. It is declared before them and is therefore destroyed after them.
    NamingClient client;
    std::shared_ptr<server::BillingProvider> billingProvider =
        std::make_shared<server::BillingProvider>(runtime);
    std::shared_ptr<server::PokerUserProvider> pokerUser =
        std::make_shared<server::PokerUserProvider>(runtime);
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingNotices> notices = std::make_shared<RecordingNotices>();
    std::shared_ptr<RecordingPrompts> prompts = std::make_shared<RecordingPrompts>();
    std::shared_ptr<RecordingRespects> respects = std::make_shared<RecordingRespects>();
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    std::shared_ptr<storage::MemorySecureStore> store = std::make_shared<storage::MemorySecureStore>();
    // Read each time the market service asks for its social network, so a test can change it even
    // after the service is built.
    std::string realm = "GUEST";

    MarketFixture() {
        // The factory returns the address of the fixture's own client, which the provider must not
        // delete.
        billingProvider->setProviderClientFactory([this] { return &client; });
        pokerUser->setProviderClientFactory([this] { return &client; });
        // Starts the server clock at a fixed moment, so results that depend on the time are the
        // same on each run.
        clock->setServerUTCDateTime(1'700'000'000'000.0);
        texts->setStringByTag("notifications.buyVip.caption", "VIP!");
    }

    std::shared_ptr<CurrencyService> makeCurrencies() {
        return std::make_shared<CurrencyService>(
            CurrencyService::Services{pokerUser, billingProvider, me(), analytics, notices, log});
    }

    std::shared_ptr<MockBillingManager> makeMock(MockBillingManager::Settings settings = {}) {
        // The price text is in hundredths without a decimal point, and any remaining fraction is
        // cut off: 2.5 becomes "$250".
        return std::make_shared<MockBillingManager>(
            runtime, store, [](double v) { return "$" + std::to_string(static_cast<int>(v * 100)); },
            std::move(settings));
    }

    MarketService::Services marketServices(std::shared_ptr<IInAppBillingManager> billing) {
        MarketService::Services s;
        // The runtime is a member of the fixture, so the shared pointer must not delete it.
        s.runtime = std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {});
        s.billing = std::move(billing);
        s.provider = billingProvider;
        s.bus = bus;
        s.socialNetType = [this] { return realm; };
        // The clock is asked at each call, so the service follows it as the test moves it.
        s.serverNow = [this] { return clock->getServerDateTime(); };
        s.platform = runtime::Platform::Desktop;
        s.applicationId = "com.qx.poker";
        s.packageName = "air.com.qx.poker";
        s.adsOff = [this] { ++adsOffCount; };
        // Each type gets the same log, so a test can search one place for any service's messages.
        s.loggerFor = [this](std::type_index) { return log; };
        return s;
    }

    // Gives the signed-in player these balances.
    void setBalances(std::vector<qx::Currency> list) {
        me()->currenciesModel().onGetUserCurrencyComplete(&list);
    }

    // Answers the last request of that method.
    void answer(const std::string& method, const nlohmann::json& body,
                std::optional<std::string> status = "ok") {
        const int index = client.last(method);
        // A negative index means the method was never requested. ASSERT_GE leaves only this
        // helper; the calling test goes on, so its later checks may fail as well.
        ASSERT_GE(index, 0) << method << " was not sent";
        const auto& r = client.sent.at(static_cast<std::size_t>(index));
        // The reply goes in through the provider that sent the request, and the request itself is
        // used to build the reply's header. Passing "error" as the status plays a refusal, with
        // the body still delivered as JSON text.
        providerOf(*r).onMessage(server::testing::replyTo(*r, std::move(status)), body.dump(), std::nullopt);
    }
    // A push answers no request: the key alone tells the provider which message it is, so a
    // service must have subscribed beforehand to notice it.
    void pushPokerUser(int key, const nlohmann::json& body) {
        pokerUser->onMessage(server::testing::push(key), body.dump(), std::nullopt);
    }
    void pushBilling(int key, const nlohmann::json& body) {
        billingProvider->onMessage(server::testing::push(key), body.dump(), std::nullopt);
    }
    // Any destination other than "billing_provider" is taken to be the poker user provider. A
    // third provider in the fixture would need its own branch here, or its replies would go to the
    // wrong one.
    server::Provider& providerOf(const server::IRequest& r) {
        if (r.destination() == "billing_provider") {
            return *billingProvider;
        }
        return *pokerUser;
    }
    // Runs the loop for that long (timers and posted callbacks).
    void advance(std::int64_t ms) { runtime.advance(ms); }

    // Counts the calls to the adsOff callback, so a test can tell a single call from a repeated
    // one.
    int adsOffCount = 0;
};

}  // namespace qx::market::test
