/*
 * Checks how a currency container places its icon and label, sizes the icon, writes its text
 * format and refuses bad values. The text renderer is replaced by one with fixed measures, so
 * positions can be worked out by hand without depending on a font. Setters come first and
 * validate() then does the layout, so positions and sizes are read after it, and a later change
 * needs another validate() to show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/scene/Bitmap.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Texture.h"
#include "theme/controls/miniGames/CurrencyContainer.h"

namespace qx::miniGames::test {
namespace {

// A text as wide as 10 units per character and 8 high, whatever its format.
class FixedText final : public ui::TextRenderer {
public:
    explicit FixedText(double height = 8) : height_(height) {}
    scene::Point measureText(double) const override {
        return {10.0 * static_cast<double>(text().size()), height_};
    }
    // The baseline lies at the text's lower edge, so an icon set on it ends level with the bottom
    // of the text.
    double baseline() const override { return height_; }

protected:
    void layoutText(double, double) override {}

private:
    double height_;
};

std::shared_ptr<scene::Texture> textureOf(int w, int h) {
    return scene::Texture::fromBitmap(scene::Bitmap(w, h));
}

// W 100, H 20, an icon of 10 x 6, a label of 30 x 8, gap 4, paddings left 2 and right 3.
struct Box {
    std::unique_ptr<CurrencyContainer> c = std::make_unique<CurrencyContainer>();
    Box(const std::string& align, const std::string& icon, const std::string& label) {
        c->setTextRendererFactory([] { return std::make_unique<FixedText>(); });
        c->setIcon(std::make_unique<scene::Quad>(10, 6, scene::Color::white()));
        c->setText("abc");
        c->setGap(4);
        // Keeps the icon at 10 by 6; with a height set, the container could otherwise size it, as
        // the stepper test below shows.
        c->setIconAutoSize(false);
        c->setPaddingLeft(2);
        c->setPaddingRight(3);
        c->setSize(100, 20);
        c->setHorizontalAlign(align);
        c->setIconPosition(icon);
        c->setLabelRelativePosition(label);
        c->validate();
    }
    double iconX() const { return c->icon()->x(); }
    double labelX() const { return c->textRenderer()->x(); }
};

TEST(CurrencyContainer, PlacesIconAndLabelByAlignmentSideAndLabelPosition) {
    // s = 2 + 10 + 4 = 16, c = (100 - 44) / 2 = 28, e = 100 - 3 - 10 - 4 = 83.
    struct Case {
        const char *align, *icon, *label;
        double iconX, labelX;
    };
    // Left, left, center puts the label at 16 + (100 - 16 - 30) / 2 = 43, centred right of the
    // icon; right, right, center puts it at (83 - 30) / 2 = 26.5, centred left of it. The padding
    // on the label's free side does not count there, nor does either padding for a centred pair,
    // whose width is 10 + 4 + 30 = 44.
    const Case cases[] = {
        {"left", "left", "justify", 2, 16},
        {"left", "left", "center", 2, 16 + (100 - 16 - 30) / 2.0},
        {"left", "right", "justify", 2 + 30 + 4, 2},
        {"center", "left", "justify", 28, 28 + 10 + 4},
        {"center", "right", "justify", 28 + 30 + 4, 28},
        {"right", "left", "justify", 100 - 3 - 30 - 4 - 10, 100 - 30 - 3},
        {"right", "right", "justify", 100 - 10 - 3, 83 - 30},
        {"right", "right", "center", 100 - 10 - 3, (83 - 30) / 2.0},
        // The combinations no owner sets mirror the given ones: the icon at its own edge,
        // the label centred in the rest.
        {"left", "right", "center", 100 - 10 - 3, (83 - 30) / 2.0},
        {"center", "right", "center", 100 - 10 - 3, (83 - 30) / 2.0},
        {"center", "left", "center", 2, 16 + (100 - 16 - 30) / 2.0},
        {"right", "left", "center", 2, 16 + (100 - 16 - 30) / 2.0},
        // The baseline forms are sided like the plain ones.
        {"left", "leftBaseline", "justify", 2, 16},
        {"right", "rightBaseline", "justify", 100 - 10 - 3, 83 - 30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.align) + " " + k.icon + " " + k.label);
        Box box(k.align, k.icon, k.label);
        EXPECT_DOUBLE_EQ(box.iconX(), k.iconX);
        EXPECT_DOUBLE_EQ(box.labelX(), k.labelX);
    }
}

// The label stands at 6 - 0.5 = 5.5 and the icon, centred without that half unit, at (20 - 6) / 2
// = 7. On the baseline the icon's bottom meets the text's: 5.5 + 8 = 13.5, less its height of 6,
// gives 7.5.
TEST(CurrencyContainer, CentresVerticallyOrPutsTheIconOnTheBaseline) {
    Box plain("left", "left", "justify");
    EXPECT_DOUBLE_EQ(plain.c->textRenderer()->y(), (20 - 8) / 2.0 - 0.5);
    EXPECT_DOUBLE_EQ(plain.c->icon()->y(), 7);
    Box baseline("left", "leftBaseline", "justify");
    EXPECT_DOUBLE_EQ(baseline.c->icon()->y(), 5.5 + 8 - 6);
}

// No size is set, so the width comes from the content: padding 2, gap 6 and four characters of 10
// make 48. Dropping the gap along with the icon would shift the label to 2.
TEST(CurrencyContainer, KeepsTheGapWithoutAnIcon) {
    CurrencyContainer c;
    c.setTextRendererFactory([] { return std::make_unique<FixedText>(); });
    c.setText("1500");
    c.setGap(6);
    c.setPaddingLeft(2);
    c.validate();
    EXPECT_DOUBLE_EQ(c.textRenderer()->x(), 2 + 6);
    EXPECT_DOUBLE_EQ(c.actualWidth(), 2 + 6 + 40);
}

// The wider line starts at 16 and the narrower is centred against it: 20 under 40 moves the second
// line by 10, 20 over 60 moves the label by 20. The second line is 4 high, so the label rises by
// half of that, from 5.5 to 3.5, and the second line starts at 11.5.
TEST(CurrencyContainer, CentresTheSecondLineUnderOrUnderTheLabelAndLiftsThePair) {
    struct Case {
        const char* label;
        const char* second;
        double labelX, secondX;
    };
    // The icon takes s = 16 at "left".
    for (const Case& k : {Case{"abcd", "ab", 16, 16 + 10}, Case{"ab", "abcdef", 16 + 20, 16}}) {
        SCOPED_TRACE(k.second);
        Box box("left", "left", "justify");
        auto& c = *box.c;
        c.setHasAdditionalLabelTextRenderer(true);
        c.setAdditionalLabelFactory([] { return std::make_unique<FixedText>(4); });
        c.setText(k.label);
        c.setAdditionalText(k.second);
        c.validate();
        ASSERT_NE(c.additionalTextRenderer(), nullptr);
        EXPECT_DOUBLE_EQ(c.textRenderer()->x(), k.labelX);
        EXPECT_DOUBLE_EQ(c.additionalTextRenderer()->x(), k.secondX);
        EXPECT_DOUBLE_EQ(c.textRenderer()->y(), (20 - 8) / 2.0 - 0.5 - 2);
        EXPECT_DOUBLE_EQ(c.additionalTextRenderer()->y(), c.textRenderer()->y() + 8);
        // The icon keeps the place worked out before the lift.
        EXPECT_DOUBLE_EQ(c.icon()->y(), 7);
    }
}

TEST(CurrencyContainer, RefusesUnknownNamesAndKeepsThePreviousValue) {
    CurrencyContainer c;
    // Valid values go in first, so that a refused one has something to leave untouched; the setter
    // must throw before it stores.
    c.setIconPosition("right");
    c.setHorizontalAlign("center");
    c.setLabelRelativePosition("center");
    struct Case {
        std::function<void()> set;
        const char* message;
    };
    const Case cases[] = {
        {[&] { c.setIconPosition("top"); }, "Icon position 'top' is not valid"},
        {[&] { c.setHorizontalAlign("middle"); }, "Horizontal align 'middle' is not valid"},
        {[&] { c.setLabelRelativePosition("left"); }, "Label relative position 'left' is not valid"},
    };
    for (const Case& k : cases) {
        try {
            k.set();
            ADD_FAILURE() << "no error for " << k.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), k.message);
        }
    }
    EXPECT_EQ(c.iconPosition(), "right");
    EXPECT_EQ(c.horizontalAlign(), "center");
    EXPECT_EQ(c.labelRelativePosition(), "center");
}

TEST(CurrencyContainer, SizesTheIconByItsSideByTheHeightOrNotAtAll) {
    // The bet stepper's amounts: height 17, padding 2, no icon size of their own.
    CurrencyContainer stepper;
    stepper.setTextRendererFactory([] { return std::make_unique<FixedText>(); });
    stepper.setPadding(2);
    EXPECT_EQ(stepper.padding(), 2);
    EXPECT_EQ(stepper.paddingLeft(), 2);
    stepper.setHeight(17);
    stepper.setIconTexture(textureOf(40, 20));
    stepper.validate();
    // Height 17 less padding 2 above and below leaves 13, which becomes the width; the 40 by 20
    // texture keeps its ratio, so the height is 13 * 20 / 40 = 6.5.
    EXPECT_DOUBLE_EQ(stepper.icon()->width(), 13);
    EXPECT_DOUBLE_EQ(stepper.icon()->height(), 6.5);

    // A side of its own wins over the height.
    stepper.setDefaultIconSize(35);
    stepper.validate();
    EXPECT_DOUBLE_EQ(stepper.icon()->width(), 35);

    // No side and no height: the icon keeps its size.
    CurrencyContainer free;
    free.setTextRendererFactory([] { return std::make_unique<FixedText>(); });
    free.setIconTexture(textureOf(40, 20));
    free.validate();
    EXPECT_DOUBLE_EQ(free.icon()->width(), 40);
}

TEST(CurrencyContainer, ReusesItsOwnPictureForANewTexture) {
    CurrencyContainer c;
    c.setTextRendererFactory([] { return std::make_unique<FixedText>(); });
    c.setDefaultIconSize(10);
    const auto first = textureOf(20, 20);
    c.setIconTexture(first);
    c.validate();
    scene::Node* picture = c.icon();
    c.setIconTexture(first);
    // Setting the same texture again must not mark the styles stale, as nothing would change.
    EXPECT_FALSE(c.isStale(ui::Aspect::Styles));
    // Back to the new texture's own size, then fitted again.
    c.setIconTexture(textureOf(40, 10));
    c.validate();
    EXPECT_EQ(c.icon(), picture);
    // The longer side of 40 by 10 shrinks to 10 and the other to 2.5. Fitting from the former 10
    // by 10 size would leave the height at 10.
    EXPECT_DOUBLE_EQ(c.icon()->width(), 10);
    EXPECT_DOUBLE_EQ(c.icon()->height(), 2.5);
}

TEST(CurrencyContainer, WritesColourAlwaysAndSizeOnlyWhenSet) {
    auto format = std::make_shared<ui::TextFormat>();
    format->size = 12;
    format->color = scene::Color::rgb(0x00FF00);
    CurrencyContainer c;
    c.setTextRendererFactory([] { return std::make_unique<FixedText>(); });
    c.setFontStyles(format);
    c.validate();
    EXPECT_EQ(c.textRenderer()->textFormat()->size, 12);
    // Green in the owner's format gives way to white: the container's colour is written even when
    // none was set, while the size of 12 is left as it came.
    EXPECT_EQ(c.textRenderer()->textFormat()->color, scene::Color::white());
    c.setFontStylesSize(20);
    c.setFontStylesColor(0xFF0000);
    c.validate();
    EXPECT_EQ(c.textRenderer()->textFormat()->size, 20);
    EXPECT_EQ(c.textRenderer()->textFormat()->color, scene::Color::rgb(0xFF0000));
    // The owner's format is never changed in place.
    EXPECT_EQ(format->size, 12);
}

TEST(CurrencyContainer, WritesAmountsPlainAndRefusesChipBoundsWithoutAnIcon) {
    CurrencyContainer c;
    // Amounts are written without grouping, and a fraction shows when there is one: 1500 has no
    // trailing .0 and 2.5 keeps its half.
    c.setAmount(1500);
    EXPECT_EQ(c.text(), "1500");
    c.setAmount(1234567);
    EXPECT_EQ(c.text(), "1234567");
    c.setAmount(2.5);
    EXPECT_EQ(c.text(), "2.5");
    try {
        // The missing icon is reported first, so passing null here still ends in the error about
        // the icon.
        c.getChipBounds(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Icon is null");
    }
    c.setIcon(std::make_unique<scene::Quad>(4, 4, scene::Color::white()));
    EXPECT_EQ(c.getChipBounds(&c).width, 4);
}

}  // namespace
}  // namespace qx::miniGames::test
