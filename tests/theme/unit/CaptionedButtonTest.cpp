// The captioned button and a label's runs.
#include <gtest/gtest.h>

#include "platform/scene/Quad.h"
#include "theme/common/ThemeFixture.h"
#include "theme/controls/ButtonWithLabelGroup.h"
#include "theme/controls/GraphicElement.h"

namespace qx::theme {
namespace {

struct CaptionedButtonTest : testing::StyledFixture {
    // The stage owns the group, so the reference holds as long as it stays there. Layout runs
    // before returning, because the tests read positions straight away.
    ButtonWithLabelGroup& group(double w = 60, double h = 50) {
        auto& g = world->stage.addChild(std::make_unique<ButtonWithLabelGroup>(
            w, h, "theme_style_name_button_profile_view_message", "Message"));
        world->toolkit->validateNow();
        return g;
    }
    // Touches the inner button's centre, not the group's, since the button is what triggers. Both
    // phases carry the current time, and one frame then passes before the caller looks at the
    // result.
    void tapButton(ButtonWithLabelGroup& g) {
        const scene::Point centre =
            g.button().localToGlobal({g.button().width() / 2, g.button().height() / 2});
        const auto ms = world->runtime.millisecondsSinceStart();
        world->stage.processTouch(1, scene::TouchPhase::Began, centre, ms);
        world->stage.processTouch(1, scene::TouchPhase::Ended, centre, ms);
        world->runtime.advance(16);
    }
};

TEST_F(CaptionedButtonTest, TheCaptionReachesBeyondTheGroupUnderASquareButton) {
    ButtonWithLabelGroup& g = group();
    ExtendedButton& b = g.button();
    ui::Label& caption = g.caption();
    EXPECT_DOUBLE_EQ(g.width(), 60);
    EXPECT_DOUBLE_EQ(g.height(), 50);
    EXPECT_TRUE(b.hasStyleName("theme_style_name_button_profile_view_message"));
    EXPECT_NEAR(b.width(), 26.88, 1e-9) << "SHP(8.4)";
    EXPECT_NEAR(b.height(), 26.88, 1e-9);
    // 60 + 2 * 6 = 72, which puts the left edge at -6.
    EXPECT_DOUBLE_EQ(caption.width(), 72);
    EXPECT_DOUBLE_EQ(caption.x(), -6) << "6 beyond each side";
    // (60 - 26.88) / 2 = 16.56: the narrower button is centred on the group's width.
    EXPECT_NEAR(b.x(), (60 - 26.88) / 2, 1e-9);
    EXPECT_NEAR(caption.y(), b.y() + b.height(), 1e-9) << "under the button";
    // Button and caption are stacked and centred as one block, so half their joint height below
    // the button's top is the middle of 50.
    EXPECT_NEAR(b.y() + (b.height() + caption.height()) / 2, 25, 1e-9) << "the pair centred in the height";
    EXPECT_TRUE(caption.hasStyleName(ButtonWithLabelGroup::CAPTION_STYLE_NAME));
    EXPECT_EQ(caption.text(), "Message");
}

TEST_F(CaptionedButtonTest, OnlyAnEnabledButtonTriggersTheGroup) {
    ButtonWithLabelGroup& g = group();
    int triggered = 0;
    g.triggered().connect([&] { ++triggered; });
    tapButton(g);
    EXPECT_EQ(triggered, 1);
    // The switch is passed on to the inner button; the group and its caption keep their state, as
    // checked below.
    g.setIsEnabled(false);
    tapButton(g);
    EXPECT_EQ(triggered, 1) << "disabled";
    EXPECT_TRUE(g.isEnabled()) << "the group itself stays enabled";
    EXPECT_DOUBLE_EQ(g.caption().alpha(), 1);
    g.setIsEnabled(true);
    // Fades the button by alpha alone and leaves it enabled, so the next tap counts.
    g.setTransparency(0.5);
    tapButton(g);
    EXPECT_EQ(triggered, 2) << "a faded button stays tappable";
    EXPECT_DOUBLE_EQ(g.button().alpha(), 0.5);
}

TEST(LabelRuns, TextAndPictureRunsShareOneType) {
    std::vector<std::unique_ptr<TextElement>> runs;
    runs.push_back(std::make_unique<TextElement>("hello "));
    auto smiley = std::make_unique<scene::Quad>(10, 10);
    // Taken before the unique_ptr is moved into the run, which empties smiley.
    scene::Node* picture = smiley.get();
    runs.push_back(std::make_unique<GraphicElement>(":)", std::move(smiley)));
    // A picture run may come without a picture; it then keeps its text and returns null.
    runs.push_back(std::make_unique<GraphicElement>(":(", nullptr));
    EXPECT_EQ(runs[0]->text(), "hello ");
    auto* graphic = dynamic_cast<GraphicElement*>(runs[1].get());
    ASSERT_TRUE(graphic);
    EXPECT_EQ(graphic->text(), ":)");
    EXPECT_EQ(graphic->graphics(), picture);
    EXPECT_EQ(dynamic_cast<GraphicElement*>(runs[2].get())->graphics(), nullptr);
    // The cast is how a reader of the list tells a plain text run from a picture run.
    EXPECT_FALSE(dynamic_cast<GraphicElement*>(runs[0].get()));
}

}  // namespace
}  // namespace qx::theme
