#pragma once

#include <string>

namespace qx::video {

// Shows a toast prompt of a locale key (the application's prompt manager, with the
// key's text in the current language).
class IVideoPrompts {
public:
    virtual ~IVideoPrompts() = default;
    virtual void show(const std::string& localeKey, const std::string& icon) = 0;
};

}  // namespace qx::video
