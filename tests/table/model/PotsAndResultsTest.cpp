/*
 * Covers how pots are decoded, numbered, compared and placed, and how result reports are kept and
 * announced. The pot tests share a fixture: contracts made by pot() become models through the
 * factory and enter PotsModel directly or through one of the two placers, while the listeners from
 * SetUp write down what is announced. Steps within a test build on each other, since held pots and
 * their numbers carry over to the next call.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/errors/Error.h"
#include "core/events/EventData.h"
#include "core/logging/CapturingLogger.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/pots/PutPotsModel.h"
#include "table/model/results/ResultService.h"

namespace qx::table {
namespace {

// Absent indexes (nullopt) and an empty text are different inputs for the model, so the parameter
// is optional and passed on unchanged.
PotContract pot(double id, double amount, std::optional<std::string> indexes, bool active = false,
                int place = 0) {
    PotContract p;
    p.id = id;
    p.gameId = 1;
    p.amount = amount;
    p.playerIndexes = std::move(indexes);
    p.isActive = active;
    p.currentPlace = place;
    return p;
}

// GoogleTest builds a new fixture for each test, so numbering starts at 0 every time. The log has
// to be declared before the pots, which are constructed with it.
class PotsFixture : public ::testing::Test {
protected:
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    PotsModel pots{log};
    PotsFactory factory;
    events::EventDispatcher game;
    std::vector<std::string> seen;  // event types, with the pot numbers of "add_all_pots"

    void SetUp() override {
        game.addEventListener(PokerGameEvent::ADD_POTS,
                              [this](events::Event& e) { seen.push_back(e.type()); });
        game.addEventListener(PokerGameEvent::ADD_ALL_POTS, [this](events::Event& e) {
            std::string text = e.type();
            // Pots 0 and 1 give the line "add_all_pots 0 1", so a test can check the contents and
            // order of the event in one string.
            for (const auto& p : static_cast<PokerGameEvent&>(e).data().as<AddAllPotsData>().pots) {
                text += " " + std::to_string(p->number());
            }
            seen.push_back(text);
        });
    }
};

TEST(PotContract, DecodesDeclaredFieldsWithDefaults) {
    records::DecodeReport report;
    PotContract p;
    ASSERT_TRUE(records::decodeInto(
        nlohmann::json::parse(
            R"({"id": 5000000000, "amount": "x", "playerIndexes": "2,5", "currentPlace": 1.7})"),
        p, report));
    EXPECT_EQ(p.id, 5000000000.0);
    // An unreadable number and a missing one both end as NaN, which compares unequal even to
    // itself, hence isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(p.amount));
    EXPECT_TRUE(std::isnan(p.gameId));
    EXPECT_EQ(p.playerIndexes, "2,5");
    EXPECT_EQ(p.currentPlace, 1);
    EXPECT_FALSE(p.isActive);
    EXPECT_NE(report.summary().find("amount: expected a number, got string"), std::string::npos);
}

TEST_F(PotsFixture, NumbersPotsInOrderOfArrivalAndKeepsThem) {
    pots.addPot(factory.createPotModelFromContract(pot(10, 100, "1")));
    pots.addPot(factory.createPotModelFromContract(pot(5000000000.0, 50, std::nullopt)));
    // The id is already held, so adding it throws, and the sum below stays at 100 + 50 without the
    // extra 1.
    EXPECT_THROW(pots.addPot(factory.createPotModelFromContract(pot(10, 1, "1"))), Error);
    EXPECT_EQ(pots.getPotById(10)->number(), 0);
    EXPECT_EQ(pots.getPotById(5000000000.0)->number(), 1);
    EXPECT_EQ(pots.potsAmount(), 150);
    EXPECT_TRUE(pots.isAtLeastOneRewardPotAvailable());
    EXPECT_TRUE(pots.isAtLeastOneRefundPotToCroupierAvailable());
    pots.removePotById(10);
    // Removing pot 0 does not renumber the rest: the remaining pot keeps number 1.
    EXPECT_EQ(pots.getPotById(5000000000.0)->number(), 1);
    EXPECT_EQ(pots.getPotById(5000000000.0)->toString(),
              "id: 5000000000, amount: 50, playerIndexes: , isActive: false");
}

TEST_F(PotsFixture, UpdateNeededComparesEveryField) {
    pots.addPot(factory.createPotModelFromContract(pot(1, 100, std::nullopt)));
    EXPECT_TRUE(pots.updateNeeded(pot(1, 100, std::nullopt)));  // an absent text never matches
    EXPECT_FALSE(pots.updateNeeded(pot(1, 100, "")));           // an empty text equals no indexes
    pots.updatePot(pot(1, 100, "3"));
    EXPECT_FALSE(pots.updateNeeded(pot(1, 100, "3")));
    EXPECT_TRUE(pots.updateNeeded(pot(1, 120, "3")));
    EXPECT_FALSE(pots.updateNeeded(pot(2, 1, "3")));  // not held
    pots.updatePot(pot(1, 100, ""));                  // an empty text keeps the indexes
    EXPECT_EQ(pots.getPotById(1)->joinedIndexes(), "3");
}

TEST_F(PotsFixture, RewardPotsTakeWinnersAndPlaceButNotAmount) {
    pots.addPot(factory.createPotModelFromContract(pot(1, 100, std::nullopt, false, 0)));
    // Pot 1 is held and takes everything but the 999; pot 7 is not held and ends as a log entry
    // instead of an exception.
    const PotContract finals[] = {pot(1, 999, "2,5", true, 3), pot(7, 1, "1")};
    pots.updateRewardPots(finals);
    const auto held = pots.getPotById(1);
    EXPECT_EQ(held->amount(), 100);
    EXPECT_EQ(held->joinedIndexes(), "2,5");
    EXPECT_TRUE(held->isActive());
    EXPECT_EQ(held->currentPlace(), 3);
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "pot model not found"));
}

TEST_F(PotsFixture, PlacingWithoutAnimationStartsAfterTheLastActivePot) {
    int completions = 0;
    PutPotsModel placer(game, pots, factory, log);
    // The active pot is the last one, so nothing comes after it and nothing is placed, yet the run
    // still completes and announces.
    const PotContract lastActive[] = {pot(1, 10, "1"), pot(2, 20, "1", true)};
    placer.run(lastActive, [&] { ++completions; });
    EXPECT_EQ(pots.potsLength(), 0);
    // The last active pot is at position 1, so placing begins with pot 3 and ends with two held
    // pots.
    const PotContract mixed[] = {pot(1, 10, "1"), pot(2, 20, "1", true), pot(3, 30, "1"), pot(4, 40, "1")};
    placer.run(mixed, [&] { ++completions; });
    ASSERT_EQ(pots.potsLength(), 2);
    EXPECT_EQ(pots.pots()[0]->id(), 3);
    // Without an active pot, placing begins at the front: pot 5 is new and gets number 2, pot 3 is
    // already held and keeps its 30.
    const PotContract none[] = {pot(5, 1, "1"), pot(3, 99, "9")};
    placer.run(none, [&] { ++completions; });
    EXPECT_EQ(pots.getPotById(3)->amount(), 30);  // held pots are not updated
    EXPECT_EQ(pots.getPotById(5)->number(), 2);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"add_pots", "add_pots", "add_pots"}));
}

TEST_F(PotsFixture, AnimatedPlacingAddsOrUpdatesEveryPot) {
    PutPotsQueueModel placer(game, pots, factory, log);
    const PotContract first[] = {pot(1, 10, "1", false, 4)};
    // The completion callback may be null.
    placer.run(first, nullptr);
    const PotContract second[] = {pot(1, 15, "2", true, 9), pot(2, 5, std::nullopt)};
    bool done = false;
    placer.run(second, [&] { done = true; });
    EXPECT_TRUE(done);
    const auto held = pots.getPotById(1);
    EXPECT_EQ(held->amount(), 15);
    EXPECT_EQ(held->joinedIndexes(), "2");
    EXPECT_TRUE(held->isActive());
    // The place comes from the contract that created the pot; the 9 of the later update is
    // ignored.
    EXPECT_EQ(held->currentPlace(), 4);
    EXPECT_EQ(seen, (std::vector<std::string>{"add_all_pots 0", "add_all_pots 0 1"}));
}

TEST(ResultService, KeepsEveryEntryAndAnnouncesNewOnes) {
    ResultService results;
    results.addReportRound("ann", 51, "common.cardCombinations.flush");  // before anyone listens
    std::vector<std::string> heard;
    results.oneReport().connect([&](const ReportPtr& r) { heard.push_back(r->nickName()); });
    results.addRefundReport("bob", 20);
    results.addKnockoutRound("cid", "dan", 300);
    results.addPlayerFinishedReport("eve", 2, 1500);
    ASSERT_EQ(results.reports().size(), 4u);
    EXPECT_EQ(heard, (std::vector<std::string>{"bob", "cid", "eve"}));
    const auto* knockout = dynamic_cast<const TourneyReportModel*>(results.reports()[2].get());
    ASSERT_NE(knockout, nullptr);
    EXPECT_EQ(knockout->lostNickName(), "dan");
    EXPECT_EQ(knockout->place(), 0);
    const auto* finish = dynamic_cast<const TourneyReportModel*>(results.reports()[3].get());
    EXPECT_FALSE(finish->lostNickName().has_value());
    EXPECT_EQ(finish->place(), 2);
    EXPECT_TRUE(results.reports()[1]->comboNameTag().empty());

    // After clear() the service takes no more entries and announces none: "late" is neither stored
    // nor heard.
    results.clear();
    results.addRefundReport("late", 1);
    EXPECT_TRUE(results.reports().empty());
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace qx::table
