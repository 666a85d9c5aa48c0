/*
 * Keeps shared fonts in a map by name; its transparent comparator lets lookups take a string_view
 * without building a string.
 */
#include "platform/ui/text/FontRegistry.h"

namespace qx::ui {

// A name already present gets the new font; holders of the old one keep it alive through their own
// shared_ptr.
void FontRegistry::registerFont(std::string name, std::shared_ptr<scene::BitmapFont> font) {
    fonts_[std::move(name)] = std::move(font);
}

void FontRegistry::unregisterFont(std::string_view name) {
    if (auto it = fonts_.find(name); it != fonts_.end()) {
        fonts_.erase(it);
    }
}

std::shared_ptr<scene::BitmapFont> FontRegistry::find(std::string_view name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

}  // namespace qx::ui
