/*
 * Gives a test the mini-games' commands with recorders in place of the analytics tracker and the
 * shortage service. The constructor maps the recorders and the game provider, then the feature's
 * commands, and ends with 100000 chips and 50 coins. A test then drives the service or a page,
 * answers through the server fixture, and reads what came out of plays, shortage and the client's
 * sent requests.
 */
#pragma once

// The mini-games' commands over the real game provider, whose requests stop at the fake
// broker client; the test answers them as the server would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ApplicationEvent.h"
#include "miniGames/MiniGamesFeature.h"
#include "miniGames/service/GameCommands.h"
#include "platform/inject/RelaxedEventMap.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "table/model/cards/ICardsFactory.h"
#include "table/model/flow/TableServices.h"
#include "table/model/game/PokerGameModel.h"
#include "users/ServerFixture.h"

namespace qx::miniGames::test {

// Each analytics event with its parameters as text.
class ParamAnalytics final : public device::IAnalyticsTracker {
public:
    void init() override {}
    void trackAppLaunch() override {}
    void setAppUserId(const std::string&) override {}
    void setCurrentLevel(int) override {}
    // Joins name and parameters into one line that a test can compare whole: "play" with bet = 5
    // becomes "play bet=5". Values that are not strings go through std::to_string, so a double of
    // 0.5 would read "0.500000".
    void logEventWith(const std::string& name, const device::AnalyticsParams& params) override {
        std::string line = name;
        for (const auto& [key, value] : params) {
            line += " " + key + "=";
            std::visit(
                [&line](const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                        line += v;
                    } else {
                        line += std::to_string(v);
                    }
                },
                value);
        }
        events.push_back(line);
    }
    void setUserProperty(const std::string&, const std::string&) override {}
    void setIsEnabled(bool) override {}
    std::string name() const override { return "ParamAnalytics"; }
    std::vector<std::string> events;
};

class RecordingShortage final : public table::ICurrencyService {
public:
    // Only the event type is kept, in the order of the calls; nothing is passed on.
    void trySendNotEnoughChipsEvent(const std::string& eventType) override { sent.push_back(eventType); }
    std::vector<std::string> sent;
};

class MiniGamesFixture : public ::testing::Test, public users::test::ServerFixture {
public:
    std::shared_ptr<ParamAnalytics> plays = std::make_shared<ParamAnalytics>();
    std::shared_ptr<RecordingShortage> shortage = std::make_shared<RecordingShortage>();
    // Built on the base's bus. Members are destroyed before bases, so this map is gone while the
    // bus still exists.
    std::shared_ptr<inject::RelaxedEventMap> relaxed = std::make_shared<inject::RelaxedEventMap>(*bus);

    MiniGamesFixture() {
        injector.remap<device::IAnalyticsTracker>().toValue(plays);
        injector.map<table::ICurrencyService>().toValue(shortage);
        // Not owned by the injector: the map goes before the bus it listens to.
        injector.map<inject::RelaxedEventMap>().toValue(
            std::shared_ptr<inject::RelaxedEventMap>(relaxed.get(), [](auto*) {}));
        injector.map<server::IGameProvider>().toValue(game);
        relaxed->rememberEvent(ApplicationEvent::CREATE_GAME);
        mapFeatureCommands(injector, commands);
        setBalances(100000, 50);
    }

    // Replaces both balances at once, as a complete answer from the server would. The list is a
    // local that ends with this call, and the model gets only its address.
    void setBalances(double chips, double coins) {
        const std::vector<Currency> list{{CurrencyType::CHIPS, chips}, {CurrencyType::COINS, coins}};
        me()->currenciesModel().onGetUserCurrencyComplete(&list);
    }
    std::shared_ptr<GamesService> service() { return injector.getInstance<GamesService>(); }
    // Call it only after a request has gone out: back() on an empty list is undefined. The
    // reference is to the sent request itself, not a copy.
    const server::IRequest& lastRequest() { return *client.sent.back(); }
};

}  // namespace qx::miniGames::test
