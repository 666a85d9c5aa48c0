// Pictures of the popup frame and the toasts, as a player sees them on a 568 x 320 stage.
#include <gtest/gtest.h>

#include "support/Golden.h"
#include "theme/popups/FramePopups.h"
#include "theme/popups/PromptManager.h"

namespace qx::theme::testing {
namespace {

// Opens popups through the popup manager, or toasts through a prompt manager, and compares a
// snapshot of the whole stage with a stored picture. The tests fill in titles and texts on the
// live popup after it opens and before the snapshot.
constexpr const char* kGoldenDir = "tests/theme/golden";

struct PopupPictures : ::testing::Test {
    PopupWorld w{true};
    // Must stay declared after w: members are initialised in the order of declaration, and this
    // reference is taken from w's manager.
    PopupManager& pm = *w.manager;
    template <class T>
    T& open() {
        pm.showPopup(PopupClass::of<T>());
        return *dynamic_cast<T*>(pm.getPopup(PopupClass::of<T>()));
    }
};

TEST_F(PopupPictures, AnIconTabPopupWithAnEmptyPage) {
    auto& settings = open<SettingsPopup>();
    settings.showFirstView();
    settings.setTitle("Settings");
    settings.currentView()->showEmptyContent("You have no saved tables yet");
    qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir, "popup_icon_tabs_empty_page");
}

TEST_F(PopupPictures, ATextTabPopup) {
    auto& help = open<HelpPopup>();
    help.setTitle("Help");
    help.updateSidePanelLabels();
    qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir, "popup_text_tabs");
}

TEST_F(PopupPictures, TwoToasts) {
    auto& layer = w.world->stage.addChild(std::make_unique<scene::Container>());
    {
        PromptManager prompts(w.world->sets.main(), w.world->runtime, w.world->juggler, w.world->stage,
                              logging::NullLogger::shared());
        prompts.setPromptContainer(&layer);
        prompts.showPrompt("Your gift was sent", PromptIcon::ICON_CONFIRM);
        // Forty steps of 16 ms let 640 ms pass in frame-sized pieces, so the first toast is
        // already well under way when the second one arrives.
        for (int i = 0; i < 40; ++i) {
            w.world->runtime.advance(16);
        }
        prompts.showPrompt("The camera is busy in another application", PromptIcon::ICON_WARNING);
        for (int i = 0; i < 40; ++i) {
            w.world->runtime.advance(16);
        }
        qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir, "prompt_two_toasts");
    }
    // The inner block has ended by now, so the prompt manager is destroyed before the layer it was
    // pointed at leaves the stage.
    w.world->stage.removeChild(layer);
}

}  // namespace
}  // namespace qx::theme::testing
