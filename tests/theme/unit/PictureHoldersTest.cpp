// The spinner, the picture box that waits with it, and the fitted picture.
#include <gtest/gtest.h>

#include <numbers>

#include "core/errors/ArgumentError.h"
#include "theme/common/ThemeFixture.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/ImageContainer.h"
#include "theme/controls/LoadingBar.h"

namespace qx::theme {
namespace {

constexpr double kPi = std::numbers::pi;

struct PictureHoldersTest : testing::ThemeFixture {
    PictureHoldersTest() { world->initializeControls(); }
    const ui::IAssetManager& assets() { return sets().main(); }
    // The bar is validated before it is returned, so its size is already measured from the
    // texture.
    LoadingBar& bar() {
        auto& b = world->stage.addChild(std::make_unique<LoadingBar>(assets()));
        b.validate();
        return b;
    }
    // Validation comes first because it can start or replace the rotation; the juggler then moves
    // the new one by the full time. With 0 seconds a frame applies changes and turns nothing.
    void frame(double seconds) {
        world->toolkit->validateNow();
        world->juggler.advance(seconds);
    }
    // Having a picture is not enough: after hide() the bar can still hold one that is no longer
    // its child.
    bool onBar(const LoadingBar& b) { return b.picture() && b.picture()->parent() == &b; }
};

TEST_F(PictureHoldersTest, TheSpinnerTurnsOnlyWhileShownAndRestartsFromItsAngle) {
    LoadingBar& b = bar();
    EXPECT_DOUBLE_EQ(b.width(), 24) << "the texture's size";
    EXPECT_DOUBLE_EQ(b.height(), 24);
    EXPECT_FALSE(onBar(b)) << "a hidden bar draws nothing";
    // Hiding a bar that is already hidden must change nothing.
    b.hide();
    frame(0);
    EXPECT_FALSE(onBar(b));

    // The second call must not add another picture or rotation, which the child count below
    // confirms.
    b.show();
    b.show();
    frame(0);
    EXPECT_TRUE(onBar(b));
    EXPECT_EQ(b.numChildren(), 1u);
    EXPECT_TRUE(world->juggler.hasTweensOf(b.picture()));
    // This is the baseline for the steps below. A change that started a new rotation without
    // removing the old one would raise it.
    const std::size_t tweens = world->juggler.size();
    // A turn takes 0.5 s, so 0.125 s is a quarter of it: pi / 2.
    frame(0.125);
    EXPECT_NEAR(b.picture()->rotation(), kPi / 2, 1e-9) << "a full turn in 0.5 s, clockwise";

    struct Step {
        const char* change;
        double seconds, expected;
    };
    // Each change restarts from the angle reached: pi / 2 + what the new turn adds.
    const Step steps[] = {
        {"time 1 s", 0.25, kPi / 2 + kPi / 2},
        {"direction left", 0.25, kPi - kPi / 2},
        {"size 48", 0.25, kPi / 2 - kPi / 2},
    };
    // At 1 s a turn, 0.25 s adds pi / 2, so the angle goes from pi / 2 to pi. Turning left it
    // comes back to pi / 2, and after the resize, still turning left, to 0. The steps build on
    // each other, so their order matters.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.change);
        // The names are compared as strings, since == on two char pointers would compare
        // addresses.
        if (std::string(s.change) == "time 1 s") {
            b.setTimeRotation(1);
        } else if (std::string(s.change) == "direction left") {
            b.setDirection(LoadingBar::DIRECTION_LEFT);
        } else {
            b.setSize(48);
        }
        frame(s.seconds);
        EXPECT_NEAR(b.picture()->rotation(), s.expected, 1e-9);
        EXPECT_TRUE(onBar(b));
        EXPECT_EQ(world->juggler.size(), tweens) << "one rotation at a time";
    }
    EXPECT_DOUBLE_EQ(b.width(), 48);
    EXPECT_DOUBLE_EQ(b.height(), 48);
    // 48 / 24 = 2. The picture's position is the middle of the bar, 48 / 2 = 24, so it turns about
    // its centre.
    EXPECT_DOUBLE_EQ(b.picture()->scaleX(), 2) << "rescaled while it turns";
    EXPECT_DOUBLE_EQ(b.picture()->x(), 24);
    EXPECT_DOUBLE_EQ(b.picture()->y(), 24);

    b.hide();
    frame(0.1);
    EXPECT_FALSE(onBar(b));
    // A rotation left running on a hidden bar would keep the juggler busy for nothing visible.
    EXPECT_FALSE(world->juggler.hasTweensOf(b.picture()));
}

TEST_F(PictureHoldersTest, TheSpinnerRefusesUnequalSidesAndBadSettings) {
    LoadingBar& b = bar();
    // The sides are kept equal by each setter, so the last one called wins: 30 for both, then 20
    // for both.
    b.setWidth(30);
    EXPECT_DOUBLE_EQ(b.explicitHeight(), 30) << "one side sets both";
    b.setHeight(20);
    EXPECT_DOUBLE_EQ(b.explicitWidth(), 20);
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    // Zero and negative times are refused with the same message as NaN. The strings are compared
    // in full, so rewording an error means changing it here as well.
    const Case cases[] = {
        {"unequal sides", [&] { b.setSize(10, 12); }, "width and height must be equal"},
        {"NaN time", [&] { b.setTimeRotation(NAN); }, "timeRotation cannot be NaN"},
        {"zero time", [&] { b.setTimeRotation(0); }, "timeRotation cannot be NaN"},
        {"negative time", [&] { b.setTimeRotation(-1); }, "timeRotation cannot be NaN"},
        {"direction", [&] { b.setDirection("up"); }, "direction invalid value: up"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call did not throw. An exception of another type is not caught
            // here and fails the test.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ArgumentError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
    // A refused call must leave the old value in place, so the setters have to check before they
    // store.
    EXPECT_DOUBLE_EQ(b.timeRotation(), 0.5);
    EXPECT_EQ(b.direction(), LoadingBar::DIRECTION_RIGHT);
    EXPECT_DOUBLE_EQ(b.explicitWidth(), 20);
}

TEST_F(PictureHoldersTest, BarsShareOneCentringDatum) {
    LoadingBar a(assets()), c(assets());
    a.centeredLayoutData();
    c.centeredLayoutData();
    ASSERT_TRUE(a.layoutData());
    // These are pointers to one object, so changing the datum through one bar would move the
    // others as well.
    EXPECT_EQ(a.layoutData(), c.layoutData());
    auto* anchor = dynamic_cast<ui::AnchorLayoutData*>(a.layoutData().get());
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->horizontalCenter, 0);
    EXPECT_EQ(anchor->verticalCenter, 0);
    // NaN marks an edge that is not set. With a left edge set, the anchor would no longer be
    // centred alone.
    EXPECT_TRUE(std::isnan(anchor->left));
}

TEST_F(PictureHoldersTest, TheBoxWaitsWithASpinnerThenFitsThePicture) {
    auto& box = world->stage.addChild(std::make_unique<ImageContainer>(assets()));
    box.setSize(100, 50);
    box.validate();
    // A new box shows neither a spinner nor a picture until it is asked to.
    EXPECT_FALSE(box.loadingBar().isShowing());
    EXPECT_FALSE(box.texture());
    box.showLoadingBar();
    frame(0);
    EXPECT_TRUE(box.loadingBar().isShowing());
    EXPECT_DOUBLE_EQ(box.loadingBar().x(), 38) << "centred: (100 - 24) / 2";
    // Centred in height too: (50 - 24) / 2 = 13.
    EXPECT_DOUBLE_EQ(box.loadingBar().y(), 13);

    auto wide = mainTexture("ribbon");  // 40 x 14
    box.setTexture(wide, 0.5);
    frame(0);
    scene::Image* picture = box.picture();
    ASSERT_TRUE(picture);
    EXPECT_FALSE(box.loadingBar().isShowing());
    // The last child is drawn on top, so the picture must have the highest index, numChildren() -
    // 1.
    EXPECT_EQ(box.childIndex(*picture), int(box.numChildren()) - 1) << "above the spinner";
    // The smaller ratio decides: 100 / 40 = 2.5 against 50 / 14, about 3.57. The height is 14 x
    // 2.5 = 35, which leaves (50 - 35) / 2 = 7.5 above it.
    EXPECT_NEAR(picture->width(), 100, 1e-9) << "fitted inside 100 x 50";
    EXPECT_NEAR(picture->height(), 35, 1e-9);
    EXPECT_NEAR(picture->bounds(&box).x, 0, 1e-9);
    EXPECT_NEAR(picture->bounds(&box).y, 7.5, 1e-9) << "centred";
    EXPECT_DOUBLE_EQ(picture->alpha(), 0.5);

    // No frame runs before the checks, so the box must fit the picture inside the setter. The
    // ratio is now 40 / 40 = 1, giving 40 x 14, with its top at 25 - 7 = 18.
    box.setWidth(40);
    EXPECT_NEAR(picture->width(), 40, 1e-9) << "fitted again to a new width";
    EXPECT_NEAR(picture->bounds(&box).y, 25 - 7, 1e-9);

    box.removeImage();
    frame(0);
    EXPECT_FALSE(box.isPictureShown());
    EXPECT_TRUE(box.loadingBar().isShowing());
    // The box goes on naming the texture after the picture is taken away, so whoever releases it
    // can still ask which one it was.
    EXPECT_EQ(box.texture(), wide) << "named after the clear, for its release";

    auto square = mainTexture("loading_bar");
    box.setTexture(square);
    // The picture is reused, so the pointer taken above stays valid, but values from the last use
    // must be reset: the alpha of 0.5 goes back to 1.
    EXPECT_EQ(box.picture(), picture) << "the same picture object again";
    EXPECT_TRUE(box.isPictureShown());
    EXPECT_FALSE(box.loadingBar().isShowing());
    EXPECT_NEAR(picture->width(), 40, 1e-9);
    EXPECT_NEAR(picture->height(), 40, 1e-9);
    EXPECT_DOUBLE_EQ(picture->alpha(), 1);
}

TEST_F(PictureHoldersTest, AFittedPictureStretchesOrKeepsItsAspectByMode) {
    // Without a texture the size is 0 and no picture is made, so callers must expect picture() to
    // be null.
    auto& empty = world->stage.addChild(std::make_unique<FittedImage>());
    empty.validate();
    EXPECT_DOUBLE_EQ(empty.width(), 0) << "nothing to measure";
    EXPECT_FALSE(empty.picture());

    auto ribbon = mainTexture("ribbon");  // 40 x 14
    auto& natural = world->stage.addChild(std::make_unique<FittedImage>(ribbon));
    natural.setColor(0x00FF00);
    natural.validate();
    EXPECT_DOUBLE_EQ(natural.width(), 40);
    EXPECT_DOUBLE_EQ(natural.height(), 14);
    EXPECT_EQ(natural.picture()->tint(), scene::Color::rgb(0x00FF00));

    struct Case {
        const char* mode;
        double width, height;
    };
    // Only proportionalInside keeps the aspect: the smaller ratio is 80 / 40 = 2, so the height is
    // 14 x 2 = 28. The other modes fill the 80 x 80 square.
    for (const Case& c : {Case{"", 80, 80}, Case{"none", 80, 80}, Case{"proportionalInside", 80, 28}}) {
        auto& fitted = world->stage.addChild(std::make_unique<FittedImage>(ribbon));
        fitted.setScaleMode(c.mode);
        fitted.setSize(80, 80);
        fitted.validate();
        EXPECT_NEAR(fitted.picture()->width(), c.width, 1e-9) << c.mode;
        EXPECT_NEAR(fitted.picture()->height(), c.height, 1e-9) << c.mode;
    }

    scene::Image* shown = natural.picture();
    // A null texture does not clear the picture. The object and its texture stay as they were, so
    // code that wants an empty box must hide the control itself.
    natural.setTexture(nullptr);
    natural.validate();
    EXPECT_EQ(natural.picture(), shown);
    EXPECT_EQ(shown->texture(), ribbon) << "no texture leaves the last picture shown";
    EXPECT_EQ(natural.childIndex(*shown), 0) << "the lowest child";
}

}  // namespace
}  // namespace qx::theme
