// The in-game side drawer open over the table with its exit button lit, and the hand
// reports page with the four kinds of rows, in the English texts of the locale file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/locale/LocaleUtil.h"
#include "support/Golden.h"
#include "table/scene/panel/PanelWorld.h"
#include "table/scene/panel/ReportsView.h"

namespace qx::table::scene {
namespace {

constexpr const char* kGoldenDir = "tests/table/scene/golden";

std::unique_ptr<locale::LocaleUtil> englishTexts() {
    // The path starts at the source root, so the test does not depend on the directory it runs in.
    // A file that cannot be opened yields an empty text here, not an error.
    std::ifstream file(std::string(QX_SOURCE_DIR) + "/assets/locale/Locale_en.xml");
    std::stringstream text;
    text << file.rdbuf();
    auto texts = std::make_unique<locale::LocaleUtil>();
    texts->addLocaleText(text.str());
    return texts;
}

class SidePanelAt : public ::testing::TestWithParam<int> {};

TEST_P(SidePanelAt, OpenWithTheExitButtonLit) {
    const int scale = GetParam();
    testing::PanelWorld w(scale);
    const auto texts = englishTexts();
    // The texts the world came with are dropped, so the panel has just the six phrases filled in
    // below, each under its full key such as "view.gameSidePanel.exit".
    w.texts = {};
    for (const char* key : {"exit", "leave", "away", "market", "rebuy", "settings"}) {
        const std::string full = std::string("view.gameSidePanel.") + key;
        w.texts[full] = texts->getPhrase(full);
    }
    // Built only now, so that the panel is made with the English texts.
    w.build();
    table::test::TableFixture t;
    // The panel is given the game before the player record arrives, so it is already there when
    // the player sits down.
    w.createGame(t.model);
    // Seated and away: Leave and Rebuy on, Away off.
    t.pushPlayer(R"({"player": {"guid": "me", "index": 0, "status": 1, "balance": 1500}})");
    // The blink is asked for before time moves, so the one second run below covers its delay as
    // well as the opening of the drawer.
    w.panel->delayedBlinkExitButton();
    w.drawers->toggleLeftDrawer();
    w.frame(1000);
    qx::testing::expectMatchesGolden(w.theme.snapshot(), kGoldenDir,
                                     "side_panel_open_" + std::to_string(scale) + "x");
}

TEST_P(SidePanelAt, ReportsPageWithEveryKindOfRow) {
    const int scale = GetParam();
    testing::PanelWorld w(scale);
    const auto texts = englishTexts();
    auto& stage = w.theme.stage;
    stage.addChild(std::make_unique<qx::scene::Quad>(568, 320, qx::scene::Color::rgb(0x1F5C3A)));
    auto background = w.theme.sets.main().getBackGroundPopupImage();
    // Centred on the stage of 568 by 320: (568 - 400) / 2 is 84 and (320 - 240) / 2 is 40. The
    // page of 380 by 220 at (94, 50) then leaves a border of 10 on each side.
    background->setSize(400, 240);
    background->setPosition(84, 40);
    stage.addChild(std::move(background));
    auto& page = stage.addChild(std::make_unique<ReportsView>(380, 220));
    page.setPosition(94, 50);
    // Set before the reports, so the texts and pictures are at hand when the rows are filled.
    page.setRowContext(std::make_shared<ReportRowContext>(ReportRowContext::of(*texts, w.theme.sets.main())));
    // Covers a win with and without a combination, and a tourney record with and without a second
    // name. Bob's record is given twice to show equal rows side by side, and the long nickname
    // shows how a wide name is fitted.
    page.setReports({
        std::make_shared<ReportModel>("Alice", 1200, "common.cardCombinations.flush"),
        std::make_shared<ReportModel>("Bob", 600, "common.cardCombinations.twoPairs"),
        std::make_shared<ReportModel>("Bob", 600, "common.cardCombinations.twoPairs"),
        std::make_shared<ReportModel>("Carol", 350),
        std::make_shared<ReportModel>("AVeryLongNicknameIndeedForThisTable", 75),
        std::make_shared<TourneyReportModel>("Dave", 500, 0, std::string("Erin")),
        std::make_shared<TourneyReportModel>("Frank", 25000, 2, std::nullopt),
    });
    w.frame(1000);
    qx::testing::expectMatchesGolden(w.theme.snapshot(), kGoldenDir,
                                     "reports_page_" + std::to_string(scale) + "x");
}

// Both tests run at each scale, which makes four pictures in all.
INSTANTIATE_TEST_SUITE_P(ScaleSets, SidePanelAt, ::testing::Values(1, 2));

}  // namespace
}  // namespace qx::table::scene
