#pragma once

// A stage with a toolkit, the packed asset sets of one scale set and the theme, for the
// theme's tests. Nothing is loaded until a test asks (the theme is only initialised).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gallery.h"
#include "core/logging/CapturingLogger.h"
#include "core/logging/LocaleLogManager.h"
#include "support/GuiApplication.h"
#include "theme/common/Describe.h"

namespace qx::theme::testing {

// Vector texts measure with the runtime's fonts. The application is never destroyed: its
// destructor would reach the font database after the exit handlers freed it.
inline void ensureGuiApplication() {
    qx::testing::ensureGuiApplication("theme_tests");
}

struct ThemeFixture : ::testing::Test {
    std::shared_ptr<logging::CapturingLogger> logger = std::make_shared<logging::CapturingLogger>();
    logging::LocaleLogManager logs{[] { return std::int64_t(0); }};
    std::unique_ptr<themegallery::ThemeWorld> world;

    explicit ThemeFixture(int scale = 1) {
        ensureGuiApplication();
        world = std::make_unique<themegallery::ThemeWorld>(scale, false, logger, &logs);
    }

    PelvanoMobileTheme& theme() { return world->theme; }
    themegallery::PackedSets& sets() { return world->sets; }
    void initializeAll() {
        world->initializeControls();
        world->initializeLobby();
        world->initializeMiniGames();
    }

    // The control, with these style names, on the stage and validated.
    template <class T>
    T& styled(std::unique_ptr<T> control, std::vector<std::string> names = {}) {
        control->setStyleNames(std::move(names));
        T& placed = world->stage.addChild(std::move(control));
        world->toolkit->validateNow();
        placed.validate();
        return placed;
    }
    template <class T>
    T& styled(std::vector<std::string> names = {}) {
        return styled(std::make_unique<T>(), std::move(names));
    }

    // A format of the theme (it fails the test when it is not built).
    ui::TextFormatPtr format(Format f) {
        auto built = theme().format(f);
        EXPECT_TRUE(built) << "format " << int(f) << " not built";
        return built;
    }
    std::shared_ptr<scene::Texture> mainTexture(std::string_view name) {
        return sets().main().getTexture(name);
    }
};

// Every part initialised, with the textures' names at hand to describe what controls show.
struct StyledFixture : ThemeFixture {
    StyledFixture() {
        initializeAll();
        names = std::make_unique<TextureNames>(sets());
    }
    std::unique_ptr<TextureNames> names;
    std::string look(const ui::Button& b) { return describeButton(b, *names); }
    std::string node(const scene::Node* n) { return describeNode(n, *names); }
};

}  // namespace qx::theme::testing
