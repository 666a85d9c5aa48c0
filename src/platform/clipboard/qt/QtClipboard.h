#pragma once

#include "platform/clipboard/IClipboard.h"

namespace qx::clipboard {

// The application's clipboard through Qt. Needs a running QGuiApplication; without one
// (a console run) it holds nothing and keeps nothing.
class QtClipboard final : public IClipboard {
public:
    void clear() override;
    void setText(const std::string& text) override;
    std::string text() const override;
};

}  // namespace qx::clipboard
