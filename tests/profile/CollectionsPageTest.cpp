// The collections page and the item zoom: rows by the owner, the exchange of a complete
// collection, a pushed item and the pictures every row gives back.
#include "ProfileFixture.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Callout.h"
#include "platform/ui/controls/Label.h"
#include "profile/view/collections/CollectionInfoContent.h"
#include "profile/view/collections/CollectionViewListItemRenderer.h"
#include "profile/view/collections/CollectionsView.h"
#include "profile/view/collections/PopupCollectionItemView.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/ImageContainer.h"
#include "users/UserEvent.h"
#include "users/rewards/CollectionModel.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::profile::test {
namespace {

// Plays both the player and the server for the collections page. Collections go straight into a
// user's model as though a load had ended, and an exchange request stops at the bus, where the
// fixture copies its data. Nothing here answers that request by itself: a test calls the copied
// listener with success or failure, then runs frames() so that the rows catch up before it reads
// them.
class CollectionsPageTest : public ProfileFixture {
protected:
    // Requests seen on the bus, oldest first. A loop that reuses the fixture has to clear it, or
    // the count and front() would still show the earlier round.
    std::vector<ExchangeCollectionData> exchanges;
    CollectionsPageTest() {
        texts->setStringByTag("common.collections.fruits", "Fruits");
        texts->setStringByTag("common.collectionItems.apple0", "Apple");
        texts->setStringByTag("prompt.collections.warningTitle", "Only the owner looks closer");
        texts->setStringByTag("popups.userProfilePopup.collections.exchange", "Exchange");
        bus->addEventListener(UserEvent::ON_EXCHANGE_COLLECTIONS, [this](events::Event& e) {
            if (const auto* data = dataOf<ExchangeCollectionData>(e)) {
                exchanges.push_back(*data);
            }
        });
    }
    // A collection of five items held `each` times (the first `held` of them).
    static std::shared_ptr<CollectionModel> collectionOf(int id, std::uint32_t each, int held = 5) {
        std::vector<std::shared_ptr<CollectionItemModel>> items;
        for (int i = 0; i < 5; ++i) {
            auto item = std::make_shared<CollectionItemModel>(i, "apple" + std::to_string(i),
                                                              "apple" + std::to_string(i), "");
            // With each = 1 and held = 4 the amounts are 1, 1, 1, 1, 0, so the collection lacks
            // its last item; held = 0 empties it whatever each is.
            item->setAmount(i < held ? each : 0);
            items.push_back(item);
        }
        auto collection = std::make_shared<CollectionModel>(id, "fruits" + std::to_string(id), items);
        collection->nameLocaleId = "common.collections.fruits";
        collection->currency = Currency{0, 5000};
        return collection;
    }
    // Feeds the model as a finished load would. The address passed on is that of the parameter, so
    // it is valid during this call alone.
    void giveMine(std::vector<std::shared_ptr<CollectionModel>> list) {
        me()->collectionsModel().onGetUserCollectionsComplete(&list);
    }
    // The profile popup must be up with its collections page built, so open() comes first.
    CollectionsView& page() {
        auto* found = dynamic_cast<CollectionsView*>(profile()->cachedView("collections.caption"));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Looked up afresh on each call, so a test does not hold on to a row across an update. Null
    // when the list gives no renderer of this type for the index.
    CollectionViewListItemRenderer* row(std::size_t i) {
        return dynamic_cast<CollectionViewListItemRenderer*>(page().list().rendererForIndex(i));
    }
    // An item held zero times reads as an empty text, one held once as "x1". The row must exist,
    // since it is not checked here.
    std::vector<std::string> amounts(std::size_t i) {
        std::vector<std::string> out;
        for (int c = 0; c < 5; ++c) {
            out.push_back(row(i)->cell(c).amount().text());
        }
        return out;
    }
};

TEST_F(CollectionsPageTest, ExchangesWithOneAndWithTwoOfEachItem) {
    struct Case {
        std::uint32_t each;
        std::vector<std::string> after;
        bool buttonStays;
    };
    // One set leaves 1 - 1 = 0 of each item, so the amounts empty and the button goes; two sets
    // leave 2 - 1 = 1, which is a complete collection again.
    for (const Case& c :
         {Case{1, {"", "", "", "", ""}, false}, Case{2, {"x1", "x1", "x1", "x1", "x1"}, true}}) {
        SCOPED_TRACE(c.each);
        exchanges.clear();
        giveMine({collectionOf(1, c.each)});
        open(me(), "collections.caption");
        ASSERT_NE(row(0), nullptr);
        ASSERT_NE(row(0)->exchangeButton(), nullptr);
        EXPECT_TRUE(row(0)->infoButton().visible());
        tap(*row(0)->exchangeButton());
        // No frames() between the taps: the second comes before any layout pass, so the button has
        // to be disabled while the first tap is being handled.
        tap(*row(0)->exchangeButton());
        frames();
        ASSERT_EQ(exchanges.size(), 1u) << "the button is disabled at the first tap";
        EXPECT_FALSE(row(0)->exchangeButton()->isEnabled());
        // Stands in for the server's success. The row is looked up again after it, since its
        // button may be gone by then.
        exchanges.front().listener->onExchangeCollectionComplete(exchanges.front().collectionModel);
        frames();
        EXPECT_EQ(amounts(0), c.after);
        EXPECT_EQ(row(0)->exchangeButton() != nullptr, c.buttonStays);
        if (c.buttonStays) {
            EXPECT_TRUE(row(0)->exchangeButton()->isEnabled());
        }
        // The next round needs a page opened on its own collection, so this popup has to finish
        // closing first.
        w.manager->closePopup(profile());
        frames();
    }
}

// A failure must undo the disabling and nothing else: all five amounts stay at x1, as no item was
// spent.
TEST_F(CollectionsPageTest, AFailedExchangeEnablesTheButtonAgain) {
    giveMine({collectionOf(1, 1)});
    open(me(), "collections.caption");
    tap(*row(0)->exchangeButton());
    frames();
    ASSERT_EQ(exchanges.size(), 1u);
    exchanges.front().listener->onExchangeCollectionError(exchanges.front().collectionModel);
    frames();
    ASSERT_NE(row(0)->exchangeButton(), nullptr);
    EXPECT_TRUE(row(0)->exchangeButton()->isEnabled());
    EXPECT_EQ(amounts(0), (std::vector<std::string>{"x1", "x1", "x1", "x1", "x1"}));
}

// The first collection holds items 0 to 3 and lacks item 4. The push names collection 1 and item
// 4, whose amount goes from 0 to 1, so the button appears without the page being opened again.
// Collection 2 has the same item ids and must not react.
TEST_F(CollectionsPageTest, APushedItemCompletesItsRowAndTheOthersStay) {
    giveMine({collectionOf(1, 1, 4), collectionOf(2, 0, 0)});
    open(me(), "collections.caption");
    EXPECT_EQ(row(0)->exchangeButton(), nullptr);
    me()->onCollectionItem(1, 4);
    frames();
    ASSERT_NE(row(0)->exchangeButton(), nullptr);
    EXPECT_EQ(amounts(0)[4], "x1");
    EXPECT_EQ(row(1)->exchangeButton(), nullptr);
    EXPECT_EQ(amounts(1), (std::vector<std::string>{"", "", "", "", ""}));
}

TEST_F(CollectionsPageTest, TheInfoButtonShowsTheRewardInOneCalloutAtATime) {
    texts->setStringByTag("popups.userProfilePopup.collections.exchangeCost", "Reward:");
    const auto callouts = [this] {
        int open = 0;
        auto& layer = w.world->toolkit->popupLayer();
        for (std::size_t i = 0; i < layer.numChildren(); ++i) {
            // Adds 0 or 1: the cast gives null for whatever else lies on the layer.
            open += dynamic_cast<ui::Callout*>(layer.childAt(i)) != nullptr;
        }
        return open;
    };
    struct Case {
        std::optional<Currency> reward;
        const char* icon;  // none: the text alone
    };
    // Currencies 0 and 3 have an icon, 5 has none, and the last case has no reward at all; the
    // latter two must both leave the caption without a cost.
    for (const Case& c : {Case{Currency{0, 5000}, theme::CurrencyContainer::CHIPS_ICON},
                          Case{Currency{3, 2}, theme::CurrencyContainer::COINS_ICON},
                          Case{Currency{5, 9}, nullptr}, Case{std::nullopt, nullptr}}) {
        SCOPED_TRACE(c.icon ? c.icon : "none");
        auto complete = collectionOf(1, 1);
        complete->currency = c.reward;
        giveMine({complete, collectionOf(2, 1, 2)});
        open(me(), "collections.caption");
        tap(row(0)->infoButton());
        frames();
        const auto* content = row(0)->infoCallout();
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->caption().text(), "Reward:");
        if (c.icon) {
            ASSERT_NE(content->cost(), nullptr);
            EXPECT_EQ(content->cost()->iconType(), c.icon);
            EXPECT_FALSE(content->cost()->label().text().empty());
        } else {
            EXPECT_EQ(content->cost(), nullptr);
        }
        // The first callout is open when these two taps come. Afterwards a single one may be left,
        // and it must be the second row's. The content pointer is not used from here on, as its
        // callout goes away.
        tap(row(0)->infoButton());
        tap(row(1)->infoButton());
        frames();
        EXPECT_EQ(callouts(), 1) << "a touch elsewhere closes the open one";
        EXPECT_EQ(row(0)->infoCallout(), nullptr);
        ASSERT_NE(row(1)->infoCallout(), nullptr);
        w.manager->closePopup(profile());
        frames();
        EXPECT_EQ(callouts(), 0) << "it goes with the page";
    }
}

// The popup opens before the stranger's collections arrive, so the loading bar shows first. Row 0
// is complete three times over and still has no exchange button, which shows that ownership
// decides and not the amounts.
TEST_F(CollectionsPageTest, AnotherPlayersRowsHaveNoButtonsAndAHeldItemOnlyExplains) {
    const auto stranger = users()->getOrCreateUserBaseModel("s");
    open(stranger, "collections.caption");
    EXPECT_TRUE(profile()->isLoadingBarShown());
    std::vector<std::shared_ptr<CollectionModel>> theirs{collectionOf(1, 3), collectionOf(2, 0, 0)};
    stranger->collectionsModel().onGetUserCollectionsComplete(&theirs);
    frames();
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->exchangeButton(), nullptr);
    EXPECT_FALSE(row(0)->infoButton().visible());
    tap(row(0)->cell(0));
    frames();
    EXPECT_EQ(prompts->shown, std::vector<std::string>{"prompt_iconInfo: Only the owner looks closer"});
    // Cleared so that the last check speaks for the second tap alone.
    prompts->shown.clear();
    tap(row(1)->cell(0));
    frames();
    EXPECT_TRUE(prompts->shown.empty()) << "an item not held does nothing";
}

TEST_F(CollectionsPageTest, TheOwnHeldItemOpensItsZoomWithTheBigPictureFirst) {
    giveMine({collectionOf(1, 1)});
    open(me(), "collections.caption");
    tap(row(0)->cell(0));
    frames();
    auto* zoom = dynamic_cast<PopupCollectionItemView*>(
        w.manager->getPopup(theme::PopupClass::of<PopupCollectionItemView>()));
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->title(), "Apple");
    // The newest request is the zoom's, and it must use the fixture's _256 address for
    // collections, not the _150 one.
    EXPECT_EQ(images->urls.back(), "http://assets.example/collections/apple0_256.png");
    // The largest value a 32-bit int holds, so no other request can carry a higher number.
    EXPECT_EQ(images->priorities.back(), 2147483647);
    // Images are not held back in this test, so load() hands over the texture before it returns.
    EXPECT_NE(zoom->texture(), nullptr);
    tap(zoom->picture());
    frames();
    EXPECT_FALSE(w.manager->isPopupShowing(theme::PopupClass::of<PopupCollectionItemView>()));
}

TEST_F(CollectionsPageTest, OpenedOnACollectionItScrollsToItsRow) {
    std::vector<std::shared_ptr<CollectionModel>> list;
    for (int i = 0; i < 30; ++i) {
        list.push_back(collectionOf(i, 1, i % 2 ? 5 : 3));
    }
    giveMine(list);
    // Shown by hand because open() takes no collection. The one passed is a new object with id 20
    // and nothing held, so its row cannot be found by comparing pointers.
    w.manager->showPopup(theme::PopupClass::of<PopupUserProfile>(),
                         UserProfilePopupData{me(), "collections.caption", collectionOf(20, 0)});
    frames();
    EXPECT_GT(page().list().verticalScrollPosition(), 0);
    w.manager->closePopup(profile());
    frames();
    open(me(), "collections.caption");
    EXPECT_EQ(page().list().verticalScrollPosition(), 0) << "by its tab: at the top";
}

// Follows the texture count through rows that scroll while their pictures are still on the way. It
// must come back to exactly 0: above that a texture was kept, below it one was given back twice.
TEST_F(CollectionsPageTest, EveryPictureTheRowsTookGoesBack) {
    std::vector<std::shared_ptr<CollectionModel>> list;
    for (int i = 0; i < 30; ++i) {
        list.push_back(collectionOf(i, 1, i % 5));
    }
    giveMine(list);
    const auto stranger = users()->getOrCreateUserBaseModel("s");
    // me() is converted so that both elements of the list have the same type.
    for (const auto& user : {std::shared_ptr<UserBaseModel>(me()), stranger}) {
        SCOPED_TRACE(user->globalUserId());
        images->holding = true;
        auto& popup = open(user, "collections.caption");
        if (user == stranger) {
            auto theirs = list;
            stranger->collectionsModel().onGetUserCollectionsComplete(&theirs);
            frames();
        }
        // Ten stops: 0, 3, 6 and so on to 27. Frames run before deliver(), so the list moves on
        // while loads are pending, and those still waiting are answered afterwards.
        for (std::size_t i = 0; i < 30; i += 3) {
            page().list().scrollToDisplayIndex(i);
            frames();
            images->deliver();
        }
        // Leaves the page by the first tab with the popup still open, so the following deliver()
        // answers whatever the page did not cancel.
        tap(*popup.sidePanel()->tabBar()->tabAt(0));
        frames();
        images->deliver();
        w.manager->closeAll(false);
        frames();
        EXPECT_EQ(images->held, 0);
        EXPECT_TRUE(images->waiting.empty());
    }
    // Destroying the pooled views must not shift the count either. The lower bound on loads proves
    // that pictures were asked for, without which a count of zero would say nothing.
    w.manager->clearPool();
    EXPECT_EQ(images->held, 0);
    EXPECT_GT(images->loads, 30);
}

}  // namespace
}  // namespace qx::profile::test
