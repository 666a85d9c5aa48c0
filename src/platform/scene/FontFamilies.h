#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qx::scene {

// Vector font families the application carries itself: texts that name such a family
// are drawn with the font file packed into the application, whatever the system would
// pick for that name. The file goes to the runtime's font engine when a text first
// needs it. Registering a family again replaces its file.
void registerFontFamily(std::string family, std::span<const std::uint8_t> fontFile);
bool isFontFamilyRegistered(std::string_view family);

}  // namespace qx::scene
