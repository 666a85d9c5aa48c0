/*
 * Seats players at a real game model and takes them off again, then reads back two results: the
 * text of the info banner and the names in the croupier's menu. Players enter as JSON through the
 * table fixture and leave through the model; the mediator is bound to that model and passes the
 * changes on to the view. Texts are text keys instead of translations, so the expectations depend
 * on no language. The blinds test calls the view directly and needs no seated player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Quad.h"
#include "table/model/TableFixture.h"
#include "table/scene/common/SeatKit.h"
#include "table/scene/table/GameObjectDescriptor.h"
#include "table/scene/table/NewTableView.h"
#include "table/scene/table/NewTableViewMediator.h"

namespace qx::table::scene {
namespace {

// A drawn 5-seat table over the model of a table fixture, with its mediator.
struct TableAndGame : ::testing::Test {
    table::test::TableFixture t;
    testing::SceneWorld world;
    testing::SeatKit kit{world};
    std::shared_ptr<const TableLayouts> layouts = embeddedTableLayouts();
    TableViewServices services{
        *kit.services,
        world.runtime,
        [] {
            auto table = std::make_unique<qx::scene::Container>();
            table->addChild(std::make_unique<qx::scene::Quad>(400, 176, qx::scene::Color::rgb(0)));
            return table;
        },
        nullptr,
        [](const std::string& key, const std::vector<std::string>& params) {
            // Appends only the first parameter, so a key with the parameter "1" reads as the key,
            // a space and 1. Further parameters would not show up in an expectation.
            return key + (params.empty() ? "" : " " + params.front());
        },
        [] { return true; }};
    NewTableView view{services};
    // Members are built in the order they are declared, so the mediator has to stay below the view
    // and the fixture it refers to.
    NewTableViewMediator mediator{view, {t.users.get(), nullptr}};

    TableAndGame() {
        const MetaTable layout(world.metrics, *layouts, 5, false, false);
        view.init(layout, "Table 7");
        mediator.bindGame(t.model);
    }
    // A destructor's body runs before the members go, so the view is disposed while its services,
    // kit and world still exist.
    ~TableAndGame() override { view.dispose(); }

    // The guid is pasted into the JSON text unescaped, so it must hold no quotes or backslashes.
    void sit(const std::string& guid, int index) {
        t.pushPlayer(R"({"player": {"guid": ")" + guid + R"(", "index": )" + std::to_string(index) +
                     R"(, "status": 4, "balance": 1000}})");
    }
    void leave(const std::string& guid) { t.model->getPlayerOffSeat(t.model->getPlayerByGUID(guid)); }
    // A view without a banner gives the empty text, so expecting "" accepts a missing banner as
    // well as an empty one.
    std::string banner() { return view.info().banner() ? view.info().banner()->text() : ""; }
    std::vector<std::string> menu() const {
        std::vector<std::string> names;
        for (const auto& item : mediator.croupierItems()) {
            names.push_back(item.name);
        }
        return names;
    }
};

TEST_F(TableAndGame, TheBannerWaitsForAnOpponentAndTheMenuFollowsTheSeats) {
    EXPECT_EQ(menu(), std::vector<std::string>{});
    sit("me", 0);
    EXPECT_EQ(banner(), "view.waitForOpponent.simplePromo 1");
    EXPECT_EQ(menu(), std::vector<std::string>{"sendChips"});
    sit("b", 2);
    EXPECT_EQ(banner(), "");
    EXPECT_EQ(menu(), (std::vector<std::string>{"sendGifts", "sendChips"}));

    // The menu loses "sendGifts" as soon as the opponent leaves, while the banner returns only
    // with the next UPDATE_STATUS event, which the test sends by hand.
    leave("b");
    EXPECT_EQ(banner(), "") << "not back before the next check";
    EXPECT_EQ(menu(), std::vector<std::string>{"sendChips"});
    TableEventType status(std::string(TableEventType::UPDATE_STATUS), false, true);
    t.model->dispatchEvent(status);
    EXPECT_EQ(banner(), "view.waitForOpponent.simplePromo 1");

    leave("me");
    EXPECT_EQ(banner(), "");
    EXPECT_EQ(menu(), std::vector<std::string>{});
}

// A table view made again (the window took another shape) while the own player waits alone.
TEST_F(TableAndGame, ATableViewMadeAgainShowsTheBannerOfAPlayerWaitingAlone) {
    sit("me", 0);
    NewTableView again{services};
    const MetaTable layout(world.metrics, *layouts, 5, false, false);
    again.init(layout, "Table 7");
    {
        // No player sits down after this mediator is bound, so the banner must come from the state
        // the model already holds. The block ends the mediator before its view is disposed.
        NewTableViewMediator logic{again, {t.users.get(), nullptr}};
        logic.bindGame(t.model);
        ASSERT_NE(again.info().banner(), nullptr);
        EXPECT_EQ(again.info().banner()->text(), "view.waitForOpponent.simplePromo 1");
    }
    again.dispose();
}

TEST_F(TableAndGame, ACancelledStatusChangeLeavesTheBannerAlone) {
    sit("me", 0);
    sit("b", 2);
    leave("b");
    // Same steps as in the first test, where the banner comes back, except that a listener now
    // calls preventDefault on the event.
    t.model->addEventListener(
        TableEventType::UPDATE_STATUS, [](events::Event& e) { e.preventDefault(); }, 100);
    TableEventType status(std::string(TableEventType::UPDATE_STATUS), false, true);
    t.model->dispatchEvent(status);
    EXPECT_EQ(banner(), "");
}

TEST_F(TableAndGame, BlindsReadInTheirShortForm) {
    // The big blind is twice the small one: 15000 gives 15000/30000, shown as 15K/30K, whereas
    // 200/400 is still written out in full.
    const std::pair<long long, const char*> cases[] = {{50, "50/100"}, {200, "200/400"}, {15000, "15K/30K"}};
    for (auto [small, text] : cases) {
        view.setBlinds(small, 2 * small);
        EXPECT_EQ(view.info().blinds(), text) << small;
    }
}

}  // namespace
}  // namespace qx::table::scene
