// The video complaint popup and its mediator on the popup frame.
#include <gtest/gtest.h>

#include "core/events/EventDataOf.h"
#include "core/events/QXEventDispatcher.h"
#include "core/locale/LocaleUtil.h"
#include "platform/inject/Context.h"
#include "platform/inject/MediatorMap.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Check.h"
#include "support/Golden.h"
#include "table/model/events/TableEvents.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupWorld.h"
#include "video/service/ClaimVideoUserCommand.h"
#include "video/views/PopupClaimVideo.h"

namespace qx::video {
namespace {

constexpr const char* kGoldenDir = "tests/video/render/golden";

// A picture as the seat's video gives one: a gradient with a transparent corner.
scene::Bitmap snapshot(int width, int height) {
    scene::Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The corner is an eighth of each side in whole pixels, so a 96x72 picture is
            // transparent for x below 12 and y below 9.
            const bool corner = x < width / 8 && y < height / 8;
            // x never exceeds width - 1, so each product stays below 255 (95 * 255 / 96 gives 252)
            // and no channel spills into the one above it.
            b.setPixel(x, y,
                       corner ? scene::Color::transparent()
                              : scene::Color::rgb(static_cast<std::uint32_t>(
                                    (x * 255 / width) << 16 | (y * 255 / height) << 8 | 0x60)));
        }
    }
    return b;
}

// Runs the popup on a test stage with a manager, injector and mediator map of its own. A complaint
// goes from the popup to the bus, where the fixture's listener stores it; no command is mapped, so
// nothing goes further.
struct PopupClaimVideoTest : ::testing::Test {
    theme::testing::PopupWorld w{true};
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    QXEventDispatcher bus;
    events::EventDispatcher shared;
    std::unique_ptr<inject::Context> context;
    std::vector<ClaimVideoUserData> claims;

    PopupClaimVideoTest() {
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.claimVideo.caption", "Report a video"},
                 {"popups.claimVideo.claimButton", "Report"},
                 {"popups.claimVideo.reasonsViolation.obscene_gesture", "Obscene gesture"},
                 {"popups.claimVideo.reasonsViolation.spam", "Spam"},
                 {"popups.claimVideo.reasonsViolation.porn", "Nudity"}}) {
            texts->setStringByTag(key, text);
        }
        auto environment = w.environment();
        environment.locale = texts.get();
        // The manager is replaced before the injector is given it, so that the tests and the
        // injected mediator work with the same one.
        w.manager = std::make_unique<theme::PopupManager>(environment);
        w.manager->setRoot(w.layer);
        context = std::make_unique<inject::Context>(w.world->runtime, shared);
        context->injector().map<theme::PopupManager>().toValue(*w.manager);
        context->injector().map<IQXEventDispatcher>().toValue(bus);
        context->injector().map<locale::ILocaleUtil>().toValue(texts);
        context->mediatorMap().map<PopupClaimVideo>().toMediator<PopupClaimVideoMediator>();
        context->mediatorMap().observe(w.world->stage);
        bus.addEventListener(table::GameEvent::CLAIM_VIDEO_USER, [this](events::Event& e) {
            // An event with a payload of another type is skipped, which a test then sees as a
            // missing claim.
            if (const auto* data = dataOf<ClaimVideoUserData>(e)) {
                claims.push_back(*data);
            }
        });
    }
    // Popups are closed while the mediator map still observes the stage, and observing stops
    // afterwards. Both happen before the members they use are destroyed.
    ~PopupClaimVideoTest() override {
        w.manager->closeAll(true);
        context->mediatorMap().stopObserving();
    }
    // Validates before the lookup, so callers get a popup that is already laid out and can be
    // tapped. The result of the cast is dereferenced unchecked: the popup must be open by then.
    PopupClaimVideo& open(int width = 96, int height = 72) {
        w.manager->showPopup(theme::PopupClass::of<PopupClaimVideo>(),
                             ClaimVideoPopupData{"accused", 77, snapshot(width, height)});
        validate();
        return *dynamic_cast<PopupClaimVideo*>(w.manager->getPopup(theme::PopupClass::of<PopupClaimVideo>()));
    }
    // One frame of 16 ms between two layout passes; the second pass takes up whatever the advance
    // has changed.
    void validate() {
        w.world->toolkit->validateNow();
        w.world->runtime.advance(16);
        w.world->toolkit->validateNow();
    }
    void tap(scene::Node& node) {
        // The centre is worked out once, before the press, so press and release land on the same
        // point even if the node changes when pressed.
        const scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        w.world->stage.processTouch(5, scene::TouchPhase::Began, at, 0);
        w.world->stage.processTouch(5, scene::TouchPhase::Ended, at, 10);
    }
};

TEST_F(PopupClaimVideoTest, TheClaimSendsTheChosenReasonAndEachOpeningStartsOnTheFirst) {
    struct Case {
        int choose;  // -1: keep the selection the popup opens with
        const char* reason;
    };
    // The order matters: the last case keeps the default after "porn" and "spam" were chosen, so a
    // selection carried over from an earlier opening would fail it.
    const Case cases[] = {{-1, "obscene_gesture"}, {2, "porn"}, {1, "spam"}, {-1, "obscene_gesture"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        claims.clear();
        auto& popup = open();
        EXPECT_EQ(popup.title(), "Report a video");
        if (c.choose >= 0) {
            tap(popup.reasonButton(static_cast<std::size_t>(c.choose)));
        }
        EXPECT_EQ(popup.claimReason(), c.reason);
        tap(popup.claimButton());
        EXPECT_EQ(w.manager->popupsCount(), 0u);
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0].globalUserId, "accused");
        EXPECT_EQ(claims[0].tableId, 77);
        EXPECT_EQ(claims[0].reason, c.reason);
        EXPECT_EQ(claims[0].snapshot.width(), 96);
        EXPECT_EQ(claims[0].snapshot.height(), 72);
        // Read after the popup has closed, so the instance has to outlive its time on the layer.
        EXPECT_EQ(popup.claimImage(), nullptr) << "the picture goes when the popup stops";
    }
}

TEST_F(PopupClaimVideoTest, TheExitButtonClosesWithoutAComplaint) {
    auto& popup = open();
    ASSERT_NE(popup.claimImage(), nullptr);
    EXPECT_DOUBLE_EQ(popup.claimImage()->width(), 96);
    tap(popup.header().exitButton());
    EXPECT_EQ(w.manager->popupsCount(), 0u);
    EXPECT_TRUE(claims.empty());
    EXPECT_EQ(popup.claimImage(), nullptr);
}

TEST_F(PopupClaimVideoTest, TheSnapshotIsShownAtItsPixelSizeOverTheScaleAndTheReasonsBesideIt) {
    auto& popup = open();
    struct Case {
        double scale;
        double width;
    };
    // The width in points is the 96 pixels divided by the scale: 96, 48 and 32. The height takes
    // no part in these checks.
    for (const Case& c : {Case{1, 96}, Case{2, 48}, Case{3, 32}}) {
        SCOPED_TRACE(c.scale);
        popup.showClaimImage(snapshot(96, 72), c.scale);
        ASSERT_NE(popup.claimImage(), nullptr);
        EXPECT_DOUBLE_EQ(popup.claimImage()->width(), c.width);
        // The reasons have to follow the picture's width on every call, not keep the place they
        // got when the popup opened.
        EXPECT_DOUBLE_EQ(popup.reasonButton(0).x(),
                         popup.claimImage()->x() + c.width + w.world->toolkit->shp(4));
    }
}

TEST_F(PopupClaimVideoTest, Picture) {
    open();
    // With the frame that open() runs, this makes 11 frames or 176 ms, so the picture is taken
    // after the first moments of opening.
    for (int i = 0; i < 10; ++i) {
        validate();
    }
    qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir, "popup_claim_video");
}

}  // namespace
}  // namespace qx::video
