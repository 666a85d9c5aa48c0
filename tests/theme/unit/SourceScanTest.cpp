// Scans of the sources and the packed atlases: every style name quoted under src/ is one
// the theme registers, and every texture a style draws is in the atlas it is drawn from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "theme/common/ThemeFixture.h"
#include "theme/controls/GoodLuckButton.h"
#include "theme/controls/MiniGamesToggleButton.h"

namespace qx::theme {
namespace {

using testing::ThemeFixture;

// The literal texts under src/ that read like style names (the schemes the views use).
std::map<std::string, std::string> quotedStyleNames() {
    // Literals are matched by these prefixes only. A style name of another scheme is not checked
    // until its prefix is added here.
    static const std::string_view schemes[] = {"theme_style_",      "style_name_",        "label_preloader_",
                                               "preloader_button_", "custom_list_slider", "game_type_",
                                               "bet_slider",        "button-buy",         "qx-mobile-picker"};
    // The cast is needed because std::isalnum has undefined behaviour for negative char values,
    // which bytes outside ASCII can have.
    const auto isNameChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    };
    std::map<std::string, std::string> found;  // name -> first file
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(std::string(QX_SOURCE_DIR) + "/src")) {
        const auto ext = file.path().extension();
        // Only regular .cpp and .h files are read; directories and other files met on the way are
        // passed over.
        if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h")) {
            continue;
        }
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        // Each quote is tried as an opening one. After a literal that does not match, the search
        // moves on by one quote only, so its closing quote is tried as an opening one too. This
        // way an escaped or lone quote cannot put the rest of the file out of step.
        for (std::size_t open = code.find('"'); open != std::string::npos; open = code.find('"', open + 1)) {
            const std::size_t close = code.find('"', open + 1);
            if (close == std::string::npos) {
                break;
            }
            // This view points into code and lives no longer than the current file, so the name is
            // copied into a string before it is stored.
            const std::string_view literal(code.data() + open + 1, close - open - 1);
            const bool scheme = std::any_of(std::begin(schemes), std::end(schemes),
                                            [&](std::string_view s) { return literal.starts_with(s); });
            // Literals with spaces, dots or other signs are dropped even if the prefix fits. A
            // bare prefix passes and so must be registered itself.
            if (scheme && std::all_of(literal.begin(), literal.end(), isNameChar)) {
                // emplace leaves an existing entry alone, so a name quoted in several files is
                // reported with the first one visited.
                found.emplace(std::string(literal), file.path().string());
                // Continues behind the closing quote. In f("a", "theme_style_x") the scan tries a,
                // then the comma between the literals, then theme_style_x, and jumps only after
                // the last.
                open = close;
            }
        }
    }
    return found;
}

TEST_F(ThemeFixture, EveryStyleNameQuotedInTheSourcesIsRegistered) {
    initializeAll();
    const auto quoted = quotedStyleNames();
    // An empty or nearly empty result would let the loop below pass without checking much.
    EXPECT_GE(quoted.size(), 200u) << "the scan finds the theme's own rows at least";
    for (const auto& [name, file] : quoted) {
        bool registered = false;
        // Every control class has its own registry to look in, and one hit is enough. A name
        // registered for a different class than the one it is used with is therefore not noticed
        // here.
        for (int c = 0; c < int(ControlClass::Count); ++c) {
            const ui::StyleRegistry* r = theme().findRegistry(slotOf(ControlClass(c)));
            registered = registered || (r && r->has(name));
        }
        EXPECT_TRUE(registered) << "\"" << name << "\" quoted in " << file << " is registered for no class";
    }
}

TEST_F(ThemeFixture, EveryTextureAStyleDrawsIsInItsAtlas) {
    initializeAll();
    // The by field only serves the failure message, so that a missing texture can be traced to the
    // style that draws it.
    struct Use {
        std::string texture;
        std::string atlas;
        std::string by;
    };
    std::vector<Use> uses;
    const auto rows = styleRows();
    const auto defaults = defaultStyleRows();
    for (const auto* list : {&rows, &defaults}) {
        for (const StyleRow& row : *list) {
            for (std::string_view t : row.textures) {
                // A row may leave texture slots empty, and those draw nothing to look up.
                if (t.empty()) {
                    continue;
                }
                // Rows of any set other than the lobby or the mini-games are looked up in the main
                // atlas.
                const char* atlas = row.set == AssetSet::Lobby       ? "lobby"
                                    : row.set == AssetSet::MiniGames ? "miniGames"
                                                                     : "main";
                uses.push_back(
                    {std::string(t), atlas, row.name.empty() ? "a default" : std::string(row.name)});
            }
        }
    }
    // These textures and the button constants below are added by hand, since they are drawn by
    // controls and not taken from the style rows.
    for (std::string_view t : kThemeTextureNames) {
        uses.push_back({std::string(t), "main", "the controls' kept textures"});
    }
    for (const char* t : {GoodLuckButton::LIGHT_TEXTURE, GoodLuckButton::GRID_TEXTURE,
                          MiniGamesToggleButton::LIGHT_TEXTURE, MiniGamesToggleButton::CHECK_MARK_TEXTURE}) {
        uses.push_back({t, "main", "the mini-games' buttons"});
    }
    for (const Use& use : uses) {
        const bool inAtlas = sets().atlas(use.atlas).region(use.texture) != nullptr;
        // The lobby screen draws from the main atlas too.
        const bool inMain = use.atlas == "lobby" && sets().atlas("main").region(use.texture) != nullptr;
        // Only lobby uses may fall back to the main atlas. A mini-games texture found just in main
        // still fails.
        EXPECT_TRUE(inAtlas || inMain)
            << use.texture << " (" << use.by << ") is not in the " << use.atlas << " atlas";
    }
    // The lobby's own pictures are not in the main atlas: they come and go with the lobby.
    for (const char* t : {"video_button", "video_button_non_active", "video_icon", "video_non_active_icon",
                          "bottomLobbyButtonIcon_top", "settings", "bottomLobbyButtonBg"}) {
        // Both halves matter: the picture must be in the lobby atlas and must not be duplicated in
        // main.
        EXPECT_TRUE(sets().atlas("lobby").region(t)) << t;
        EXPECT_FALSE(sets().atlas("main").region(t)) << t;
    }
    // These have to be in the main atlas whatever their names suggest; whether the lobby atlas has
    // them too is not checked.
    for (const char* t : {"bottomLobbyButtonIcon_market", "openTopPanel", "chips", "buttons_message"}) {
        EXPECT_TRUE(sets().atlas("main").region(t)) << t;
    }
}

}  // namespace
}  // namespace qx::theme
