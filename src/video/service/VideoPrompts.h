#pragma once

#include <string>
#include <vector>

namespace qx::video {

// Shows a toast prompt of a locale key (the application's prompt manager, with the
// key's text in the current language).
class IVideoPrompts {
public:
    virtual ~IVideoPrompts() = default;
    // parameters fill "{0}", "{1}", ... of the key's text.
    virtual void show(const std::string& localeKey, const std::string& icon,
                      const std::vector<std::string>& parameters = {}) = 0;
};

}  // namespace qx::video
