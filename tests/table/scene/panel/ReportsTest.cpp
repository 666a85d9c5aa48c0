/*
 * Checks how entries of a game's log turn into rows, first as plain data and then on the page. The
 * table-driven test feeds single reports to reportRowParts() with phrases from contextWith(),
 * which plays the part of a language file. The page tests join the stage and injector of
 * PanelWorld with the game model of a TableFixture: reports are added to the model, the mediator
 * carries them to the view, and row() reads them back from the list's renderers. The model has to
 * be set on the wrapper before show(), which the fixture's constructor sees to.
 */
#include <gtest/gtest.h>

#include "platform/ui/controls/Label.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/scene/panel/PanelWorld.h"
#include "table/scene/panel/ReportsView.h"
#include "table/scene/panel/ReportsViewListItemRenderer.h"
#include "table/scene/panel/ReportsViewMediator.h"
#include "theme/controls/CustomList.h"

namespace qx::table::scene {
namespace {

using Kind = ReportRowPart::Kind;

// Phrases as a language file holds them, {i} filled in order.
ReportRowContext contextWith(std::map<std::string, std::string> phrases) {
    ReportRowContext context;
    // The map is moved into the lambda, so the returned context owns its phrases and doesn't
    // depend on the caller's map.
    context.phrase = [phrases = std::move(phrases)](const std::string& key,
                                                    const std::vector<std::string>& params) {
        const auto it = phrases.find(key);
        std::string text = it == phrases.end() ? key : it->second;
        for (std::size_t i = 0; i < params.size(); ++i) {
            const std::string mark = "{" + std::to_string(i) + "}";
            // The search resumes behind the inserted value, so a value that contains its own mark,
            // such as "{0}" given for {0}, isn't replaced again without end.
            for (auto at = text.find(mark); at != std::string::npos;
                 at = text.find(mark, at + params[i].size())) {
                text.replace(at, mark.size(), params[i]);
            }
        }
        return text;
    };
    // The cast drops any fraction and no grouping is added, so 1200.0 reads "1200" in the expected
    // rows.
    context.amount = [](double amount) { return std::to_string(static_cast<long long>(amount)); };
    return context;
}

// In the regular phrases {1} is the amount, {2} the chip icon and {3} the combination. In the
// tourney phrases the amount and the chip move to {2} and {3}, as {1} holds the knocked-out player
// or the place.
const std::map<std::string, std::string> kEnglish = {
    {"reports.regular.reward", "{0} won {1}{2}"},
    {"reports.regular.rewardWithCombination", "{0} won {1}{2} with {3}"},
    {"reports.tourney.kickOut", "{0} knocked out {1}: {2}{3}"},
    {"reports.tourney.reward", "{0} place {1}: {2}{3}"},
    {"common.cardCombinations.flush", "Flush"},
};

ReportRowPart nick(std::string text) {
    return {Kind::NickName, std::move(text)};
}
ReportRowPart text(std::string text) {
    return {Kind::Text, std::move(text)};
}
const ReportRowPart chip{Kind::ChipIcon, {}};

TEST(ReportRows, EachKindOfEntryPutsItsElementsWhereItsPhraseSays) {
    // Text parts are expected around each filled mark even when they are empty. "{0} won {1}{2}"
    // has three marks and so gives seven parts: "", the name, " won ", the amount, "", the chip,
    // "".
    struct Row {
        const char* name;
        ReportPtr report;
        std::map<std::string, std::string> phrases;
        std::vector<ReportRowPart> parts;
    };
    auto swapped = kEnglish;
    swapped["reports.regular.rewardWithCombination"] = "{3}! {2}{1} for {0}";
    // A report without a combination has nothing for {3}, so that mark stays inside the closing
    // text " {3}" and the count remains seven parts.
    swapped["reports.regular.reward"] = "{0} {1}{2} {3}";
    const Row rows[] = {
        {"a pot won with the hands shown",
         std::make_shared<ReportModel>("Alice", 1200, "common.cardCombinations.flush"),
         kEnglish,
         {text(""), nick("Alice"), text(" won "), text("1200"), text(""), chip, text(" with "), text("Flush"),
          text("")}},
        {"a pot won without a showdown, or a refund",
         std::make_shared<ReportModel>("Bob", 300),
         kEnglish,
         {text(""), nick("Bob"), text(" won "), text("300"), text(""), chip, text("")}},
        {"a knock-out",
         std::make_shared<TourneyReportModel>("Carol", 500, 0, std::string("Dave")),
         kEnglish,
         {text(""), nick("Carol"), text(" knocked out "), nick("Dave"), text(": "), text("500"), text(""),
          chip, text("")}},
        {"a finishing place",
         std::make_shared<TourneyReportModel>("Erin", 2500, 2, std::nullopt),
         kEnglish,
         {text(""), nick("Erin"), text(" place "), text("2"), text(": "), text("2500"), text(""), chip,
          text("")}},
        {"a tourney entry with an empty knocked-out name is a finishing place",
         std::make_shared<TourneyReportModel>("Erin", 2500, 3, std::string()),
         kEnglish,
         {text(""), nick("Erin"), text(" place "), text("3"), text(": "), text("2500"), text(""), chip,
          text("")}},
        {"a nickname beyond 20 characters",
         std::make_shared<ReportModel>("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 10),
         kEnglish,
         {text(""), nick("ABCDEFGHIJKLMNOPQRST..."), text(" won "), text("10"), text(""), chip, text("")}},
        {"a phrase with the marks in another order",
         std::make_shared<ReportModel>("Alice", 1200, "common.cardCombinations.flush"),
         swapped,
         {text(""), text("Flush"), text("! "), chip, text(""), text("1200"), text(" for "), nick("Alice"),
          text("")}},
        {"a placeholder the kind does not fill stays as it is",
         std::make_shared<ReportModel>("Bob", 300),
         swapped,
         {text(""), nick("Bob"), text(" "), text("300"), text(""), chip, text(" {3}")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(reportRowParts(*row.report, contextWith(row.phrases)), row.parts);
    }
}

// The page on the informer popup's layer, with the current game's log.
struct ReportsPage : ::testing::Test {
    testing::PanelWorld w;
    table::test::TableFixture t;
    std::shared_ptr<PokerGameModelWrapper> wrapper = t.injector.getInstance<PokerGameModelWrapper>();
    // Not to be confused with w.context: this one holds the phrases and formats of the rows, the
    // other is the injection context.
    std::shared_ptr<ReportRowContext> context = std::make_shared<ReportRowContext>(contextWith(kEnglish));
    ReportsView* page = nullptr;

    ReportsPage() {
        context->assets = &w.theme.sets.main();
        w.context.injector().map<PokerGameModelWrapper>().toValue(wrapper);
        w.context.injector().map<ReportRowContext>().toValue(context);
        w.context.mediatorMap().map<ReportsView>().toMediator<ReportsViewMediator>();
        wrapper->setPokerGameModel(t.model);
    }
    // The view is mediated once it is on the stage. The frame then lays out the list, which row()
    // needs to find renderers.
    void show() {
        page = &w.theme.stage.addChild(std::make_unique<ReportsView>(400, 300));
        w.context.mediatorMap().mediate(*page);
        w.frame();
    }
    // Only the mediator goes; the view stays on the stage. That is why the tests can still read
    // its count afterwards or mediate the same page again.
    void hide() { w.context.mediatorMap().unmediate(*page); }
    // The texts of the row at index, its parts joined.
    std::string row(std::size_t index) const {
        // An index without a renderer gives "(none)". Empty labels add nothing to the string and
        // any child that isn't a label counts as the chip, so seven parts can read "Bob won
        // 200[chip]".
        auto* renderer = page->list().rendererForIndex(index);
        if (!renderer) {
            return "(none)";
        }
        std::string s;
        auto& group = renderer->control();
        for (std::size_t i = 0; i < group.numChildren(); ++i) {
            if (auto* label = dynamic_cast<ui::Label*>(group.childAt(i))) {
                s += label->text();
            } else {
                s += "[chip]";
            }
        }
        return s;
    }
};

TEST_F(ReportsPage, ShowsTheWholeLogOldestFirstScrolledToTheNewestAndGrowsWhileShown) {
    // Odd entries carry a combination and even ones don't, so both phrases occur. Row 0 is p1 with
    // a flush and row 19 is p20 without.
    for (int i = 1; i <= 20; ++i) {
        t.model->addReportRound("p" + std::to_string(i), 100.0 * i,
                                i % 2 ? "common.cardCombinations.flush" : "");
    }
    show();
    ASSERT_EQ(page->reportCount(), 20u);
    auto& list = page->list();
    EXPECT_GT(list.maxVerticalScrollPosition(), 0) << "more rows than the list shows";
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), list.maxVerticalScrollPosition());
    EXPECT_EQ(row(19), "p20 won 2000[chip]");
    EXPECT_EQ(row(0), "p1 won 100[chip] with Flush");

    t.model->addRefundReport("late", 40);
    // One frame of 16 ms is enough to add the row but not to finish the scroll, so the position
    // still lags behind the new maximum. The 600 ms below outlast the 0.5 s scroll.
    w.frame();
    EXPECT_EQ(page->reportCount(), 21u);
    EXPECT_LT(list.verticalScrollPosition(), list.maxVerticalScrollPosition()) << "scrolls there in 0.5 s";
    w.frame(600);
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), list.maxVerticalScrollPosition());
    EXPECT_EQ(row(20), "late won 40[chip]");

    hide();
    EXPECT_EQ(page->reportCount(), 0u);
    t.model->addRefundReport("after", 10);
    EXPECT_EQ(page->reportCount(), 0u) << "no longer listening";
}

TEST_F(ReportsPage, ShownAgainItIsFilledAfreshFromTheLog) {
    t.model->addReportRound("Alice", 100, "");
    show();
    hide();
    // Added while no mediator listens. The count of 2 below shows that Bob is picked up from the
    // log and that Alice isn't added a second time.
    t.model->addReportRound("Bob", 200, "");
    w.context.mediatorMap().mediate(*page);
    w.frame();
    ASSERT_EQ(page->reportCount(), 2u);
    EXPECT_EQ(row(0), "Alice won 100[chip]");
    EXPECT_EQ(row(1), "Bob won 200[chip]");
}

TEST_F(ReportsPage, TheListKeepsItsPlaceAndHeightWhateverThePageHeight) {
    for (double height : {120.0, 300.0}) {
        SCOPED_TRACE(height);
        // Built bare, without stage or mediator, so validate() is called by hand. The list
        // measures 380.8 x 182.4 in both rounds, which on the 120 high page reaches beyond the
        // bottom edge.
        ReportsView view(400, height);
        view.list().validate();
        EXPECT_DOUBLE_EQ(view.list().x(), 4.8);
        EXPECT_DOUBLE_EQ(view.list().y(), 4.8);
        EXPECT_DOUBLE_EQ(view.list().actualWidth(), 400 - 2 * 9.6);
        EXPECT_DOUBLE_EQ(view.list().actualHeight(), 192 - 9.6);
    }
}

}  // namespace
}  // namespace qx::table::scene
