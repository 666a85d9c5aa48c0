#pragma once

#include <string>

namespace qx::clipboard {

// The device's clipboard, plain text only (what the chat copies). UTF-8 both ways.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    // Empties it (every format the platform holds).
    virtual void clear() = 0;
    virtual void setText(const std::string& text) = 0;
    // The plain text on it, empty when it holds none.
    virtual std::string text() const = 0;
};

}  // namespace qx::clipboard
