// The gift shop, the send popups and the received gift, filled by their mediators from a
// catalogue, at the three scale sets.
#include <gtest/gtest.h>

#include "RewardsWorld.h"
#include "base/ApplicationEvent.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/lists/List.h"
#include "rewards/RewardsFixture.h"
#include "rewards/model/gifts/GiftRecords.h"
#include "rewards/service/gifts/GiftsService.h"
#include "rewards/view/gifts/GiftShopViewListItemRenderer.h"
#include "rewards/view/gifts/PopupGiftsShopViewMediator.h"
#include "rewards/view/gifts/PopupReceivedGiftViewMediator.h"
#include "rewards/view/gifts/PopupSendGiftViewMediator.h"
#include "rewards/view/gifts/PopupSendGiftsViewMediator.h"
#include "support/Golden.h"
#include "table/model/cards/ICardsFactory.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/records/PlayerContracts.h"
#include "table/session/table/TableModel.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/CustomPickerList.h"
#include "theme/controls/ImageContainer.h"
#include "theme/popups/PopupClass.h"
#include "users/profile/UserService.h"

namespace qx::rewards::test {
namespace {

// Both golden fixtures compare against this one directory, so each picture name has to stay unique
// across them; the scale suffix only separates the runs of a single test.
constexpr const char* kGiftGoldenDir = "tests/rewards/render/golden";

// Pictures arrive when the test hands them over.
class RecordingImages final : public resources::IImageService {
public:
    // One request still waiting for its picture. The listener is a plain pointer the recorder does
    // not own, so a listener that goes away has to cancel first, or deliverAll would call into a
    // dead object.
    struct Load {
        std::string url;
        resources::ILoadImageListener* listener;
        int priority;
    };
    // Nothing is answered here: the request is only noted, so a popup stays without its picture
    // until the test calls deliverAll. That lets a test look at pending requests, their order and
    // their priority.
    void load(const std::string& url, resources::ILoadImageListener& listener,
              const resources::ImageRequestData&, int priority) override {
        loads.push_back({url, &listener, priority});
    }
    void cancel(const std::string& url, resources::ILoadImageListener& listener) override {
        cancels.push_back(url);
        // Both the url and the listener must match. Two tiles may wait for the same picture, and
        // one of them cancelling must not drop the other's request. The url is logged above even
        // when no pending request matches.
        std::erase_if(loads, [&](const Load& l) { return l.url == url && l.listener == &listener; });
    }
    void releaseTexture(const std::shared_ptr<scene::Texture>&) override { ++released; }
    void deliverAll(const std::shared_ptr<scene::Texture>& texture) {
        // The list is swapped for an empty one before any listener runs. A listener that asks for
        // another picture from inside its callback then adds to the fresh list and cannot disturb
        // the loop; that new request waits for the next deliverAll.
        for (const auto& l : std::exchange(loads, {})) {
            l.listener->onLoadImageComplete(texture, {});
        }
    }
    std::vector<Load> loads;
    std::vector<std::string> cancels;
    int released = 0;
};

// Stands in for the profile popup and keeps the order of calls in its log. close() does not reset
// showing, so a test sets that flag itself and it stays as set.
class RecordingProfile final : public IUserProfilePopup {
public:
    bool isShowing() const override { return showing; }
    void close() override { log.push_back("close"); }
    void open(const std::shared_ptr<UserBaseModel>& user) override {
        log.push_back("open " + user->globalUserId());
    }
    bool showing = false;
    std::vector<std::string> log;
};

// Builds a visible catalogue entry whose caption and picture names derive from its id: id 2 gives
// "g2", which is looked up as "common.gifts.g2" and shown as "Rose", and "icon2". The 36 hours are
// chosen to be no whole number of days, so the rounding of the duration label shows.
GiftItemContract contract(int id, int category, int currency, double cost, bool vip = false) {
    GiftItemContract c;
    c.presentId = id;
    c.category = category;
    c.caption = "g" + std::to_string(id);
    c.iconUrl = "icon" + std::to_string(id);
    c.displayDurationH = 36;
    c.purchaseCurrency = currency;
    c.purchaseCost = cost;
    c.visible = true;
    c.vip = vip;
    return c;
}

// Opens real popups in a rendered world and lets their mediators fill them, while pictures, market
// and profile are recorders. A test sets balances, opens a popup with its data, taps controls,
// then reads the labels, the recorders and the request bodies. Layout runs in w.validate(), so a
// tap or a change usually needs it before its effect on the popups is checked.
class GiftPopupsTest : public RewardsFixture {
protected:
    // The texts belong to the base fixture, which is complete before w is built, so the world can
    // take the plain pointer.
    explicit GiftPopupsTest(int scale = 1) : w(scale, texts.get()) {
        // These texts must be in place before a popup opens. Gifts 4 and 6 get no caption because
        // no test reads their names.
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.giftsMarketPopup.caption", "Gifts for {0}"},
                 {"popups.giftsMarketPopup.captionAllPlayers", "Gifts for the table"},
                 {"popups.giftsMarketPopup.messageTextActive", "Your message"},
                 {"popups.giftsMarketPopup.messageTextInactive", "Messages come with coin gifts"},
                 {"popups.sendGift.privateRadioLabel", "Private"},
                 {"popups.sendGift.anonymousLabel", "Anonymous"},
                 {"popups.sendGift.sendGiftButtonLabelDefault", "Send"},
                 {"popups.sendGift.sendGiftButtonLabelBuyVIP", "Get VIP"},
                 {"popups.sendGift.sendGiftButtonLabelBuyCoins", "Buy coins"},
                 {"popups.sendGift.sendGiftButtonLabelBuyChips", "Buy chips"},
                 {"popups.sendGift.displayDurationDays", "Shown {0} days"},
                 {"popups.userProfilePopup.gifts.presented", "From"},
                 {"popups.userProfilePopup.gifts.private", "(private)"},
                 {"popups.userProfilePopup.gifts.anonymous", "Anonymous gift"},
                 {"popups.userProfilePopup.gifts.till", "Shown till {0}"},
                 {"popups.userProfilePopup.gifts.create", "Given {0}"},
                 {"popups.userProfilePopup.gifts.message", "Message"},
                 {"common.gifts.g1", "Cocktail"},
                 {"common.gifts.g2", "Rose"},
                 {"common.gifts.g3", "Champagne"},
                 {"common.gifts.g5", "Crown"}}) {
            texts->setStringByTag(key, text);
        }
        // The table popup offers these nine as its message rows; the first is preselected, the
        // ninth is reached only by scrolling.
        for (int i = 1; i <= 9; ++i) {
            texts->setStringByTag("common.gifts.giftMessageAllUsers.message" + std::to_string(i),
                                  "Good luck " + std::to_string(i));
        }
        // The categories come unsorted as 7, 1, 1, 3, 1, 0, so the tab order 1, 3, 7 proves
        // sorting and the removal of duplicates, and category 0 proves that it gets no tab.
        // Currency 0 is chips and 3 is coins: gift 2 costs 5 coins, gift 3 costs 2000 chips, and
        // gift 5 costs 300 chips and is for VIPs.
        gifts->setGiftsConfig({contract(1, 7, 0, 500), contract(2, 1, 3, 5), contract(3, 1, 0, 2000),
                               contract(4, 3, 0, 100), contract(5, 1, 0, 300, true), contract(6, 0, 0, 10)});
        // Mapped before any popup opens, since the mediators get their services from this
        // injector. The popup manager stays owned by w, so its shared pointer has an empty
        // deleter; a normal one would delete it a second time. The "small/" and "big/" prefixes
        // let a test tell from the url which picture size was asked for.
        injector.map<GiftPopupServices>().toValue(std::make_shared<GiftPopupServices>(
            GiftPopupServices{gifts, std::shared_ptr<theme::PopupManager>(w.manager.get(), [](auto*) {}),
                              images, [](const std::string& n) { return "small/" + n; },
                              [](const std::string& n) { return "big/" + n; }, texts, me(), users(),
                              injector.getInstance<ICurrencyService>(), market, analytics, profile}));
        injector.map<events::IEventDispatcher>().toValue(static_cast<events::IEventDispatcher&>(*bus));
        mediators = std::make_unique<inject::MediatorMap>(injector, w.world->runtime);
        mediators->map<PopupGiftsShopView>().toMediator<PopupGiftsShopViewMediator>();
        mediators->map<PopupSendGiftView>().toMediator<PopupSendGiftViewMediator>();
        mediators->map<PopupReceivedGiftView>().toMediator<PopupReceivedGiftViewMediator>();
        // From here on a view that reaches the stage gets its mediator. Mappings may still be
        // added later, as long as they come before the popup that needs them opens.
        mediators->observe(w.world->stage);
        balances(1000, 3);
    }
    // The popups close while the map still observes the stage, so it can see the views leave. Only
    // then does observing stop, before the members are destroyed in reverse order, with the
    // mediators first and the world last.
    ~GiftPopupsTest() override {
        w.manager->closeAll(true);
        mediators->stopObserving();
    }

    // Sets both balances as one complete answer from the server would. Currency 0 is chips, 3 is
    // coins. The list lives only for the duration of this call.
    void balances(double chips, double coins) {
        const std::vector<Currency> list{{0, chips}, {3, coins}};
        me()->currenciesModel().onGetUserCurrencyComplete(&list);
    }
    // Shows the popup of class P and returns it after validation, when its mediator has filled it.
    // The manager keeps ownership, so the pointer is good only until the popup closes. It is null
    // when no popup of that class is showing, which is why tests assert on it before use.
    template <class P>
    P* open(EventData data) {
        w.manager->showPopup(theme::PopupClass::of<P>(), std::move(data));
        w.validate();
        return dynamic_cast<P*>(w.manager->getPopup(theme::PopupClass::of<P>()));
    }
    // Asks by class, not by instance: a popup that closed and was opened anew counts as open just
    // the same.
    template <class P>
    bool isOpen() const {
        return w.manager->isPopupShowing(theme::PopupClass::of<P>());
    }
    // Any texture of the main set will do as a gift picture; this one is already loaded with the
    // sets.
    std::shared_ptr<scene::Texture> picture() {
        return w.world->sets.main().getTexture("profileView_partitionButton_gifts");
    }
    std::string name(const char* what) const { return what; }

    // Declared first so that it is destroyed last: the mediators and services below work on its
    // stage and popup manager. The constructor body relies on all of these members being
    // initialised by then.
    RewardsWorld w;
    std::shared_ptr<GiftsService> gifts = injector.getInstance<GiftsService>();
    std::shared_ptr<RecordingImages> images = std::make_shared<RecordingImages>();
    std::shared_ptr<RecordingMarket> market = std::make_shared<RecordingMarket>();
    std::shared_ptr<RecordingProfile> profile = std::make_shared<RecordingProfile>();
    std::unique_ptr<inject::MediatorMap> mediators;
};

TEST_F(GiftPopupsTest, TheShopListsTheSelectedTabsCategoryAndOpensTheSendPopupOfItsReceiver) {
    auto friendUser = users()->getOrCreateUserBaseModel("friend");
    friendUser->setNickName("a_very_long_nick_name");
    auto* shop = open<PopupGiftsShopView>(GiftsShopData{friendUser, 0});
    ASSERT_NE(shop, nullptr);
    // The nickname has 21 characters; the title keeps the first 15, "a_very_long_nic", and adds
    // three dots.
    EXPECT_EQ(shop->title(), "Gifts for a_very_long_nic...");
    ASSERT_EQ(shop->categoryCount(), 3u);
    EXPECT_EQ(shop->categoryTypeAt(0), "1");
    EXPECT_EQ(shop->categoryTypeAt(1), "3");
    EXPECT_EQ(shop->categoryTypeAt(2), "7");
    EXPECT_EQ(shop->selectedCategoryIndex(), 0);
    // Category 1 under tab 1, not the catalogue's category 0.
    const auto& grid = *shop->list().dataProvider();
    // Gifts 2, 3 and 5 are in category 1 and keep their catalogue order, so the first tile is gift
    // 2.
    ASSERT_EQ(grid.length(), 3u);
    EXPECT_EQ((*grid.itemAt(0).get<std::shared_ptr<const GiftItemModel>>())->presentId(), 2);
    // Each tile asked for its small picture.
    ASSERT_EQ(images->loads.size(), 3u);
    EXPECT_EQ(images->loads[0].url, "small/icon2");

    ASSERT_NE(shop->sidePanel()->tabBar()->tabAt(2), nullptr);
    // The third tab stands for category 7, which holds gift 1 alone, so the grid shrinks from
    // three tiles to one.
    w.tap(*shop->sidePanel()->tabBar()->tabAt(2));
    w.validate();
    ASSERT_EQ(shop->list().dataProvider()->length(), 1u);
    EXPECT_EQ(
        (*shop->list().dataProvider()->itemAt(0).get<std::shared_ptr<const GiftItemModel>>())->presentId(),
        1);
    // The tile given another gift let the earlier picture go.
    EXPECT_FALSE(images->cancels.empty());

    // Tiles are created during layout, so the renderer can be asked for only after the validate
    // that followed the tab change.
    auto* tile = dynamic_cast<GiftShopViewListItemRenderer*>(shop->list().rendererForIndex(0));
    ASSERT_NE(tile, nullptr);
    w.tap(*tile);
    w.validate();
    EXPECT_TRUE(isOpen<PopupSendGiftView>());
    EXPECT_TRUE(isOpen<PopupGiftsShopView>());
}

TEST_F(GiftPopupsTest, TheSendButtonFollowsWhatThePlayerCanPayAndSendingClosesAtOnce) {
    struct Case {
        const char* name;
        int presentId;
        double chips, coins;
        const char* label;
        const char* market;  // the page a tap opens; "" sends
    };
    auto receiver = users()->getOrCreateUserBaseModel("friend");
    receiver->setNickName("Friend");
    // Gift 3 costs 2000 chips, so 2000 is just enough and 1999 is not. Gift 2 costs 5 coins and 4
    // fall short. Gift 5 costs only 300 of the 5000 chips, yet the button asks for VIP, so the VIP
    // condition decides even when the price is covered.
    for (const Case& c : {Case{"chips, enough", 3, 2000, 0, "Send", ""},
                          Case{"chips, short by one", 3, 1999, 0, "Buy chips", "chips"},
                          Case{"coins, short", 2, 0, 4, "Buy coins", "coins"},
                          Case{"vip gift, no vip", 5, 5000, 0, "Get VIP", "vip"}}) {
        SCOPED_TRACE(c.name);
        balances(c.chips, c.coins);
        market->pages.clear();
        auto* popup = open<PopupSendGiftView>(SendGiftPopupData{gifts->getGiftById(c.presentId), receiver});
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->sendButton().label(), c.label);
        // Requests of earlier cases may still be in the list, so only the last one is looked at.
        EXPECT_EQ(images->loads.back().url, "big/icon" + std::to_string(c.presentId));
        EXPECT_EQ(images->loads.back().priority, BIG_PICTURE_PRIORITY);
        // 36 hours are one and a half days; the label shows whole days, rounded down to 1.
        EXPECT_EQ(popup->durationLabel().text(), "Shown 1 days");
        w.tap(popup->sendButton());
        w.validate();
        // The server has not answered at this point: the popup to a single receiver closes on the
        // tap itself. With neither radio touched, the visibility sent is 0.
        if (std::string(c.market).empty()) {
            EXPECT_FALSE(isOpen<PopupSendGiftView>());
            EXPECT_EQ(bodiesOf("sendPresent").back()["visibilityType"], 0);
        } else {
            // A tap that leads to the market leaves the popup open, so the player can come back to
            // the same gift after buying.
            EXPECT_EQ(market->pages, std::vector<std::string>{c.market});
            EXPECT_TRUE(isOpen<PopupSendGiftView>());
        }
        w.manager->closeAll(false);
        w.validate();
    }
    // A balance that arrives while the popup is open turns the button green.
    balances(0, 0);
    auto* popup = open<PopupSendGiftView>(SendGiftPopupData{gifts->getGiftById(2), receiver});
    EXPECT_EQ(popup->sendButton().label(), "Buy coins");
    // Five coins are exactly the price of gift 2. There is no validate before the next check, so
    // the label has to change within the currency update itself.
    me()->updateCurrency(3, 5);
    EXPECT_EQ(popup->sendButton().label(), "Send");
    // A coins gift carries its message and the radio's visibility; the radio that is on turns off.
    popup->messageInput().setText("hello");
    // The visibility is 0 with both radios off, 1 for private and 2 for anonymous. Tapping private
    // while anonymous is on moves the choice from 2 to 1; tapping private again gives 0; tapping
    // anonymous at the end gives the 2 that is sent.
    w.tap(popup->radioAnonymous());
    w.tap(popup->radioPrivate());
    EXPECT_FALSE(popup->radioAnonymous().isSelected());
    EXPECT_EQ(popup->getSelectedVisibility(), 1);
    w.tap(popup->radioPrivate());
    EXPECT_EQ(popup->getSelectedVisibility(), 0);
    w.tap(popup->radioAnonymous());
    w.tap(popup->sendButton());
    const auto sent = bodiesOf("sendPresent").back();
    EXPECT_EQ(sent["visibilityType"], 2);
    EXPECT_EQ(sent["description"], "hello");
    EXPECT_EQ(sent["targetUserId"], "friend");
}

TEST_F(GiftPopupsTest, TheReceivedGiftShowsItsSenderAsItsVisibilityAllows) {
    struct Case {
        const char* name;
        int visibility;
        const char* owner;
        const char* sender;
        const char* prefix;
        const char* shown;
        bool profileButton, removeButton;
    };
    // Two rules show in these rows. The sender's name, the "From" prefix and the profile button
    // come and go together: hidden for an anonymous gift even from its owner, and for a private
    // one from anyone but its owner and its sender. The remove button depends on ownership alone,
    // so the owner may remove an anonymous gift too.
    for (const Case& c : {
             Case{"public, another's", 0, "other", "friend", "From", "Sender_with_a_long_n...", true, false},
             Case{"private, third player", 1, "other", "friend", "", "", false, false},
             Case{"private, own", 1, "me", "friend", "From", "Sender_with_a_long_n... (private)", true, true},
             Case{"private, I sent it", 1, "other", "me", "From", "Sender_with_a_long_n... (private)", true,
                  false},
             Case{"anonymous, own", 2, "me", "friend", "", "Anonymous gift", false, true},
         }) {
        SCOPED_TRACE(c.name);
        auto gift = std::make_shared<UserGiftItemModel>(2, "g2", "icon2", 36);
        gift->setId(77);
        gift->visibility = c.visibility;
        gift->senderId = c.sender;
        // This name has 27 characters and is cut after 20, a longer limit than the 15 of the shop
        // title; " (private)" is added after the cut and is not shortened.
        gift->nickname = "Sender_with_a_long_nickname";
        gift->creationDate = "12/20/26";
        gift->displayTill = "12/27/26";
        // A message made only of blanks counts as no message, so its block must stay hidden.
        gift->message = "   ";
        auto* popup =
            open<PopupReceivedGiftView>(ReceivedGiftData{gift, users()->getOrCreateUserBaseModel(c.owner)});
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->title(), "Rose");
        EXPECT_EQ(popup->senderPrefixLabel().text(), c.prefix);
        EXPECT_EQ(popup->senderNameLabel().text(), c.shown);
        EXPECT_EQ(popup->profileButton() != nullptr, c.profileButton);
        EXPECT_EQ(popup->removeButton() != nullptr, c.removeButton);
        EXPECT_EQ(popup->creationDateLabel().text(), "Given 12/20/26");
        EXPECT_FALSE(popup->isMessageVisible());  // blanks only
        // Each case needs a popup of its own: the old one is closed and the stage validated before
        // the next opens with other data.
        w.manager->closeAll(false);
        w.validate();
    }
}

TEST_F(GiftPopupsTest, DeletingOrOpeningTheSenderClosesThePopup) {
    auto gift = std::make_shared<UserGiftItemModel>(2, "g2", "icon2", 36);
    gift->setId(77);
    gift->senderId = "friend";
    gift->nickname = "Friend";
    const std::vector<std::shared_ptr<UserGiftItemModel>> owned{gift};
    // The gift has to be among the player's own gifts as well as in the popup's data, as it would
    // be after the server's answer.
    me()->giftsModel().onGetUserGiftsComplete(&owned);
    auto* popup = open<PopupReceivedGiftView>(ReceivedGiftData{gift, me()});
    ASSERT_NE(popup->removeButton(), nullptr);
    w.tap(*popup->removeButton());
    w.validate();
    EXPECT_FALSE(isOpen<PopupReceivedGiftView>());
    ASSERT_EQ(countOf("deletePresent"), 1u);
    // The request takes a list of ids, even for a single gift. As with sending, the popup has
    // closed without waiting for the answer.
    EXPECT_EQ(bodiesOf("deletePresent")[0]["userPresentIds"], nlohmann::json::array({77}));

    // With a profile popup already showing, the mediator must close it before opening the
    // sender's; the log below checks that order.
    profile->showing = true;
    popup = open<PopupReceivedGiftView>(ReceivedGiftData{gift, me()});
    w.tap(*popup->profileButton());
    w.validate();
    EXPECT_EQ(profile->log, (std::vector<std::string>{"close", "open friend"}));
    EXPECT_FALSE(isOpen<PopupReceivedGiftView>());
}

// The gift to the table: the player sits at table 7001 with Ana and Ben; seat 3 is free.
class TableGiftsTest : public GiftPopupsTest {
protected:
    // The base constructor has already started observing, so only the extra mappings are added
    // here. 5000 chips and 10 coins cover gifts 3 and 2, so a tap on the send button sends instead
    // of leading to the market.
    explicit TableGiftsTest(int scale = 1) : GiftPopupsTest(scale) {
        injector.map<inject::RelaxedEventMap>().toValue(relaxed);
        // Must come before enter() dispatches the event. The map then keeps it for listeners that
        // arrive later, which is how a popup opened after the table was entered still learns of
        // it.
        relaxed->rememberEvent(ApplicationEvent::CREATE_GAME);
        mediators->map<PopupSendGiftsView>().toMediator<PopupSendGiftsViewMediator>();
        injector.map<table::ICardsFactory>().toValue(std::make_shared<table::CardsFactory>());
        // The table and the gifts share one user service, so a present handed to a seated player
        // can be read back through users().
        injector.map<table::IPokerUserService>().toValue(std::shared_ptr<table::IPokerUserService>(users()));
        balances(5000, 10);
    }
    // The table as the session announces it once entered.
    std::shared_ptr<table::PokerGameModel> enter(int tableId) {
        auto info = std::make_shared<table::TableModel>();
        info->init(table::TableContract{.id = tableId,
                                        .minBlind = 10,
                                        .minDeposit = 400,
                                        .pokerType = "HOLDEM",
                                        .gameType = "REGULAR",
                                        .placesCount = 5,
                                        .name = "t"});
        auto entered = std::make_shared<table::PokerGameModel>(injector);
        // The model is built by hand and not by the injector, so its injection hook is called
        // here, before initGame uses what it sets up.
        entered->onInjected();
        entered->initGame(info, false);
        for (const auto& [guid, index] : {std::pair{"me", 0}, std::pair{"ana", 1}, std::pair{"ben", 2}}) {
            table::PokerPlayerContract record;
            record.guid = guid;
            record.index = index;
            record.balance = 500;
            const table::UpdatePokerPlayerContract update{record};
            entered->onPlayerUpdate(&update);
        }
        // Sent only after the three players are seated, so whoever hears it gets a table that is
        // already filled.
        bus->dispatchEventWith(ApplicationEvent::CREATE_GAME, table::PokerGameModelPtr(entered));
        // A caller that wants to leave the table later has to keep this pointer and let it go, as
        // well as make the event map forget the event.
        return entered;
    }
    PopupSendGiftsView* openFor(int presentId) {
        // A null receiver means the gift goes to the table and not to one player.
        return open<PopupSendGiftsView>(SendGiftPopupData{gifts->getGiftById(presentId), nullptr});
    }
    // The presents held by a seated player, by id.
    std::vector<std::int32_t> giftIdsOf(const char* guid) {
        std::vector<std::int32_t> ids;
        for (const auto& g : users()->getOrCreateUserBaseModel(guid)->gifts()) {
            ids.push_back(g->id());
        }
        return ids;
    }

    std::shared_ptr<inject::RelaxedEventMap> relaxed = std::make_shared<inject::RelaxedEventMap>(*bus);
};

TEST_F(TableGiftsTest, OneSendWaitsAtATimeAndItsAnswerDecidesWhatHappens) {
    struct Case {
        const char* name;
        std::function<void(TableGiftsTest&)> answer;
        bool handed;  // the other seated players got the gift, and the popup closed
        const char* market;
    };
    // The server's verdict travels in the field "error" even when it is good: "ok" is one of its
    // values.
    const auto reply = [](const char* error) {
        return [error](TableGiftsTest& t) { t.answerLast("sendSeveralPresent", {{"error", error}}); };
    };
    auto sitting = enter(7001);
    int sends = 0;
    // Of the seven answers only "ok" and "noreceivers" hand the gift over and close the popup.
    // "nomoney" opens the chips page; any other outcome, including an empty record, a failed
    // request and a time-out, only gives the button back.
    for (const Case& c :
         {Case{"ok", reply("ok"), true, ""}, Case{"noreceivers", reply("noreceivers"), true, ""},
          Case{"nomoney", reply("nomoney"), false, "chips"}, Case{"unknown text", reply("later"), false, ""},
          Case{"no record", [](TableGiftsTest& t) { t.answerLast("sendSeveralPresent", nullptr); }, false,
               ""},
          Case{"error", [](TableGiftsTest& t) { t.errorLast("sendSeveralPresent"); }, false, ""},
          Case{"time-out", [](TableGiftsTest& t) { t.timeOut(30); }, false, ""}}) {
        SCOPED_TRACE(c.name);
        market->pages.clear();
        const auto before = giftIdsOf("ana");
        auto* popup = openFor(3);
        ASSERT_NE(popup, nullptr);
        w.tap(popup->radioAnonymous());
        w.tap(popup->sendButton());
        // There is no validate between the two taps, so the guard against a second send has to
        // work at once and cannot rely on the button being redrawn.
        w.tap(popup->sendButton());  // the second tap of a double tap pays nothing
        w.validate();
        ++sends;
        ASSERT_EQ(countOf("sendSeveralPresent"), static_cast<std::size_t>(sends));
        const auto body = bodiesOf("sendSeveralPresent").back();
        EXPECT_EQ(body["gameTableId"], 7001);
        EXPECT_EQ(body["presentId"], 3);
        EXPECT_EQ(body["description"], "Good luck 1");
        // The JSON library finds 2 and 2.0 equal, so the next check alone would let a
        // floating-point value through.
        EXPECT_TRUE(body["visibilityType"].is_number_integer()) << body.dump();
        EXPECT_EQ(body["visibilityType"], 2);
        EXPECT_FALSE(popup->sendButton().isEnabled());
        EXPECT_LT(popup->sendButton().alpha(), 1) << "a waiting button looks it";

        c.answer(*this);
        w.validate();
        EXPECT_EQ(isOpen<PopupSendGiftsView>(), !c.handed);
        EXPECT_EQ(giftIdsOf("ana").size(), before.size() + (c.handed ? 1 : 0));
        // One send gives every receiver a record with the same id, so the two lists match in every
        // case, whether the gift was handed or not.
        EXPECT_EQ(giftIdsOf("ben"), giftIdsOf("ana"));
        EXPECT_TRUE(me()->gifts().empty()) << "the sender keeps no copy";
        EXPECT_EQ(market->pages,
                  c.market[0] ? std::vector<std::string>{c.market} : std::vector<std::string>{});
        // The popup may be touched only on this path: after a handed gift it has closed and the
        // pointer is no longer valid.
        if (!c.handed) {
            EXPECT_TRUE(popup->sendButton().isEnabled()) << "the player may tap again";
            EXPECT_EQ(popup->sendButton().alpha(), 1);
        }
        w.manager->closeAll(false);
        w.validate();
    }
    // Each handed record has an id of its own, below every server id.
    const auto ids = giftIdsOf("ana");
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_LT(ids[0], 0);
    // The ids count downwards from one send to the next: if the first were -1, the second would be
    // -2.
    EXPECT_EQ(ids[1], ids[0] - 1);
    const auto& record = users()->getOrCreateUserBaseModel("ana")->gifts().front();
    EXPECT_EQ(record->senderId, "me");
    EXPECT_EQ(record->visibility, 2);
    EXPECT_EQ(record->message, "Good luck 1");
    // The time of sending differs from run to run, so only the length of the 16-character stamp is
    // compared.
    EXPECT_EQ(record->creationDate.size(), std::string("20261229T062000Z").size());
}

TEST_F(TableGiftsTest, ALateAnswerReachesOnlyItsOwnTableAndNeverALaterOpening) {
    auto sitting = enter(7001);
    auto* popup = openFor(3);
    w.tap(popup->sendButton());
    w.manager->closeAll(false);  // the exit button while the send waits
    w.validate();
    popup = openFor(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->sendButton().isEnabled()) << "a new opening waits for nothing";
    // The new opening has not sent anything yet, so the last request is still the one from the
    // popup that was closed.
    answerLast("sendSeveralPresent", {{"error", "ok"}});
    w.validate();
    EXPECT_EQ(giftIdsOf("ana").size(), 1u) << "the table is still entered";
    EXPECT_TRUE(isOpen<PopupSendGiftsView>()) << "the late answer left the new opening alone";

    // A send whose table was left before its answer hands nothing; a late "nomoney" opens nothing.
    w.tap(popup->sendButton());
    w.tap(popup->sendButton());
    w.manager->closeAll(false);
    w.validate();
    ASSERT_EQ(countOf("sendSeveralPresent"), 2u);
    // Leaving the table takes both steps: the event map forgets the remembered event and the test
    // drops its own model. The "ok" that follows then finds no table to hand the gift to, and ana
    // stays at one present.
    relaxed->forgetEvent(ApplicationEvent::CREATE_GAME);
    sitting.reset();
    answerLast("sendSeveralPresent", {{"error", "ok"}});
    w.validate();
    EXPECT_EQ(giftIdsOf("ana").size(), 1u);

    enter(7002);
    popup = openFor(3);
    w.tap(popup->sendButton());
    w.manager->closeAll(false);
    w.validate();
    // Cleared so that the check below sees only pages opened by the late answer.
    market->pages.clear();
    answerLast("sendSeveralPresent", {{"error", "nomoney"}});
    w.validate();
    EXPECT_TRUE(market->pages.empty());
}

TEST_F(TableGiftsTest, WithoutAnEnteredTableNothingIsSent) {
    auto* popup = openFor(3);
    ASSERT_NE(popup, nullptr);
    w.tap(popup->sendButton());
    w.validate();
    // Without a table the tap neither sends nor puts the button into its waiting state, so the
    // same popup can send as soon as a table is entered.
    EXPECT_EQ(countOf("sendSeveralPresent"), 0u);
    EXPECT_TRUE(isOpen<PopupSendGiftsView>());
    EXPECT_TRUE(popup->sendButton().isEnabled());
    // A table entered while it is open is the one it sends to.
    enter(7003);
    w.tap(popup->sendButton());
    ASSERT_EQ(countOf("sendSeveralPresent"), 1u);
    EXPECT_EQ(bodiesOf("sendSeveralPresent")[0]["gameTableId"], 7003);
}

// The pictures at the three scale sets.
class GiftGoldenTest : public GiftPopupsTest, public ::testing::WithParamInterface<int> {
protected:
    // GetParam is static and its value is set before the fixture is constructed, so it can be read
    // here although the parameter base comes second.
    GiftGoldenTest() : GiftPopupsTest(GetParam()) {}
    void expectGolden(const char* what) {
        // The scale becomes part of the picture name: "gift_shop" at scale 2 is compared with
        // "gift_shop_2x".
        qx::testing::expectMatchesGolden(w.world->snapshot(), kGiftGoldenDir,
                                         std::string(what) + "_" + std::to_string(GetParam()) + "x");
    }
};

TEST_P(GiftGoldenTest, ShopSendPopupsAndReceivedGift) {
    auto receiver = users()->getOrCreateUserBaseModel("friend");
    receiver->setNickName("Friend");
    ASSERT_NE(open<PopupGiftsShopView>(GiftsShopData{receiver, 0}), nullptr);
    // Every picture has to be delivered and laid out before the snapshot; otherwise the golden
    // would show the popup still loading.
    images->deliverAll(picture());
    w.validate();
    expectGolden("gift_shop");
    w.manager->closeAll(false);

    // Gift 5 is for VIPs and costs 300 chips, so with 100 chips and no VIP the button is drawn in
    // its buying form.
    balances(100, 0);
    ASSERT_NE(open<PopupSendGiftView>(SendGiftPopupData{gifts->getGiftById(5), receiver}), nullptr);
    images->deliverAll(picture());
    w.validate();
    expectGolden("send_gift_buy");
    w.manager->closeAll(false);

    // 10 coins cover the 5 of gift 2, so this picture shows the sending form with a typed message
    // and the private radio on.
    balances(100, 10);
    auto* message = open<PopupSendGiftView>(SendGiftPopupData{gifts->getGiftById(2), receiver});
    images->deliverAll(picture());
    message->messageInput().setText("Happy birthday!");
    w.tap(message->radioPrivate());
    w.validate();
    expectGolden("send_gift_message");
    w.manager->closeAll(false);

    // This fixture does not derive from TableGiftsTest, so the table popup's mediator and the
    // event map it needs are mapped here, before the popup opens. No table is entered: only the
    // look of the popup is wanted.
    mediators->map<PopupSendGiftsView>().toMediator<PopupSendGiftsViewMediator>();
    injector.map<inject::RelaxedEventMap>().toValue(std::make_shared<inject::RelaxedEventMap>(*bus));
    auto* table = open<PopupSendGiftsView>(SendGiftPopupData{gifts->getGiftById(3), nullptr});
    ASSERT_NE(table, nullptr);
    images->deliverAll(picture());
    EXPECT_EQ(table->getMessage(), "Good luck 1");
    table->messageList().openList();
    w.validate();
    expectGolden("send_gifts_picker");
    table->messageList().closeList();
    w.manager->closeAll(false);

    for (const auto& [visibility, what] :
         {std::pair{0, "received_gift_public"}, std::pair{2, "received_gift_anonymous"}}) {
        auto gift = std::make_shared<UserGiftItemModel>(2, "g2", "icon2", 36);
        gift->visibility = visibility;
        gift->senderId = "friend";
        gift->nickname = "Friend";
        gift->creationDate = "12/20/26";
        gift->displayTill = "12/27/26";
        gift->message = "For the best player at the table";
        ASSERT_NE(open<PopupReceivedGiftView>(ReceivedGiftData{gift, me()}), nullptr);
        images->deliverAll(picture());
        w.validate();
        expectGolden(what);
        w.manager->closeAll(false);
        w.validate();
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, GiftGoldenTest, ::testing::Values(1, 2, 3));

// The gift to the table at the three scale sets, Ana and Ben seated as its receivers.
class TableGiftGoldenTest : public TableGiftsTest, public ::testing::WithParamInterface<int> {
protected:
    TableGiftGoldenTest() : TableGiftsTest(GetParam()) {}
    void expectGolden(const char* what) {
        qx::testing::expectMatchesGolden(w.world->snapshot(), kGiftGoldenDir,
                                         std::string(what) + "_" + std::to_string(GetParam()) + "x");
    }
};

TEST_P(TableGiftGoldenTest, AtTheTableItsMessageRowsAndWhileTheSendWaits) {
    auto sitting = enter(7001);
    auto* popup = openFor(3);
    ASSERT_NE(popup, nullptr);
    images->deliverAll(picture());
    w.validate();
    ASSERT_TRUE(popup->sendButton().isEnabled());
    expectGolden("send_gifts_table");

    // The message rows scrolled to the last three; the player picks the ninth.
    auto& picker = popup->messageList();
    picker.openList();
    w.validate();
    ui::List* rows = picker.list();
    ASSERT_NE(rows, nullptr);
    // The list is scrolled to its end before the ninth row is asked for, so that this row is in
    // view and can be tapped.
    rows->scrollToPosition(0, rows->maxVerticalScrollPosition());
    w.validate();
    expectGolden("send_gifts_message_rows");
    // Rows are counted from 0, so index 8 is the ninth message; the cast gives the scene node that
    // a tap needs.
    auto* ninth = dynamic_cast<scene::Node*>(rows->rendererForIndex(8));
    ASSERT_NE(ninth, nullptr);
    w.tap(*ninth);
    w.validate();
    EXPECT_EQ(popup->getMessage(), "Good luck 9");

    // Sent anonymously: the button waits, greyed, for the table's answer.
    w.tap(popup->radioAnonymous());
    w.tap(popup->sendButton());
    w.validate();
    ASSERT_EQ(countOf("sendSeveralPresent"), 1u);
    EXPECT_FALSE(popup->sendButton().isEnabled());
    // The request is deliberately left unanswered, which holds the button in its waiting look for
    // the picture.
    expectGolden("send_gifts_sending");
    w.manager->closeAll(false);
    w.validate();
}

INSTANTIATE_TEST_SUITE_P(Scales, TableGiftGoldenTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::rewards::test
