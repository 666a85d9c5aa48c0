// The avatars as a player sees them, at scale sets 1 and 2: photo and placeholder,
// the table avatar with its strips, star, gift and VIP mark, the video avatar with a
// test-pattern picture, and the menu open at the own seat and at another video seat.
#include <gtest/gtest.h>

#include "../AvatarWorld.h"
#include "../VideoSources.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/media/TestPatternCamera.h"
#include "platform/scene/Quad.h"
#include "support/Golden.h"
#include "video/avatar/AvatarMenuItems.h"
#include "video/avatar/FrameRateSensor.h"
#include "video/avatar/GameAvatar.h"
#include "video/avatar/VideoAvatar.h"
#include "video/avatar/VideoFrameRenderController.h"

namespace qx::video {
namespace {

constexpr const char* kGoldenDir = "tests/video/avatar/render/golden";
constexpr double kSeat = 49.92;

class AvatarPictures : public ::testing::TestWithParam<int> {
protected:
    // The test parameter is the scale; it goes to the world here and to the video services below,
    // so both work at the same one.
    AvatarPictures() : w(GetParam()) {
        services.runtime = &w.theme.runtime;
        services.sensor = &sensor;
        services.controller = &controller;
        services.scaleFactor = GetParam();
        w.environment.video = &services;
        w.texts["game.gamePlayerStatus.raise"] = "Raise";
        // Added first, so everything placed later is drawn on top of this background.
        w.theme.stage.addChild(std::make_unique<scene::Quad>(568, 320, scene::Color::rgb(0x1F5C3A)));
    }
    ~AvatarPictures() override {
        // The menu goes first because its target is an avatar on the stage. The avatars go next,
        // while the camera and services they use still exist; both are declared after w and would
        // otherwise be destroyed before its stage.
        menu.reset();
        w.theme.stage.removeChildren();
    }
    template <class A>
    A& add(double x, double y, double width = kSeat, double height = kSeat) {
        auto& avatar = w.theme.stage.addChild(std::make_unique<A>(w.environment, width, height));
        avatar.setPosition(x, y);
        return avatar;
    }
    // A seated player: balance, nickname and level.
    void seat(GameAvatar& avatar, const std::string& nick, double balance, double level) {
        avatar.setNickname(nick);
        avatar.setPokerLevel(level);
        avatar.updateBalance(balance, false);
    }
    void settle(double seconds = 1.5) {
        // Runs one frame for each 16 ms begun: 1.5 s gives 94 frames, and the 0.05 s used before a
        // snapshot gives 4.
        for (int ms = 0; ms < seconds * 1000; ms += 16) {
            w.frame();
        }
    }
    void expectGolden(const std::string& name) {
        settle(0.05);
        // The scale is part of the picture's name, so each scale has its own reference, such as
        // game_avatar_2x.
        qx::testing::expectMatchesGolden(w.theme.snapshot(), kGoldenDir,
                                         name + "_" + std::to_string(GetParam()) + "x");
    }

    testing::AvatarWorld w;
    FrameRateSensor sensor{w.theme.runtime};
    VideoFrameRenderController controller{w.theme.runtime};
    VideoFrameServices services;
    PriorityKeyDownEventDispatcher keys{nullptr};
    // Outlives the avatars that show it (the fixture takes them off first).
    media::TestPatternCamera camera{w.theme.runtime};
    std::unique_ptr<AvatarMenu> menu;
};

TEST_P(AvatarPictures, PhotoAndPlaceholder) {
    auto& photo = add<Avatar>(40, 60, 80, 80);
    // The pixel size grows with the scale, 120 x 80 at 1 and 240 x 160 at 2, and the scale is
    // passed along with it. This photo is wider than its square avatar and the one for Bob is
    // taller, so the picture covers the fitting of both shapes.
    photo.setAvatar(testing::photo(120 * GetParam(), 80 * GetParam(), 0x3B6EA5, GetParam()));
    add<Avatar>(150, 60, 80, 80);  // waiting: placeholder and spinner
    auto& empty = add<ExtendedAvatar>(260, 60, 80, 80);
    empty.setEmptyAvatar();
    empty.setNickname("Marguerite");
    empty.setPokerLevel(7);
    auto& named = add<ExtendedAvatar>(370, 60, 80, 80);
    named.setAvatar(testing::photo(80 * GetParam(), 120 * GetParam(), 0xA5553B, GetParam()));
    named.setNickname("Bob");
    named.setPokerLevel(23);
    settle();
    expectGolden("avatar_photo_placeholder");
}

TEST_P(AvatarPictures, GameAvatarWithHeaderFooterStarGiftAndVip) {
    auto& plain = add<GameAvatar>(60, 80);
    seat(plain, "Anna", 1500, 4);
    plain.setEmptyAvatar();

    auto& acting = add<GameAvatar>(170, 80);
    seat(acting, "Dmitri", 24800, 12);
    acting.setAvatar(testing::photo(60 * GetParam(), 60 * GetParam(), 0x6A4C93, GetParam()));
    // The tag is looked up among the texts, where the fixture has entered "Raise" for it.
    acting.showActionTextByTag("game.gamePlayerStatus.raise");
    acting.showActionView(0x1E90FF);
    acting.setShowBalance(true);
    acting.setCommonAmount(125000);

    auto& starred = add<GameAvatar>(280, 80);
    seat(starred, "Lucia", 320, 31);
    starred.setAvatar(testing::photo(50 * GetParam(), 70 * GetParam(), 0x2A9D8F, GetParam()));
    starred.updateRespectStar(std::make_shared<RespectModel>(RespectModel{50, "star"}));
    starred.giftView().setImage(testing::photo(30 * GetParam(), 30 * GetParam(), 0xE63946, GetParam()),
                                false);

    auto& away = add<GameAvatar>(390, 80);
    seat(away, "Kemal", 980, 9);
    away.setAvatar(testing::photo(50 * GetParam(), 50 * GetParam(), 0xF4A261, GetParam()));
    away.showAwayViewBg();

    auto& vip = add<GameAvatar>(170, 190);
    seat(vip, "Vittoria", 50000, 40);
    vip.setAvatar(testing::photo(50 * GetParam(), 50 * GetParam(), 0x264653, GetParam()));
    auto user = w.user("vip", "Vittoria", "", 40, true);
    vip.updateUser(user);

    auto& lost = add<GameAvatar>(280, 190);
    seat(lost, "Pierre", 0, 2);
    lost.setEmptyAvatar();
    lost.showLossState();
    settle();
    expectGolden("game_avatar");
}

TEST_P(AvatarPictures, VideoAvatarWithTestPattern) {
    auto& video = add<VideoAvatar>(120, 90, 60.8, kSeat);
    seat(video, "Camera", 2000, 5);
    video.showDefaultStream({nullptr, &camera});
    video.hideLoadingBar();  // as the seat does once the stream plays
    auto& vipVideo = add<VideoAvatar>(260, 80, 77.28, 57.952);
    seat(vipVideo, "Big Screen", 75000, 18);
    // Both avatars show the same camera, and the controller uploads one picture per stage frame,
    // so they are served in turn. The second of settling below is 63 frames, which leaves time for
    // both.
    vipVideo.showDefaultStream({nullptr, &camera});
    vipVideo.hideLoadingBar();
    auto& loading = add<VideoAvatar>(420, 90, 60.8, kSeat);
    seat(loading, "Waiting", 100, 1);
    loading.showLoadingBar();
    settle(1);
    expectGolden("video_avatar");
}

TEST_P(AvatarPictures, MenuAtTheOwnSeat) {
    auto& own = add<GameAvatar>(259, 123);
    seat(own, "Me", 3200, 8);
    own.setEmptyAvatar();
    // Kept in the fixture and not in a local, so that the destructor can drop it before the avatar
    // it points to. The button size, target and items are all set before show.
    menu = std::make_unique<AvatarMenu>(*w.theme.toolkit, *w.environment.assets, &keys);
    menu->setDefaultButtonSize(AvatarMenuItems::BUTTON_SIZE);
    menu->setTarget(&own);
    // The first argument is true for the own seat and false in the test for another seat; the
    // second is true in both, so the two pictures differ in their items only through the first.
    menu->setDataProvider(AvatarMenuItems::forSeat(true, true));
    menu->show();
    settle(0.5);
    expectGolden("avatar_menu_own_seat");
}

TEST_P(AvatarPictures, MenuAtAnotherVideoSeat) {
    auto& other = add<VideoAvatar>(254, 123, 60.8, kSeat);
    seat(other, "Olga", 8700, 15);
    other.showDefaultStream({nullptr, &camera});
    other.hideLoadingBar();
    menu = std::make_unique<AvatarMenu>(*w.theme.toolkit, *w.environment.assets, &keys);
    menu->setDefaultButtonSize(AvatarMenuItems::BUTTON_SIZE);
    menu->setTarget(&other);
    menu->setDataProvider(AvatarMenuItems::forSeat(false, true));
    menu->show();
    // The video goes on running behind the open menu, so this time also lets the camera picture
    // reach the avatar before the snapshot.
    settle(0.5);
    expectGolden("avatar_menu_video_seat");
}

// Each of the five tests runs once per scale, which makes ten reference pictures.
INSTANTIATE_TEST_SUITE_P(ScaleSets, AvatarPictures, ::testing::Values(1, 2));

}  // namespace
}  // namespace qx::video
