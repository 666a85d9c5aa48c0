#pragma once

#include <string>

namespace qx::theme {

// One run of plain text in a label that mixes words and pictures; the common type of
// such a label's runs.
class TextElement {
public:
    explicit TextElement(std::string text) : text_(std::move(text)) {}
    virtual ~TextElement() = default;
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace qx::theme
