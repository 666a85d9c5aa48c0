/*
 * Turns the collected rows into a LayoutGroup with a vertical layout, in which each row holds its
 * elements by anchors. build moves the rows and their elements out of the builder, and
 * elementOffset gives each element's distance from the left or right edge.
 */
#include "platform/ui/layout/TableLayoutGroupBuilder.h"

namespace qx::ui {

double TableLayoutGroupBuilder::elementOffset(double width, const Row& row, std::size_t i, std::size_t n) {
    const auto& indents = row.indents();
    // A right-aligned row reads its indents backwards: with n = 3, element 0 takes indents[2], and
    // a value of 10 at width 400 gives 40. i must be below n, or the unsigned subtraction wraps.
    const std::size_t at = row.align() == Row::ALIGN_RIGHT ? n - 1 - i : i;
    if (at < indents.size()) {
        return width / 100 * indents[at];
    }
    return width / static_cast<double>(n) * static_cast<double>(i);
}

std::unique_ptr<LayoutGroup> TableLayoutGroupBuilder::build() {
    auto table = std::make_unique<LayoutGroup>();
    if (layoutData_) {
        table->setLayoutData(layoutData_);
    }
    if (width_ > 0) {
        table->setWidth(width_);
    }
    if (height_ > 0) {
        table->setHeight(height_);
    }
    auto column = std::make_shared<VerticalLayout>();
    column->setGap(verticalGap_);
    table->setLayout(column);

    auto rows = std::move(rows_);
    rows_.clear();
    for (auto& row : rows) {
        const std::size_t n = row->elements_.size();
        row->setLayout(std::make_shared<AnchorLayout>());
        auto share = std::make_shared<VerticalLayoutData>();
        share->percentWidth = 100;
        share->percentHeight = n == 0 ? 0 : 100.0 / static_cast<double>(n);
        row->setLayoutData(share);
        // The row gives up its elements here because addChild takes ownership of them; n was read
        // before the move.
        auto elements = std::move(row->elements_);
        row->elements_.clear();
        for (std::size_t i = 0; i < n; ++i) {
            auto anchor = std::make_shared<AnchorLayoutData>();
            const double offset = elementOffset(width_, *row, i, n);
            (row->align() == Row::ALIGN_LEFT ? anchor->left : anchor->right) = offset;
            anchor->verticalCenter = 0;
            elements[i]->setLayoutData(anchor);
            row->addChild(std::move(elements[i]));
        }
        table->addChild(std::move(row));
    }
    return table;
}

}  // namespace qx::ui
