/*
 * Turns the packed bytes of one scale set into textures, atlases and bitmap fonts. The public
 * loaders go through loadAtlas and loadFont, which fetch bytes with member() and so throw when
 * something is not packed. Atlases go to the asset manager of their own set, while fonts go to the
 * one registry passed in. atlas() then searches the managers, so a set has to be loaded before its
 * atlas can be found.
 */
#include "PackedSets.h"

#include <stdexcept>

#include "platform/scene/BitmapFont.h"
#include "platform/scene/TextureAtlas.h"
#include "resources/ResPack.h"

namespace qx::themegallery {

namespace {

constexpr const char* kLobbyFont = "myriad_pro_semibold_gold_shadow";
constexpr const char* kMiniGamesFont = "digitawExtended";
constexpr const char* kMainFonts[] = {
    "myriad_pro_semibold",
    "myriad_pro_bold",
    "myriad_pro_semibold_gold",
    "myriad_pro_semibold_silver",
    "myriad_pro_bold_condense_shadow",
    "myriad_pro_convex_gold",
    "gotham_bold_italic_silver",
    "gotham_bold_italic_gold",
    "gotham_bold_italic",
    "superGiantNumbers",
};

// A scale without a pack and a pack without the name end in the same error, such as "not packed:
// main$png at scale 1".
std::span<const std::uint8_t> member(int scale, const std::string& name) {
    const resources::ResPack* pack = resources::packForScale(scale);
    auto bytes = pack ? pack->get(name) : std::nullopt;
    if (!bytes) {
        throw std::runtime_error("not packed: " + name + " at scale " + std::to_string(scale));
    }
    return *bytes;
}

// A view of the same bytes, not a copy: it has no terminating zero and is valid only as long as
// they are.
std::string_view text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

PackedSets::PackedSets(runtime::IRuntime& runtime, int scale, ui::FontRegistry& fonts)
    : scale_(scale),
      fonts_(fonts),
      main_(runtime, scale),
      lobby_(runtime, scale),
      miniGames_(runtime, scale),
      market_(runtime, scale) {}

std::vector<std::string> PackedSets::mainFontNames() {
    return {std::begin(kMainFonts), std::end(kMainFonts)};
}

// Both parts are read before addAtlas runs, so a missing "$xml" leaves the manager unchanged.
void PackedSets::loadAtlas(scene::AssetManager& into, const std::string& name) {
    auto page = scene::Texture::fromEncoded(member(scale_, name + "$png"), scale_);
    into.addAtlas(name, scene::TextureAtlas::fromXml(std::move(page), text(member(scale_, name + "$xml"))));
}

void PackedSets::loadFont(const std::string& name) {
    auto page = scene::Texture::fromEncoded(member(scale_, name + "$png"), scale_);
    fonts_.registerFont(name,
                        scene::BitmapFont::fromText(text(member(scale_, name + "$fnt")), std::move(page)));
}

// The first manager that has the name wins, in the order main, lobby, mini-games, market.
scene::TextureAtlas& PackedSets::atlas(std::string_view name) {
    for (scene::AssetManager* m : {&main_, &lobby_, &miniGames_, &market_}) {
        if (auto a = m->atlas(name)) {
            return *a;
        }
    }
    throw std::runtime_error("no atlas " + std::string(name) + " is loaded");
}

// Nothing is rolled back on a throw: the atlas and the fonts loaded before the missing one stay.
void PackedSets::loadMain() {
    loadAtlas(main_, "main");
    for (const char* font : kMainFonts) {
        loadFont(font);
    }
}

void PackedSets::loadLobby() {
    loadAtlas(lobby_, "lobby");
    loadFont(kLobbyFont);
}

void PackedSets::loadMarket() {
    loadAtlas(market_, "market");
}

void PackedSets::loadMiniGames() {
    loadAtlas(miniGames_, "miniGames");
    loadFont(kMiniGamesFont);
}

}  // namespace qx::themegallery
