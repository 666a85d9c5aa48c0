// The lobby and mini-games parts of the theme follow their asset sets: disposed, their
// fonts are gone and their styles do nothing; loaded again, they look as before.
#include <gtest/gtest.h>

#include "platform/scene/Renderer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "theme/common/ThemeFixture.h"

namespace qx::theme {
namespace {

using testing::ThemeFixture;

// Draws styled controls into bitmaps and compares them before and after an asset set is disposed
// and loaded again. The drawn() helper makes a picture of one control, same() compares two
// pictures and blank() guards against comparing empty ones. The tests first initialize the
// controls, then the lobby or mini-games part, and dispose the styles before the set they draw
// from. A picture taken early is an independent bitmap, so it can still be compared once the
// assets are gone.
struct SetsTest : ThemeFixture {
    // The control styled with the name, drawn alone.
    template <class T>
    scene::Bitmap drawn(const std::string& name, const std::string& text = "Aa 123") {
        auto control = std::make_unique<T>();
        // The choice is made at compile time because buttons take their text through setLabel and
        // labels through setText; a plain if would need both methods on T.
        if constexpr (std::is_base_of_v<ui::Button, T>) {
            control->setLabel(text);
        } else {
            control->setText(text);
        }
        auto& c = styled(std::move(control), {name});
        // Size, scale and black background are fixed, so two pictures can differ only through the
        // control itself.
        scene::Bitmap out(120, 60);
        scene::Renderer().render(c, out, 1, scene::Color::black());
        // Taken off the stage again, so that controls drawn earlier do not pile up there during
        // the test.
        c.removeFromParent();
        return out;
    }
    bool same(const scene::Bitmap& a, const scene::Bitmap& b) {
        const auto d = scene::Bitmap::compare(a, b, 0);
        // A single differing pixel is enough to fail, and so are different sizes.
        return d.sameSize && d.differingPixels == 0;
    }
    bool blank(const scene::Bitmap& b) {
        // Black matches the background used in drawn(), so a control that painted nothing counts
        // as blank.
        return same(b, scene::Bitmap(b.width(), b.height(), scene::Color::black()));
    }
};

TEST_F(SetsTest, TheLobbyPartGoesWithItsSetAndComesBackTheSame) {
    world->initializeControls();
    world->initializeLobby();
    const std::string market = "theme_style_name_button_lobby_market",
                      caption = "theme_style_name_button_game_type_label";
    const auto marketBefore = drawn<ui::Button>(market);
    const auto captionBefore = drawn<ui::Button>(caption);
    // Without this, a style that drew nothing both times would pass the comparison at the end.
    EXPECT_FALSE(blank(marketBefore));

    theme().disposeLobbyStyles();
    sets().disposeLobby();
    EXPECT_FALSE(world->toolkit->fonts().has("myriad_pro_semibold_gold_shadow"));
    EXPECT_EQ(theme().lobbyAssetManager(), nullptr);
    EXPECT_TRUE(theme().findRegistry(ui::Button::classStyleSlot())->has(market)) << "names stay registered";
    // Applied now, the style warns and leaves the button as it is.
    logger->clear();
    auto& unstyled = styled<ui::Button>({market});
    // No skin was set, so the disposed style really did nothing; the warning has to carry the
    // style's name.
    EXPECT_EQ(unstyled.defaultSkin(), nullptr);
    EXPECT_TRUE(logger->contains(logging::LogLevel::Warn, market));

    world->initializeLobby();
    EXPECT_TRUE(world->toolkit->fonts().has("myriad_pro_semibold_gold_shadow"));
    // A new button is drawn from the reloaded assets and must match the first picture pixel for
    // pixel.
    EXPECT_TRUE(same(drawn<ui::Button>(market), marketBefore));
    EXPECT_TRUE(same(drawn<ui::Button>(caption), captionBefore));
}

TEST_F(SetsTest, TheMessageButtonIsStyledWithoutTheLobbySet) {
    world->initializeControls();
    const std::string messages = "theme_style_name_button_lobby_messages";
    // A game restored at start-up, before the lobby was ever shown.
    const auto beforeLobby = drawn<ui::Button>(messages);
    EXPECT_FALSE(blank(beforeLobby));
    world->initializeLobby();
    // Loading the lobby must not change how this button looks, and neither must disposing it
    // below.
    EXPECT_TRUE(same(drawn<ui::Button>(messages), beforeLobby));
    theme().disposeLobbyStyles();
    sets().disposeLobby();
    // Cleared just before the last drawing, so the check for a warning covers only the button
    // styled after disposal.
    logger->clear();
    EXPECT_TRUE(same(drawn<ui::Button>(messages), beforeLobby));
    EXPECT_FALSE(logger->contains(logging::LogLevel::Warn, messages));
}

TEST_F(SetsTest, TheMiniGamesPartGoesWithItsSetAndComesBackTheSame) {
    world->initializeControls();
    world->initializeMiniGames();
    const std::string automat = "theme_style_name_automate_label_giant_right_align_yellow";
    const std::string stepper = "theme_style_name_button_decrement_increment";
    // The same text has to be passed again after the reload, since other digits would give another
    // picture.
    const auto automatBefore = drawn<ui::Label>(automat, "1 250");
    const auto stepperBefore = drawn<ui::Button>(stepper, "");
    EXPECT_FALSE(blank(automatBefore));

    theme().disposeMiniGamesStyles();
    sets().disposeMiniGames();
    EXPECT_FALSE(world->toolkit->fonts().has("digitawExtended"));
    EXPECT_EQ(theme().miniGamesAssetManager(), nullptr);
    logger->clear();
    auto& label = styled<ui::Label>({automat});
    // For a label the sign of an unapplied style is the missing text format, for a button the
    // missing default skin.
    EXPECT_EQ(label.textFormat(), nullptr);
    auto& button = styled<ui::Button>({stepper});
    EXPECT_EQ(button.defaultSkin(), nullptr);
    EXPECT_TRUE(logger->contains(logging::LogLevel::Warn, automat));
    EXPECT_TRUE(logger->contains(logging::LogLevel::Warn, stepper));

    world->initializeMiniGames();
    EXPECT_TRUE(same(drawn<ui::Label>(automat, "1 250"), automatBefore));
    EXPECT_TRUE(same(drawn<ui::Button>(stepper, ""), stepperBefore));
}

}  // namespace
}  // namespace qx::theme
