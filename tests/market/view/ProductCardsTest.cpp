// The product cards' press, tap and lock, and the VIP page's day tabs, on the theme's
// textures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "MarketViewFixture.h"
#include "base/market/MarketProductModel.h"
#include "device/ads/AdsMarketProduct.h"
#include "device/ads/OfferWall.h"
#include "market/model/VIPOffersVectorContract.h"
#include "market/service/VIPService.h"
#include "market/view/products/BenefitMarketItemRenderer.h"
#include "market/view/products/DoubleBenefitMarketItemRenderer.h"
#include "market/view/products/MarketItemRenderer.h"
#include "market/view/products/OfferWallItemRenderer.h"
#include "market/view/products/RewardVideoAdItemRenderer.h"
#include "market/view/vip/VIPView.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/scene/Texture.h"
#include "platform/scene/TextureAtlas.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TabBar.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/Ribbon.h"
#include "theme/controls/VipToggleButton.h"
#include "theme/popups/ViewEvents.h"

namespace qx::market::test {
namespace {

// The cards below are placed at this size, and the expected numbers follow from it. A face scaled
// to 0.99, for example, is 198 by 297, so centring it moves it by 1 and 1.5.
constexpr double kWidth = 200, kHeight = 300;

class ProductCardsTest : public MarketViewFixture, public ::testing::Test {
protected:
    // Stands for the page: the cards' taps bubble up to it.
    theme::AnnouncingGroup* page = nullptr;
    // Products are kept in the order of their taps, so both the number of taps and the product of
    // each can be checked.
    std::vector<std::shared_ptr<app::MarketProductModel>> heard;

    ProductCardsTest() {
        page = &layer->addChild(std::make_unique<theme::AnnouncingGroup>());
        // The listener sits on the parent, not on a card, so an entry also proves that the event
        // bubbled. An event of another class under the same name would be ignored.
        page->addEventListener(MarketItemRenderer::PRODUCT_ITEM_TRIGGERED, [this](events::Event& e) {
            if (const auto* tapped = dynamic_cast<const ProductItemEvent*>(&e)) {
                heard.push_back(tapped->product());
            }
        });
    }
    // The destructor's body runs before the members are destroyed, so the page and its cards leave
    // the scene while the product pointers in held_ still exist.
    ~ProductCardsTest() override { layer->removeChild(*page); }

    template <class Card>
    Card& place(const ProductPtr& product) {
        // The list item is given the address of a ProductPtr, so that pointer must not move. Each
        // one is allocated separately, which keeps its address valid when the vector grows.
        held_.push_back(std::make_unique<ProductPtr>(product));
        auto& card = page->addChild(std::make_unique<Card>(services->context, CardClock{}, kWidth, kHeight));
        // The card is set off from the page's origin, so a mix-up of card and stage coordinates
        // would show.
        card.setPosition(10, 10);
        card.setData(ui::ListItem(held_.back().get()));
        validate();
        return card;
    }
    // The point is given in the node's own coordinates and converted for the stage. The touch id
    // is the same in each call, so Began, Moved and Ended form one gesture, and the time rises by
    // one with each phase.
    void touch(scene::TouchPhase phase, const scene::Node& on, double x, double y) {
        world->stage.processTouch(7, phase, on.localToGlobal({x, y}), ++time_);
    }

private:
    std::vector<std::unique_ptr<ProductPtr>> held_;
    std::int64_t time_ = 0;
};

TEST_F(ProductCardsTest, APressedCardShrinksAboutItsCentreAndATapInsideRaisesItsProduct) {
    auto product = std::make_shared<app::MarketProductModel>();
    auto& card = place<MarketItemRenderer>(product);
    ASSERT_EQ(card.currentState(), "up");

    touch(scene::TouchPhase::Began, card, kWidth / 2, kHeight / 2);
    validate();
    EXPECT_EQ(card.currentState(), "down");
    EXPECT_DOUBLE_EQ(card.face().scaleX(), 0.99);
    // 1 % of 200 x 300 about the centre, in whole units.
    EXPECT_EQ(card.face().x(), 1);
    // The exact offset is (300 - 297) / 2 = 1.5, which becomes 2 in whole units; across, (200 -
    // 198) / 2 is 1 already.
    EXPECT_EQ(card.face().y(), 2);

    // The finger slides 30 past the right edge without lifting, and the card must give up its
    // pressed look at once.
    touch(scene::TouchPhase::Moved, card, kWidth + 30, kHeight / 2);
    validate();
    EXPECT_EQ(card.currentState(), "up");
    EXPECT_DOUBLE_EQ(card.face().scaleX(), 1);
    EXPECT_EQ(card.face().x(), 0);

    // Still the same touch: coming back presses the card again, and lifting it there counts as a
    // tap although it had left in between.
    touch(scene::TouchPhase::Moved, card, kWidth / 3, kHeight / 3);
    validate();
    EXPECT_EQ(card.currentState(), "down");
    touch(scene::TouchPhase::Ended, card, kWidth / 3, kHeight / 3);
    validate();
    EXPECT_EQ(card.currentState(), "up");
    EXPECT_DOUBLE_EQ(card.face().scaleX(), 1);
    ASSERT_EQ(heard.size(), 1u);
    // The product is compared by pointer, so the event has to carry the very object the card was
    // given, not an equal one.
    EXPECT_EQ(heard[0], product);

    // Let go off the card: a press without a tap.
    touch(scene::TouchPhase::Began, card, kWidth / 2, kHeight / 2);
    // The finger is lifted 20 to the left of the card, so the count of taps stays at one.
    touch(scene::TouchPhase::Ended, card, -20, kHeight / 2);
    validate();
    EXPECT_EQ(card.currentState(), "up");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ProductCardsTest, ADisabledCardTakesTheDisabledStateAndNeitherShrinksNorRaises) {
    auto& card = place<MarketItemRenderer>(std::make_shared<app::MarketProductModel>());
    card.setScaleWhenDown(0.9);
    // There is no validate between the touch and the disabling, so the card has to drop a press
    // that was never laid out.
    touch(scene::TouchPhase::Began, card, kWidth / 2, kHeight / 2);
    card.setEnabled(false);
    validate();
    EXPECT_EQ(card.currentState(), "disabled");
    EXPECT_DOUBLE_EQ(card.face().scaleX(), 1) << "a card disabled while pressed lets go";
    // This ends the touch begun while the card was still enabled. A complete second touch follows,
    // and neither may raise the product.
    touch(scene::TouchPhase::Ended, card, kWidth / 2, kHeight / 2);
    touch(scene::TouchPhase::Began, card, kWidth / 2, kHeight / 2);
    validate();
    EXPECT_EQ(card.currentState(), "disabled");
    touch(scene::TouchPhase::Ended, card, kWidth / 2, kHeight / 2);
    EXPECT_TRUE(heard.empty());

    card.setEnabled(true);
    touch(scene::TouchPhase::Began, card, kWidth / 2, kHeight / 2);
    validate();
    EXPECT_EQ(card.currentState(), "down");
    EXPECT_DOUBLE_EQ(card.face().scaleX(), 0.9);
    // With the scale of 0.9 set earlier the face is 180 by 270, so centring gives 20 / 2 = 10 and
    // 30 / 2 = 15.
    EXPECT_EQ(card.face().x(), 10);
    EXPECT_EQ(card.face().y(), 15);
}

// The locked picture is the greyed texture under the grey tint; unlocking restores it.
TEST_F(ProductCardsTest, ACoolingDownVideoCardIsGreyedLockedAndDisabledUntilItsTimeRunsOut) {
    auto video = std::make_shared<device::AdsMarketProduct>(app::Currency(0, 1000), 0);
    // 65 seconds are left, which the card shows in place of its price as one minute and five
    // seconds.
    video->setTimeLeftMilliseconds(65'000);
    auto& card = place<RewardVideoAdItemRenderer>(video);
    const auto plain = world->sets.market().getTexture("market_video_icon");
    ASSERT_NE(plain, nullptr);
    // This is the spread between a pixel's strongest and weakest colour channel: zero for pure
    // grey, larger for a richer colour. It takes a new snapshot at each call, so the same lambda
    // serves before and after unlocking.
    const auto saturation = [&] {
        const auto box = card.platform().product().bounds(nullptr);
        // On the disc, off the camera glyph.
        const auto pixel = world->snapshot().pixel(int(box.x + box.width * 0.2), int(box.y + box.height / 2));
        return std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b});
    };

    EXPECT_TRUE(card.isLocked());
    EXPECT_EQ(card.currentState(), "disabled");
    EXPECT_EQ(card.priceText(), "01:05");
    EXPECT_EQ(card.platform().iconFilter(), IconFilter::Desaturate);
    // The comparison needs desaturated() to return the same texture each time it is called on the
    // same source.
    EXPECT_EQ(card.platform().product().texture(), plain->desaturated());
    EXPECT_EQ(card.platform().iconColor(), RewardVideoAdItemRenderer::LOCKED_TINT);
    // The limits of 12 here and 40 after unlocking leave a gap, so small differences from blending
    // cannot make one state pass for the other.
    EXPECT_LT(saturation(), 12);
    touch(scene::TouchPhase::Began, card, kWidth / 2, kHeight / 2);
    touch(scene::TouchPhase::Ended, card, kWidth / 2, kHeight / 2);
    EXPECT_TRUE(heard.empty());

    // Less than a whole second counts as run out, so 999 ms already unlock the card. The time is
    // changed on the product alone, without a new setData, and the card has to pick it up by the
    // next validate.
    video->setTimeLeftMilliseconds(999);
    validate();
    EXPECT_FALSE(card.isLocked());
    EXPECT_EQ(card.currentState(), "up");
    EXPECT_EQ(card.priceText(), "Watch");
    EXPECT_EQ(card.platform().product().texture(), plain);
    EXPECT_EQ(card.platform().iconColor(), 0xFFFFFFu);
    EXPECT_GT(saturation(), 40);
    touch(scene::TouchPhase::Began, card, kWidth / 2, kHeight / 2);
    touch(scene::TouchPhase::Ended, card, kWidth / 2, kHeight / 2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], video);
}

// The market also opens from the table, so the cards' backdrop comes from the main set: here
// the lobby set is not even loaded.
TEST_F(ProductCardsTest, EveryKindOfCardStandsOnTheCalloutPictureOfTheMainSet) {
    const auto callout = world->sets.atlas("main").region("gameTypeButton_calloutBg");
    ASSERT_NE(callout, nullptr);
    // With no such texture in the lobby set, a card that looked for its backdrop there would get
    // none and fail below.
    EXPECT_EQ(world->sets.lobby().getTexture("gameTypeButton_calloutBg"), nullptr);
    struct Kind {
        const char* name;
        // Each factory places a card of its own type and returns it as the common base. The
        // lambdas spell out their return type because a deduced one would drop the reference.
        std::function<MarketItemRenderer&()> place;
    };
    const Kind kinds[] = {
        {"regular",
         [&]() -> MarketItemRenderer& {
             return place<MarketItemRenderer>(std::make_shared<app::MarketProductModel>());
         }},
        {"double",
         [&]() -> MarketItemRenderer& {
             return place<DoubleBenefitMarketItemRenderer>(std::make_shared<app::MarketProductModel>());
         }},
        {"special",
         [&]() -> MarketItemRenderer& {
             return place<BenefitMarketItemRenderer>(std::make_shared<app::MarketProductModel>());
         }},
        {"video",
         [&]() -> MarketItemRenderer& {
             return place<RewardVideoAdItemRenderer>(
                 std::make_shared<device::AdsMarketProduct>(app::Currency(0, 1000), 0));
         }},
    };
    for (const Kind& kind : kinds) {
        MarketItemRenderer& card = kind.place();
        const scene::Image* backdrop = card.backdrop();
        ASSERT_NE(backdrop, nullptr) << kind.name;
        EXPECT_EQ(backdrop->texture(), callout) << kind.name;
        // Children are drawn in order, so the first child lies beneath the others.
        EXPECT_EQ(card.face().childAt(0), backdrop) << kind.name << ": drawn under every other part";
        EXPECT_EQ(backdrop->width(), kWidth) << kind.name;
        EXPECT_EQ(backdrop->height(), kHeight) << kind.name;
        // Beside the product picture, under the caption: the callout's dark red shows.
        const scene::Point at = card.localToGlobal({12, kHeight * 0.3});
        // The picture is also checked on screen, since a backdrop with the right texture could
        // still be covered or not drawn. Red must lead both other channels by more than 40.
        const auto pixel = world->snapshot().pixel(int(at.x), int(at.y));
        EXPECT_GT(int(pixel.r), int(pixel.g) + 40) << kind.name;
        EXPECT_GT(int(pixel.r), int(pixel.b) + 40) << kind.name;
        // The next card is placed at the same spot, so this one has to go first or the pixel could
        // belong to either.
        page->removeChild(card);
    }
}

// The old price label holds a blank when there is no old price; the blank's line through it must
// not show, also on the two ad cards, which never commit an old price.
TEST_F(ProductCardsTest, OnlyACardWithAnOldPriceDrawsTheCrossedOutPrice) {
    // This is the one product here with an old price, 9.99 against a price of 4.99, and so the one
    // whose card must draw the line.
    auto special = std::make_shared<app::MarketProductModel>(app::Currency(0, 900'000));
    special->setType(app::MarketOfferType::BENEFIT);
    special->setPrice(4.99);
    special->setOldPrice(9.99);
    struct Case {
        const char* name;
        std::function<MarketItemRenderer&()> place;
        bool shown;
    };
    const Case cases[] = {
        {"regular",
         [&]() -> MarketItemRenderer& {
             return place<MarketItemRenderer>(std::make_shared<app::MarketProductModel>());
         },
         false},
        {"offer wall",
         [&]() -> MarketItemRenderer& {
             return place<OfferWallItemRenderer>(
                 std::make_shared<device::OfferWallProduct>(app::Currency(0, 25'000)));
         },
         false},
        {"video",
         [&]() -> MarketItemRenderer& {
             return place<RewardVideoAdItemRenderer>(
                 std::make_shared<device::AdsMarketProduct>(app::Currency(0, 1000), 0));
         },
         false},
        {"special", [&]() -> MarketItemRenderer& { return place<BenefitMarketItemRenderer>(special); }, true},
    };
    for (const Case& c : cases) {
        MarketItemRenderer& card = c.place();
        EXPECT_EQ(card.isOldPriceShown(), c.shown) << c.name;
        // The blank is checked separately from the visibility: hiding the label must not be
        // achieved by emptying its text.
        if (!c.shown) {
            EXPECT_EQ(card.oldPriceText(), " ") << c.name;
        }
        page->removeChild(card);
    }
}

TEST_F(ProductCardsTest, TheRibbonTakesItsIconAndTextStyleAndDropsTheIcon) {
    auto& card = place<MarketItemRenderer>(std::make_shared<app::MarketProductModel>());
    // The icon is set while there is no text and therefore no ribbon. The card has to remember it,
    // as the ribbon made later is expected to carry it.
    card.setRibbonIcon(world->sets.main().getTexture("lock_icon"));
    validate();
    EXPECT_EQ(card.ribbon(), nullptr) << "no ribbon without a text";
    card.setRibbonText("+bonus");
    card.setRibbonTextStyleName("theme_style_name_label_large_centered");
    validate();
    ASSERT_NE(card.ribbon(), nullptr);
    ASSERT_NE(card.ribbon()->iconImage(), nullptr);
    EXPECT_EQ(card.ribbon()->textStyleName(), "theme_style_name_label_large_centered");
    // Clearing the icon removes the picture from the ribbon, while the ribbon itself stays because
    // it still has its text.
    card.setRibbonIcon(nullptr);
    validate();
    EXPECT_EQ(card.ribbon()->iconImage(), nullptr);
}

// ---- The VIP page's day tabs

class VipTabTest : public MarketViewFixture, public ::testing::Test {
protected:
    // The tab is 40 by 20, and the expected ribbon and touch sizes are worked out from that. The
    // pointer is kept for the destructor, so a test should place no more than one tab.
    theme::VipToggleButton& placeTab() {
        auto& tab = layer->addChild(std::make_unique<theme::VipToggleButton>(&world->sets.main()));
        tab.setSize(40, 20);
        tab.setPosition(100, 100);
        tab_ = &tab;
        validate();
        return tab;
    }
    // The pointer is null in a test that never called placeTab, such as the one on the real VIP
    // page.
    ~VipTabTest() override {
        if (tab_) {
            layer->removeChild(*tab_);
        }
    }

private:
    theme::VipToggleButton* tab_ = nullptr;
};

TEST_F(VipTabTest, ATabWithARibbonDrawsItTwiceItsWidthUnderItAndTakesTouchesAcrossIt) {
    auto& tab = placeTab();
    EXPECT_EQ(tab.bottomImage(), nullptr) << "no picture without a texture name";
    // Without a ribbon there is no wider touch area to ask for.
    EXPECT_EQ(tab.minTouchWidth(), 0);

    // All four settings are made before the picture exists; the validate that follows creates it
    // and has to apply each of them.
    tab.setBottomImageTextureName("VipRibbon");
    tab.setDescription("offer2");
    tab.setColorBottomImage(0x336699);
    tab.setIsBottomImageVisible(true);
    validate();
    const auto* picture = tab.bottomImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texture(), world->sets.main().getTexture("VipRibbon"));
    EXPECT_TRUE(picture->visible());
    EXPECT_EQ(picture->color(), 0x336699u);
    EXPECT_DOUBLE_EQ(picture->actualWidth(), 80);
    // The ribbon is twice the tab's 40, and centring it gives (40 - 80) / 2 = -20. Its top at 23
    // lies 3 below the tab's height of 20.
    EXPECT_DOUBLE_EQ(picture->x(), -20);
    EXPECT_DOUBLE_EQ(picture->y(), 23);
    ASSERT_NE(tab.descriptionLabel(), nullptr);
    EXPECT_EQ(tab.descriptionLabel()->text(), "offer2");
    EXPECT_TRUE(tab.descriptionLabel()->visible());
    EXPECT_DOUBLE_EQ(tab.descriptionLabel()->x(), picture->x());
    EXPECT_DOUBLE_EQ(tab.descriptionLabel()->y(), picture->y());
    EXPECT_DOUBLE_EQ(tab.minTouchWidth(), 80);
    EXPECT_DOUBLE_EQ(tab.minTouchHeight(), 80);
    // The touch area is as wide and high as the picture, about the tab's centre.
    EXPECT_EQ(tab.hitTest({56, 45}), &tab);
    // The tab's centre is at (20, 10), and the area reaches 40 to each side: from -20 to 60 across
    // and from -30 to 50 down. The point (56, 45) is inside, while 64 is past the right edge.
    EXPECT_EQ(tab.hitTest({64, 10}), nullptr);

    // The ribbon must follow a later resize: twice 60 is 120, and (60 - 120) / 2 is -30.
    tab.setSize(60, 20);
    validate();
    EXPECT_DOUBLE_EQ(picture->actualWidth(), 120);
    EXPECT_DOUBLE_EQ(picture->x(), -30);

    // The description changes in the same step as the hiding, which shows that a hidden label is
    // still kept up to date.
    tab.setIsBottomImageVisible(false);
    tab.setDescription("offer3");
    validate();
    // The picture fetched before is compared by address, so hiding must not remove it or make a
    // second one.
    EXPECT_EQ(tab.bottomImage(), picture) << "made once";
    EXPECT_FALSE(picture->visible());
    EXPECT_FALSE(tab.descriptionLabel()->visible());
    EXPECT_EQ(tab.descriptionLabel()->text(), "offer3");
}

TEST_F(VipTabTest, ThePageTabsCarryTheirOffersRibbonDescriptionAndColourHidden) {
    VIPOffersVectorContract config;
    config.privileges = VIPPrivileges{0, 5000, 2, 3};
    // The server lists the 30-day offer before the 7-day one, the reverse of the order in which
    // the tabs are sorted.
    config.offers = std::vector<VIPOfferContract>{{11, 30, 3, 100, 0, NAN}, {12, 7, 3, 30, 0, NAN}};
    vip->setVipConfig(config);
    std::uint32_t next = 0x100000;
    // Each call returns the value after adding, so the first colour is 0x100010 and the second
    // 0x100020. The predictable sequence shows which offer was given its colour first.
    services->randomColor = [&next] { return next += 0x10; };
    // The page is shown before the market starts, so the tabs are read after the goods have
    // arrived and the page has built them.
    screen->show("vip");
    initMarket({goods("coins1", 3, 10)});
    auto& tabs = page<VIPView>().tabBar();
    ASSERT_EQ(tabs.numTabs(), 2u);
    // Sorted by days; each tab names its offer by the server's order.
    const std::vector<std::pair<std::string, std::uint32_t>> expected{{"offer1", 0x100020},
                                                                      {"offer0", 0x100010}};
    // The 7-day offer is second on the server's list, so the first tab is "offer1" with the second
    // colour. Colours are thus handed out in the server's order, before sorting.
    for (std::size_t i = 0; i < tabs.numTabs(); ++i) {
        SCOPED_TRACE(i);
        auto* tab = dynamic_cast<theme::VipToggleButton*>(tabs.tabAt(i));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->bottomImageTextureName(), VIPView::TAB_RIBBON);
        EXPECT_EQ(tab->description(), expected[i].first);
        EXPECT_EQ(tab->colorBottomImage(), expected[i].second);
        EXPECT_FALSE(tab->isBottomImageVisible());
        // The picture has to exist even though it is hidden, and the touch width is already twice
        // the tab's own.
        ASSERT_NE(tab->bottomImage(), nullptr);
        EXPECT_FALSE(tab->bottomImage()->visible());
        EXPECT_DOUBLE_EQ(tab->minTouchWidth(), 2 * tab->actualWidth());
    }
}

}  // namespace
}  // namespace qx::market::test
