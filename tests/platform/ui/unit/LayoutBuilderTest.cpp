/*
 * Builds tables and groups, forces their layout with validate, and compares the resulting
 * positions and sizes with hand-worked numbers. Rows are filled first and then moved into the
 * builder, which hands them on to the table it builds; the tests reach them again through the
 * table. Positions hold no meaning before validate has run, so it comes before the checks that
 * read them. The last tests cover the horizontal group, which passes its settings to its layout,
 * and the percentage and debug background helpers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Quad.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutUtil.h"
#include "platform/ui/TableLayoutGroupBuilder.h"

namespace qx::ui {
namespace {

std::unique_ptr<LayoutGroup> box(double w = 20, double h = 10) {
    auto b = std::make_unique<LayoutGroup>();
    b->setSize(w, h);
    return b;
}

// A wrong index or type throws here, from at or from the cast to a reference, so a test stops
// instead of reading a wrong object.
Row& rowAt(LayoutGroup& table, std::size_t i) {
    return dynamic_cast<Row&>(*table.items().at(i));
}
Control& element(Row& row, std::size_t i) {
    return dynamic_cast<Control&>(*row.items().at(i));
}

// One row layout with its expected result. Without indents, element i is offset by i thirds of the
// width: 0, 100, 200 of 300. An indent replaces that offset with a percentage of the width, so {5}
// moves the first element to 15 and leaves the others at 100 and 200.
struct RowCase {
    const char* name;
    int align;
    std::vector<double> indents;  // empty: none given
    double width;
    // Expected left edges of three 20-wide elements in a row as wide as the table.
    double left[3];
};

class TableRows : public ::testing::TestWithParam<RowCase> {};

// Right alignment measures the same offsets to the element's right edge and reads the indents
// backwards. With {0, 35, 65} and a width of 200 the first element takes 65 percent: 200 - 130 -
// 20 = 50, and the last takes 0 and ends at the edge, x = 180.
TEST_P(TableRows, AnchorsEachElementAtItsOffset) {
    const RowCase& c = GetParam();
    auto row = std::make_unique<Row>();
    row->setAlign(c.align).addElements(box(), box(), box());
    row->indentsInPercents(c.indents);
    auto table = TableLayoutGroupBuilder().setWidth(c.width).setHeight(90).addRow(std::move(row)).build();
    table->validate();
    Row& r = rowAt(*table, 0);
    ASSERT_EQ(r.items().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(element(r, i).x(), c.left[i], 1e-9) << c.name << " element " << i;
        // Three elements give the row a third of the 90, which is 30, and a 10-high box centred in
        // that stands at y = 10.
        EXPECT_NEAR(element(r, i).y(), (90.0 / 3 - 10) / 2, 1e-9)
            << "centred in a row of a third of the height";
    }
}

// Right-aligned offsets count from the right edge: right edge = W - offset.
INSTANTIATE_TEST_SUITE_P(
    Builder, TableRows,
    ::testing::Values(RowCase{"left, no indents", Row::ALIGN_LEFT, {}, 300, {0, 100, 200}},
                      RowCase{"right, no indents", Row::ALIGN_RIGHT, {}, 300, {280, 180, 80}},
                      RowCase{"right, indents read from the end",
                              Row::ALIGN_RIGHT,
                              {0, 35, 65},
                              200,
                              {200 - 130 - 20, 200 - 70 - 20, 200 - 20}},
                      RowCase{"left, indents", Row::ALIGN_LEFT, {10, 50, 90}, 200, {20, 100, 180}},
                      RowCase{
                          "left, fewer indents than elements", Row::ALIGN_LEFT, {5}, 300, {15, 100, 200}}),
    [](const auto& test) {
        std::string n = test.param.name;
        for (char& ch : n) {
            // GoogleTest accepts only letters, digits and underscores in parameter names. The cast
            // is needed because isalnum is undefined for negative char values.
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return n;
    });

// A row's height share is 100 divided by its own number of elements, whatever the other rows hold:
// three give 33.3, one gives 100. The shares may therefore add up to more than 100.
TEST(Builder, RowsShareTheHeightByTheirOwnElementCountAndAreConsumed) {
    auto three = std::make_unique<Row>();
    three->addElements(box(), box(), box());
    auto one = std::make_unique<Row>();
    one->addElements(box());
    TableLayoutGroupBuilder builder;
    builder.setWidth(300)
        .setHeight(120)
        .setVerticalGap(6)
        .addRow(std::move(three))
        .addRow(std::make_unique<Row>());
    // The setters return the builder itself, so this row joins the two added in the chain and
    // becomes the third.
    builder.addRow(std::move(one));
    auto table = builder.build();
    table->validate();
    EXPECT_DOUBLE_EQ(table->width(), 300);
    EXPECT_DOUBLE_EQ(table->height(), 120);
    ASSERT_EQ(table->items().size(), 3u);
    const auto& share = [&](std::size_t i) {
        // The lambda returns a copy of the layout data, which stays valid after the temporary
        // shared pointer is gone.
        return *std::dynamic_pointer_cast<VerticalLayoutData>(rowAt(*table, i).layoutData());
    };
    EXPECT_NEAR(share(0).percentHeight, 100.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(share(1).percentHeight, 0) << "a row without elements takes no height";
    EXPECT_DOUBLE_EQ(share(2).percentHeight, 100);
    EXPECT_DOUBLE_EQ(share(0).percentWidth, 100);
    EXPECT_DOUBLE_EQ(rowAt(*table, 1).height(), 0);
    EXPECT_DOUBLE_EQ(rowAt(*table, 0).width(), 300);
    // Building moves the rows out, so a second build gives a table without them.
    EXPECT_EQ(builder.build()->items().size(), 0u) << "the rows went into the first table";
}

TEST(Builder, WithoutAWidthEveryElementStandsAtZero) {
    auto row = std::make_unique<Row>();
    row->setAlign(Row::ALIGN_LEFT).indentsInPercents({0, 35, 65}).addElements(box(), box());
    // No width is set, so the percentages are taken of zero and both offsets come to 0. The third
    // indent has no element and does no harm.
    auto table = TableLayoutGroupBuilder().addRow(std::move(row)).build();
    table->validate();
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(element(rowAt(*table, 0), i).x(), 0);
    }
}

TEST(HorizontalGroup, ForwardsToItsLayoutAndLaysOutEveryChild) {
    HorizontalLayoutGroup group;
    group.setGap(5);
    group.setVerticalAlign(VerticalAlign::Bottom);
    group.setHorizontalAlign(HorizontalAlign::Right);
    EXPECT_DOUBLE_EQ(group.gap(), 5);
    EXPECT_EQ(group.verticalAlign(), VerticalAlign::Bottom);
    EXPECT_EQ(group.horizontalAlign(), HorizontalAlign::Right);
    EXPECT_FALSE(group.layout()->isVirtual());
    group.setSize(100, 40);
    group.addChild(box(20, 10));
    auto data = std::make_shared<HorizontalLayoutData>();
    data->percentWidth = 100;
    auto& stretched = group.addChildWithLayout(box(20, 10), data);
    EXPECT_EQ(stretched.layoutData(), data);
    group.validate();
    // The first child takes 20 and the gap 5. The child with 100 percent gets the remaining 75,
    // not the full 100, and at the bottom of 40 a 10-high box stands at y = 30.
    EXPECT_DOUBLE_EQ(stretched.x(), 25) << "after the first child and the gap";
    EXPECT_DOUBLE_EQ(stretched.width(), 75);
    EXPECT_DOUBLE_EQ(stretched.y(), 30);
}

TEST(LayoutUtil, PercentagesAndTheDebugBackground) {
    EXPECT_DOUBLE_EQ(LayoutUtil::getProportionByPercent(200, 25), 50);
    // The percentage is cut towards zero before use: 25.9 counts as 25 and -25.9 as -25. Rounding
    // down would make the latter -26 and the result -52.
    EXPECT_DOUBLE_EQ(LayoutUtil::getProportionByPercent(200, 25.9), 50) << "a whole percentage";
    EXPECT_DOUBLE_EQ(LayoutUtil::getProportionByPercent(200, -25.9), -50);
    LayoutGroup group;
    group.setSize(50, 30);
    LayoutUtil::markContainerForDebug(group, scene::Color::rgb(0x336699), 0.5);
    auto* quad = dynamic_cast<scene::Quad*>(group.backgroundSkin());
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->color(), scene::Color::rgb(0x336699));
    EXPECT_DOUBLE_EQ(quad->alpha(), 0.5);
    group.validate();
    EXPECT_DOUBLE_EQ(quad->width(), 50) << "stretched over the group";
    LayoutUtil::markContainerForDebug(group);
    EXPECT_NE(group.backgroundSkin(), nullptr);
    // The skin is fetched again because the second call may have replaced the first quad. Without
    // a colour given, the background still has to be opaque.
    EXPECT_EQ(dynamic_cast<scene::Quad*>(group.backgroundSkin())->color().a, 255);
}

}  // namespace
}  // namespace qx::ui
