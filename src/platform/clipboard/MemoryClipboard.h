#pragma once

#include <string>
#include <vector>

#include "platform/clipboard/IClipboard.h"

namespace qx::clipboard {

// The clipboard of tests and of runs without a window: keeps the text, and each call
// in order ("clear", "set:<text>") so a test sees that it was emptied first.
class MemoryClipboard final : public IClipboard {
public:
    void clear() override {
        text_.clear();
        calls.push_back("clear");
    }
    void setText(const std::string& text) override {
        text_ = text;
        calls.push_back("set:" + text);
    }
    std::string text() const override { return text_; }

    std::vector<std::string> calls;

private:
    std::string text_;
};

}  // namespace qx::clipboard
