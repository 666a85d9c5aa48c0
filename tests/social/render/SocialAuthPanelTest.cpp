// The sign-in panel: its buttons, its mediator's one request per tap, and its pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "core/locale/LocaleUtil.h"
#include "platform/inject/MediatorMap.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Texture.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "social/panel/SocialAuthPanel.h"
#include "social/panel/SocialAuthPanelMediator.h"
#include "social/panel/WebSignInDialogView.h"
#include "support/Golden.h"
#include "theme/common/ThemeFixture.h"

namespace qx::social {
namespace {

constexpr const char* kGoldenDir = "tests/social/render/golden";

// Keeps the order given, which the panel must keep for its buttons too.
std::vector<SocialAuthType> offered(std::initializer_list<const char*> realms) {
    std::vector<SocialAuthType> types;
    for (const char* realm : realms) {
        types.emplace_back(realm);
    }
    return types;
}

// The preloader's texts of one language, as the start-up reads them.
void loadTexts(locale::LocaleUtil& texts, const char* language) {
    // Built from the source directory, so the test can be started from any working directory.
    const auto path = std::filesystem::path(QX_SOURCE_DIR) / "assets/locale/Preloader_locale.xml";
    // Static, so the tree outlives the call. Each load_file throws the previous tree away, so
    // nodes from an earlier call must not be used after it.
    static pugi::xml_document document;
    // A fatal assertion leaves just this function; the caller runs on, with the failure recorded.
    ASSERT_TRUE(document.load_file(path.c_str())) << path;
    // The fixture has already loaded "en", so a test that switches to "ru" must not keep English
    // texts beside the Russian ones.
    texts.clearLocaleData();
    texts.addLocaleData(document.document_element().child(language));
}

// The preloader's world: only the theme's preloader styles, no atlas loaded.
class SocialAuthPanelTest : public ::testing::Test {
protected:
    explicit SocialAuthPanelTest(int scale = 1) {
        theme::testing::ensureGuiApplication();
        world = std::make_unique<themegallery::ThemeWorld>(scale, false);
        loadTexts(texts, "en");
    }
    // Stops the map here, while all members still exist: changes is destroyed before the map, and
    // the world after it. The map is null in tests that did not call mediate().
    ~SocialAuthPanelTest() override {
        if (mediators) {
            mediators->stopObserving();
        }
    }

    // The stage owns the panel, so the reference is good until the panel is removed. The first
    // validate() gives the panel the size from which its position is worked out; the second takes
    // in the new position.
    SocialAuthPanel& show(std::initializer_list<const char*> realms) {
        auto panel = std::make_unique<SocialAuthPanel>(offered(realms), texts, world->stage.stageHeight(),
                                                       world->sets.scale());
        SocialAuthPanel& placed = world->stage.addChild(std::move(panel));
        validate();
        // Bottom centre, where the preloader puts it.
        placed.setPosition((world->stage.stageWidth() - placed.width()) / 2,
                           world->stage.stageHeight() - placed.height() - 8);
        validate();
        return placed;
    }
    // Lays out, lets one frame of 16 ms pass, and lays out again for whatever that frame changed.
    void validate() {
        world->toolkit->validateNow();
        world->runtime.advance(16);
        world->toolkit->validateNow();
    }
    // Call it before show(): the map watches the stage and gives a panel its mediator when it
    // arrives there.
    void mediate() {
        injector.map<events::IEventDispatcher>().toValue(shared);
        injector.map<runtime::IRuntime>().toValue(world->runtime);
        mediators = std::make_unique<inject::MediatorMap>(injector, world->runtime);
        mediators->map<SocialAuthPanel>().toMediator<SocialAuthPanelMediator>();
        mediators->observe(world->stage);
        // Stands in for the application that would carry out the change. "?" would show an event
        // that came without its data.
        shared.addEventListener(ApplicationEvent::ON_USER_SOCIAL_CHANGE, [this](events::Event& e) {
            const auto* change = dataOf<SocialChangeData>(e);
            changes.push_back(change ? change->realm : "?");
        });
    }
    // Presses and lifts at the centre of the node in stage coordinates, 40 ms apart, so the node
    // must have been laid out and placed first.
    void tap(scene::Node& node) {
        const scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        const auto t = world->runtime.millisecondsSinceStart();
        world->stage.processTouch(1, scene::TouchPhase::Began, at, t);
        world->stage.processTouch(1, scene::TouchPhase::Ended, at, t + 40);
    }
    // Sent on the same dispatcher that the mediator gets from the injector.
    void send(const char* type) {
        ApplicationEvent event(type);
        shared.dispatchEvent(event);
    }
    static std::vector<std::string> namesOf(const SocialAuthPanel& panel) {
        std::vector<std::string> names;
        for (const ui::Button* button : panel.buttons()) {
            names.push_back(button->name());
        }
        return names;
    }

    std::unique_ptr<themegallery::ThemeWorld> world;
    locale::LocaleUtil texts;
    inject::Injector injector;
    events::EventDispatcher shared;
    // Below the injector, the dispatcher and the world, so it is destroyed before them.
    std::unique_ptr<inject::MediatorMap> mediators;
    std::vector<std::string> changes;
};

TEST_F(SocialAuthPanelTest, OneButtonPerOfferedRealmInOrderSizedByTheStage) {
    struct Case {
        std::initializer_list<const char*> realms;
        std::vector<std::string> names;
    };
    // The empty row matters too: without buttons the panel must still have its caption, notice and
    // strip.
    const Case cases[] = {
        {{"LOCAL_MOBILE", "FB_MOBILE"}, {"LOCAL_MOBILE", "FB_MOBILE"}},
        {{"GUEST", "VK_MOBILE", "FB_MOBILE", "GOOGLE_PLAY", "OK_MOBILE"},
         {"GUEST", "VK_MOBILE", "FB_MOBILE", "GOOGLE_PLAY", "OK_MOBILE"}},
        {{}, {}},
    };
    // A button's side is 14 % of the stage height, 320 * 0.14 = 44.8. The guest button is as high
    // but 1.4 times as wide, 62.72.
    const double side = 320 * 0.14;
    for (const Case& c : cases) {
        SocialAuthPanel& panel = show(c.realms);
        SCOPED_TRACE(c.names.size());
        EXPECT_EQ(namesOf(panel), c.names);
        EXPECT_EQ(panel.caption()->text(), "Sign in:");
        EXPECT_EQ(panel.notice()->text(),
                  "We do not post messages in users' feeds without their permission.");
        // Both sizes follow the stage height, not its width: 320 * 0.8 = 256 wide and 320 * 0.05 =
        // 16 high.
        ASSERT_NE(panel.stripTexture(), nullptr);
        EXPECT_DOUBLE_EQ(panel.stripTexture()->width(), 320 * 0.8);
        EXPECT_DOUBLE_EQ(panel.stripTexture()->height(), 320 * 0.05);
        for (const ui::Button* button : panel.buttons()) {
            const bool guest = button->name() == "GUEST";
            EXPECT_NEAR(button->width(), guest ? side * 1.4 : side, 1e-9) << button->name();
            EXPECT_NEAR(button->height(), side, 1e-9) << button->name();
            EXPECT_DOUBLE_EQ(button->scaleWhenDown(), 0.98);
        }
        // Neighbours stand 8 % of the stage height apart.
        for (std::size_t i = 1; i < panel.buttons().size(); ++i) {
            const ui::Button& left = *panel.buttons()[i - 1];
            // Measured from the right edge of the left button, so the wide guest button does not
            // change the gap of 25.6.
            EXPECT_NEAR(panel.buttons()[i]->x() - (left.x() + left.width()), 320 * 0.08, 1e-6);
        }
        // Each row gets the stage to itself. The returned owner is dropped at once, so panel must
        // not be used after this.
        world->stage.removeChild(panel);
    }
}

TEST_F(SocialAuthPanelTest, OnlyTheGuestLikeButtonsCarryTheIconAndTheirOwnLabel) {
    // Two realms with the guest's look and one without, side by side.
    SocialAuthPanel& panel = show({"GUEST", "LOCAL_MOBILE", "VK_MOBILE"});
    const auto& b = panel.buttons();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0]->label(), "Guest");
    EXPECT_EQ(b[1]->label(), "Local");
    EXPECT_EQ(b[2]->label(), "");
    EXPECT_NE(b[0]->defaultIcon(), nullptr);
    EXPECT_NE(b[1]->defaultIcon(), nullptr);
    EXPECT_EQ(b[2]->defaultIcon(), nullptr);
    // The local button borrows the guest's style name, while the VK button has none and shows no
    // label or icon.
    EXPECT_EQ(b[1]->styleNames(), std::vector<std::string>{SocialAuthPanel::GUEST_BUTTON_STYLE});
    EXPECT_TRUE(b[2]->styleNames().empty());
    // The local test button has the guest's art at square size.
    const auto* guestFace = dynamic_cast<const scene::Image*>(b[0]->defaultSkin());
    const auto* localFace = dynamic_cast<const scene::Image*>(b[1]->defaultSkin());
    // The casts give null when a skin is not an Image, so this has to come before the textures are
    // read.
    ASSERT_TRUE(guestFace && localFace);
    EXPECT_NEAR(guestFace->texture()->width() / localFace->texture()->width(), 1.4, 1e-2);
    EXPECT_NEAR(localFace->texture()->width(), localFace->texture()->height(), 1);
}

TEST_F(SocialAuthPanelTest, DisposingReleasesTheCaptionStrip) {
    SocialAuthPanel& panel = show({"LOCAL_MOBILE"});
    // A weak pointer does not keep the strip alive, so its expiry after dispose() proves that the
    // panel held the last owner.
    std::weak_ptr<scene::Texture> strip = panel.stripTexture();
    ASSERT_FALSE(strip.expired());
    panel.dispose();
    EXPECT_TRUE(strip.expired());
    // The disposed panel still stands on the stage, so it can be asked about its children and
    // buttons.
    EXPECT_EQ(panel.numChildren(), 0u);
    EXPECT_TRUE(panel.buttons().empty());
}

TEST_F(SocialAuthPanelTest, OneRequestPerTapUntilTheSignInIsCancelledOrFails) {
    // Before show(), so that the panel's arrival on the stage is seen.
    mediate();
    SocialAuthPanel& panel = show({"LOCAL_MOBILE", "VK_MOBILE", "FB_MOBILE"});
    ui::Button& local = *panel.buttons()[0];
    ui::Button& vk = *panel.buttons()[1];
    ui::Button& fb = *panel.buttons()[2];

    // The first tap sends the change and ends the listening, so neither the same button nor
    // another one adds a second request.
    tap(local);
    tap(local);
    tap(vk);
    EXPECT_EQ(changes, std::vector<std::string>{"LOCAL_MOBILE"}) << "two quick taps, one change";

    // A cancel makes the panel heed taps again. VK's tap then uses up that one request, and the
    // tap on FB is lost.
    send(ApplicationEvent::SOCIAL_CANCEL_AUTH);
    send(ApplicationEvent::SOCIAL_CANCEL_AUTH);  // listening again twice still heeds one tap
    tap(vk);
    tap(fb);
    EXPECT_EQ(changes, (std::vector<std::string>{"LOCAL_MOBILE", "VK_MOBILE"}));

    // A failed sign-in opens the panel again just as a cancel does, so the FB tap now counts.
    send(ApplicationEvent::SOCIAL_ERROR_AUTH);
    tap(fb);
    EXPECT_EQ(changes, (std::vector<std::string>{"LOCAL_MOBILE", "VK_MOBILE", "FB_MOBILE"}));
}

TEST_F(SocialAuthPanelTest, TheMediatorGoesWithThePanel) {
    mediate();
    SocialAuthPanel& panel = show({"LOCAL_MOBILE"});
    EXPECT_TRUE(panel.events().hasEventListener(SocialAuthPanel::BUTTON_TRIGGERED));
    // Keeping the returned owner keeps the panel alive; without it, gone would refer to a
    // destroyed object.
    std::unique_ptr<scene::Node> removed = world->stage.removeChild(panel);
    auto& gone = static_cast<SocialAuthPanel&>(*removed);
    EXPECT_FALSE(gone.events().hasEventListener(SocialAuthPanel::BUTTON_TRIGGERED));
    // A cancel is what makes a mediator listen again. Had it stayed on the shared dispatcher after
    // the removal, this would put the listener back.
    send(ApplicationEvent::SOCIAL_CANCEL_AUTH);
    EXPECT_FALSE(gone.events().hasEventListener(SocialAuthPanel::BUTTON_TRIGGERED));
    EXPECT_TRUE(changes.empty());
}

// The panel at the bottom of a dark preloader screen.
class SocialAuthPanelGoldenTest : public SocialAuthPanelTest, public ::testing::WithParamInterface<int> {
protected:
    // The viewport grows with the scale, 569 x 320 at 1 and 1138 x 640 at 2, while the background
    // keeps its 569 x 320 stage units. It is added before a test calls show(), so it lies behind
    // the panel.
    SocialAuthPanelGoldenTest() : SocialAuthPanelTest(GetParam()) {
        world->stage.setViewport(569 * GetParam(), 320 * GetParam());
        world->stage.addChild(std::make_unique<scene::Quad>(569, 320, scene::Color::rgb(0x10263A)));
    }
    // The scale is part of the name, as in "panel_desktop_en_2x", so each scale is compared with a
    // picture of its own.
    void expectPicture(const std::string& name) {
        qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir,
                                         name + "_" + std::to_string(GetParam()) + "x");
    }
};

TEST_P(SocialAuthPanelGoldenTest, DesktopEnglish) {
    show({"LOCAL_MOBILE", "FB_MOBILE"});
    expectPicture("panel_desktop_en");
}

TEST_P(SocialAuthPanelGoldenTest, DesktopRussian) {
    // Replaces the fixture's English before the panel is built from the texts.
    loadTexts(texts, "ru");
    show({"LOCAL_MOBILE", "VK_MOBILE", "FB_MOBILE", "OK_MOBILE"});
    expectPicture("panel_desktop_ru");
}

TEST_P(SocialAuthPanelGoldenTest, PhoneRussian) {
    loadTexts(texts, "ru");
    show({"GUEST", "VK_MOBILE", "FB_MOBILE", "GOOGLE_PLAY", "OK_MOBILE"});
    expectPicture("panel_phone_ru");
}

TEST_P(SocialAuthPanelGoldenTest, WebSignInDialogWhileLoading) {
    // The dialog takes 80 % of the stage width and 85 % of its height: 455.2 x 272 on a stage of
    // 569 x 320.
    const double w = world->stage.stageWidth() / 10.0 * 8, h = 320 / 10.0 * 8.5;
    auto view = std::make_unique<WebSignInDialogView>("Odnoklassniki", w, h, world->sets.scale());
    // Half of what is left over on each side centres it, at 56.9 and 24 for that stage.
    view->setPosition((world->stage.stageWidth() - w) / 2, (320 - h) / 2);
    WebSignInDialogView& placed = world->stage.addChild(std::move(view));
    placed.showLocation("https://connect.ok.ru/oauth/authorize?client_id=1&state=abc");
    // A fixed step puts the loading mark at the same point in every run; otherwise the picture
    // could not be compared.
    placed.advance(0.125);
    validate();
    EXPECT_TRUE(placed.mark()->visible());
    expectPicture("web_dialog_loading");
    // The mark goes when the page has settled, so the picture of the loading state has to be taken
    // before this.
    placed.pageSettled();
    EXPECT_FALSE(placed.mark()->visible());
}

// Runs each of the four picture tests at both scales, which makes eight pictures.
INSTANTIATE_TEST_SUITE_P(Scales, SocialAuthPanelGoldenTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace qx::social
