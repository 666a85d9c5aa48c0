/*
 * Exercises the plate that shows the sum of the pots and lists them in a call-out. updateBank,
 * removeBank, takeChips and clear change the stored pots, after which the shown total counts
 * towards the new sum frame by frame and the plate fades in or out. Shown total and stored pots
 * are separate state, so between a change and the end of the count they differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Touch.h"
#include "table/scene/common/SceneFixture.h"
#include "table/scene/table/CroupierBanksView.h"

namespace qx::table::scene {
namespace {

// A plate 32 units high on the theme's stage, counting on the scene's 10 ms frames.
struct Plate : testing::SceneFixture {
    CroupierBanksView* view = nullptr;
    Plate() {
        CroupierBanksView::Services services{*world.theme.toolkit,
                                             world.runtime,
                                             world.tweens,
                                             world.assets(),
                                             world.assets().getTexture("chip_currency"),
                                             &world.chips};
        // The stage owns the plate and outlives this fixture's own part, which is why the
        // destructor has to take the plate off it.
        view = &world.theme.stage.addChild(
            std::make_unique<CroupierBanksView>(services, 32, qx::scene::Point{200, 60}));
        view->setPosition(284, 100);
    }
    // Before the runtime its counter ticks on goes.
    ~Plate() override { view->removeFromParent(); }
    // Gives the call-out's lines in child order. A closed call-out and one without rows both give
    // an empty list, so tests of closing check callOutContent() itself.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        if (const auto* content = view->callOutContent()) {
            for (std::size_t i = 0; i < content->numChildren(); ++i) {
                out.push_back(dynamic_cast<const BankItemRenderer&>(*content->childAt(i)).text());
            }
        }
        return out;
    }
};

// Both pots arrive before the first frame, so one count runs to 1800 in steps of 180, one per 30
// ms. Labels are shortened by rounding: 1800 and 1500 both read "2K", while 300 stays as it is.
// Rows number the pots from 1, one above the stored number.
TEST_F(Plate, CountsUpToTheTotalInTenStepsAndListsThePots) {
    view->updateBank(0, 1500);
    view->updateBank(1, 300);
    std::vector<double> shown;
    for (int i = 0; i < 10; ++i) {
        advance(30);
        shown.push_back(view->shownTotal());
    }
    EXPECT_EQ(shown.front(), 180);
    EXPECT_EQ(shown.back(), 1800);
    EXPECT_EQ(view->totalText(), "2K");
    advance(600);
    EXPECT_DOUBLE_EQ(view->alpha(), 1);
    view->openCallOut();
    EXPECT_EQ(rows(), (std::vector<std::string>{"1: 2K", "2: 300"}));
    EXPECT_EQ(view->callOutContent()->columns(), 1);
}

// The total of 5 is there without any frame passing. Updating a pot closes the call-out, so its
// rows cannot go stale, and an update with the same number replaces the amount instead of adding a
// pot.
TEST_F(Plate, ASmallPotShowsAtOnceAndAChangeClosesTheCallOut) {
    view->updateBank(0, 5);
    EXPECT_EQ(view->totalText(), "5");
    view->openCallOut();
    ASSERT_NE(view->callOutContent(), nullptr);
    view->updateBank(0, 7);
    EXPECT_EQ(view->callOutContent(), nullptr);
    EXPECT_EQ(view->banks().size(), 1u);
}

// Pots stay in the order of their first arrival, 2 before 0, and are not sorted by number. An
// update changes the amount in place.
TEST_F(Plate, UpdatingAPotKeepsTheOrderAndUnknownRemovalsChangeNothing) {
    view->updateBank(2, 10);
    view->updateBank(0, 20);
    view->updateBank(2, 30);
    view->removeBank(7);
    ASSERT_EQ(view->banks().size(), 2u);
    EXPECT_EQ(view->banks()[0].number, 2);
    EXPECT_EQ(view->banks()[0].amount, 30);
    EXPECT_EQ(view->banks()[1].number, 0);
}

// A total of zero is shown as empty text, not as "0", while the plate fades out.
TEST_F(Plate, TheLastPotTakenCountsDownAndFadesThePlateOut) {
    view->updateBank(0, 1000);
    advance(1000);
    view->takeChips(0);
    advance(1000);
    EXPECT_EQ(view->shownTotal(), 0);
    EXPECT_EQ(view->totalText(), "");
    EXPECT_DOUBLE_EQ(view->alpha(), 0);
}

// clear() hides the plate but leaves the shown total at 1000. The next count therefore starts
// there, and a tenth of the difference, (2000 - 1000) / 10 = 100, makes the first step 1100.
TEST_F(Plate, ClearKeepsTheShownTotalForTheNextHandToCountFrom) {
    view->updateBank(0, 1000);
    advance(1000);
    view->clear();
    advance(1000);
    EXPECT_EQ(view->shownTotal(), 1000);
    EXPECT_DOUBLE_EQ(view->alpha(), 0);
    view->updateBank(0, 2000);
    advance(30);
    EXPECT_EQ(view->shownTotal(), 1100);
}

// Without pots, opening is ignored and creates no content. Three pots are the first count that
// needs a second column.
TEST_F(Plate, ATapOpensTheCallOutOnlyWithPots) {
    view->openCallOut();
    EXPECT_EQ(view->callOutContent(), nullptr);
    for (int i = 0; i < 3; ++i) {
        view->updateBank(i, 100 * (i + 1));
    }
    view->openCallOut();
    EXPECT_EQ(rows(), (std::vector<std::string>{"1: 100", "2: 200", "3: 300"}));
    EXPECT_EQ(view->callOutContent()->columns(), 2);
    view->hideCallOut();
    EXPECT_EQ(view->callOutContent(), nullptr);
}

// Up to two pots, and also none, use one column; beyond that 3 gives 2 and 5 gives 3. The result
// is never 0, so a layout can divide by it.
TEST(PotPlateColumns, HalfThePotsRoundedUpBeyondTwo) {
    const std::pair<std::size_t, int> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 3}, {7, 4}, {9, 5}};
    for (auto [pots, columns] : cases) {
        EXPECT_EQ(InfoBanksLayoutGroup::columnsFor(pots), columns) << pots;
    }
}

}  // namespace
}  // namespace qx::table::scene
