// The table chat page, its rows, message menu and users callout, mediated over the
// real chat services.
#include <gtest/gtest.h>

#include "ChatViewFixture.h"
#include "chat/model/BoardChatModel.h"
#include "chat/model/ChatRole.h"
#include "chat/view/addToBlackList/PopupAddToBlackListView.h"
#include "chat/view/boardUsers/ChatBoardUsersListPopupContent.h"
#include "chat/view/boardUsers/ChatUserListItemRenderer.h"
#include "chat/view/chatClaim/PopupChatClaimView.h"
#include "chat/view/components/ChatContentPopup.h"
#include "chat/view/components/ChatMessageListCollectionDataDescriptor.h"
#include "chat/view/components/ChatMessageMenu.h"
#include "chat/view/components/ChatReceiverItem.h"
#include "chat/view/components/ChatTextInput.h"
#include "chat/view/components/GroupLabel.h"
#include "chat/view/components/InputComponent.h"
#include "chat/view/components/MessageComponent.h"
#include "chat/view/smilePanel/SmilePanelView.h"
#include "chat/view/tableChat/ChatMessageRendererDataProvider.h"
#include "chat/view/tableChat/ChatView.h"
#include "chat/view/tableChat/ChatViewListItemRenderer.h"
#include "platform/sdk/NativeTextInput.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/text/TextEditor.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/CustomPickerList.h"
#include "theme/controls/NativeInputTextEditor.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PromptIcon.h"
#include "video/avatar/Avatar.h"

namespace qx::chat::test {
namespace {

using nlohmann::json;

// Drives a table chat page over the inherited chat services, with board 7 subscribed and its
// history answered as empty. The page lives in one of two places: the member holds it while it is
// off the stage, and the stage layer owns it between show() and hide(). Tests send input as taps
// or server pushes, let frames() settle the layout, then read the result through row(), menu() and
// the recorded requests, events and prompts. Those lookups go through the shown pointer, so show()
// has to come first.
class TableChatFixture : public ChatViewFixture {
public:
    explicit TableChatFixture(int scale = 1, theme::NativeTextInputSetup native = {})
        : ChatViewFixture(scale, std::move(native)) {
        // Recording starts before a page exists, so the first showing's event is already in the
        // list the tests compare.
        record({ChatEvent::CHAT_MESSAGES_VIEWED, ChatEvent::SEND_MESSAGE_TO_RECEIVER});
        board()->subscribe(7);
        // Answering the request for the last messages with an empty array lets a test start from
        // zero rows. A test that needs the history to arrive late has to move to another board, as
        // the one with board 8 does.
        answer("getBoardLastMessages", {{"messages", json::array()}});
    }
    // Brings the page back into the member before the base class goes down. Members of this class
    // are destroyed before the base, so the page ends while the services it listens to still
    // exist.
    ~TableChatFixture() override { hide(); }

    // The informer puts the page on the stage; a tab switch takes it off and keeps it.
    ChatView& show() {
        // The page is built on the first showing and reused after a hide(). Its member is empty
        // while the page is on the stage, so show() must not be called twice in a row: the second
        // call would build another page.
        if (!page) {
            page = std::make_unique<ChatView>(w.world->stage.stageWidth() * 0.8,
                                              w.world->stage.stageHeight() * 0.8);
            // A tenth of the stage on each side plus the eight tenths of the page make up the
            // whole, so the page stands centred.
            page->setPosition(w.world->stage.stageWidth() * 0.1, w.world->stage.stageHeight() * 0.1);
        }
        shown = &w.layer->addChild(std::move(page));
        frames();
        return *shown;
    }
    // Does nothing when no page is shown, which lets the destructor call it unconditionally.
    void hide() {
        if (shown) {
            // The layer hands back an owner of a more general type. Releasing it and casting down
            // is valid because the removed child is the very ChatView that show() added.
            page.reset(static_cast<ChatView*>(w.layer->removeChild(*shown).release()));
            shown = nullptr;
            frames();
        }
    }
    // Delivers one server push on board 7's channel and settles the layout, so that row() finds
    // the new row at once. Tests that need another channel, several pushes in one go or their own
    // clock steps call chatPush directly.
    void push(const json& body) {
        chatPush(2, body, "chat_board_7");
        frames();
    }
    // Returns null when the list has no renderer for that index or the renderer is of another
    // type, so tests assert on the result before reading from it.
    ChatViewListItemRenderer* row(std::size_t index) {
        auto* r = shown->list().rendererForIndex(index);
        return r ? dynamic_cast<ChatViewListItemRenderer*>(&r->control()) : nullptr;
    }
    // Null means closed: the open state is asked before the popup, so a popup object that outlives
    // its closing does not count as a menu.
    ChatContentPopup* menu() { return shown->menu()->isOpen() ? shown->menu()->popup() : nullptr; }
    // Button names in the order the menu holds them, empty when the menu is closed, so a
    // comparison covers both the choice of entries and their order.
    std::vector<std::string> menuTypes() {
        std::vector<std::string> out;
        if (auto* m = menu()) {
            for (auto* b : m->buttons()) {
                out.push_back(b->name());
            }
        }
        return out;
    }
    // Replaces the timestamp that message() sets, so the messages in the reference pictures carry
    // fixed times.
    static json at(const std::string& id, const std::string& from, const std::string& text,
                   const std::string& time) {
        auto m = message(id, from, text);
        m["timestamp"] = time;
        return m;
    }

    // Holds the page while it is off the stage and is null while it is shown.
    std::unique_ptr<ChatView> page;
    // Does not own the page; null while the page is off the stage.
    ChatView* shown = nullptr;
};

TEST_F(TableChatFixture, TheChipAndTheMenuCutTheirTextsAndRebuildOnlyForANewList) {
    auto& view = show();
    auto& input = view.input().textInput();
    struct Case {
        std::string nick, shown;
    };
    // Five characters pass whole, as with Alice; Alexey has six and is cut to the first five plus
    // three dots.
    for (const Case& c : {Case{"Alice", "Alice"}, Case{"Alexey", "Alexe..."}}) {
        UserBasicContract u;
        u.globalUserId = "id-" + c.nick;
        u.nickName = c.nick;
        input.setReceiver(u);
        frames();
        EXPECT_EQ(input.chip()->nickname().text(), c.shown);
    }
    // Setting the receiver that is already there must not add a second chip, which the unchanged
    // number of children shows.
    const std::size_t children = input.numChildren();
    input.setReceiver(*input.getReceiver());
    EXPECT_EQ(input.numChildren(), children);
    int removed = 0;
    input.receiverRemoved.connect([&] { ++removed; });
    tap(*input.chip());
    frames();
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(input.getReceiver());
    EXPECT_FALSE(input.isChipShown());

    // The menu: 10 characters and ":", 30 and "..." even inside a smiley code.
    push(message("m1", "u-2", std::string(28, 'w') + ":)x"));
    auto& chatMenu = *view.menu();
    // The list is shared by pointer because the rebuild check further down passes the very same
    // object again.
    auto items = std::make_shared<std::vector<ChatContentItem>>(
        std::vector<ChatContentItem>{{"Copy", "theme_style_name_button_chat_callout_copy_message",
                                      ChatContentPopup::COPY_MESSAGE_TRIGGERED}});
    // The nickname has exactly ten characters and gets just the colon. The text has 31: 28 letters
    // and the two of the smiley fill the 30 allowed, and the final x gives way to the dots.
    chatMenu.open(this, "abcdefghij", std::string(28, 'w') + ":)x", items, 272, 57.6, nullptr);
    frames();
    auto* popup = chatMenu.popup();
    EXPECT_EQ(popup->nickname().text(), "abcdefghij:");
    EXPECT_EQ(popup->message().text(), std::string(28, 'w') + ":)...");
    ASSERT_EQ(popup->buttons().size(), 1u);
    // A single entry takes 85 % of the height given to open(): 0.85 * 57.6 = 48.96, less the
    // scaled 5 pixels.
    EXPECT_NEAR(popup->buttons()[0]->actualHeight(), 0.85 * 57.6 - w.world->toolkit->shp(5), 1e-6);
    const auto rebuilds = popup->rebuilds();
    // Handing over the same list leaves the buttons as they are, so the rebuild counter must not
    // move even after a layout pass.
    popup->setListCollection(items);
    frames();
    EXPECT_EQ(popup->rebuilds(), rebuilds);
    chatMenu.close();
    // Eleven characters are one too many: ten stay, then the dots, and the colon is added after
    // the cut.
    popup->setNickname("abcdefghijk");
    EXPECT_EQ(popup->nickname().text(), "abcdefghij...:");

    // The list finds a message by id, through another record of it.
    const auto copy = std::make_shared<ChatMessageModel>(ChatMessageContract{});
    EXPECT_EQ(ChatMessageListCollectionDataDescriptor::indexById(
                  *ChatMessageListCollectionDataDescriptor::collection(view.messages()), copy),
              -1);
    // This record shares nothing but the id with the one in the list. A comparison of pointers
    // would give -1 here; the expected 0 proves that the id decides.
    ChatMessageContract same;
    same.id = "m1";
    EXPECT_EQ(ChatMessageListCollectionDataDescriptor::indexById(
                  *ChatMessageListCollectionDataDescriptor::collection(view.messages()),
                  std::make_shared<ChatMessageModel>(same)),
              0);
}

TEST_F(TableChatFixture, AnEmptyPageFollowsItsFirstMessageAndEachShowingRaisesViewed) {
    auto& view = show();
    EXPECT_EQ(view.messageCount(), 0u);
    EXPECT_EQ(events, std::vector<std::string>{"chat_messages_viewed"});
    push(message("m1", "u-2", "first"));
    ASSERT_EQ(view.messageCount(), 1u);
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->bubble().message().text(), "first");
    // Off the stage nothing is added; the next showing reads the service again.
    hide();
    push(message("m2", "u-2", "meanwhile"));
    auto& again = show();
    EXPECT_EQ(again.messageCount(), 2u);
    // Two showings give two events and the two pushes add none: viewed belongs to the page
    // entering the stage, not to a message arriving.
    EXPECT_EQ(events, (std::vector<std::string>{"chat_messages_viewed", "chat_messages_viewed"}));
}

TEST_F(TableChatFixture, TheTablesLastMessagesReachAPageThatIsAlreadyOpen) {
    // Changing to board 8 leaves its history request unanswered, so the page opens first and the
    // history comes in later.
    board()->unSubscribe(7);
    board()->subscribe(8);
    auto& view = show();
    // The live message arrives before the answer that holds the older ones. The page has to put m1
    // and m2 in front of m3 instead of appending them in order of arrival.
    chatPush(2, message("m3", "u-2", "pushed"), "chat_board_8");
    answer("getBoardLastMessages",
           {{"messages", json::array({message("m1", "u-2", "earlier"), message("m2", "u-3", "before")})}});
    frames();
    ASSERT_EQ(view.messageCount(), 3u);
    std::vector<std::string> ids;
    for (const auto& m : view.messages()) {
        ids.push_back(m->id());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"m1", "m2", "m3"}));
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->bubble().message().text(), "earlier");
}

TEST_F(TableChatFixture, AnOpenPageKeepsNoMoreRowsThanTheTableChat) {
    auto& view = show();
    // Twenty more than the limit, so f0 to f19 must drop out and f20 becomes the oldest row. The
    // pushes run without frames between them, which makes the page take the whole flood before the
    // layout settles.
    const std::size_t flood = BoardChatModel::MESSAGE_LIMIT + 20;
    for (std::size_t i = 0; i < flood; ++i) {
        chatPush(2, message("f" + std::to_string(i), "u-2", "line"), "chat_board_7");
    }
    frames();
    ASSERT_EQ(view.messageCount(), BoardChatModel::MESSAGE_LIMIT);
    EXPECT_EQ(view.messages().front()->id(), "f20");
    EXPECT_EQ(view.messages().back()->id(), "f" + std::to_string(flood - 1));
}

TEST_F(TableChatFixture, ANewMessageGlidesIntoViewOnlyWhenTheListStandsNearItsEnd) {
    auto& view = show();
    for (int i = 0; i < 30; ++i) {
        push(message("m" + std::to_string(i), "u-2", "line " + std::to_string(i)));
    }
    auto& list = view.list();
    frames();
    // A scroll range larger than the visible height means the top is farther from the end than
    // half that height. Without this the next step would not test the reading case.
    ASSERT_GT(list.maxVerticalScrollPosition(), list.actualHeight());
    // Read up by more than half the list's height: the view stays.
    list.scrollToPosition(0, 0);
    frames();
    push(message("up", "u-2", "while reading"));
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), 0);
    // Near the end: it glides there in half a second.
    list.scrollToEnd();
    frames();
    const double before = list.verticalScrollPosition();
    // The clock is stepped by hand here, so push() with its frames() is not used. The layout is
    // validated first, so that the new row counts before time runs.
    chatPush(2, message("near", "u-2", "near the end"), "chat_board_7");
    w.world->toolkit->validateNow();
    w.world->runtime.advance(250);
    w.world->toolkit->validateNow();
    const double halfway = list.verticalScrollPosition();
    // 250 and 300 milliseconds make 550, just past the half second of the glide, so the list must
    // now stand exactly at its end.
    w.world->runtime.advance(300);
    frames();
    EXPECT_GE(halfway, before);
    // Still short of the end at half time: a jump straight to the last row would fail here.
    EXPECT_LT(halfway, list.maxVerticalScrollPosition());
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), list.maxVerticalScrollPosition());
}

TEST_F(TableChatFixture, SmileysFitInAHundredCharactersAndAPickClosesThePanel) {
    auto& view = show();
    // The code has five characters: 95 + 5 = 100 fits, while 96 + 5 = 101 does not. The second one
    // is refused whole, not cut, so the text stays at 96.
    view.setText(std::string(95, 'a'));
    view.addText("(cry)");
    EXPECT_EQ(view.inputText().size(), 100u);
    view.setText(std::string(96, 'a'));
    view.addText("(cry)");
    EXPECT_EQ(view.inputText().size(), 96u);
    // One prompt for two attempts: filling the field to exactly 100 characters gives no warning.
    EXPECT_EQ(prompts->shown, std::vector<std::string>{
                                  "popups.onGameInformer.privatechat.characters_limit prompt_iconWarning"});

    view.setText("hi ");
    tap(view.input().smileButton());
    frames();
    ASSERT_NE(view.smilePanel(), nullptr);
    // The panel hangs in a layer of its own and not under the page, so taking the page off the
    // stage does not remove it by itself. The page has to close it, which the end of this test
    // checks.
    EXPECT_EQ(view.smilePanel()->parent(), smileLayer);
    tap(*view.smilePanel()->buttons()[0]);
    frames();
    EXPECT_EQ(view.smilePanel(), nullptr);
    EXPECT_EQ(smileLayer->numChildren(), 0u);
    EXPECT_EQ(view.inputText(), "hi :)");
    // Leaving with the panel open closes it; a later pick reaches nobody.
    tap(view.input().smileButton());
    frames();
    auto* panel = view.smilePanel();
    ASSERT_NE(panel, nullptr);
    hide();
    EXPECT_EQ(smileLayer->numChildren(), 0u);
}

TEST_F(TableChatFixture, SendingTakesTheReceiverOnceAndBlanksStay) {
    auto& view = show();
    view.setText("   ");
    // Text of nothing but spaces sends no request, and the field is not cleared either.
    view.input().sendTriggered.emit();
    EXPECT_EQ(count("sendBoardMessage"), 0u);
    EXPECT_EQ(view.inputText(), "   ");

    UserBasicContract to;
    to.globalUserId = "u-2";
    to.nickName = "Bob";
    // The receiver arrives over the event bus, the way other parts of the chat can name one, and
    // is in place as soon as the dispatch returns.
    bus->dispatchEventClassWith<ChatEvent>(ChatEvent::SEND_MESSAGE_TO_RECEIVER,
                                           SendMessageToReceiverData{to});
    ASSERT_TRUE(view.getReceiver());
    view.setText("hi :)");
    // Enter: one press, one send.
    view.input().textInput().field().entered().emit();
    ASSERT_EQ(count("sendBoardMessage"), 1u);
    // The receiver travels as an id and the smiley as its plain code. The board number comes from
    // the subscription made in the fixture.
    EXPECT_EQ(last("sendBoardMessage")->body,
              (json{{"receiverGlobalId", "u-2"}, {"message", "hi :)"}, {"boardId", 7}}));
    EXPECT_EQ(view.inputText(), "");
    // The receiver holds for one message: text, receiver and chip are cleared together on sending.
    EXPECT_FALSE(view.getReceiver());
    EXPECT_FALSE(view.input().textInput().isChipShown());
    // The own echo comes back right-aligned; nothing was added on sending.
    EXPECT_EQ(view.messageCount(), 0u);
    push(message("e1", ME, "hi :)", "u-2"));
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->bubble().align(), "right");
}

TEST_F(TableChatFixture, TheInputsLineStandsInTheMiddleOfTheBarWithAndWithoutAnAddressee) {
    auto& view = show();
    view.setText("See you");
    UserBasicContract to;
    to.globalUserId = "u-2";
    to.nickName = "Bob";
    // The second pass adds the chip, which shares the bar with the text line and must not push it
    // up or down.
    for (const bool addressed : {false, true}) {
        if (addressed) {
            view.setReceiver(to);
        }
        frames();
        auto* editor = view.input().textInput().field().textEditor();
        ASSERT_NE(editor, nullptr);
        // Both rectangles are taken in stage coordinates, since the editor and the bar have
        // different parents. Their middles may differ by one pixel, and the streamed flag tells
        // which pass failed.
        const auto line = editor->bounds(&w.world->stage);
        const auto bar = view.input().bounds(&w.world->stage);
        EXPECT_NEAR(line.y + line.height / 2, bar.y + bar.height / 2, 1.0) << addressed;
    }
}

TEST_F(TableChatFixture, AFailedSendPutsTheTextAndItsAddresseeBackUnlessThePlayerTypedOn) {
    auto& view = show();
    UserBasicContract to;
    to.globalUserId = "u-2";
    to.nickName = "Bob";
    view.setReceiver(to);
    view.setText("see you (h)");
    // Sending empties the field before any answer is there, so the page has to keep the text and
    // its addressee for the case of a failure.
    view.input().sendTriggered.emit();
    EXPECT_EQ(view.inputText(), "");
    answerError("sendBoardMessage");
    EXPECT_EQ(view.inputText(), "see you (h)");
    ASSERT_TRUE(view.getReceiver());
    EXPECT_EQ(view.getReceiver()->globalUserId, "u-2");
    EXPECT_TRUE(view.input().textInput().isChipShown());

    // Sent again, and the player writes the next line while it is under way.
    view.input().sendTriggered.emit();
    view.setText("next");
    // No answer is given this time; after 10001 milliseconds without one the request counts as
    // failed. The new line wins over the old text, and the old addressee stays away too, or the
    // next line would go to him.
    runtime.advance(10001);
    EXPECT_EQ(view.inputText(), "next");
    EXPECT_FALSE(view.getReceiver());
    // Both failures are reported, including the one whose text was not put back.
    EXPECT_EQ(prompts->shown, (std::vector<std::string>{"view.chat.promptSendError prompt_iconError",
                                                        "view.chat.promptSendError prompt_iconError"}));
}

// On a phone the input edits through the device's field: its Enter key sends what was
// typed once, although it reaches the send both as the editor's bubbling event and as
// the field's report, and hides the keyboard.
class PhoneTableChatFixture : public TableChatFixture {
public:
    // The scripted field and the Android platform go to the base constructor, because the theme
    // has to know them before a page creates its text editor.
    PhoneTableChatFixture()
        : TableChatFixture(1,
                           {std::make_shared<sdk::ScriptedNativeTextInput>(), runtime::Platform::Android}) {}
    // The constructor gives its script away, so it is fetched back from the theme. The initializer
    // runs after the base class is built, when the world already exists.
    std::shared_ptr<sdk::ScriptedNativeTextInput> layer =
        std::dynamic_pointer_cast<sdk::ScriptedNativeTextInput>(w.world->theme.kit().nativeTextInput().layer);
};

TEST_F(PhoneTableChatFixture, TheEnterKeyOfTheDevicesKeyboardSendsOnce) {
    auto& view = show();
    ui::TextInput& field = view.input().textInput().field();
    // Guards the premise: with another editor the key presses below would not pass through the
    // device's field at all.
    ASSERT_NE(dynamic_cast<theme::NativeInputTextEditor*>(field.textEditor()), nullptr);
    ASSERT_FALSE(layer->fields().empty());
    auto* native = layer->fields().back()->live;
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->record()->returnKeyLabel, "go");
    field.setFocus();
    native->type("hi :)");
    EXPECT_EQ(view.inputText(), "hi :)");
    EXPECT_TRUE(native->press(13));
    ASSERT_EQ(count("sendBoardMessage"), 1u);
    // Without an addressee the receiver is sent as null and not left out of the request.
    EXPECT_EQ(last("sendBoardMessage")->body,
              (json{{"receiverGlobalId", nullptr}, {"message", "hi :)"}, {"boardId", 7}}));
    EXPECT_EQ(view.inputText(), "");
    // The device keeps a text of its own, so it has to be emptied along with the page's field;
    // otherwise the sent line would still stand there.
    EXPECT_EQ(native->record()->text, "");
    EXPECT_FALSE(native->hasFocus()) << "the keyboard went";
    // Enter on an empty field sends nothing.
    field.setFocus();
    native->press(10);
    EXPECT_EQ(count("sendBoardMessage"), 1u);
}

TEST_F(TableChatFixture, RowsCutNamesJoinTheReceiverAndFollowAModeratorsDelete) {
    auto& view = show();
    // 25 characters are cut to 20 plus dots. The receiver's 21 below are cut in the same way, and
    // in a joined line the two names are shortened separately, so Carol stays whole.
    const std::string longName(25, 'n');
    auto m = message("m1", "u-2", "rude");
    m["sender"]["nickName"] = longName;
    push(m);
    auto m2 = message("m2", "u-3", "to you", "u-4");
    m2["sender"]["nickName"] = "Carol";
    m2["receiver"]["nickName"] = std::string(21, 'd');
    push(m2);
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(0)->bubble().nickname().text(), std::string(20, 'n') + "...");
    EXPECT_EQ(row(1)->bubble().nickname().text(), "Carol -> " + std::string(20, 'd') + "...");
    EXPECT_EQ(row(0)->bubble().align(), "left");
    // An unknown alignment is refused with an exception instead of falling back to a side.
    EXPECT_THROW(row(0)->setAlign("middle"), std::invalid_argument);

    // The delete push carries ids alone. The row keeps its place with a replacement text, so the
    // count stays at two and row(0) is still the same message.
    chatPush(9, {{"messages", json::array({"m1"})}}, "chat_board_7");
    frames();
    EXPECT_TRUE(row(0)->bubble().isDeleted());
    EXPECT_EQ(row(0)->bubble().message().text(), "view.chat.removedByModerator");
    EXPECT_EQ(view.messageCount(), 2u);
    // Its menu copies the replacement text.
    tap(row(0)->bubble());
    frames();
    ASSERT_NE(menu(), nullptr);
    tap(*menu()->buttons()[0]);
    frames();
    // The clipboard is cleared before it is set, and the copied text is what the row shows now,
    // not the deleted words.
    EXPECT_EQ(clip->calls, (std::vector<std::string>{"clear", "set:view.chat.removedByModerator"}));
}

TEST_F(TableChatFixture, TheMenuOffersCopyOnOwnMessagesAndFourEntriesOnOthersInOrder) {
    show();
    push(message("own", ME, "mine"));
    push(message("other", "u-2", "theirs"));
    tap(row(0)->bubble());
    frames();
    EXPECT_EQ(menuTypes(), std::vector<std::string>{"copy_message_triggered"});
    // The height follows the number of entries: 18 % of the stage for one, 50 % for the four
    // below.
    EXPECT_NEAR(menu()->actualHeight(), w.world->stage.stageHeight() * 0.18, 1e-9);
    // True means that the menu used up the back key by closing.
    EXPECT_TRUE(back());
    EXPECT_EQ(menu(), nullptr);
    tap(row(1)->bubble());
    frames();
    EXPECT_EQ(menuTypes(), (std::vector<std::string>{"copy_message_triggered", "send_message_triggered",
                                                     "claim_triggered", "add_to_black_list_triggered"}));
    EXPECT_NEAR(menu()->actualHeight(), w.world->stage.stageHeight() * 0.5, 1e-9);
    EXPECT_EQ(menu()->nickname().text(), "u-2:");
    // Reply: the sender becomes the receiver chip.
    tap(*menu()->buttons()[1]);
    frames();
    EXPECT_EQ(menu(), nullptr);
    ASSERT_TRUE(shown->getReceiver());
    EXPECT_EQ(shown->getReceiver()->globalUserId, "u-2");
    // Report and block open their popups with the message.
    for (const auto& [entry, clazz] : {std::pair{2, &theme::PopupClass::of<PopupChatClaimView>()},
                                       std::pair{3, &theme::PopupClass::of<PopupAddToBlackListView>()}}) {
        tap(row(1)->bubble());
        frames();
        tap(*menu()->buttons()[entry]);
        frames();
        EXPECT_NE(w.manager->getPopup(*clazz), nullptr);
        w.manager->closeAll();
        frames();
    }
    // A touch beside the menu closes it; so does the avatar opening the profile.
    tap(row(1)->bubble());
    frames();
    tapAt({2, 2});
    frames();
    EXPECT_EQ(menu(), nullptr);
    tap(row(1)->avatar());
    EXPECT_EQ(profiles->shown, std::vector<std::string>{"u-2"});
}

TEST_F(TableChatFixture, BlackListingASenderTakesAllHisMessagesOffThePage) {
    auto& view = show();
    push(message("a1", "u-2", "one"));
    push(message("b1", "u-3", "other"));
    push(message("a2", "u-2", "two"));
    UserBasicContract sender;
    sender.globalUserId = "u-2";
    sender.nickName = "u-2";
    // Goes through the service and not through the page's menu, so the page must learn of the
    // block by itself. The two messages of u-2 go although another sender's stands between them.
    blackList()->addUserToBlackList(getOrCreateUserChatModelByContract(users().get(), sender, std::nullopt));
    frames();
    ASSERT_EQ(view.messageCount(), 1u);
    EXPECT_EQ(view.messages()[0]->id(), "b1");
    // With fewer rows the scroll range shrinks, and the position must follow to the new end.
    EXPECT_DOUBLE_EQ(view.list().verticalScrollPosition(), view.list().maxVerticalScrollPosition());
}

TEST_F(TableChatFixture, TheComplaintSendsTheReasonsTextAndTheBlackListAsksOnce) {
    ReasonsViolationChatContract contract;
    // Ten keys go in and seven labels come out: porn, gestures and video give none. The order is
    // not the order of the keys either, as wrangle stands ninth here and its label comes first.
    contract.banReasons = json::array({"unfair", "spam", "obscene", "insults", "harassment", "dumping",
                                       "porn", "gestures", "wrangle", "video"});
    blackList()->setBanReasons(contract);
    show();
    record({ChatEvent::ON_DELETE_PRIVATE_MESSAGES});
    auto m = message("m7", "u-2", "rude words");
    m["sender"]["nickName"] = std::string(30, 'z');
    push(m);
    // Opens the menu of the first row and taps an entry by its position: 2 complains, 3 blocks. A
    // popup left open has to be closed before the next call, so that the tap reaches the row.
    const auto openEntry = [&](int entry) {
        tap(row(0)->bubble());
        frames();
        tap(*menu()->buttons()[entry]);
        frames();
    };
    // Twice in a row: the service's seven reasons, once each, none chosen.
    for (int round = 0; round < 2; ++round) {
        openEntry(2);
        auto* claim = dynamic_cast<PopupChatClaimView*>(
            w.manager->getPopup(theme::PopupClass::of<PopupChatClaimView>()));
        ASSERT_NE(claim, nullptr);
        EXPECT_EQ(claim->reasonLabels(),
                  (std::vector<std::string>{"Provoking quarrels", "Unfair play", "Spam", "Obscene language",
                                            "Insults", "Harassment", "Chip dumping"}));
        EXPECT_EQ(claim->selectedClaimIndex(), -1);
        EXPECT_EQ(claim->message().text(), "rude words");
        // The first popup is closed to check that reopening neither doubles the reasons nor keeps
        // a choice. The second stays open for the steps that follow.
        if (round == 0) {
            w.manager->closeAll();
            frames();
        }
    }
    auto* claim =
        dynamic_cast<PopupChatClaimView*>(w.manager->getPopup(theme::PopupClass::of<PopupChatClaimView>()));
    // Without a reason: the warning, nothing sent, still open.
    tap(claim->claimButton());
    frames();
    EXPECT_EQ(prompts->shown, std::vector<std::string>{"view.chat.selectTypeViolation prompt_iconWarning"});
    EXPECT_EQ(count("claimMessage"), 0u);
    // Positions count from zero, so 2 is Spam in the list above; the request carries that label
    // and not the key.
    claim->picker().setSelectedIndex(2);
    tap(claim->claimButton());
    frames();
    ASSERT_EQ(count("claimMessage"), 1u);
    EXPECT_EQ(last("claimMessage")->body, (json{{"messageId", "m7"}, {"reason", "Spam"}}));
    EXPECT_EQ(w.manager->getPopup(theme::PopupClass::of<PopupChatClaimView>()), nullptr);
    EXPECT_EQ(events.back(), "on_delete_private_messages m7");
    // A complained table message stays.
    EXPECT_EQ(shown->messageCount(), 1u);

    openEntry(3);
    auto* ask = dynamic_cast<PopupAddToBlackListView*>(
        w.manager->getPopup(theme::PopupClass::of<PopupAddToBlackListView>()));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->label().text(), "Stop seeing the messages of " + std::string(20, 'z') + "...?");
    tap(ask->cancelButton());
    frames();
    EXPECT_EQ(count("addUserToBlackList"), 0u);
    EXPECT_EQ(shown->messageCount(), 1u);
    openEntry(3);
    // Looked up again, because the earlier pointer belongs to the popup that was cancelled.
    ask = dynamic_cast<PopupAddToBlackListView*>(
        w.manager->getPopup(theme::PopupClass::of<PopupAddToBlackListView>()));
    tap(ask->okButton());
    frames();
    EXPECT_EQ(count("addUserToBlackList"), 1u);
    EXPECT_EQ(last("addUserToBlackList")->body, (json{{"targetUserId", "u-2"}}));
    EXPECT_EQ(shown->messageCount(), 0u);
    EXPECT_EQ(w.manager->getPopup(theme::PopupClass::of<PopupAddToBlackListView>()), nullptr);
}

TEST_F(TableChatFixture, TheUsersCalloutListsPlayersAndASeatedSuperAdministratorAndPicksAReceiver) {
    auto& view = show();
    boardUsers()->setBoardUsers({});
    std::vector<ChatUserContract> present;
    // Of these six the three with role 0 are expected, in the order given here; those with 1, 2
    // and 4 do not appear.
    for (const auto& [id, role] : std::vector<std::pair<std::string, std::uint32_t>>{
             {"p1", 0}, {"p2", 0}, {"mod", 1}, {"adm", 2}, {"sup", 4}, {ME, 0}}) {
        ChatUserContract c;
        c.globalUserId = id;
        c.nickName = "N" + id;
        c.role = role;
        present.push_back(c);
    }
    boardUsers()->setBoardUsers(present);
    tap(view.usersButton());
    frames();
    auto* callout = view.userListPopup();
    ASSERT_NE(callout, nullptr);
    ASSERT_TRUE(view.isUserListPopupShown());
    std::vector<std::string> ids;
    for (const auto& u : callout->users()) {
        ids.push_back(u->globalUserId());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"p1", "p2", ME}));

    // Joins: a moderator stays out, a player comes in once, a leave goes.
    ChatUserContract mod;
    mod.globalUserId = "mod2";
    mod.role = 1;
    boardUsers()->model().addUser(getOrCreateUserChatModelByContract(users().get(), mod));
    ChatUserContract p3;
    p3.globalUserId = "p3";
    p3.role = 0;
    boardUsers()->model().addUser(getOrCreateUserChatModelByContract(users().get(), p3));
    // The callout already took p3 in from the model, so this direct second call must change
    // nothing: 3 + 1 = 4. Removing p1 brings it back to 3, and the unknown role 7 adds nobody.
    callout->addUser(getOrCreateUserChatModelByContract(users().get(), p3));
    EXPECT_EQ(callout->userCount(), 4u);
    boardUsers()->model().removeUser("p1");
    EXPECT_EQ(callout->userCount(), 3u);
    ChatUserContract odd;
    odd.globalUserId = "odd";
    odd.role = 7;
    callout->addUser(getOrCreateUserChatModelByContract(users().get(), odd));
    EXPECT_EQ(callout->userCount(), 3u);

    // The own row changes nothing; another's closes and fills the chip.
    frames();
    // Finds a row by user id, because joins and leaves shift the positions. It gives null when no
    // renderer shows that user, and it relies on the frames() just before to have created the
    // rows.
    auto rowOf = [&](const std::string& id) -> ChatUserListItemRenderer* {
        for (std::size_t i = 0; i < callout->userCount(); ++i) {
            auto* r = callout->list().rendererForIndex(i);
            auto* row = r ? dynamic_cast<ChatUserListItemRenderer*>(&r->control()) : nullptr;
            if (row && row->user() && row->user()->globalUserId() == id) {
                return row;
            }
        }
        return nullptr;
    };
    ASSERT_NE(rowOf(ME), nullptr);
    tap(*rowOf(ME));
    frames();
    EXPECT_TRUE(view.isUserListPopupShown());
    tap(*rowOf("p2"));
    frames();
    EXPECT_FALSE(view.isUserListPopupShown());
    ASSERT_TRUE(view.getReceiver());
    EXPECT_EQ(view.getReceiver()->globalUserId, "p2");

    // Opened again it shows the present users; the back key and the overlay close it.
    tap(view.usersButton());
    frames();
    EXPECT_TRUE(view.isUserListPopupShown());
    // The same callout object is read after closing and reopening. Its three users are p2, the
    // player himself and p3.
    EXPECT_EQ(callout->userCount(), 3u);
    EXPECT_TRUE(back());
    frames();
    EXPECT_FALSE(view.isUserListPopupShown());
    // With nothing left to close, the back key is not taken and can go on to whoever handles it
    // next.
    EXPECT_FALSE(back());
    tap(view.usersButton());
    frames();
    tapAt({1, 1});
    frames();
    EXPECT_FALSE(view.isUserListPopupShown());
}

}  // namespace
}  // namespace qx::chat::test

namespace qx::chat::test {
namespace {

// The parameter is the stage scale. The chat fixture takes the scale in its constructor, so the
// test builds one inside its body instead of deriving from it.
class TableChatPictures : public ::testing::TestWithParam<int> {};

// The page with an own message, another's with a receiver and smileys, a deleted one
// and the receiver chip; then each menu, the users callout and both popups.
TEST_P(TableChatPictures, PageMenusCalloutAndPopups) {
    // The fixture is a test class whose TestBody is abstract, so an empty one makes it possible to
    // create it as a plain object. The framework does not run this object, so no SetUp or TearDown
    // is called on it.
    class World final : public TableChatFixture {
    public:
        explicit World(int scale) : TableChatFixture(scale) {}
        void TestBody() override {}
    } f(GetParam());
    // Ends the picture names, for example table_chat_2x at scale 2, so each scale has its own set
    // of references.
    const std::string x = "_" + std::to_string(GetParam()) + "x";
    // A readable phrase for the picture; the other tests leave it out and therefore see the bare
    // key as the row's text.
    f.phrases->phrases["view.chat.removedByModerator"] = "Message deleted by a moderator";
    auto& view = f.show();
    auto own = f.at("m1", ChatFixture::ME, "Good luck everybody :)", "2026-12-28T10:02:00Z");
    own["sender"]["nickName"] = "Me";
    f.push(own);
    auto other = f.at("m2", "u-2", "Thanks -D nice hand :ok:", "2026-12-28T10:03:00Z");
    other["sender"]["nickName"] = "Bob";
    other["receiver"] = ChatFixture::user(ChatFixture::ME, "Me");
    f.push(other);
    auto gone = f.at("m3", "u-3", "something rude", "2026-12-28T10:04:00Z");
    gone["sender"]["nickName"] = "Carol";
    f.push(gone);
    f.chatPush(9, {{"messages", json::array({"m3"})}}, "chat_board_7");
    UserBasicContract to;
    to.globalUserId = "u-2";
    to.nickName = "Bob";
    view.setReceiver(to);
    view.setText("See you :D");
    f.expectGolden("table_chat" + x);

    f.tap(f.row(0)->bubble());
    f.expectGolden("table_chat_own_menu" + x);
    f.back();
    f.tap(f.row(1)->bubble());
    f.expectGolden("table_chat_menu" + x);
    f.back();

    std::vector<ChatUserContract> present;
    for (const auto& [id, nick] : std::vector<std::pair<std::string, std::string>>{
             {"u-2", "Bob"}, {"u-3", "Carol"}, {"u-4", "Dmitri"}}) {
        ChatUserContract c;
        c.globalUserId = id;
        c.nickName = nick;
        present.push_back(c);
    }
    f.boardUsers()->setBoardUsers(present);
    f.tap(view.usersButton());
    f.expectGolden("table_chat_users" + x);
    f.back();
    // The callout has to be gone before the next tap, which is meant for a row of the page beneath
    // it.
    f.frames();

    ReasonsViolationChatContract contract;
    contract.banReasons =
        json::array({"unfair", "spam", "obscene", "insults", "harassment", "dumping", "wrangle"});
    // The reasons are set before the complaint popup opens, so that its picker has entries to
    // show.
    f.blackList()->setBanReasons(contract);
    f.tap(f.row(1)->bubble());
    f.frames();
    f.tap(*f.menu()->buttons()[2]);
    f.frames();
    auto* claim =
        dynamic_cast<PopupChatClaimView*>(f.w.manager->getPopup(theme::PopupClass::of<PopupChatClaimView>()));
    ASSERT_NE(claim, nullptr);
    claim->picker().openList();
    // The reasons open centred on the stage within its margins, as wide as 80 % of the
    // popup's panel: not above the picker's button, over the popup's header.
    ASSERT_TRUE(claim->picker().isOpen());
    auto& stage = f.w.world->stage;
    // Measured in stage coordinates, because the list is placed relative to the stage while the
    // picker sits inside the popup.
    const auto box = claim->picker().list()->bounds(&stage);
    EXPECT_NEAR(box.x + box.width / 2, stage.stageWidth() / 2.0, 0.5);
    EXPECT_NEAR(box.y + box.height / 2, stage.stageHeight() / 2.0, 0.5);
    EXPECT_NEAR(box.width, claim->mainPanelWidth() * 0.8, 0.5);
    // A tenth of the height is the upper margin; the half pixel allows for rounding.
    EXPECT_GE(box.y, stage.stageHeight() * 0.1 - 0.5);
    f.expectGolden("chat_claim_popup" + x);
    // Uncovers the row again, so that the menu can be opened once more for the second popup.
    f.w.manager->closeAll();
    f.frames();
    f.tap(f.row(1)->bubble());
    f.frames();
    f.tap(*f.menu()->buttons()[3]);
    f.expectGolden("chat_black_list_popup" + x);
    f.w.manager->closeAll();
}

// Runs the whole sequence once per scale, each with a fresh world and its own pictures.
INSTANTIATE_TEST_SUITE_P(Scales, TableChatPictures, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::chat::test
