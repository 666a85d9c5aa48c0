// The table avatar: its strips and veils, the counting balance, the turns of the
// respect star and the VIP mark, and the gift cycle with its mediators.
#include <gtest/gtest.h>

#include "AvatarWorld.h"
#include "platform/motion/Juggler.h"
#include "platform/scene/Quad.h"
#include "platform/ui/controls/Label.h"
#include "users/UserEvent.h"
#include "video/avatar/AvatarGiftViewMediator.h"
#include "video/avatar/AvatarMediator.h"
#include "video/avatar/GameAvatar.h"
#include "video/avatar/GameAvatarMediator.h"

namespace qx::video {
namespace {

// The picture's side at a regular seat; the expected positions below are worked out from it.
constexpr double kSeat = 49.92;

// The icon decides which address is requested, and the id tells the gifts in a list apart.
std::shared_ptr<UserGiftItemModel> gift(std::int64_t id, const std::string& icon) {
    auto g = std::make_shared<UserGiftItemModel>(1, "gift", icon, 24);
    g->setId(id);
    return g;
}

// Adds mediators for the table avatar and its gift view to the plain avatar's. The requests for
// gifts and respects are only noted down: nothing answers them, so each test passes its answer
// straight to the user's models.
struct GameAvatarTest : ::testing::Test {
    testing::AvatarWorld w;
    std::vector<std::string> requests;
    GameAvatarTest() {
        w.context.mediatorMap().map<Avatar>().toMediator<AvatarMediator>();
        w.context.mediatorMap().map<GameAvatar>().toMediator<GameAvatarMediator>();
        w.context.mediatorMap().map<AvatarGiftView>().toMediator<AvatarGiftViewMediator>();
        w.observe();
        for (const char* type : {UserEvent::GET_USER_GIFTS, UserEvent::GET_USER_RESPECTS}) {
            w.bus->addEventListener(type, [this](events::Event& e) { requests.push_back(e.type()); });
        }
        // The one phrase with a text; any other tag would be shown as the tag itself.
        w.texts["game.gamePlayerStatus.call"] = "Call";
    }
    GameAvatar& add(double width = kSeat, double height = kSeat) {
        auto& avatar = w.theme.stage.addChild(std::make_unique<GameAvatar>(w.environment, width, height));
        avatar.setPosition(100, 100);
        w.frame();
        return avatar;
    }
    // Seconds of frames.
    void run(double seconds) { w.theme.runtime.advance(static_cast<std::int64_t>(seconds * 1000)); }
};

TEST_F(GameAvatarTest, AtARegularSeatThePartsStackAroundThePicture) {
    auto& avatar = add();
    // The height is the sum of three parts: header 12.8, picture 49.92 and footer 11.2. The footer
    // therefore starts at 12.8 + 49.92 = 62.72.
    EXPECT_NEAR(avatar.fullHeight(), 73.92, 1e-9);
    EXPECT_DOUBLE_EQ(avatar.headerHeight(), 12.8);
    EXPECT_DOUBLE_EQ(avatar.pictureBox().y(), 12.8);
    EXPECT_NEAR(avatar.gameFooter().y(), 62.72, 1e-9);
    EXPECT_NEAR(avatar.gameFooter().footerHeight(), 11.2, 1e-9);
    // The plate reaches from halfway down the header to halfway down the footer: 6.4 + 61.92 =
    // 68.32, and 62.72 + 5.6 is the same.
    EXPECT_DOUBLE_EQ(avatar.backPlate().y(), 6.4);
    EXPECT_NEAR(avatar.backPlate().intrinsicHeight(), kSeat + 6.4 + 5.6, 1e-9);
    EXPECT_EQ(avatar.frame(), nullptr) << "the table avatar has no frame";
    EXPECT_NEAR(avatar.starView().x(), kSeat - 16, 1e-9);
    // A negative x lets the gift stick out over the left edge; the VIP video position pulls it in
    // by 8.
    EXPECT_DOUBLE_EQ(avatar.giftView().x(), -12.8);
    avatar.giftViewPositionVipVideo();
    EXPECT_DOUBLE_EQ(avatar.giftView().x(), -4.8);
    // The mask takes the whole picture box, without the inset of 2.5 that the 50 wide plain avatar
    // has.
    EXPECT_EQ(*avatar.picture().parent()->clipRect(), (scene::Rect{0, 0, kSeat, kSeat}));
    // Bottom to top.
    const std::vector<const scene::Node*> order = {
        &avatar.backPlate(),  &avatar.pictureBox(), &avatar.gameFooter(),
        &avatar.levelLabel(), &avatar.header(),     &avatar.lossVeil(),
        &avatar.awayVeil(),   &avatar.giftView(),   &avatar.starView()};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(avatar.childAt(i), order[i]) << i;
    }
}

TEST_F(GameAvatarTest, TheBalanceCountsInTenthsAndNaNOrClearShowZeroAtOnce) {
    auto& avatar = add();
    struct Step {
        double balance;
        bool animate;
        std::vector<double> ticks;  // shown after each 25 ms
    };
    // NAN brings the display back to 0, so the next step counts from there: 1000 in tenths is 100
    // for each 25 ms, finished after 250 ms. The 5 shows at once even though animation is asked
    // for.
    const Step steps[] = {{5, true, {5}},
                          {NAN, false, {0}},
                          {1000, true, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
                          {1500, false, {1500}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.balance);
        avatar.updateBalance(s.balance, s.animate);
        for (double expected : s.ticks) {
            // A step with one expected value is checked before any time passes, which proves that
            // it shows at once.
            if (s.ticks.size() > 1) {
                w.theme.runtime.advance(25);
            }
            EXPECT_DOUBLE_EQ(avatar.header().shownBalance(), expected);
        }
    }
    // The label shortens to rounded thousands, so 1500 reads 2K while shownBalance() keeps the
    // exact number.
    EXPECT_EQ(avatar.header().balanceLabel().text(), "2K");
    avatar.clear();
    EXPECT_DOUBLE_EQ(avatar.header().shownBalance(), 0);
}

TEST_F(GameAvatarTest, TheAccountBalanceTakesTheRightHalfOfTheHeader) {
    auto& avatar = add();
    // The amount is set while its label does not exist and has to be remembered until
    // setShowBalance(true) creates it. Each label then gets 24.96, half of the header.
    avatar.setCommonAmount(12345);
    EXPECT_EQ(avatar.header().commonLabel(), nullptr);
    EXPECT_DOUBLE_EQ(avatar.header().balanceLabel().explicitWidth(), kSeat);
    avatar.setShowBalance(true);
    ASSERT_NE(avatar.header().commonLabel(), nullptr);
    EXPECT_EQ(avatar.header().commonLabel()->text(), "12K");
    EXPECT_DOUBLE_EQ(avatar.header().balanceLabel().explicitWidth(), kSeat / 2);
    EXPECT_DOUBLE_EQ(avatar.header().commonLabel()->x(), kSeat / 2);
    EXPECT_NEAR(avatar.header().commonLabel()->explicitHeight(), 12.8 * 0.98, 1e-9);
    // Hiding removes the label altogether, and the table balance has to get its full width back.
    avatar.setShowBalance(false);
    EXPECT_EQ(avatar.header().commonLabel(), nullptr);
    EXPECT_DOUBLE_EQ(avatar.header().balanceLabel().explicitWidth(), kSeat);
}

TEST_F(GameAvatarTest, TheFooterShowsTheNicknameOrTheActionWordAndTheStripOnTop) {
    auto& avatar = add();
    auto& footer = avatar.gameFooter();
    // The word and the nickname exclude each other, while the coloured strip has its own life: it
    // appears with showActionView() and outlasts showNickName().
    avatar.showActionTextByTag("game.gamePlayerStatus.call");
    EXPECT_EQ(footer.actionLabel().text(), "Call");
    EXPECT_TRUE(footer.actionLabel().visible());
    EXPECT_FALSE(footer.nicknameLabel().visible());
    avatar.showActionView(0x228B22);
    ASSERT_NE(footer.actionStrip(), nullptr);
    EXPECT_EQ(footer.childAt(footer.numChildren() - 1), footer.actionStrip());
    EXPECT_EQ(footer.actionStrip()->tint().toRgb(), 0x228B22u);
    avatar.showNickName();
    EXPECT_FALSE(footer.actionLabel().visible());
    EXPECT_TRUE(footer.nicknameLabel().visible());
    EXPECT_NE(footer.actionStrip(), nullptr) << "the strip stays until it is hidden";
    w.texts["game.gamePlayerStatus.call"] = "Mitgehen";
    // The tag is kept, not just the text, so a new language can be applied to a hidden label
    // without making it visible.
    avatar.updateLocale();
    EXPECT_EQ(footer.actionLabel().text(), "Mitgehen") << "the remembered tag is read again";
    EXPECT_FALSE(footer.actionLabel().visible());
    avatar.hideActionView();
    // The second call finds no strip and has to do nothing.
    avatar.hideActionView();
    EXPECT_EQ(footer.actionStrip(), nullptr);
}

TEST_F(GameAvatarTest, TheVeilsFadeFromWhereTheyAreOverTheWholeAvatar) {
    auto& avatar = add();
    EXPECT_FALSE(avatar.awayVeil().visible());
    avatar.showAwayViewBg();
    EXPECT_NEAR(avatar.awayVeil().intrinsicHeight(), 73.92, 1e-9);
    avatar.showLossState();
    // Stops in the middle of the fade, so the alpha lies strictly between 0 and the full 0.7.
    run(0.1);
    EXPECT_GT(avatar.lossVeil().alpha(), 0);
    EXPECT_LT(avatar.lossVeil().alpha(), 0.7);
    avatar.hideLossState();
    // Read before any time passes: the fade out has to begin at the alpha reached so far and not
    // jump to 0.7 first.
    const double reached = avatar.lossVeil().alpha();
    run(0.3);
    EXPECT_LT(reached, 0.7);
    EXPECT_DOUBLE_EQ(avatar.lossVeil().alpha(), 0);
    // The away veil had 0.4 s in all and is at its full alpha, so hiding one veil leaves the other
    // alone.
    EXPECT_DOUBLE_EQ(avatar.awayVeil().alpha(), 0.7);
    avatar.removeAwayView();
    run(0.3);
    EXPECT_DOUBLE_EQ(avatar.awayVeil().alpha(), 0);
}

TEST_F(GameAvatarTest, TheStarAndTheVipMarkTakeTurnsOnlyWhenBothAreThere) {
    struct Case {
        const char* name;
        bool vip;
        double respects;  // 0: no star for him
        bool starTurnVisible;
    };
    // A respect count of 60 earns the star for 50, and 0 earns none.
    const Case cases[] = {{"vip with star", true, 60, true},
                          {"vip without star", true, 0, false},
                          {"star only", false, 60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& avatar = add();
        auto user = w.user(std::string("u-") + c.name, "Nick", "", 3, c.vip);
        // The respects are set before updateUser(), which decides who joins the turns first.
        user->respectsModel().onGetUserRespectsComplete(c.respects);
        avatar.updateUser(user);
        w.frame();
        EXPECT_EQ(avatar.vipMark() != nullptr, c.vip);
        ASSERT_NE(avatar.iconsManager(), nullptr);
        // The star view takes a place even when it has no star. A VIP without respects therefore
        // still has two entries and running turns, and the star's turn simply shows nothing.
        EXPECT_EQ(avatar.iconsManager()->size(), c.vip ? 2u : 1u);
        EXPECT_EQ(avatar.iconsManager()->started(), c.vip);
        // Both conditions are needed: during turns an icon can be faded out through its alpha
        // while it is still flagged visible.
        auto shows = [&](const scene::Node* icon) { return icon && icon->visible() && icon->alpha() > 0.99; };
        const scene::Node* star = &avatar.starView();
        // The checks fall at 3, 13 and 23 seconds, inside the first, second and third turn and
        // clear of the fades between them.
        run(3);
        if (c.vip) {
            // The star joined first (its respects were known), so it has the first turn.
            EXPECT_EQ(shows(star), c.starTurnVisible);
            EXPECT_LT(avatar.vipMark()->alpha(), 0.01);
            run(10);  // past the switch and its two fades
            EXPECT_GT(avatar.vipMark()->alpha(), 0.99);
            EXPECT_FALSE(shows(star));
            run(10);
            EXPECT_EQ(shows(star), c.starTurnVisible);
            EXPECT_LT(avatar.vipMark()->alpha(), 0.01);
        } else {
            EXPECT_EQ(shows(star), c.starTurnVisible);
            // Ends at the same 23 seconds as the VIP cases, so a star that wrongly took turns
            // would have had time to vanish.
            run(20);
            EXPECT_EQ(shows(star), c.starTurnVisible) << "a lone star stays";
        }
        avatar.removeFromParent();
        w.frame();
    }
}

TEST_F(GameAvatarTest, HidingAndShowingTheMarkLeavesOneMarkInTheTurns) {
    auto& avatar = add();
    auto user = w.user("vip", "Vip", "", 3, true);
    user->respectsModel().onGetUserRespectsComplete(60);
    avatar.updateUser(user);
    // Each hide has to take the mark out of the turns as well. A leftover entry would push the
    // size beyond the two expected, star and mark.
    for (int i = 0; i < 3; ++i) {
        avatar.hideVipIcon();
        avatar.updateVipIcon();
    }
    ASSERT_NE(avatar.vipMark(), nullptr);
    EXPECT_EQ(avatar.iconsManager()->size(), 2u);
    int marks = 0;
    for (std::size_t i = 0; i < avatar.numChildren(); ++i) {
        // Adds 1 for each place where the current mark is a child of the avatar.
        marks += avatar.childAt(i) == avatar.vipMark();
    }
    EXPECT_EQ(marks, 1);
    EXPECT_TRUE(avatar.iconsManager()->contains(*avatar.vipMark()));
}

TEST_F(GameAvatarTest, DisposeEndsTheTurnsSoNoFreedIconIsDriven) {
    auto& avatar = add();
    auto user = w.user("vip2", "Vip", "", 3, true);
    user->respectsModel().onGetUserRespectsComplete(60);
    avatar.updateUser(user);
    run(1);
    ASSERT_TRUE(avatar.iconsManager()->started());
    // Taken just before dispose(), so any later change of alpha must come from a turn or a tween
    // that was left running.
    const double markAlpha = avatar.vipMark()->alpha();
    avatar.dispose();
    EXPECT_EQ(avatar.iconsManager()->size(), 0u);
    EXPECT_FALSE(w.theme.juggler.hasTweensOf(avatar.vipMark()));
    EXPECT_FALSE(w.theme.juggler.hasTweensOf(&avatar.starView()));
    // Long enough for several turns of about ten seconds. The avatar is still on the stage, so its
    // icons can still be read.
    run(30);
    EXPECT_DOUBLE_EQ(avatar.vipMark()->alpha(), markAlpha) << "no switch after dispose";
    EXPECT_EQ(avatar.iconsManager()->current(), nullptr);
}

TEST_F(GameAvatarTest, TheMediatorAsksForGiftsAndRespectsAndFollowsTheirAnswers) {
    auto& avatar = add();
    auto user = w.user("p1", "Ann");
    avatar.updateUser(user);
    // Both requests leave during updateUser(), gifts first. The star stays hidden until the
    // respects are answered.
    EXPECT_EQ(requests, (std::vector<std::string>{UserEvent::GET_USER_GIFTS, UserEvent::GET_USER_RESPECTS}));
    EXPECT_FALSE(avatar.starView().visible());
    user->respectsModel().onGetUserRespectsComplete(55);
    ASSERT_NE(avatar.starView().image(), nullptr);
    EXPECT_TRUE(avatar.starView().visible());
    // The count 5 is below the lowest threshold, so the service returns null. The bus event makes
    // the mediator look again, and it has to leave the star earned with 55 in place.
    user->respectsModel().update(5);
    w.bus->dispatchEventWith(UserEvent::RESPECT_RECEIVED);
    EXPECT_NE(avatar.starView().image(), nullptr) << "no star for 5 keeps what is shown";

    const std::vector<std::shared_ptr<UserGiftItemModel>> gifts = {gift(1, "rose")};
    user->giftsModel().onGetUserGiftsComplete(&gifts);
    EXPECT_TRUE(w.context.mediatorMap().isMediated(avatar.giftView()));
    // The view points at the user's own list, not at a copy, so it sees later additions and
    // removals.
    EXPECT_EQ(avatar.giftView().data(), &user->gifts());
    ASSERT_EQ(w.images->loads.size(), 1u);
    EXPECT_EQ(w.images->loads[0].url, "http://assets/gifts/rose_150.png");
}

TEST_F(GameAvatarTest, GiftsCycleOneAfterAnotherAndEachPictureGoesBack) {
    auto& avatar = add();
    auto user = w.user("p2", "Bob");
    avatar.updateUser(user);
    const std::vector<std::shared_ptr<UserGiftItemModel>> one = {gift(1, "rose")};
    user->giftsModel().onGetUserGiftsComplete(&one);
    auto& view = avatar.giftView();
    const auto rose = testing::photo(40, 40, 0xCC2244);
    w.images->complete("http://assets/gifts/rose_150.png", rose);
    ASSERT_NE(view.image(), nullptr);
    EXPECT_TRUE(view.visible());
    // The picture takes 0.7 of 25.6, which is 17.92.
    EXPECT_DOUBLE_EQ(view.image()->intrinsicWidth(), 25.6 * 0.7);
    // Six seconds would be enough for a whole cycle. With one gift there is nothing to change to,
    // so no fade out and no new request may follow.
    run(6);
    EXPECT_DOUBLE_EQ(view.image()->alpha(), 1) << "a single gift fades in and stays";
    EXPECT_TRUE(w.images->loads.empty());

    // A second gift starts the cycle from the first one, so the rose is requested again although
    // it is already shown.
    user->addGift(gift(2, "cake"));
    ASSERT_EQ(w.images->loads.size(), 1u);
    EXPECT_EQ(w.images->loads[0].url, "http://assets/gifts/rose_150.png") << "the cycle starts again";
    w.images->complete("http://assets/gifts/rose_150.png", rose);
    // One second to fade in, three to stay and one to fade out; the extra tenth carries the cycle
    // past the end, where the next picture is requested.
    run(1 + 3 + 1 + 0.1);
    ASSERT_EQ(w.images->loads.size(), 1u);
    EXPECT_EQ(w.images->loads[0].url, "http://assets/gifts/cake_150.png");
    const auto cake = testing::photo(40, 20, 0xE8C070);
    w.images->complete("http://assets/gifts/cake_150.png", cake);
    // The rose was delivered twice but goes back once: getting the same texture again does not
    // release it, replacing it with the cake does.
    EXPECT_EQ(w.images->released, std::vector<std::shared_ptr<scene::Texture>>{rose})
        << "each picture goes back when the next one shows";

    // Index 0 is the rose here and the cake in the next call, because the list closes up after
    // each removal. The view stays visible while a gift is left.
    user->giftsModel().deleteGift(user->gifts()[0]);
    EXPECT_TRUE(view.visible());
    user->giftsModel().deleteGift(user->gifts()[0]);
    EXPECT_FALSE(view.visible()) << "no gift left";
    // The view is hidden but still holds the cake's texture, which is handed back when the avatar
    // leaves the stage.
    avatar.removeFromParent();
    w.frame();
    EXPECT_EQ(w.images->released.back(), cake) << "the last one goes back at the end";
}

TEST_F(GameAvatarTest, AFailedGiftPictureIsLoggedAndTheCycleRests) {
    auto& avatar = add();
    auto user = w.user("p3", "Cy");
    avatar.updateUser(user);
    // Two gifts are needed here: with one, a missing second request would prove nothing.
    const std::vector<std::shared_ptr<UserGiftItemModel>> two = {gift(1, "rose"), gift(2, "cake")};
    user->giftsModel().onGetUserGiftsComplete(&two);
    w.images->fail("http://assets/gifts/rose_150.png");
    EXPECT_TRUE(w.log->contains(logging::LogLevel::Error, "load image error: "));
    // Twice the five seconds of a normal cycle, so a cycle that went on after the error would have
    // asked for the cake by now.
    run(10);
    EXPECT_TRUE(w.images->loads.empty());
}

}  // namespace
}  // namespace qx::video
