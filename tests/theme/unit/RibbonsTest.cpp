// Ribbons and the offer's picture box.
#include <gtest/gtest.h>

#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "theme/common/ThemeFixture.h"
#include "theme/controls/ImageWithRibbon.h"

namespace qx::theme {
namespace {

// Checks the layout, child order and replacement rules of the ribbon, the picture box that carries
// it, the amount block and the sale badge. Ribbons and the badge are tested alone through
// styled(), the box through box(), which creates it, sizes it, runs the caller's setup and only
// then puts it on the stage and validates. The setup has to come before that first pass because a
// ribbon switched on later is not built. Setters mostly take effect at the next validation, so the
// tests validate again before reading positions.
struct RibbonsTest : testing::StyledFixture {
    std::unique_ptr<scene::Quad> quad(double w, double h) { return std::make_unique<scene::Quad>(w, h); }
    ImageWithRibbon& box(double w, double h, const std::function<void(ImageWithRibbon&)>& before = {}) {
        auto b = std::make_unique<ImageWithRibbon>(sets().main());
        b->setSize(w, h);
        if (before) {
            before(*b);
        }
        // The stage takes ownership here, so b is empty afterwards and the returned reference is
        // the way to reach the box.
        auto& placed = world->stage.addChild(std::move(b));
        world->toolkit->validateNow();
        return placed;
    }
};

TEST_F(RibbonsTest, ARibbonSizesItselfOnlyWithABackground) {
    // Text alone gives no size: without a background the ribbon stays 0 by 0 even after
    // validation.
    auto& bare = styled(std::make_unique<Ribbon>());
    bare.setText("-50%");
    bare.validate();
    EXPECT_DOUBLE_EQ(bare.width(), 0);
    EXPECT_DOUBLE_EQ(bare.height(), 0);

    struct Case {
        const char* name;
        bool icon;
    };
    for (const Case& c : {Case{"label only", false}, Case{"icon and label", true}}) {
        SCOPED_TRACE(c.name);
        auto& r = styled(std::make_unique<Ribbon>());
        r.setText("-50%");
        r.setTextStyleName("theme_style_name_label_small_centered");
        r.setPadding(5);
        // setPadding fills all four sides, so the bottom becomes 5 + 3 = 8 while the others stay
        // 5. The uneven bottom shows that the height uses top and bottom separately.
        r.setPaddingBottom(r.paddingBottom() + 3);
        r.setBackGroundImage(quad(1, 1));
        if (c.icon) {
            r.setIconImage(quad(30, 30));
        }
        r.validate();
        EXPECT_DOUBLE_EQ(r.paddingTop(), 5);
        EXPECT_DOUBLE_EQ(r.paddingRight(), 5);
        EXPECT_DOUBLE_EQ(r.paddingLeft(), 5);
        EXPECT_DOUBLE_EQ(r.paddingBottom(), 8);
        EXPECT_DOUBLE_EQ(r.padding(), 5) << "the top margin";
        ui::Label& label = *r.label();
        EXPECT_EQ(label.text(), "-50%");
        EXPECT_TRUE(label.hasStyleName("theme_style_name_label_small_centered"));
        const double lw = label.width(), lh = label.height();
        // A label of zero width would let the sums below hold without any text having been
        // measured.
        ASSERT_GT(lw, 0);
        // An icon adds its 30 plus a gap of 3 to the width, while the height takes the taller of
        // the two. A 40 by 20 label gives content of 73 by 30 with the icon and 40 by 20 without.
        const double contentW = c.icon ? lw + 30 + 3 : lw;
        const double contentH = c.icon ? std::max(lh, 30.0) : lh;
        // Width adds left and right padding, 5 + 5, and height adds top and bottom, 5 + 8. The 73
        // by 30 content thus makes a ribbon of 83 by 43.
        EXPECT_NEAR(r.width(), contentW + 10, 1e-9);
        EXPECT_NEAR(r.height(), contentH + 13, 1e-9);
        EXPECT_NEAR(r.backGroundImage()->width(), r.width(), 1e-9) << "stretched to the ribbon";
        // The background must be the lowest child, or it would cover the label and the icon.
        EXPECT_EQ(r.childIndex(*r.backGroundImage()), 0);
        if (c.icon) {
            EXPECT_DOUBLE_EQ(r.iconImage()->x(), 5);
            EXPECT_DOUBLE_EQ(r.iconImage()->y(), 5);
            // With the icon at 5 and 30 wide, the label starts at 5 + 30 + 3 = 38.
            EXPECT_NEAR(label.x(), r.iconImage()->x() + r.iconImage()->width() + 3, 1e-9);
            // Icon and label share a vertical centre: a label 20 high beside the 30 high icon has
            // its centre at 5 + 15 = 20, so it starts at 10.
            EXPECT_NEAR(label.y() + lh / 2, r.iconImage()->y() + r.iconImage()->height() / 2, 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(label.x(), 5);
            EXPECT_DOUBLE_EQ(label.y(), 5);
        }
    }
}

TEST_F(RibbonsTest, APictureBackgroundIsTintedAndAReplacedOneIsHandedBack) {
    auto& r = styled(std::make_unique<Ribbon>());
    r.setText("x");
    // The tint is read from a scene::Image, so this test needs a real picture where the others
    // make do with a quad.
    r.setBackGroundImage(std::make_unique<scene::Image>(mainTexture("ribbon")));
    r.setColorBackGround(0x00AA00);
    r.validate();
    auto* picture = dynamic_cast<scene::Image*>(r.backGroundImage());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->tint(), scene::Color::rgb(0x00AA00));
    // The setter returns the previous background as an owning pointer, which keeps picture valid
    // for the comparison. It must also be detached from the ribbon by then.
    auto old = r.setBackGroundImage(quad(1, 1));
    EXPECT_EQ(old.get(), picture) << "taken out, not destroyed";
    EXPECT_FALSE(old->parent());
}

TEST_F(RibbonsTest, TheBoxPutsItsRibbonInTheCornerAndItsIconByAlignment) {
    ImageWithRibbon& b = box(150, 100, [&](ImageWithRibbon& fresh) {
        fresh.setIsRibbonShowed(true);
        fresh.setRibbonText("+20%");
        fresh.setRibbonOffsetX(-8);
        fresh.setRibbonOffsetY(-8);
        fresh.setIcon(quad(60, 40));
    });
    Ribbon* ribbon = b.ribbon();
    ASSERT_TRUE(ribbon);
    EXPECT_TRUE(ribbon->visible());
    EXPECT_EQ(ribbon->text(), "+20%");
    auto* band = dynamic_cast<scene::Image*>(ribbon->backGroundImage());
    ASSERT_TRUE(band) << "the default ribbon";
    EXPECT_EQ((*names)(band->texture()), ImageWithRibbon::RIBBON_TEXTURE);
    // Negative offsets pull the ribbon inwards from the right and bottom edges. A ribbon 40 wide
    // ends 8 short of the edge, at x = 150 - 40 - 8 = 102.
    EXPECT_NEAR(ribbon->x(), 150 - ribbon->width() - 8, 1e-9);
    EXPECT_NEAR(ribbon->y(), 100 - ribbon->height() - 8, 1e-9);
    EXPECT_EQ(b.childIndex(*ribbon), int(b.numChildren()) - 1) << "on top";

    // Centred across the box: (150 - 60) / 2 = 45. By default the vertical place is 100 * 0.6 - 40
    // = 20.
    EXPECT_DOUBLE_EQ(b.icon()->x(), 45);
    EXPECT_DOUBLE_EQ(b.icon()->y(), 20) << "its bottom at 60 % of the height";
    b.setIconVerticalAlign("middle");
    world->toolkit->validateNow();
    // The middle alignment gives (100 - 40) / 2 = 30, and the offset below is added to that
    // result.
    EXPECT_DOUBLE_EQ(b.icon()->y(), 30) << "centred";
    b.setIconOffsetY(2);
    world->toolkit->validateNow();
    EXPECT_DOUBLE_EQ(b.icon()->y(), 32) << "plus the offset";
    // The old icon comes back detached. The new one must already be at index 0 without another
    // validation, so that it does not cover the ribbon.
    auto old = b.setIcon(quad(10, 10));
    EXPECT_FALSE(old->parent());
    EXPECT_EQ(b.childIndex(*b.icon()), 0) << "the lowest child";

    b.setIsRibbonShowed(false);
    world->toolkit->validateNow();
    // Switching the flag off keeps the same ribbon object and only makes it invisible.
    EXPECT_EQ(b.ribbon(), ribbon) << "hidden, not rebuilt";
    EXPECT_FALSE(ribbon->visible());

    int made = 0;
    b.setIsRibbonShowed(true);
    // Setting a factory makes the next pass build a ribbon even though one exists, so the box is
    // asked for its ribbon again below. The counter shows that the flag and the factory changed
    // together still cause a single build.
    b.setRibbonFactory([&] {
        ++made;
        auto r = std::make_unique<Ribbon>();
        r->setBackGroundImage(quad(1, 1));
        return r;
    });
    world->toolkit->validateNow();
    EXPECT_EQ(made, 1) << "a new factory builds the ribbon again";
    EXPECT_NE(b.ribbon(), nullptr);
    // The default ribbon has an Image behind it, so a Quad here proves that the factory's ribbon
    // is the one in use.
    EXPECT_TRUE(dynamic_cast<scene::Quad*>(b.ribbon()->backGroundImage()));

    // The setters themselves throw, with no validation needed. In the first pair the message names
    // the horizontal value, in the second "right" is accepted and "top" is refused.
    for (auto [h, v, message] : {std::tuple{"left", "bottom", "Need impl this align: left"},
                                 std::tuple{"right", "top", "Need impl this align: top"}}) {
        try {
            b.setRibbonHorizontalAlign(h);
            b.setRibbonVerticalAlign(v);
            ADD_FAILURE() << message;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST_F(RibbonsTest, ARibbonShowedAfterTheFirstPassIsNotBuilt) {
    // No setup is passed, so the first pass runs with the ribbon switched off.
    ImageWithRibbon& b = box(150, 100);
    b.setIsRibbonShowed(true);
    world->toolkit->validateNow();
    EXPECT_EQ(b.ribbon(), nullptr);
}

TEST_F(RibbonsTest, TheAmountBlockSitsAtTheBottomUnderTheRibbonAndTheBadgeFollowsItsText) {
    ImageWithRibbon& b = box(150, 100, [&](ImageWithRibbon& fresh) {
        fresh.setIsRibbonShowed(true);
        fresh.setRibbonText("x2");
        fresh.setIsAmountBlockShowed(true);
        fresh.setAmountText("2,000");
        fresh.setOldAmountText("1,000");
    });
    AmountBlock* block = b.amountBlock();
    ASSERT_TRUE(block);
    EXPECT_EQ(block->amount(), "2,000");
    EXPECT_EQ(block->oldAmount(), "1,000");
    EXPECT_DOUBLE_EQ(block->width(), 150);
    EXPECT_GT(block->height(), 0);
    // The block spans the full width and ends 4 above the bottom edge: one 20 high would start at
    // 100 - 20 - 4 = 76.
    EXPECT_NEAR(block->y(), 100 - block->height() - 4, 1e-9);
    EXPECT_EQ(b.childIndex(*block) + 1, b.childIndex(*b.ribbon())) << "directly under the ribbon";
    EXPECT_TRUE(block->amountLabel()->hasStyleName(ImageWithRibbon::AMOUNT_STYLE_NAME));
    EXPECT_TRUE(block->oldAmountLabel()->hasStyleName(ImageWithRibbon::OLD_AMOUNT_STYLE_NAME));
    EXPECT_TRUE(block->oldAmountLabel()->crossLineSkin()) << "crossed out";

    EXPECT_FALSE(b.isSaleShown());
    struct Case {
        const char* text;
        bool shown;
    };
    // Shown and hidden texts alternate, so the badge has to appear, go and come back on the same
    // box. Text made only of spaces counts as no text.
    for (const Case& c : {Case{"-30%", true}, Case{"   ", false}, Case{"SALE", true}, Case{"", false}}) {
        b.setSaleText(c.text);
        world->toolkit->validateNow();
        EXPECT_EQ(b.isSaleShown(), c.shown) << "'" << c.text << "'";
        if (c.shown) {
            EXPECT_EQ(b.saleItem()->text(), c.text);
            // The badge goes above the ribbon too, and its place at -10, -10 lets it stick out
            // past the top left corner.
            EXPECT_EQ(b.childIndex(*b.saleItem()), int(b.numChildren()) - 1);
            EXPECT_DOUBLE_EQ(b.saleItem()->x(), -10);
            EXPECT_DOUBLE_EQ(b.saleItem()->y(), -10);
        }
    }
    AmountBlock* before = b.amountBlock();
    b.setAmountText("3,000");
    world->toolkit->validateNow();
    ASSERT_TRUE(b.amountBlock());
    EXPECT_EQ(b.amountBlock()->amount(), "3,000");
    // A changed amount must not move the block above the ribbon or further down the child order.
    EXPECT_EQ(b.childIndex(*b.amountBlock()) + 1, b.childIndex(*b.ribbon()));
    (void)before;
    b.setIsAmountBlockShowed(false);
    world->toolkit->validateNow();
    // Unlike the ribbon, which is kept and hidden, a block switched off is no longer there to be
    // fetched.
    EXPECT_EQ(b.amountBlock(), nullptr);
}

TEST_F(RibbonsTest, TheSaleBadgeCentresItsText) {
    auto& sale = styled(std::make_unique<SaleItem>(sets().main()));
    // Before any text is set the badge has the size of its picture, which is also the least side
    // used below.
    EXPECT_DOUBLE_EQ(sale.width(), 24) << "the badge's picture";
    EXPECT_DOUBLE_EQ(sale.height(), 24);
    auto* picture = dynamic_cast<scene::Image*>(sale.backgroundSkin());
    ASSERT_TRUE(picture);
    EXPECT_EQ((*names)(picture->texture()), SaleItem::TEXTURE_NAME);
    for (const char* text : {"%", "-75%"}) {
        sale.setText(text);
        world->toolkit->validateNow();
        ui::Label& l = sale.label();
        EXPECT_TRUE(l.hasStyleName(SaleItem::LABEL_STYLE_NAME));
        // The side grows only once the text and both margins need more than 24: a total of 20
        // keeps it at 24, a total of 35 makes it 35.
        const double side = std::max(24.0, l.width() + 2 * SaleItem::TEXT_MARGIN);
        EXPECT_NEAR(sale.width(), side, 1e-9) << "the text fits inside";
        // The height follows the width rather than the text height, which keeps the badge square
        // for long texts.
        EXPECT_NEAR(sale.height(), side, 1e-9) << "square";
        EXPECT_NEAR(l.x() + l.width() / 2, side / 2, 1e-9) << text;
        EXPECT_NEAR(l.y() + l.height() / 2, side / 2, 1e-9) << text;
        EXPECT_NEAR(sale.backgroundSkin()->width(), side, 1e-9);
    }
}

}  // namespace
}  // namespace qx::theme
