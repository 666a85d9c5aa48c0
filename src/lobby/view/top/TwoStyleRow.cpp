/*
 * Turns a marked-up text into a centred row of labels, one for each word, with bracketed parts in
 * the second style. The splitting is a free function that needs no labels.
 */
#include "lobby/view/top/TwoStyleRow.h"

#include <cstddef>
#include <memory>

#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"

namespace qx::lobby {

std::vector<StyledWord> splitTwoStyles(const std::string& text) {
    std::vector<StyledWord> words;
    std::string word;
    bool second = false;
    // Empty words are dropped, so doubled blanks or a bracket beside a blank yield no empty label.
    const auto flush = [&] {
        if (!word.empty()) {
            words.push_back({word, second});
            word.clear();
        }
    };
    for (char c : text) {
        // Brackets cut words and switch style without being kept: "win [5 000] now" gives win in
        // the first style, 5 and 000 in the second, now in the first.
        if (c == '[' || c == ']') {
            flush();
            second = c == '[';
        } else if (c == ' ' || c == '\t' || c == '\n') {
            flush();
        } else {
            word += c;
        }
    }
    flush();
    return words;
}

TwoStyleRow::TwoStyleRow() {
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(GAP);
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Bottom);
    setLayout(layout);
}

void TwoStyleRow::setText(const std::string& text) {
    // An unchanged text keeps its labels.
    if (text == text_ && numChildren() > 0) {
        return;
    }
    text_ = text;
    removeChildren();
    for (const auto& word : splitTwoStyles(text)) {
        auto label = std::make_unique<ui::Label>();
        label->setStyleName(word.second ? SECOND_STYLE : FIRST_STYLE);
        label->setText(word.text);
        addChild(std::move(label));
    }
}

std::vector<ui::Label*> TwoStyleRow::labels() const {
    std::vector<ui::Label*> out;
    for (std::size_t i = 0; i < numChildren(); ++i) {
        if (auto* label = dynamic_cast<ui::Label*>(childAt(i))) {
            out.push_back(label);
        }
    }
    return out;
}

}  // namespace qx::lobby
