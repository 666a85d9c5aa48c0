// The shared controls drawn on a popup page of the 568 x 320 stage, against their
// golden pictures.
#include <gtest/gtest.h>

#include "Gallery.h"
#include "SampleList.h"
#include "platform/scene/Image.h"
#include "support/Golden.h"
#include "theme/common/ThemeFixture.h"
#include "theme/controls/ButtonWithLabelGroup.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/ImageWithRibbon.h"
#include "theme/controls/TimerView.h"

namespace qx::theme {
namespace {

// Builds a themed world for each test, lays controls over a popup background and compares one
// snapshot of the stage with a stored picture. Test bodies hand their nodes to add, which gives
// them to the stage, and explain them in the picture itself with caption. The world belongs to the
// fixture, so each test starts with a fresh stage. expectGolden must come last, since a node added
// after its snapshot is missing from the picture.
constexpr const char* kGoldenDir = "tests/theme/golden";

// The world is built in the constructor body, after ensureGuiApplication, because labels need the
// application's fonts to measure their text. A member initialiser would run before that call.
struct ControlsGolden : ::testing::Test {
    ControlsGolden() {
        testing::ensureGuiApplication();
        world = std::make_unique<themegallery::ThemeWorld>(1);
        auto page = world->sets.main().getScale9Image("basePopup_mainBackground");
        // From (8, 8) with a size of 552 x 304 the background ends at (560, 312), which leaves a
        // margin of 8 on every side of the 568 x 320 stage.
        page->setPosition(8, 8);
        page->setSize(552, 304);
        world->stage.addChild(std::move(page));
    }
    // Takes the controls off the stage while the asset set they were built from still exists; the
    // world member is destroyed only after this body has run.
    ~ControlsGolden() override { world->stage.removeChildren(); }
    const ui::IAssetManager& assets() { return world->sets.main(); }
    // Ownership passes to the stage, and the returned reference keeps the concrete type, so a test
    // can go on changing the control after it is placed. It is valid as long as the node stays on
    // the stage.
    template <class T>
    T& add(std::unique_ptr<T> node, double x, double y) {
        node->setPosition(x, y);
        return world->stage.addChild(std::move(node));
    }
    ui::Label& caption(const std::string& text, double x, double y) {
        auto l = std::make_unique<ui::Label>();
        l->setStyleName("theme_style_name_label_semi_small_silver");
        l->setText(text);
        return add(std::move(l), x, y);
    }
    void expectGolden(const std::string& name) {
        world->runtime.advance(16);
        qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name);
    }
    std::unique_ptr<themegallery::ThemeWorld> world;
};

TEST_F(ControlsGolden, Countdowns) {
    struct Case {
        double x, y, w, h;
        const char* style;
        std::int64_t ms;
        const char* caption;
    };
    // 3,723,000 ms is 3,600 + 120 + 3 seconds, hence 01:02:03, and 86,399,000 ms is one second
    // short of 24 hours. The last case expects 59,999 ms to show 59 seconds: the remaining 999 ms
    // are dropped, not rounded up to a minute.
    const Case cases[] = {
        {40, 50, 140, 30, "theme_style_name_label_large", 3'723'000, "offer popup 140 x 30: 01:02:03"},
        {40, 130, 284, 60, "theme_style_name_label_semilarge", 86'399'000, "lobby banner: 23:59:59"},
        {40, 230, 140, 30, "theme_style_name_label_large", -1'000, "a negative span: 00:00:00"},
        {360, 50, 140, 30, "", 59'999, "default digits: 00:00:59"},
    };
    for (const Case& c : cases) {
        auto t = std::make_unique<TimerView>(assets());
        t->setSize(c.w, c.h);
        // With an empty style the setter is not called at all, so the last case shows the view's
        // own default digits.
        if (*c.style) {
            t->setLabelsStyleName(c.style);
        }
        t->setTimeUTC(c.ms);
        add(std::move(t), c.x, c.y);
        caption(c.caption, c.x, c.y - 16);
    }
    expectGolden("controls_timer_view");
}

TEST_F(ControlsGolden, OfferPicturesWithRibbons) {
    struct Case {
        double x;
        const char* ribbon;
        const char* sale;
        bool amounts;
        const char* iconAlign;
    };
    // The boxes are 150 wide and start 180 apart, so a gap of 30 stays between neighbours: the
    // first ends at 180 and the second begins at 210.
    const Case cases[] = {
        {30, "+50%", "-30%", true, ""},
        {210, "x2", "", false, "middle"},
        {390, "VIP", "SALE", true, "middle"},
    };
    for (const Case& c : cases) {
        auto box = std::make_unique<ImageWithRibbon>(assets());
        box->setSize(150, 160);
        box->setBackgroundSkin(assets().getScale9Image("basePopup_mainLayerBackground"));
        auto icon = std::make_unique<scene::Image>(assets().getTexture("miniWheel"));
        icon->setSize(72, 72);
        box->setIcon(std::move(icon));
        box->setIconVerticalAlign(c.iconAlign);
        box->setIsRibbonShowed(true);
        box->setRibbonText(c.ribbon);
        box->setRibbonTextStyleName("theme_style_name_label_middle_centered");
        box->setRibbonOffsetX(-8);
        // Above the amounts when they show.
        box->setRibbonOffsetY(c.amounts ? -40 : -8);
        // The factory captures the fixture and none of the loop's variables, so it can still be
        // called after this round has ended and the box has moved to the stage.
        box->setRibbonFactory([this] {
            auto r = std::make_unique<Ribbon>();
            r->setBackGroundImage(assets().getScale9Image("ribbon"));
            r->setPadding(3);
            r->setPaddingLeft(8);
            r->setPaddingRight(8);
            return r;
        });
        box->setIsAmountBlockShowed(c.amounts);
        // Both amounts are set in every case, also where the block is switched off, so the middle
        // picture would reveal texts that show without their block.
        box->setOldAmountText("1,000");
        box->setAmountText("2,500");
        box->setSaleText(c.sale);
        add(std::move(box), c.x, 80);
    }
    caption("ribbon, amounts and sale badge", 30, 30);
    caption("ribbon only, icon centred", 210, 30);
    caption("VIP offer", 390, 30);
    expectGolden("controls_image_with_ribbon");
}

TEST_F(ControlsGolden, CurrencyContainersBothWays) {
    struct Case {
        const char* kind;
        double amount;
        int maxChars;
        const char* align;
    };
    // The amounts cover a plain number, two that come with a limit on the characters (3 and 5),
    // zero and a negative one. INT_MAX stands for no practical limit.
    const Case cases[] = {
        {CurrencyContainer::CHIPS_ICON, 12345, INT_MAX, "left"},
        {CurrencyContainer::COINS_ICON, 1234567, 3, "left"},
        {CurrencyContainer::CHIPS_PILE_ICON, 250000, 5, "left"},
        {CurrencyContainer::RESPECTS_ICON, 0, INT_MAX, "left"},
        {CurrencyContainer::MESSAGES_ICON, -150, INT_MAX, "left"},
    };
    double y = 50;
    for (const Case& c : cases) {
        for (const char* align : {"left", "right"}) {
            auto cc = std::make_unique<CurrencyContainer>(assets(), c.kind);
            cc->setAmount(c.amount, c.maxChars);
            cc->setAlign(align);
            // Wrapping align in a std::string compares the characters; == on two const char
            // pointers would compare addresses. Rows start at 50 and step by 44, so the fifth one
            // lies at 226.
            add(std::move(cc), std::string(align) == "left" ? 60 : 320, y);
        }
        y += 44;
    }
    caption("icon first (\"left\")", 60, 24);
    caption("label first (\"right\")", 320, 24);
    expectGolden("controls_currency_container");
}

TEST_F(ControlsGolden, ButtonsWithCaptions) {
    struct Case {
        const char* style;
        const char* text;
        double alpha;
    };
    const Case cases[] = {
        {"theme_style_name_button_profile_view_message", "Message", 1},
        {"theme_style_name_button_profile_view_giftshop", "Gift shop", 1},
        {"theme_style_name_button_profile_view_friend_remove", "Unfriend", 1},
        {"theme_style_name_button_profile_view_friend_to_table", "To the table", 0.5},
    };
    // The groups are 60 wide and step by 110, which puts them at 70, 180, 290 and 400 with 50 free
    // between them.
    double x = 70;
    for (const Case& c : cases) {
        auto g = std::make_unique<ButtonWithLabelGroup>(60, 56, c.style, c.text);
        g->setTransparency(c.alpha);
        add(std::move(g), x, 120);
        x += 110;
    }
    caption("a friend's actions (the last one unavailable)", 70, 90);
    expectGolden("controls_button_with_label_groups");
}

TEST_F(ControlsGolden, AListPage) {
    themegallery::SampleRowHelperFactory helpers;
    auto list = themegallery::makeSampleList(assets(), helpers, 520, 260);
    auto& placed = add(std::move(list), 20, 24);
    placed.setListCollection(ui::ListCollection::of(themegallery::sampleRows(40)));
    // The rows get a frame to be laid out before the list is scrolled, so that there is content to
    // scroll over.
    world->runtime.advance(16);
    placed.setVerticalScrollPosition(40);
    placed.scrollToPosition(0, 60, 0.1);  // the floating bar shows while it scrolls
    // This 64 ms and the 16 ms inside expectGolden make 80 ms, less than the 0.1 s the scroll
    // takes. The snapshot therefore falls within the movement; longer steps here would let it
    // finish and change the picture.
    world->runtime.advance(64);
    expectGolden("controls_custom_list_page");
}

}  // namespace
}  // namespace qx::theme
