#pragma once

#include <string>

namespace qx::table::scene {

// The sound effects the table's animations play (the application's sound service).
class ISoundEffects {
public:
    virtual ~ISoundEffects() = default;
    virtual void playSound(const std::string& name, int loops = 0, bool allowMultiple = false) = 0;
    // Whoever started it.
    virtual void stopSound(const std::string& name) = 0;
};

}  // namespace qx::table::scene
