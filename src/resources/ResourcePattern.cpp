/*
 * Builds the path rules that pick configuration entries for the start-up and the screens, with the
 * scale written into the folder name. ResourcesModel::filterAssetsVector matches them as
 * substrings and groups its result in the order given here.
 */
#include "resources/ResourcePattern.h"

namespace qx::resources::patterns {

namespace {
// For example, "texture/", 2 and "main.xml" give "texture/2x/main.xml", while "font/" with an
// empty rest gives "font/2x/" and so covers that whole folder.
std::string scaled(const char* prefix, int scale, const char* rest) {
    return std::string(prefix) + std::to_string(scale) + "x/" + rest;
}
}  // namespace

// Locale files have no scale folder. Preloader_locale is left out;
// ResourceService::preloaderLocaleXML reads it straight from the pack.
std::vector<ResourcePattern> device(int scale) {
    return {ResourcePattern(scaled("font/", scale, "")), ResourcePattern(scaled("texture/", scale, "")),
            ResourcePattern("locale/", std::vector<std::string>{"Preloader_locale"})};
}

// Fonts are chosen by exclusion: a new font of this scale joins the main set unless it is named
// here. The two named ones are requested by lobbySet and miniGamesSet.
std::vector<ResourcePattern> mainSet(int scale) {
    return {ResourcePattern(scaled("font/", scale, ""),
                            std::vector<std::string>{"myriad_pro_semibold_gold_shadow", "digitawExtended"}),
            ResourcePattern(scaled("texture/", scale, "main.xml")),
            ResourcePattern(scaled("texture/", scale, "main.png"))};
}

// The font rule has no extension, so it takes every file of that font whose path contains the
// text.
std::vector<ResourcePattern> lobbySet(int scale) {
    return {ResourcePattern(scaled("font/", scale, "myriad_pro_semibold_gold_shadow")),
            ResourcePattern(scaled("texture/", scale, "lobby.xml")),
            ResourcePattern(scaled("texture/", scale, "lobby.png"))};
}

std::vector<ResourcePattern> marketSet(int scale) {
    return {ResourcePattern(scaled("texture/", scale, "market.xml")),
            ResourcePattern(scaled("texture/", scale, "market.png"))};
}

std::vector<ResourcePattern> miniGamesSet(int scale) {
    return {ResourcePattern(scaled("font/", scale, "digitawExtended")),
            ResourcePattern(scaled("texture/", scale, "miniGames.xml")),
            ResourcePattern(scaled("texture/", scale, "miniGames.png"))};
}

}  // namespace qx::resources::patterns
