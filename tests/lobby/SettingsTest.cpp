// The settings popup and its pages: which page opens, the switches written at once,
// the language picker, the nickname rules and price, the anonymity sent on leaving,
// the copy of the id and the logout.
#include <gtest/gtest.h>

#include <functional>

#include "SettingsWorld.h"
#include "device/SettingEvent.h"
#include "lobby/view/settings/SettingsAccountViewMediator.h"
#include "platform/scene/VectorText.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Callout.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/lists/ListCollection.h"
#include "platform/ui/lists/PickerList.h"
#include "platform/ui/text/TextEditor.h"
#include "table/session/simulator/TestGameView.h"
#include "theme/controls/CustomPickerList.h"
#include "theme/popups/HeaderPanel.h"

namespace qx::lobby::test {
namespace {

using Calls = std::vector<std::string>;
using device::SettingName;

// Each test gets a new world. Tests that run several accounts or platforms build a plain
// SettingsWorld for each case instead, and those do not have the captions set in this constructor.
class SettingsTest : public ::testing::Test, public SettingsWorld {
protected:
    // Counts the callouts that are direct children of the popup layer; one nested deeper would not
    // be counted.
    std::size_t bubbles() {
        std::size_t n = 0;
        auto& layer = w.world->toolkit->popupLayer();
        for (std::size_t i = 0; i < layer.numChildren(); ++i) {
            n += dynamic_cast<ui::Callout*>(layer.childAt(i)) ? 1 : 0;
        }
        return n;
    }
    SettingsTest() {
        texts->setStringByTag("popups.settings.account.caption", "Account");
        texts->setStringByTag("popups.settings.media.caption", "Media");
        texts->setStringByTag("popups.settings.account.buttonOk", "OK");
        // The price fills the placeholder, so five coins read "5 coins" on the OK button.
        texts->setStringByTag("common.currencies.coinsCount", "{0} coins");
    }
};

TEST_F(SettingsTest, OpensOnTheAccountPageAndKeepsItsPagesBetweenTabs) {
    auto& view = openSettings();
    EXPECT_NE(dynamic_cast<SettingsAccountView*>(view.currentView()), nullptr);
    EXPECT_EQ(view.sidePanelTabBarSelectedIndex(), 0);
    EXPECT_EQ(view.title(), "Account");

    showTab(view, SettingsMediaView::CAPTION);
    EXPECT_EQ(view.title(), "Media");
    // The pointer is kept to compare identity: a page built anew on the way back would have
    // another address.
    auto* made = view.cachedView(SettingsAccountView::CAPTION);
    showTab(view, SettingsAccountView::CAPTION);
    EXPECT_EQ(view.cachedView(SettingsAccountView::CAPTION), made) << "made once";
    // Two pages, account and media: the game page has not been shown yet, so it has not been made.
    EXPECT_EQ(view.cachedCount(), 2u);

    w.manager->closeAll();
    // The caption in the opening data picks the first page in place of the account page.
    auto& again = openSettings(SettingsPopupData{SettingsGameView::CAPTION});
    EXPECT_NE(dynamic_cast<SettingsGameView*>(again.currentView()), nullptr) << "by the opening data";
}

TEST_F(SettingsTest, HelpOpensOverItAndALogoutFromAnywhereClosesIt) {
    auto& view = openSettings();
    tap(view.helpButton());
    ASSERT_NE(popup<PopupHelpView>(), nullptr);
    EXPECT_TRUE(w.manager->isPopupShowing(theme::PopupClass::of<PopupSettingsView>()));
    w.manager->closeByClass(theme::PopupClass::of<PopupHelpView>());
    validate();
    EXPECT_TRUE(w.manager->isPopupShowing(theme::PopupClass::of<PopupSettingsView>())) << "unchanged below";

    // Sent straight on the bus, with no button of the popup involved, as a logout from another
    // part of the program would come.
    bus->dispatchEventWith(social::SocialEvent::ON_USER_LOGOUT);
    validate();
    EXPECT_FALSE(w.manager->isPopupShowing(theme::PopupClass::of<PopupSettingsView>()));
}

TEST_F(SettingsTest, TheMediaSwitchesShowTheStoredSettingsAndWriteEachFlipAtOnce) {
    // Stored as off before the opening, so that a page which merely showed its switches on would
    // fail here.
    settings->setSetting(SettingName::MUSIC_ON, false);
    auto& view = openSettings();
    showTab(view, SettingsMediaView::CAPTION);
    auto& media = page<SettingsMediaView>(view);
    EXPECT_TRUE(media.soundOn());
    EXPECT_FALSE(media.musicOn());
    EXPECT_TRUE(media.vibrationOn());

    // One shared list takes both events, so the comparison below checks their order and that each
    // came once.
    std::vector<std::string> announced;
    for (const char* type : {device::SettingEvent::ON_SOUND_ON_SETTING_CHANGE,
                             device::SettingEvent::ON_VIBRATION_ON_SETTING_CHANGE}) {
        bus->addEventListener(type, [&announced, type](events::Event&) { announced.push_back(type); });
    }
    // No validate stands between the flips and the checks: the write has to happen within the flip
    // itself.
    media.soundToggle().setSelected(false);
    media.vibrationToggle().setSelected(false);
    EXPECT_FALSE(setting(SettingName::SOUND_ON));
    EXPECT_FALSE(setting(SettingName::VIBRATION_ON));
    EXPECT_EQ(announced, (Calls{device::SettingEvent::ON_SOUND_ON_SETTING_CHANGE,
                                device::SettingEvent::ON_VIBRATION_ON_SETTING_CHANGE}));

    showTab(view, SettingsGameView::CAPTION);
    // The media page is cached but not on view here, so the new value must be picked up when its
    // tab is shown again. The reference taken earlier still points at the same page.
    settings->setSetting(SettingName::MUSIC_ON, true);  // changed elsewhere
    showTab(view, SettingsMediaView::CAPTION);
    EXPECT_TRUE(media.musicOn()) << "read afresh at every showing";
    EXPECT_FALSE(media.soundOn());
}

TEST_F(SettingsTest, TheLanguagePickerListsTheLanguagesAndAnotherOneClosesThePopupFirst) {
    auto& view = openSettings();
    showTab(view, SettingsMediaView::CAPTION);
    auto& media = page<SettingsMediaView>(view);
    ASSERT_EQ(media.languageRows().size(), 7u);
    EXPECT_EQ(media.languageRows()[4].label, "Türk");
    // Setting the picker to the current language while the page opens must not count as a choice,
    // hence the empty list of changes below.
    EXPECT_EQ(media.languagePicker().selectedIndex(), 1) << "the current one, without an event";
    EXPECT_TRUE(languageChanges.empty());

    // Index 1 is selected already, so the first call changes nothing. Index 0 asks for "ru" and
    // closes the popup, and the return to 1 adds no second request.
    media.languagePicker().setSelectedIndex(1);
    media.languagePicker().setSelectedIndex(0);
    media.languagePicker().setSelectedIndex(1);  // back to the current: nothing
    EXPECT_EQ(languageChanges, (Calls{"ru"}));
    EXPECT_FALSE(w.manager->isPopupShowing(theme::PopupClass::of<PopupSettingsView>()))
        << "closed before the change";
}

TEST_F(SettingsTest, TheGamePageWritesItsSwitchesAndFollowsAnOutsideChangeOfRebuy) {
    // Stored as off first, so selecting the switch below is a real change and has something to
    // write.
    settings->setSetting(SettingName::COMBO_ON, false);
    auto& view = openSettings(SettingsPopupData{SettingsGameView::CAPTION});
    auto& game = page<SettingsGameView>(view);
    EXPECT_FALSE(game.comboOn());
    EXPECT_TRUE(game.autoRebuyOn());
    game.comboToggle().setSelected(true);
    EXPECT_TRUE(setting(SettingName::COMBO_ON));
    game.rebuyToggle().setSelected(false);
    EXPECT_FALSE(setting(SettingName::REBUY_ON));
    // Written past the page while it is showing: the switch must follow without the tab being
    // opened again.
    settings->setSetting(SettingName::REBUY_ON, true);  // the buy-in popup's box
    EXPECT_TRUE(game.autoRebuyOn());
}

// The developer's page sits in the same pane as the others: every label and control of
// its form inside the page, each label's text inside its label.
TEST_F(SettingsTest, TheSimulatorPageLaysItsFormOutInsideThePage) {
    auto& view = openSettings();
    // The simulator's tab is not among the popup's usual ones and has to be added before it can be
    // shown.
    view.addTestGameTab();
    showTab(view, table::TestGameView::CAPTION);
    auto& simulator = page<table::TestGameView>(view);
    // Taken in the stage's coordinates, as are the boxes below, since nodes at different depths
    // can only be compared in one common space.
    const scene::Rect pane = simulator.bounds(&w.world->stage);
    int checked = 0;
    // Held in a std::function so that it can call itself. It goes on into the children of a
    // matched control too, so labels inside controls are checked and counted as well.
    const std::function<void(scene::Node&)> visit = [&](scene::Node& node) {
        const bool label = dynamic_cast<ui::Label*>(&node) != nullptr;
        if (label || dynamic_cast<ui::PickerList*>(&node) || dynamic_cast<ui::ToggleSwitch*>(&node) ||
            dynamic_cast<ui::TextInput*>(&node)) {
            const scene::Rect box = node.bounds(&w.world->stage);
            const std::string name = label ? static_cast<ui::Label&>(node).text() : node.name();
            // Only the left and right edges are compared, with half a unit allowed for rounding.
            EXPECT_GE(box.x, pane.x - 0.5) << name;
            EXPECT_LE(box.x + box.width, pane.x + pane.width + 0.5) << name;
            // A label without a text renderer has nothing to measure and is checked by its box
            // alone.
            if (auto* shown = label ? static_cast<ui::Label&>(node).textRenderer() : nullptr) {
                EXPECT_LE(shown->measureText().x, box.width + 0.5) << name;
            }
            ++checked;
        }
        for (std::size_t i = 0; i < node.numChildren(); ++i) {
            visit(*node.childAt(i));
        }
    };
    visit(simulator);
    // Guards against an empty pass: had the walk found no controls, every check above would have
    // held for want of anything to check.
    EXPECT_GE(checked, 16) << "the labels and controls of the form";
}

TEST_F(SettingsTest, TheNicknameInputTakesTwentyCharactersOfItsSet) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    // The blank, the hyphen and Ё in either place are dropped, while digits, the underscore,
    // brackets and @ stay. The two long cases lose their last letter. Cyrillic letters take two
    // bytes each in UTF-8, so the last case would be cut far shorter if the limit counted bytes.
    for (const Case& c : {Case{"abc def", "abcdef"}, Case{"a-b", "ab"}, Case{"ЁжикЁ", "жик"},
                          Case{"Ann_(x)@9", "Ann_(x)@9"}, Case{std::string(21, 'x'), std::string(20, 'x')},
                          Case{"Яяяяяяяяяяяяяяяяяяяяя", "Яяяяяяяяяяяяяяяяяяяя"}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(filterNickname(c.typed), c.kept);
    }
    auto& view = openSettings();
    auto& page_ = page<SettingsAccountView>(view);
    // The same rules through the page's own field: Ё and the hyphen go, the other five letters
    // stay.
    type(page_, "Ёbob-by");
    EXPECT_EQ(page_.nickName(), "bobby");
}

TEST_F(SettingsTest, TheFieldShowsTheNameThatOkSends) {
    auto& view = openSettings();
    auto& page_ = page<SettingsAccountView>(view);
    ui::TextInput& input = page_.nicknameInput();
    // The field opens with the current name in it, so it is emptied before the keys are typed.
    type(page_, "");
    input.setFocus();
    // Asked for after the focus is set, and asserted, because the keys below go to the editor and
    // not to the field.
    ui::TextEditor* editor = input.textEditor();
    ASSERT_NE(editor, nullptr);
    // Key by key through the editor, as a keyboard types: the letters outside the set
    // and the blank are dropped as they come.
    for (const char* key : {"B", "Ё", "o", " ", "b", "ё", "y"}) {
        editor->handleText(key);
    }
    validate();
    // Of the seven keys B, o, b and y are left. The page's value, the editor's text and the drawn
    // text are compared in turn, since a filter applied to the value alone would leave the dropped
    // letters on the screen.
    EXPECT_EQ(page_.nickName(), "Boby");
    EXPECT_EQ(editor->text(), "Boby");
    ASSERT_GT(editor->numChildren(), 0u);
    auto* drawn = dynamic_cast<scene::VectorText*>(editor->childAt(0));
    ASSERT_NE(drawn, nullptr) << "the toolkit's editor draws vector text";
    EXPECT_EQ(drawn->text(), "Boby");
    page_.okButton().triggered().emit();
    EXPECT_EQ(account->take(), (Calls{"changeNickname Boby"}));
}

TEST_F(SettingsTest, AFreeChangeIsGreenWithItsBubbleAndThenCostsFiveCoins) {
    auto& view = openSettings();
    auto& page_ = page<SettingsAccountView>(view);
    EXPECT_EQ(page_.nickName(), "Player");
    EXPECT_FALSE(page_.okButton().isEnabled()) << "the current name";
    // The shortest name accepted has four characters: "Bob" leaves the button disabled and "Bobo"
    // enables it.
    type(page_, "Bob");
    EXPECT_FALSE(page_.okButton().isEnabled()) << "three characters";
    type(page_, "Bobo");
    EXPECT_TRUE(page_.okButton().isEnabled());
    EXPECT_EQ(page_.okButton().styleNames().front(), "theme_style_name_button_action_green");
    EXPECT_EQ(page_.okButton().label(), "OK");
    EXPECT_NE(bubbles(), 0u) << "the bubble";

    // The button is disabled as soon as the request is out, before the confirmation below arrives.
    page_.okButton().triggered().emit();
    EXPECT_EQ(account->take(), (Calls{"changeNickname Bobo"}));
    EXPECT_FALSE(page_.okButton().isEnabled());
    // The confirmation uses up the free change: the label turns from OK to the price and the
    // bubble goes. The button stays disabled because the field now holds the current name.
    account->confirmNickname("Bobo");
    validate();
    EXPECT_EQ(page_.okButton().label(), "5 coins");
    EXPECT_FALSE(page_.okButton().isEnabled());
    EXPECT_EQ(bubbles(), 0u);
    type(page_, "Bobby");
    EXPECT_EQ(bubbles(), 0u) << "no bubble for a paid change";
}

TEST_F(SettingsTest, APaidChangeWithTooFewCoinsOpensTheMarketAndTurnsGreenWhenCoinsCome) {
    // Set before the popup opens, so the page starts with a paid change and one coin too few for
    // the price of five.
    account->free = false;
    account->coins = 4;
    auto& view = openSettings();
    auto& page_ = page<SettingsAccountView>(view);
    type(page_, "Bobby");
    EXPECT_EQ(page_.okButton().styleNames().front(), "theme_style_name_button_action_red");
    // With too few coins OK leads to the market, and no nickname request may go out beside it.
    page_.okButton().triggered().emit();
    EXPECT_EQ(fakes->take(), (Calls{"market coins"}));
    EXPECT_TRUE(account->take().empty());

    account->coins = 5;
    // Assigning the field tells nobody; the signal is what makes the page look at the balance
    // again.
    account->currencyChanged.emit();
    validate();
    EXPECT_EQ(page_.okButton().styleNames().front(), "theme_style_name_button_action_green");
    // Enter takes the same way as the OK button, both when the change is allowed and, below, when
    // the button is disabled.
    page_.nicknameInput().entered().emit();
    EXPECT_EQ(account->take(), (Calls{"changeNickname Bobby"}));
    // Going to another name and back makes the page judge "Bobby" anew. No confirmation has come,
    // so it is not the current name; it is refused because it was already sent.
    type(page_, "Bobb");
    type(page_, "Bobby");
    EXPECT_FALSE(page_.okButton().isEnabled()) << "a paid name goes once per showing";
    page_.nicknameInput().entered().emit();
    EXPECT_TRUE(account->take().empty()) << "Enter while disabled";
}

TEST_F(SettingsTest, TheAnonymityChoiceIsSentWhenThePageIsLeft) {
    struct Case {
        const char* realm;
        bool open;
        int taps;
        bool logout;
        Calls sent;
        Calls toasts;
    };
    // One tap differs from the starting choice and is sent on leaving; two taps return to it, so
    // nothing is sent. A logout drops the pending choice. A guest's tap is refused with a toast
    // and sends nothing. The last case needs no tap: with the open flag set, leaving the page by
    // itself sends false.
    const Case cases[] = {
        {"VK_MOBILE", false, 1, false, {"changeAnonymity true"}, {}},
        {"VK_MOBILE", false, 2, false, {}, {}},
        {"VK_MOBILE", false, 1, true, {}, {}},
        {"GUEST",
         false,
         1,
         false,
         {},
         {"popups.settings.account.errorRadioAnonymousGUEST prompt_iconWarning"}},
        {"GOOGLE_PLAY", true, 0, false, {"changeAnonymity false"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.realm) + " taps " + std::to_string(c.taps) + (c.logout ? " logout" : ""));
        // A new world for each case keeps the sent calls and toasts of one from showing up in the
        // next. The realm and the open flag are set before the page is opened.
        SettingsWorld world;
        world.account->realmName = c.realm;
        world.account->open = c.open;
        auto& view = world.openSettings();
        auto& page_ = world.page<SettingsAccountView>(view);
        for (int i = 0; i < c.taps; ++i) {
            world.tap(page_.anonymityRadio());
        }
        // The logout command listens for the social event class only.
        bool socialLogout = false;
        world.bus->addEventListener(social::SocialEvent::ON_USER_LOGOUT, [&](events::Event& e) {
            socialLogout = dynamic_cast<social::SocialEvent*>(&e) != nullptr;
        });
        if (c.logout) {
            world.tap(page_.logoutButton());
        } else {
            // Showing another tab is enough to leave the page; the popup itself stays open.
            world.showTab(view, SettingsMediaView::CAPTION);
        }
        EXPECT_EQ(world.account->take(), c.sent);
        EXPECT_EQ(world.prompts->shown, c.toasts);
        EXPECT_EQ(socialLogout, c.logout);
        // A logout closes every popup, not just the settings.
        if (c.logout) {
            EXPECT_EQ(world.w.manager->popupsCount(), 0u);
        }
    }
}

TEST_F(SettingsTest, TheCopyButtonPutsTheIdOnTheClipboardAndTheBadgeShowsTheRealm) {
    auto& view = openSettings();
    auto& page_ = page<SettingsAccountView>(view);
    page_.copyButton().triggered().emit();
    // The clipboard is cleared before the id is set, and the order is part of the check.
    EXPECT_EQ(clipboard->calls, (Calls{"clear", "set:g-1001"}));
    EXPECT_EQ(prompts->shown, (Calls{"popups.settings.account.copySuccess prompt_iconInfo"}));
    EXPECT_EQ(page_.badgeRealm(), "VK_MOBILE");

    struct Case {
        runtime::Platform platform;
        const char* badge;
    };
    // One realm, two badges: a GUEST account shows LOCAL_MOBILE on Android and keeps GUEST on the
    // desktop.
    for (const Case& c :
         {Case{runtime::Platform::Android, "LOCAL_MOBILE"}, Case{runtime::Platform::Desktop, "GUEST"}}) {
        SettingsWorld world;
        // The platform is put in place before the popup opens, as the badge is read right after
        // the opening.
        world.w.world->runtime.facts().platform = c.platform;
        world.account->realmName = "GUEST";
        auto& guest = world.page<SettingsAccountView>(world.openSettings());
        EXPECT_EQ(guest.badgeRealm(), c.badge);
    }
    // The tint goes by the badge's name, and the second name is given in lower case.
    EXPECT_EQ(SettingsAccountViewMediator::realmTint("LOCAL_MOBILE"), 0x00ABE3u);
    EXPECT_EQ(SettingsAccountViewMediator::realmTint("ok_mobile"), 0xE48947u);
}

}  // namespace
}  // namespace qx::lobby::test
