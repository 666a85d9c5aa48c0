// The private chat page over the real private chat service and its commands.
#include <gtest/gtest.h>

#include "ChatViewFixture.h"
#include "chat/model/PrivateChatRecords.h"
#include "chat/model/PrivateTopic.h"
#include "chat/view/components/ChatContentPopup.h"
#include "chat/view/components/ChatMessageMenu.h"
#include "chat/view/components/GroupLabel.h"
#include "chat/view/components/InputComponent.h"
#include "chat/view/components/MessageComponent.h"
#include "chat/view/privateChat/PrivateChatView.h"
#include "chat/view/privateChat/PrivateChatViewListItemRenderer.h"
#include "platform/ui/controls/Button.h"
#include "theme/controls/CustomList.h"

namespace qx::chat::test {
namespace {

using nlohmann::json;

// Puts one PrivateChatView on the layer and takes it off again. The page is owned by the member
// page while hidden and by the layer while shown, when only the plain pointer shown refers to it.
// Tests drive the service with partners() and history() and read what went out from the inherited
// records.
class PrivatePageFixture : public ChatViewFixture {
public:
    explicit PrivatePageFixture(int scale = 1) : ChatViewFixture(scale) {
        // The online ask is not among the recorded ChatEvent types, so it gets its own listener.
        // It writes to the same list, which lets a test check the order of all three.
        record({ChatEvent::PRIVATE_CHAT_MESSAGES_VIEWED, ChatEvent::GET_PRIVATE_MESSAGE_HISTORY});
        bus->addEventListener("ON_GET_USERS_ONLINE",
                              [this](events::Event& e) { events.push_back(e.type()); });
        privateChat()->subscribe();
    }
    // The page has to leave the layer here, while the base fixture that holds the world is still
    // alive. Members of the base go only after this body has run.
    ~PrivatePageFixture() override { hide(); }

    // Hands the service a full partner list. The list itself is optional in the contract, so it is
    // emplaced first; with no ids it is present but empty.
    void partners(const std::vector<std::string>& ids) {
        PrivateChatUsersVectorContract records;
        records.users.emplace();
        for (const auto& id : ids) {
            PrivateChatUserContract c;
            c.globalUserId = id;
            c.nickName = "Partner " + id;
            records.users->push_back(c);
        }
        privateChat()->setPrivateUsers(records);
    }
    // Builds the page on the first call and reuses it after a hide(). It covers 80 percent of the
    // stage with a 10 percent margin on each side. Call hide() before showing again: while a page
    // is shown the member page is empty, so another call would build a second one.
    PrivateChatView& show(EventData data = {}) {
        if (!page) {
            page = std::make_unique<PrivateChatView>(w.world->stage.stageWidth() * 0.8,
                                                     w.world->stage.stageHeight() * 0.8);
            page->setPosition(w.world->stage.stageWidth() * 0.1, w.world->stage.stageHeight() * 0.1);
        }
        // The data is set before the page joins the layer, so the page already knows its topic
        // when it is added.
        page->setData(std::move(data));
        shown = &w.layer->addChild(std::move(page));
        frames(13);
        return *shown;
    }
    // Takes the page back from the layer without destroying it, so the next show() reopens the
    // same object with what it has kept. Does nothing when no page is shown.
    void hide() {
        if (shown) {
            // removeChild() gives back an owning pointer to the base node. The cast down is right
            // because shown is only ever set from a PrivateChatView.
            page.reset(static_cast<PrivateChatView*>(w.layer->removeChild(*shown).release()));
            shown = nullptr;
            frames();
        }
    }
    // Answers the history request as the server would, then runs frames so that the list has its
    // rows before a test reads them.
    void history(const json& messages) {
        answer("getPrivateMessageHistory", {{"messages", messages}});
        frames(13);
    }
    // Gives null when the list has no renderer for the index or when its control is of another
    // class, so tests check the result before relying on it.
    PrivateChatViewListItemRenderer* row(std::size_t index) {
        auto* r = shown->list().rendererForIndex(index);
        return r ? dynamic_cast<PrivateChatViewListItemRenderer*>(&r->control()) : nullptr;
    }

    std::unique_ptr<PrivateChatView> page;
    PrivateChatView* shown = nullptr;
};

TEST_F(PrivatePageFixture, WithoutPartnersOnlyTheEmptyTextShowsAndTheOnlineAskGoesOutEmpty) {
    auto& view = show();
    EXPECT_TRUE(view.isEmptyTextShown());
    EXPECT_FALSE(view.partners().visible());
    EXPECT_FALSE(view.input().visible());
    // The order counts: the online ask goes out before the page reports the messages as viewed.
    EXPECT_EQ(events, (std::vector<std::string>{"ON_GET_USERS_ONLINE", "private_chat_messages_viewed"}));
}

TEST_F(PrivatePageFixture, AGivenTopicIsChosenItsHistoryAskedOnceAndItsNoticeTakenAway) {
    partners({"p1", "p2", "p3"});
    auto& view = show(PrivateChatPageData{"privatechat.caption", "p2"});
    EXPECT_EQ(view.partnerIds(), (std::vector<std::string>{"p1", "p2", "p3"}));
    EXPECT_EQ(view.selectedPartnerIndex(), 1);
    EXPECT_TRUE(view.isLoadingBarShown());
    EXPECT_EQ(count("getPrivateMessageHistory"), 1u);
    // Opening the topic takes away the notice of that partner alone; p1 and p3 are not touched.
    EXPECT_EQ(noticeRemover->removed, std::vector<std::string>{"p2"});
    // Pushed while it loads: not shown by itself; the history replaces the conversation.
    pokerUserPush(37, message("n1", "p2", "meanwhile", ME));
    frames();
    EXPECT_EQ(view.messageCount(), 0u);
    history(json::array({message("h1", "p2", "hello"), message("h2", ME, "hi :)", "p2")}));
    EXPECT_FALSE(view.isLoadingBarShown());
    // Three are the two of the history and the one pushed while it was loading, so the push was
    // stored though not shown.
    ASSERT_EQ(view.messageCount(), 3u);
    ASSERT_NE(row(1), nullptr);
    // A partner's message stands left and the user's own stands right.
    EXPECT_EQ(row(0)->bubble().align(), "left");
    EXPECT_EQ(row(1)->bubble().align(), "right");
    // Opened again: the stored messages at once, no new request.
    hide();
    show(PrivateChatPageData{"privatechat.caption", "p2"});
    EXPECT_EQ(count("getPrivateMessageHistory"), 1u);
    EXPECT_EQ(shown->messageCount(), 3u);
    // Without a topic id: the first topic, as no partner was tapped.
    hide();
    show();
    // Index 0 is p1, whose history was never asked for, so this opening sends the second request.
    // Reopening p2 sent none.
    EXPECT_EQ(shown->selectedPartnerIndex(), 0);
    EXPECT_EQ(count("getPrivateMessageHistory"), 2u);
}

TEST_F(PrivatePageFixture, SendingGoesToTheCurrentPartnerAndTheMenusOfferCopyOrThree) {
    partners({"p1"});
    auto& view = show();
    history(json::array({message("h1", "p1", "hello"), message("h2", ME, "mine", "p1")}));
    view.setText("see you");
    // Emits the input's signal directly, which stands for the user pressing send.
    view.input().sendTriggered.emit();
    ASSERT_NE(last("sendPrivateMessage"), nullptr);
    EXPECT_EQ(last("sendPrivateMessage")->body, (json{{"message", "see you"}, {"receiverGlobalId", "p1"}}));
    // The field is emptied once the message is sent, so the same text cannot go out twice by a
    // second press.
    EXPECT_EQ(view.inputText(), "");
    // Another partner's message changes nothing; one of the current partner is added.
    pokerUserPush(37, message("x1", "p9", "elsewhere", ME));
    pokerUserPush(37, message("n2", "p1", "more", ME));
    frames();
    // Two came from the history and n2 makes three. The message from p9 belongs to another topic
    // and is not counted.
    EXPECT_EQ(view.messageCount(), 3u);

    // Reads the buttons anew on each call, because the menu offers a different set for each tapped
    // message.
    const auto types = [&] {
        std::vector<std::string> out;
        for (auto* b : view.menu()->popup()->buttons()) {
            out.push_back(b->name());
        }
        return out;
    };
    // Row 1 is the user's own message, which can only be copied. Row 0, the partner's, can also be
    // complained about or lead to black-listing.
    tap(row(1)->bubble());
    frames();
    EXPECT_EQ(types(), std::vector<std::string>{"copy_message_triggered"});
    tap(*view.menu()->popup()->buttons()[0]);
    frames();
    // Copying clears the clipboard first and then sets the text without the sender's name.
    EXPECT_EQ(clip->calls, (std::vector<std::string>{"clear", "set:mine"}));
    tap(row(0)->bubble());
    frames();
    EXPECT_EQ(types(), (std::vector<std::string>{"copy_message_triggered", "claim_triggered",
                                                 "add_to_black_list_triggered"}));
    EXPECT_EQ(view.menu()->popup()->message().text(), "p1: hello");
    // The back key is used up by the open menu, which closes; the page stays.
    EXPECT_TRUE(back());
    EXPECT_FALSE(view.menu()->isOpen());

    // A complained message leaves the conversation; black-listing empties it.
    const auto complained = view.messages()[0];
    bus->dispatchEventClassWith<ChatEvent>(ChatEvent::ON_DELETE_PRIVATE_MESSAGES, complained);
    frames();
    EXPECT_EQ(view.messageCount(), 2u);
    EXPECT_EQ(privateChat()->getTopicByReceiverGlobalId("p1")->messages().size(), 2u);
    UserBasicContract p1;
    p1.globalUserId = "p1";
    // An id is enough here: the user model is found or made from a contract that has nothing else
    // set.
    blackList()->addUserToBlackList(getOrCreateUserChatModelByContract(users().get(), p1, std::nullopt));
    frames();
    EXPECT_EQ(view.messageCount(), 0u);
}

// The scale is a constructor argument of the page fixture, so this suite only carries the
// parameter, and the test builds the fixture itself.
class PrivateChatPictures : public ::testing::TestWithParam<int> {};

TEST_P(PrivateChatPictures, PartnersConversationAndEmpty) {
    const std::string x = "_" + std::to_string(GetParam()) + "x";
    {
        // TestBody() is pure virtual in the test base class. The empty override lets the fixture
        // be used as a plain local object. The block ends its world before the next one is built.
        class World final : public PrivatePageFixture {
        public:
            explicit World(int scale) : PrivatePageFixture(scale) {}
            void TestBody() override {}
        } f(GetParam());
        f.show();
        f.expectGolden("private_chat_empty" + x);
    }
    class World final : public PrivatePageFixture {
    public:
        explicit World(int scale) : PrivatePageFixture(scale) {}
        void TestBody() override {}
    } f(GetParam());
    f.partners({"p1", "p2", "p3"});
    // No topic is given, so the first partner, p1, is opened. Both messages below belong to that
    // conversation.
    f.show();
    auto own = ChatFixture::message("h2", ChatFixture::ME, "Sure, see you at the table :)", "p1");
    // Fixed times keep the picture the same on every run. The partner's message is a minute
    // earlier and comes first in the array.
    own["timestamp"] = "2026-12-28T10:06:00Z";
    auto theirs = ChatFixture::message("h1", "p1", "Want to play a round later?");
    theirs["timestamp"] = "2026-12-28T10:05:00Z";
    f.history(json::array({theirs, own}));
    f.expectGolden("private_chat" + x);
}

INSTANTIATE_TEST_SUITE_P(Scales, PrivateChatPictures, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::chat::test
