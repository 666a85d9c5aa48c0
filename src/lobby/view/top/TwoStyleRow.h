#pragma once

#include <string>
#include <vector>

#include "platform/ui/layout/LayoutGroup.h"

namespace qx::ui {
class Label;
}

namespace qx::lobby {

// The two-style label maker: a text's parts in square brackets take the second style,
// the rest the first; every word (cut at blanks) is one label, in reading order.
struct StyledWord {
    std::string text;
    bool second = false;
};
std::vector<StyledWord> splitTwoStyles(const std::string& text);

// One row of labels made from a text by the two-style maker, centred and bottom-aligned.
class TwoStyleRow final : public ui::LayoutGroup {
public:
    static constexpr const char* FIRST_STYLE = "theme_style_name_label_large_while_shadow";
    static constexpr const char* SECOND_STYLE = "theme_style_name_label_large_yellow_shadow";
    static constexpr double GAP = 3;

    TwoStyleRow();
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    std::vector<ui::Label*> labels() const;

private:
    std::string text_;
};

}  // namespace qx::lobby
