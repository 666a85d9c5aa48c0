// The session's notices: opened by name and by the session's push listeners, their
// buttons, the swallowed back key and the modal overlay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/time/TimeUtil.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "server/providers/PokerUserProvider.h"
#include "server/session/AuthContract.h"
#include "server/session/SessionFixture.h"
#include "server/session/SessionListeners.h"
#include "theme/notices/GameBanPopupView.h"
#include "theme/notices/NoticeWorld.h"
#include "theme/notices/PopupDestroySession.h"
#include "theme/notices/PopupTechnicalWorksView.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/IMarketScreen.h"

namespace qx::theme::testing {
namespace {

// Checks the notices along two paths: NoticesTest opens them by name through the opener, while
// ListenerPathTest feeds server messages to a provider and lets the session's listeners open them.
// The table of cases drives the tests of what the notices have in common. Results are read from
// the manager (what is open), the key dispatcher (whether the back key is blocked) and the logout
// counter. Tests that loop over cases share one world, so each round closes its popups before the
// next.
server::UserGameBannedContract spamBan() {
    return {.banDate = "2027-01-02T10:00:00Z", .banReason = "ads", .banReasonTag = "spam"};
}

// One row of expectations for a notice. The sizes are not pixels: the test passes them through the
// environment's shp before comparing.
struct NoticeCase {
    std::string viewClass;
    EventData data;
    double widthShp, heightShp;
    std::string title, button;
    bool signsOut;  // else the buttons only close the notice
};

std::vector<NoticeCase> noticeCases() {
    return {
        {"PopupDestroySession", {}, 80, 50, "Session ended", "OK", true},
        {"GameBanPopupView", spamBan(), 65, 50, "Access blocked", "OK", true},
        {"PopupTechnicalWorksView", {}, 110, 60, "Maintenance", "Close", false},
    };
}

struct NoticesTest : ::testing::Test {
    NoticeWorld w;

    NoticePopupView* open(const NoticeCase& c) { return w.open<NoticePopupView>(c.viewClass, c.data); }
    // Fits only names of notices, since the class looked up for the name is dereferenced.
    bool isOpen(const std::string& viewClass) const {
        return w.manager->isPopupShowing(*NoticePopupOpener::noticeClass(viewClass));
    }
};

TEST_F(NoticesTest, EachNoticeOpensModalCentredOverTheOverlayAtItsSize) {
    for (const auto& c : noticeCases()) {
        SCOPED_TRACE(c.viewClass);
        NoticePopupView* view = open(c);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isModal());
        EXPECT_DOUBLE_EQ(view->width(), w.environment().shp(c.widthShp));
        EXPECT_DOUBLE_EQ(view->height(), w.environment().shp(c.heightShp));
        EXPECT_DOUBLE_EQ(view->x(), (w.world->stage.stageWidth() - view->width()) / 2);
        EXPECT_DOUBLE_EQ(view->y(), (w.world->stage.stageHeight() - view->height()) / 2);
        EXPECT_EQ(view->header().title(), c.title);
        ASSERT_NE(view->button(), nullptr);
        EXPECT_EQ(view->button()->label(), c.button);
        ASSERT_TRUE(w.layer->hasOverlay());
        // The overlay must be the child directly below the notice. Any node between the two would
        // be drawn over the overlay and look undimmed.
        EXPECT_EQ(w.layer->childIndex(w.layer->overlay()) + 1, w.layer->childIndex(*view));
        EXPECT_DOUBLE_EQ(w.layer->overlay().alpha(), ViewContainer::OVERLAY_ALPHA);

        w.tap({2, 2});  // on the overlay, beside the notice
        EXPECT_TRUE(isOpen(c.viewClass)) << "a tap beside a modal notice leaves it open";
        w.manager->closeAll(true);
    }
}

TEST_F(NoticesTest, TheBackKeyIsSwallowedWhileANoticeIsShownAndFreedAfter) {
    int reachedBelow = 0;
    // Plays the screen beneath the notices, counting back presses that nobody has marked as
    // handled. It captures a local by reference and therefore has to be removed before the test
    // ends.
    w.keys->addEventListener(this, [&](KeyboardEvent& e) {
        if (!e.isDefaultPrevented() && e.isBack()) {
            ++reachedBelow;
        }
    });
    for (const auto& c : noticeCases()) {
        SCOPED_TRACE(c.viewClass);
        open(c);
        w.world->runtime.pressBackKey();
        EXPECT_TRUE(isOpen(c.viewClass));
        EXPECT_EQ(reachedBelow, 0);
        EXPECT_EQ(w.logouts->count, 0);
        // After closing, the runtime is advanced by 0 before the block is checked, so that pending
        // work runs without time passing. The second press then has to arrive exactly once.
        w.manager->closeAll();
        w.world->runtime.advance(0);
        EXPECT_FALSE(w.keys->stopPropagation());
        w.world->runtime.pressBackKey();
        EXPECT_EQ(reachedBelow, 1) << "the key reaches the screen again once the notice is gone";
        // Back to zero, or the next notice would fail its check that nothing got through while it
        // was open.
        reachedBelow = 0;
    }
    w.keys->removeEventListener(this);
}

TEST_F(NoticesTest, TheNoticesButtonAndTheExitButtonDoTheSame) {
    using Tap = std::function<void(NoticesTest&, NoticePopupView&)>;
    // The taps are functions of the view because its buttons exist only once the notice is open.
    // Three notices with two buttons each make six rounds.
    const std::vector<std::pair<std::string, Tap>> buttons = {
        {"own button", [](NoticesTest& t, NoticePopupView& v) { t.w.tap(*v.button()); }},
        {"exit button", [](NoticesTest& t, NoticePopupView& v) { t.w.tap(v.header().exitButton()); }},
    };
    for (const auto& c : noticeCases()) {
        for (const auto& [name, tap] : buttons) {
            SCOPED_TRACE(c.viewClass + ", " + name);
            // All rounds share one counter, so it starts from zero each time; otherwise a sign-out
            // of an earlier round would be counted again.
            w.logouts->count = 0;
            NoticePopupView* view = open(c);
            ASSERT_NE(view, nullptr);
            tap(*this, *view);
            EXPECT_EQ(w.logouts->count, c.signsOut ? 1 : 0);
            // A notice that signs out stays until the sign-out clears the screen.
            EXPECT_EQ(isOpen(c.viewClass), c.signsOut);
            // Needed for the notices that sign out: the fake logout clears no screen, so they are
            // still open here.
            w.manager->closeAll(true);
        }
    }
}

TEST_F(NoticesTest, ANoticeOverAnotherKeepsTheKeyBlockedUntilTheLastGoes) {
    w.open<NoticePopupView>("GameBanPopupView", spamBan());
    auto* works = w.open<NoticePopupView>("PopupTechnicalWorksView");
    // Closes just the upper notice. The lower one must still hold the key, so the end of one
    // mediator may not lift the block for both.
    w.tap(*works->button());
    EXPECT_TRUE(isOpen("GameBanPopupView"));
    EXPECT_TRUE(w.keys->stopPropagation());
    w.manager->closeAll();
    w.world->runtime.advance(0);
    EXPECT_FALSE(w.keys->stopPropagation());
}

// Starts out shown, so a false value afterwards proves that close was called.
struct FakeMarket final : IMarketScreen {
    void close() override { shown = false; }
    bool isShowed() const override { return shown; }
    bool shown = true;
};

TEST_F(NoticesTest, TheParallelLaunchNoticeClosesEveryOtherPopupAndTheMarket) {
    auto market = std::make_shared<FakeMarket>();
    // Mapped before the session notice opens, so that its mediator can find the market and close
    // it.
    w.context->injector().map<IMarketScreen>().toValue(market);
    w.open<NoticePopupView>("PopupTechnicalWorksView");
    w.open<NoticePopupView>("GameBanPopupView", spamBan());
    // Two popups have to be open first. The count of 1 after the third opens then shows that both
    // were closed, as it would be 3 if they had stayed.
    ASSERT_EQ(w.manager->popupsCount(), 2u);
    w.open<NoticePopupView>("PopupDestroySession");
    ASSERT_EQ(w.manager->popupsCount(), 1u);
    EXPECT_TRUE(isOpen("PopupDestroySession"));
    EXPECT_FALSE(market->shown);
    EXPECT_TRUE(w.keys->stopPropagation()) << "the others' mediators going does not free the key";
}

TEST_F(NoticesTest, TheBanNoticeWritesTheReasonOfItsTagAndTheEndAsShortDateAndTime) {
    // The expected text is made with the world's own formatter from the parsed date, so the test
    // doesn't fix how a short date and time are spelled.
    const std::int64_t end = toMilliseconds(TimeUtil::parseDateFromISO8601("2027-01-02T10:00:00Z"));
    struct Case {
        std::string tag, date, reason, until;
    };
    const std::vector<Case> cases = {
        {"spam", "2027-01-02T10:00:00Z", "Reason: Spam", "Until: " + w.dates.format(end, "short", "short")},
        {"dumping", "2027-01-02T10:00:00Z", "Reason: Chip dumping",
         "Until: " + w.dates.format(end, "short", "short")},
        // What the server sent stands when it is no date.
        {"video", "next week", "Reason: Video rules violation", "Until: next week"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag + " " + c.date);
        // banReason is left out here, so the reason on the notice can come only from the tag.
        auto* view = w.open<GameBanPopupView>(
            "GameBanPopupView", server::UserGameBannedContract{.banDate = c.date, .banReasonTag = c.tag});
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->description()->text(), "Your access to the game has been blocked.");
        EXPECT_EQ(view->reason()->text(), c.reason);
        EXPECT_EQ(view->endDate()->text(), c.until);
        w.manager->closeAll();
    }
}

TEST_F(NoticesTest, ANameThatIsNoNoticeOpensNothing) {
    w.opener->openPopup("PopupSettings");
    EXPECT_EQ(w.manager->popupsCount(), 0u);
    // Without a root there is no layer to show a popup in. The name is a valid one this time, so
    // only the missing layer can keep the count at 0.
    w.manager->setRoot(nullptr);
    w.opener->openPopup("PopupTechnicalWorksView");
    EXPECT_EQ(w.manager->popupsCount(), 0u) << "no layer yet: nothing, and nothing thrown";
    w.manager->setRoot(w.layer);
}

// The session's listeners of keys 3 and 31 on a fake connection, opening through the opener.
class ListenerPathTest : public server::testing::SessionFixture {
public:
    // Two injectors are at work: the session fixture's, used here, and the one inside w. The
    // opener joins them, as it is mapped for the listeners but shows popups in w's manager. It is
    // mapped before the listeners are created, and they start once the connection is open.
    ListenerPathTest() {
        injector.map<server::IPopupOpener>().toValue(std::make_shared<NoticePopupOpener>(w.manager, log));
        injector.map<server::IGameBanListener>().toSingleton<server::GameBanListener>();
        injector.map<server::ITechnicalWorksListener>().toSingleton<server::TechnicalWorksListener>();
        connectOpen();
        injector.getInstance<server::IGameBanListener>()->start();
        injector.getInstance<server::ITechnicalWorksListener>()->start();
    }
    // Hands the message straight to the user provider, as if it had come over the connection, then
    // validates the layout so that a test can tap the new notice.
    void push(int key, const std::string& body) {
        provider(server::PokerUserProvider::NAME)->onMessage(server::testing::push(key), body, std::nullopt);
        w.world->toolkit->validateNow();
    }

    NoticeWorld w;
};

TEST_F(ListenerPathTest, ABanPushOpensTheBanNoticeWithItsRecord) {
    // The free text "x" differs from the tag on purpose of the check below: the notice must show
    // the text that belongs to "insults".
    push(3, R"({"banDate":"2027-01-02T10:00:00Z","banReasonTag":"insults","banReason":"x"})");
    auto* view = dynamic_cast<GameBanPopupView*>(w.manager->getPopup(PopupClass::of<GameBanPopupView>()));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->reason()->text(), "Reason: Insults");
    EXPECT_TRUE(w.keys->stopPropagation());
    EXPECT_TRUE(connection->connected) << "the connection ends only when the user confirms";
}

TEST_F(ListenerPathTest, AMaintenancePushOpensItsNoticeOncePerConnection) {
    push(31, R"({"minutes":15})");
    ASSERT_TRUE(w.manager->isPopupShowing(PopupClass::of<PopupTechnicalWorksView>()));
    auto* view =
        dynamic_cast<NoticePopupView*>(w.manager->getPopup(PopupClass::of<PopupTechnicalWorksView>()));
    // The first notice is closed before the message is repeated, so a count of 0 afterwards means
    // that the second message opened nothing.
    w.tap(*view->button());
    EXPECT_EQ(w.manager->popupsCount(), 0u);
    EXPECT_TRUE(connection->connected) << "closing it leaves the session as it was";
    push(31, R"({"minutes":15})");
    EXPECT_EQ(w.manager->popupsCount(), 0u) << "the listener stopped itself";
}

}  // namespace
}  // namespace qx::theme::testing
