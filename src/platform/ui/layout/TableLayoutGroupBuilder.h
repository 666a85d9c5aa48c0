#pragma once

#include <memory>
#include <vector>

#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::ui {

// One row of a table built by TableLayoutGroupBuilder: its elements, each anchored
// at an offset in percent of the table's width. The elements join the row when the
// table is built.
class Row : public LayoutGroup {
public:
    static constexpr int ALIGN_LEFT = 1;
    static constexpr int ALIGN_RIGHT = 2;

    Row& setAlign(int side = ALIGN_LEFT) {
        align_ = side;
        return *this;
    }
    // Replaces the indents; one per element, read from the end for ALIGN_RIGHT.
    Row& indentsInPercents(std::vector<double> values) {
        indents_ = std::move(values);
        return *this;
    }
    template <class... Controls>
    Row& addElements(std::unique_ptr<Controls>... controls) {
        (elements_.push_back(std::move(controls)), ...);
        return *this;
    }

    int align() const { return align_; }
    const std::vector<double>& indents() const { return indents_; }
    std::size_t elementCount() const { return elements_.size(); }

private:
    friend class TableLayoutGroupBuilder;
    int align_ = ALIGN_LEFT;
    std::vector<double> indents_;
    std::vector<std::unique_ptr<Control>> elements_;
};

// Builds a column of rows from a chain of calls. Each row gets (100 / its element
// count) % of the table's height; element i stands at the builder's width / 100 x
// its indent, or at width / n x i when the row has no indent for it. Offsets use
// the width given here (0 when none), not the table's measured width.
// The lobby's and the tourney's popups will lay out their rows with this.
class TableLayoutGroupBuilder {
public:
    TableLayoutGroupBuilder& setVerticalGap(double gap) {
        verticalGap_ = gap;
        return *this;
    }
    TableLayoutGroupBuilder& setLayoutData(std::shared_ptr<LayoutData> data) {
        layoutData_ = std::move(data);
        return *this;
    }
    TableLayoutGroupBuilder& setWidth(double width) {
        width_ = width;
        return *this;
    }
    TableLayoutGroupBuilder& setHeight(double height) {
        height_ = height;
        return *this;
    }
    TableLayoutGroupBuilder& addRow(std::unique_ptr<Row> row) {
        rows_.push_back(std::move(row));
        return *this;
    }
    // The table; the rows go into it, so building again gives an empty table.
    std::unique_ptr<LayoutGroup> build();

    // The offset of element i of n in a row.
    static double elementOffset(double width, const Row& row, std::size_t i, std::size_t n);

private:
    double width_ = 0, height_ = 0, verticalGap_ = 0;
    std::shared_ptr<LayoutData> layoutData_;
    std::vector<std::unique_ptr<Row>> rows_;
};

}  // namespace qx::ui
