#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/BitmapFont.h"

namespace qx::ui {

// The bitmap fonts the text system knows, by name: an asset set registers its fonts
// when it loads and they stay until unregistered by name.
class FontRegistry {
public:
    void registerFont(std::string name, std::shared_ptr<scene::BitmapFont> font);
    void unregisterFont(std::string_view name);
    // The font of that name, or nullptr.
    std::shared_ptr<scene::BitmapFont> find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

private:
    std::map<std::string, std::shared_ptr<scene::BitmapFont>, std::less<>> fonts_;
};

}  // namespace qx::ui
