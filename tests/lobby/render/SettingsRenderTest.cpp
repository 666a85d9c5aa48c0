// The settings popup's three pages (the account page with its bubble), the help popup
// on "about" and on the combinations, and the rate-us prompt, drawn offscreen over the
// lobby at the three scale sets with the application's English texts.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "../SettingsWorld.h"
#include "platform/ui/controls/TextInput.h"
#include "support/Golden.h"
#include "table/session/simulator/TestGameView.h"

namespace qx::lobby::test {
namespace {

constexpr const char* kSettingsGoldenDir = "tests/lobby/render/golden";

class SettingsRenderTest : public ::testing::TestWithParam<int>, public SettingsWorld {
protected:
    SettingsRenderTest() : SettingsWorld(GetParam()) {
        const auto path = std::string(QX_SOURCE_DIR) + "/assets/locale/Locale_en.xml";
        EXPECT_TRUE(document.load_file(path.c_str())) << path;
        texts->addLocaleData(document);
        w.world->runtime.facts().platform = runtime::Platform::Android;  // the phone's three tabs
        addLobby();
    }
    std::string name(const char* what) const {
        return std::string(what) + "_" + std::to_string(GetParam()) + "x";
    }
    void expectPicture(const char* what) {
        validate();
        w.world->runtime.advance(500);
        validate();
        qx::testing::expectMatchesGolden(w.world->snapshot(), kSettingsGoldenDir, name(what));
    }
    pugi::xml_document document;
};

TEST_P(SettingsRenderTest, TheThreePages) {
    auto& view = openSettings();
    page<SettingsAccountView>(view).nicknameInput().setText("Newname");
    expectPicture("settings_account");
    showTab(view, SettingsMediaView::CAPTION);
    expectPicture("settings_media");
    showTab(view, SettingsGameView::CAPTION);
    expectPicture("settings_game");
}

// The desktop's developer page, in the same pane as the phone's pages.
TEST_P(SettingsRenderTest, TheSimulatorPage) {
    w.world->runtime.facts().platform = runtime::Platform::Desktop;
    auto& view = openSettings();
    showTab(view, table::TestGameView::CAPTION);
    ASSERT_NE(dynamic_cast<table::TestGameView*>(view.currentView()), nullptr);
    expectPicture("settings_simulator");
}

TEST_P(SettingsRenderTest, HelpOnAboutAndOnTheCombinations) {
    w.manager->showPopup(theme::PopupClass::of<PopupHelpView>());
    expectPicture("help_about");
    w.manager->closeAll();
    w.manager->showPopup(theme::PopupClass::of<PopupHelpView>(),
                         HelpPopupData{PopupHelpView::ON_BUTTON_COMBINATIONS_TYPE});
    expectPicture("help_combinations");
}

TEST_P(SettingsRenderTest, TheRateUsPrompt) {
    w.manager->showPopup(theme::PopupClass::of<RateUsPopup>());
    expectPicture("rate_us");
}

INSTANTIATE_TEST_SUITE_P(Scales, SettingsRenderTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::lobby::test
