// The framed picture of a notification: the application's icon holds the place until
// the picture comes, which then fades in, fitted into the frame.
#include <gtest/gtest.h>

#include <memory>

#include "notifications/view/components/NotificationIcon.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Texture.h"

namespace qx::notifications {
namespace {

// Makes a plain one-colour picture; the tests depend only on its width and height.
std::shared_ptr<scene::Texture> picture(int width, int height) {
    return scene::Texture::fromBitmap(scene::Bitmap(width, height, scene::Color::rgb(0x3366CC)), 1);
}

class NotificationIconTest : public ::testing::Test {
protected:
    // The frame and the placeholder get sizes that differ from the icons', so stretching and
    // centring show up in the numbers. A null juggler stands for an icon that does not fade.
    NotificationIcon::Parts parts(bool fades) {
        NotificationIcon::Parts p;
        p.frame = std::make_unique<scene::Quad>(10, 10);
        p.placeholder = std::make_unique<scene::Quad>(20, 10);
        p.juggler = fades ? &juggler : nullptr;
        return p;
    }

    // Declared before the juggler, which is constructed from it.
    runtime::ManualRuntime runtime{16};
    motion::Juggler juggler{runtime};
};

TEST_F(NotificationIconTest, ThePlaceholderStandsCentredInTheFrameUntilThePictureComes) {
    NotificationIcon icon(parts(true), 60, 40);
    ASSERT_EQ(icon.numChildren(), 2u);
    EXPECT_DOUBLE_EQ(icon.childAt(0)->width(), 60) << "the frame takes the icon's size";
    EXPECT_DOUBLE_EQ(icon.childAt(0)->height(), 40);
    ASSERT_NE(icon.placeholder(), nullptr);
    // The placeholder keeps its 20 x 10 size and is centred: (60 - 20) / 2 = 20 and (40 - 10) / 2
    // = 15.
    EXPECT_DOUBLE_EQ(icon.placeholder()->x(), 20);
    EXPECT_DOUBLE_EQ(icon.placeholder()->y(), 15);
    icon.addImageFromTexture(nullptr);
    EXPECT_NE(icon.placeholder(), nullptr) << "no picture: the placeholder stays";
}

TEST_F(NotificationIconTest, APictureIsFittedCentredAndFadesInOverASecond) {
    struct Case {
        int width, height;  // of the picture
        double x, y, scale;
    };
    // 85 % of a 50 x 50 icon is 42.5.
    for (const Case c : {Case{100, 50, 3.75, 14.375, 0.425}, Case{20, 40, 14.375, 3.75, 1.0625}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        NotificationIcon icon(parts(true), 50, 50);
        icon.addImageFromTexture(picture(c.width, c.height));
        ASSERT_NE(icon.image(), nullptr);
        EXPECT_EQ(icon.placeholder(), nullptr);
        EXPECT_EQ(icon.numChildren(), 2u) << "the frame and the picture";
        // The longer side is fitted to 42.5, and smaller pictures are enlarged. For 100 x 50 the
        // scale is 42.5 / 100 = 0.425, which gives 42.5 x 21.25 and the offsets (50 - 42.5) / 2 =
        // 3.75 and (50 - 21.25) / 2 = 14.375. For 20 x 40 it is 42.5 / 40 = 1.0625.
        EXPECT_NEAR(icon.image()->scaleX(), c.scale, 1e-9);
        EXPECT_NEAR(icon.image()->x(), c.x, 1e-9);
        EXPECT_NEAR(icon.image()->y(), c.y, 1e-9);
        EXPECT_DOUBLE_EQ(icon.image()->alpha(), 0);
        runtime.advance(500);
        // The wide bounds only ask that the fade is under way after half a second, whatever its
        // curve.
        EXPECT_GT(icon.image()->alpha(), 0.2);
        EXPECT_LT(icon.image()->alpha(), 0.8);
        // Brings the total to 1020 ms, just past the full second, so the fade must have finished.
        runtime.advance(520);
        EXPECT_DOUBLE_EQ(icon.image()->alpha(), 1);
    }
    // Without a juggler the picture shows at once.
    NotificationIcon still(parts(false), 50, 50);
    still.addImageFromTexture(picture(10, 10));
    // Time is not advanced here, so the picture has to be opaque from the start.
    EXPECT_DOUBLE_EQ(still.image()->alpha(), 1);
}

}  // namespace
}  // namespace qx::notifications
