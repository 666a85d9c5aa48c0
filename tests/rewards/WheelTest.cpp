/*
 * Covers the loading of the wheel's three prize lists and the spin itself, from the request to the
 * event that announces the result. The lists load one after another, so answering the newest
 * request moves the load on to the next type. A spin starts from a bus event, and its outcome is
 * read from the model and from the lines collected in seen. Failures are checked by kind, because
 * some are tried again and others end at once.
 */
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "rewards/service/wheel/MiniGamesService.h"
#include "rewards/service/wheel/WheelCommands.h"

namespace qx::rewards::test {
namespace {

using nlohmann::json;

// The third entry has a type the model cannot turn into a bonus, which shows what becomes of such
// an entry.
json prizes() {
    return {{"prizes", json::array({{{"type", "MONEY"}, {"money", {{"currencyId", 0}, {"amount", 500}}}},
                                    {{"type", "VIP"}, {"days", 2}},
                                    {{"type", "OTHER"}}})}};
}

class WheelTest : public RewardsFixture {
public:
    std::shared_ptr<MiniGamesService> service = injector.getInstance<MiniGamesService>();
    // Declared after service, because its initialiser reads it.
    std::shared_ptr<WheelOfFortuneModel> model = service->wheelOfFortuneModel();
    std::vector<std::string> seen;
    // Empty until the load command completes, so a test can tell a failed load from one still
    // running.
    std::optional<bool> outcome;

    WheelTest() {
        for (const char* type : {BonusEvent::ON_WHEEL_SPIN_RESULT, BonusEvent::ON_WHEEL_SPIN_ERROR}) {
            bus->addEventListener(type, [this](events::Event& e) {
                std::string line = e.type();
                // Only the result event carries spin data. An error adds its bare type, while
                // sector 4 gives "on_wheel_spin_result 4".
                if (const auto* r = dataOf<WheelSpinResultData>(e)) {
                    line += " " + std::to_string(r->sectorId);
                }
                seen.push_back(line);
            });
        }
    }
    void loadAll() {
        auto command = direct.map<InitWheelOfFortuneCommand>();
        // The callback writes into this fixture, so the command must finish while the test object
        // is alive.
        command.withCompleteCallback([this](const inject::CommandOutcome& o) { outcome = o.success; });
        command.execute();
    }
    void spin(const char* type) {
        bus->dispatchEventClassWith<BonusEvent>(BonusEvent::ON_WHEEL_SPIN, WheelSpinData{type});
    }
};

TEST_F(WheelTest, TheThreeListsLoadInOrderAndAFailedOneDoesNotStopTheOthers) {
    loadAll();
    ASSERT_EQ(bodiesOf("getWheelOfFortunePrizes").size(), 1u);
    // Requests 0 to 2 are the attempts for FREE, so PAY is at index 3 and VIP at index 4.
    for (int i = 0; i < 3; ++i) {
        errorLast("getWheelOfFortunePrizes");  // FREE fails thrice
    }
    answerLast("getWheelOfFortunePrizes", prizes());
    answerLast("getWheelOfFortunePrizes", prizes());
    const auto bodies = bodiesOf("getWheelOfFortunePrizes");
    ASSERT_EQ(bodies.size(), 5u);
    EXPECT_EQ(bodies[0], json({{"type", "FREE"}}));
    EXPECT_EQ(bodies[3], json({{"type", "PAY"}}));
    EXPECT_EQ(bodies[4], json({{"type", "VIP"}}));
    ASSERT_TRUE(outcome.has_value());
    // One failed list makes the whole load report failure, even though the other two were filled.
    EXPECT_FALSE(*outcome);
    EXPECT_TRUE(model->getWheelBonusesByType("FREE")->prizes().empty());
    const auto& pay = model->getWheelBonusesByType("PAY")->prizes();
    ASSERT_EQ(pay.size(), 3u);
    EXPECT_NE(dynamic_cast<const MoneyBonus*>(pay[0].get()), nullptr);
    // The entry that could not be read stays in the list as null, so the size is still 3. Code
    // that walks the list has to check each entry.
    EXPECT_EQ(pay[2], nullptr);
    EXPECT_EQ(model->getWheelBonusesByType("DAILY"), nullptr);
    EXPECT_EQ(model->getWheelBonusesByType(""), nullptr);
}

// A lost connection is not tried again as an error reply is: FREE has a single request and PAY is
// already the newest.
TEST_F(WheelTest, AConnectionErrorEndsALoadAtOnce) {
    loadAll();
    pokerUser->disconnect();
    // FREE ended after its first attempt; the next load went on.
    const auto bodies = bodiesOf("getWheelOfFortunePrizes");
    EXPECT_EQ(std::count(bodies.begin(), bodies.end(), json({{"type", "FREE"}})), 1);
    EXPECT_EQ(bodies.back(), json({{"type", "PAY"}}));
}

TEST_F(WheelTest, ASpinClearsTheFreeSpinKeepsTheWinAndAnnouncesTheSector) {
    model->enableFreeSpin();
    spin("PAY");
    EXPECT_EQ(bodiesOf("wheelSpin").front(), json({{"type", "PAY"}}));
    answerLast("wheelSpin", {{"sectorId", 4},
                             {"bonus", {{"type", "MONEY"}, {"money", {{"currencyId", 0}, {"amount", 0}}}}}});
    EXPECT_FALSE(model->isFreeWheelAvailable());
    // A win of 0 counts as a pending win of 0.
    EXPECT_EQ(model->pendingWinAmount(), 0);
    EXPECT_EQ(seen, std::vector<std::string>{"on_wheel_spin_result 4"});
    EXPECT_EQ(analytics->events.back(), "play_spin_game_PAY");
    // A VIP prize, or money of -1, leaves the pending amount.
    for (const json& bonus : {json{{"type", "VIP"}, {"days", 1}},
                              json{{"type", "MONEY"}, {"money", {{"currencyId", 0}, {"amount", -1}}}}}) {
        // These spins ask for FREE without enabling a free spin first, and the request is sent all
        // the same.
        spin("FREE");
        answerLast("wheelSpin", {{"sectorId", 1}, {"bonus", bonus}});
        EXPECT_EQ(model->pendingWinAmount(), 0);
    }
}

// The error status is sent three times before the spin fails. A time-out or a reply that cannot be
// read ends it after one request. In each case the error is announced once and the free spin
// remains.
TEST_F(WheelTest, OnlyAnErrorReplyIsSpunAgainAndAFailedSpinIsAnnounced) {
    struct Case {
        const char* name;
        std::function<void(WheelTest&)> fail;
        std::size_t spins;
    };
    const std::vector<Case> cases = {
        {"time-out", [](WheelTest& t) { t.timeOut(5); }, 1},
        {"error status", [](WheelTest& t) { t.errorLast("wheelSpin"); }, 3},
        {"unreadable reply", [](WheelTest& t) { t.answerLast("wheelSpin", json::array({1})); }, 1},
    };
    for (const auto& c : cases) {
        // The client's lists are emptied together so that their indexes still match and countOf
        // starts from zero for each case.
        client.sent.clear();
        client.methods.clear();
        client.bodies.clear();
        seen.clear();
        model->enableFreeSpin();
        spin("FREE");
        for (int i = 0; i < 3; ++i) {
            // Fails attempt i only if it was sent. After a time-out there is one request, so
            // passes 1 and 2 do nothing; after an error reply there is a new one for each pass.
            if (client.methods.size() > static_cast<std::size_t>(i) || i == 0) {
                c.fail(*this);
            }
        }
        EXPECT_EQ(countOf("wheelSpin"), c.spins) << c.name;
        EXPECT_EQ(seen, std::vector<std::string>{"on_wheel_spin_error"}) << c.name;
        EXPECT_TRUE(model->isFreeWheelAvailable()) << c.name;
    }
}

}  // namespace
}  // namespace qx::rewards::test
