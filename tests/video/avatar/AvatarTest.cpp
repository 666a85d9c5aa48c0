// The avatar picture and its mediator: placeholder per size, photo requests, crop and
// the footer's geometry.
#include <gtest/gtest.h>

#include "AvatarWorld.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/LoadingBar.h"
#include "users/UserEvent.h"
#include "video/avatar/AvatarMediator.h"
#include "video/avatar/ExtendedAvatar.h"

namespace qx::video {
namespace {

// Both avatar suites live on an AvatarWorld. The mapping comes before observe(), so an avatar that
// add() later puts on the stage finds its mediator rule already in place.
struct AvatarTest : ::testing::Test {
    testing::AvatarWorld w;
    AvatarTest() {
        w.context.mediatorMap().map<Avatar>().toMediator<AvatarMediator>();
        w.observe();
    }
    // The stage owns the avatar and the caller gets only a reference. The frame run here means a
    // test reads positions and textures after layout, not before it. A picks the class to build,
    // for example ExtendedAvatar where a footer and a level label are needed.
    template <class A = Avatar>
    A& add(double width, double height) {
        auto& avatar = w.theme.stage.addChild(std::make_unique<A>(w.environment, width, height));
        w.frame();
        return avatar;
    }
};

TEST_F(AvatarTest, AvatarsOfOneSizeShareOnePlaceholderRegisteredUnderTheirSize) {
    struct Case {
        double width, height;
        const char* key;
    };
    const Case cases[] = {{49.92, 49.92, "Avatar_empty_texture_49.92_49.92"},
                          {50, 50, "Avatar_empty_texture_50_50"},
                          {60.8, 49.92, "Avatar_empty_texture_60.8_49.92"}};
    // The first avatar of a size has to create and register the placeholder, and the second has to
    // find it. The key keeps the exact size while the texture has whole pixels: 49.92 and 50 both
    // give a texture 50 wide under two different keys, and 60.8 gives one 61 wide.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // This has to run before the first add(), or it could not show that the avatar itself
        // registers the texture.
        EXPECT_EQ(w.environment.assets->getTexture(c.key), nullptr);
        auto& first = add(c.width, c.height);
        auto& second = add(c.width, c.height);
        const auto registered = w.environment.assets->getTexture(c.key);
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(first.texture(), registered);
        EXPECT_EQ(second.texture(), registered);
        EXPECT_DOUBLE_EQ(registered->width(), std::round(c.width));
        EXPECT_TRUE(first.spinner().isShowing()) << "a new avatar waits";
    }
}

TEST_F(AvatarTest, APhotoCoversTheBoxCentredAndTheMaskCropsTheOverflow) {
    auto& avatar = add(50, 50);
    struct Case {
        int width, height;
        double x, y;
    };
    // Each photo already covers the 50 by 50 box at its own size, so it is centred without
    // scaling: (50 - 80) / 2 = -15 across, or (50 - 90) / 2 = -20 down. An exact fit stays at 0,
    // 0.
    for (const Case& c : {Case{80, 50, -15, 0}, Case{50, 90, 0, -20}, Case{50, 50, 0, 0}}) {
        avatar.setAvatar(testing::photo(c.width, c.height, 0x336699));
        EXPECT_DOUBLE_EQ(avatar.picture().x(), c.x);
        EXPECT_DOUBLE_EQ(avatar.picture().y(), c.y);
        EXPECT_FALSE(avatar.spinner().isShowing());
    }
    ASSERT_TRUE(avatar.picture().parent()->clipRect());
    const scene::Rect mask = *avatar.picture().parent()->clipRect();
    // The mask belongs to the picture's parent and lies 2.5 inside the box on each side, which
    // leaves 50 - 2 * 2.5 = 45.
    EXPECT_EQ(mask, (scene::Rect{2.5, 2.5, 45, 45}));
    // Two states share the placeholder and differ in the spinner: setEmptyAvatar() means that no
    // photo will come, clear() means that one is awaited.
    avatar.setEmptyAvatar();
    EXPECT_EQ(avatar.texture(), avatar.placeholder());
    EXPECT_FALSE(avatar.spinner().isShowing());
    avatar.clear();
    EXPECT_TRUE(avatar.spinner().isShowing());
}

// Follows one avatar through request, answer, change of user and removal. The fake's loads list
// holds requests still waiting, so a size of 1 means one open request and not one request in
// total.
TEST_F(AvatarTest, TheMediatorAsksOnceForEachUserAndClearsBetweenUsers) {
    auto& avatar = add<ExtendedAvatar>(50, 50);
    auto ann = w.user("g1", "Ann", "http://photos/ann.png", 7);
    auto bob = w.user("g2", "Bob", "http://photos/bob.png", 12);
    avatar.updateUser(ann);
    ASSERT_EQ(w.images->loads.size(), 1u);
    EXPECT_EQ(w.images->loads[0].url, "http://photos/ann.png");
    // The request carries the box size and a scale mode, so the service knows how large the
    // picture has to be.
    EXPECT_EQ(w.images->loads[0].data.width, 50);
    EXPECT_EQ(w.images->loads[0].data.scaleMode, "proportionalOutside");
    avatar.updateUser(ann);
    EXPECT_EQ(w.images->loads.size(), 1u) << "the same user asks nothing again";
    EXPECT_EQ(avatar.footer().nicknameLabel().text(), "Ann");
    EXPECT_EQ(avatar.levelLabel().text(), "7");

    const auto annPhoto = testing::photo(60, 60, 0x884422);
    w.images->complete("http://photos/ann.png", annPhoto);
    EXPECT_EQ(avatar.texture(), annPhoto);
    EXPECT_FALSE(avatar.spinner().isShowing());

    avatar.updateUser(bob);
    // Ann's load was answered long before, yet the mediator still cancels her address when the
    // user changes. The fake records a cancel even if nothing waits for it.
    EXPECT_EQ(w.images->cancels, std::vector<std::string>{"http://photos/ann.png"});
    ASSERT_EQ(w.images->released.size(), 1u);
    EXPECT_EQ(w.images->released[0], annPhoto) << "the photo goes back when the user changes";
    EXPECT_EQ(avatar.texture(), avatar.placeholder());
    EXPECT_TRUE(avatar.spinner().isShowing()) << "a change of user passes through waiting";
    EXPECT_EQ(avatar.footer().nicknameLabel().text(), "Bob");
    EXPECT_EQ(avatar.levelLabel().text(), "12");
    // Ann's entry left the list when she was answered, so the one entry here is Bob's.
    ASSERT_EQ(w.images->loads.size(), 1u);
    EXPECT_EQ(w.images->loads[0].url, "http://photos/bob.png");

    // No updateUser() follows: the label has to react to the change in the model itself.
    bob->setNickName("Bobby");
    EXPECT_EQ(avatar.footer().nicknameLabel().text(), "Bobby");

    // Bob's photo is still awaited here. The fake keeps a raw pointer to the listener, so leaving
    // the stage has to withdraw the request.
    avatar.removeFromParent();
    w.frame();
    EXPECT_EQ(w.images->cancels.back(), "http://photos/bob.png") << "a late answer never arrives";
    EXPECT_TRUE(w.images->loads.empty());
}

TEST_F(AvatarTest, NoPhotoOrAFailedLoadGivesThePlaceholderWithoutSpinner) {
    struct Case {
        const char* url;
        bool fail;
    };
    // An address of nothing but spaces counts as no photo. In the failing case fail() itself
    // reports a test failure if the avatar made no request, so the empty list below cannot hide a
    // missing one.
    for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{"http://photos/x.png", true}}) {
        SCOPED_TRACE(c.url);
        auto& avatar = add(40, 40);
        // The address is part of the id because the registry hands back the same user for the same
        // id, and each case needs its own.
        avatar.updateUser(w.user(std::string("id") + c.url, "Nick", c.url));
        if (c.fail) {
            w.images->fail(c.url);
        }
        EXPECT_TRUE(w.images->loads.empty());
        EXPECT_EQ(avatar.texture(), avatar.placeholder());
        EXPECT_FALSE(avatar.spinner().isShowing());
    }
}

TEST_F(AvatarTest, ANullUserIsRefusedAndClearKeepsTheUser) {
    auto& avatar = add(50, 50);
    auto ann = w.user("g1", "Ann");
    avatar.updateUser(ann);
    // The message is compared as well as the type, so an invalid_argument thrown for some other
    // reason does not pass.
    try {
        avatar.updateUser(nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "User model can't be null");
    }
    // A refused call leaves the earlier user in place. Of the two resets below, clear() touches
    // what is shown and disposeUser() lets go of the model.
    EXPECT_EQ(avatar.userModel(), ann);
    avatar.clear();
    EXPECT_EQ(avatar.userModel(), ann);
    avatar.disposeUser();
    EXPECT_EQ(avatar.userModel(), nullptr);
}

TEST_F(AvatarTest, TheFooterLiesUnderThePictureBoxAndTheFrameSurroundsBoth) {
    auto& avatar = add<ExtendedAvatar>(50, 50);
    EXPECT_DOUBLE_EQ(avatar.avatarHeight(), 50);
    // The footer adds 12.8 below the box, so the frame around both is 62.8 high. The footer is as
    // wide as the mask, 45, and starts at the same 2.5.
    EXPECT_DOUBLE_EQ(avatar.fullHeight(), 50 + 12.8);
    EXPECT_DOUBLE_EQ(avatar.footer().x(), 2.5);
    EXPECT_DOUBLE_EQ(avatar.footer().y(), 50);
    EXPECT_DOUBLE_EQ(avatar.footer().footerWidth(), 45);
    ASSERT_NE(avatar.frame(), nullptr);
    EXPECT_DOUBLE_EQ(avatar.frame()->intrinsicWidth(), 50);
    EXPECT_DOUBLE_EQ(avatar.frame()->intrinsicHeight(), 62.8);
    // The frame has to be the last child to be drawn over the picture and the footer.
    EXPECT_EQ(avatar.childIndex(*avatar.frame()), static_cast<int>(avatar.numChildren()) - 1);
    // With a footer the mask is 50 high, against 45 for a plain Avatar of the same size.
    EXPECT_EQ(*avatar.picture().parent()->clipRect(), (scene::Rect{2.5, 2.5, 45, 50}));

    avatar.setPokerLevel(7);
    // The label's height is known only after validation. Its bottom edge is then expected 1.6
    // above the end of the box, at 48.4.
    w.frame();
    EXPECT_DOUBLE_EQ(avatar.levelLabel().x(), 1.6);
    EXPECT_NEAR(avatar.levelLabel().y() + avatar.levelLabel().actualHeight(), 50 - 1.6, 1e-9);
    avatar.clear();
    EXPECT_EQ(avatar.levelLabel().text(), "");
}

TEST_F(AvatarTest, TheLevelFollowsTheOwnPlayersSignalAndAnotherPlayersFullProfile) {
    auto& own = add<ExtendedAvatar>(50, 50);
    auto& other = add<ExtendedAvatar>(50, 50);
    auto me = w.me();
    me->setGlobalUserId("me");
    me->setPokerLevel(3);
    own.updateUser(me);
    auto ann = w.user("g1", "Ann", "", 5);
    other.updateUser(ann);
    // Both levels change in the same way, but only the own player's label follows at once. Ann's
    // stays at 5 until the profile event is dispatched on her model.
    me->setPokerLevel(4);
    ann->setPokerLevel(6);
    EXPECT_EQ(own.levelLabel().text(), "4");
    EXPECT_EQ(other.levelLabel().text(), "5") << "another player's level waits for his full profile";
    ann->dispatchEventClassWith<UserEvent>(UserEvent::ON_GET_USER_PROFILE_MODEL_RESULT);
    EXPECT_EQ(other.levelLabel().text(), "6");
}

}  // namespace
}  // namespace qx::video
