// The help popup: the topic it opens on, a topic loaded once per choice, and the
// document's items laid out (cards, pictures, unknown or broken items skipped).
#include <gtest/gtest.h>

#include "SettingsWorld.h"
#include "platform/scene/Image.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/lists/Scroller.h"

namespace qx::lobby::test {
namespace {

// The text is built to hit the edge cases: repeated blanks in the header, a blank inside a card
// list, an unknown element between two paragraphs, a second topicContent in one topic, a card
// value just past the last one (52) and a texture that does not exist.
constexpr const char* kDocument = R"(<?xml version="1.0" encoding="utf-8"?>
<locale>
  <popups>
    <help>
      <caption>Help</caption>
      <about>
        <caption>About</caption>
        <topicContent>
          <header>About   the  game</header>
          <paragraph>First</paragraph>
          <unknown>nothing</unknown>
          <paragraph>Second</paragraph>
          <image>cards_bg,20,10</image>
        </topicContent>
      </about>
      <combinations>
        <caption>Hands</caption>
        <topicContent>
          <combinationParagraph><comboCards>12, 11,10,9,8</comboCards><noComboCards>13,2</noComboCards><text>Straight</text></combinationParagraph>
          <combinationParagraph><comboCards>0,1</comboCards><text>White only</text></combinationParagraph>
        </topicContent>
        <topicContent>
          <combinationParagraph><comboCards>52</comboCards><text>Broken</text></combinationParagraph>
          <imagedParagraph><picture>no_such_texture,5,5</picture><text>Gone</text></imagedParagraph>
          <imagedParagraph><picture>help,5,5</picture><text>Kept</text></imagedParagraph>
        </topicContent>
      </combinations>
    </help>
  </popups>
</locale>)";

class HelpTest : public ::testing::Test, public SettingsWorld {
protected:
    // The locale data goes in before a test opens the popup, so the first view already finds its
    // captions and topics.
    HelpTest() {
        document.load_string(kDocument);
        texts->addLocaleData(document);
    }
    // Opens the popup and lays it out before returning, so sizes and items can be read at once.
    // With no data given the view picks its own first topic. The tests take a new reference after
    // each closing.
    PopupHelpView& openHelp(EventData data = {}) {
        w.manager->showPopup(theme::PopupClass::of<PopupHelpView>(), std::move(data));
        validate();
        return *popup<PopupHelpView>();
    }
    // The pointers belong to the column, so they have to be fetched again after another topic is
    // chosen.
    std::vector<scene::Node*> items(PopupHelpView& view) {
        std::vector<scene::Node*> out;
        for (std::size_t i = 0; i < view.column()->numChildren(); ++i) {
            out.push_back(view.column()->childAt(i));
        }
        return out;
    }
    // A node that is not a label gives an empty string, so a wrong kind of item fails the
    // comparison instead of crashing.
    static std::string text(scene::Node* node) {
        auto* label = dynamic_cast<ui::Label*>(node);
        return label ? label->text() : "";
    }
    // Joined into one string so that a test can search for a part of a message and print the whole
    // log when it is not found.
    std::string logged() const {
        std::string all;
        for (const auto& entry : log->entries()) {
            all += entry.text + "\n";
        }
        return all;
    }
    // Kept as a member because nodes of a parsed document are only handles into it and would
    // dangle once it is gone.
    pugi::xml_document document;
};

TEST_F(HelpTest, OpensOnAboutOrFromATableOnTheCombinationsAndForgetsItOnClosing) {
    auto& view = openHelp();
    EXPECT_EQ(view.title(), "Help");
    EXPECT_EQ(view.selectedIndex(), 0);
    EXPECT_EQ(view.currentTopicType(), PopupHelpView::ON_BUTTON_ABOUT_TYPE);
    EXPECT_EQ(text(items(view)[0]), "About the game") << "runs of blanks made one";
    w.manager->closeAll();
    validate();

    // Opened with a topic as its data, the popup starts there; index 3 is the place of the
    // combinations in the topic list.
    auto& table = openHelp(HelpPopupData{PopupHelpView::ON_BUTTON_COMBINATIONS_TYPE});
    EXPECT_EQ(table.selectedIndex(), 3);
    EXPECT_EQ(table.currentTopicType(), PopupHelpView::ON_BUTTON_COMBINATIONS_TYPE);
    w.manager->closeAll();
    validate();
    // Opened again without data, to show that the topic asked for last time is not carried over.
    auto& again = openHelp();
    EXPECT_EQ(again.selectedIndex(), 0);
    EXPECT_EQ(again.currentTopicType(), PopupHelpView::ON_BUTTON_ABOUT_TYPE);
}

TEST_F(HelpTest, AnUnknownElementAddsNothingAndAPictureTakesItsSizeInStagePercent) {
    auto& view = openHelp();
    const auto shown = items(view);
    // Five elements stand in the topic; the unknown one makes no item, which leaves header, two
    // paragraphs and the picture.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(text(shown[1]), "First");
    EXPECT_EQ(text(shown[2]), "Second");
    // Measured from the bottom of the first paragraph to the top of the second: 320 * 0.035 =
    // 11.2. An empty item left for the unknown element between them would give a second gap.
    EXPECT_NEAR(shown[2]->y() - (shown[1]->y() + shown[1]->bounds(shown[1]->parent()).height), 320 * 0.035,
                0.5)
        << "one column gap";
    auto* picture = dynamic_cast<scene::Image*>(shown[3]);
    ASSERT_NE(picture, nullptr);
    // The document's "20,10" are percentages of 320: 0.20 * 320 = 64 wide and 0.10 * 320 = 32
    // high.
    EXPECT_DOUBLE_EQ(picture->width(), 64);
    EXPECT_DOUBLE_EQ(picture->height(), 32);
}

TEST_F(HelpTest, ACombinationParagraphDrawsItsCardsWhiteThenGreyAndBrokenItemsAreSkipped) {
    auto& view = openHelp();
    auto* first = view.scrollArea();
    // The topic is chosen by dispatching its type on the view itself, so no list button has to be
    // found and tapped.
    events::Event choice{PopupHelpView::ON_BUTTON_COMBINATIONS_TYPE};
    view.dispatchEvent(choice);
    validate();
    // Only the addresses are compared; the earlier area may be gone by now and must not be read
    // through the old pointer.
    EXPECT_NE(view.scrollArea(), first) << "a fresh scroll area";
    const auto shown = items(view);
    // The items of both topicContent blocks end up in one column: two from the first, and from the
    // second only one of three.
    ASSERT_EQ(shown.size(), 3u) << "two combinations and the kept imaged paragraph";
    auto* cards = dynamic_cast<ui::LayoutGroup*>(dynamic_cast<ui::LayoutGroup*>(shown[0])->childAt(0));
    // Five values from comboCards followed by two from noComboCards, in one row.
    ASSERT_EQ(cards->numChildren(), 7u);
    struct Card {
        const char* rank;
        const char* suit;
        std::uint32_t background;
        std::uint32_t glyph;
    };
    // The background tells the groups apart, white for the combination and grey for the rest,
    // while the glyph follows the suit: red for diamonds, black for clubs.
    const Card expected[] = {{"a", "clubs", 0xFFFFFF, 0x000000},  {"k", "clubs", 0xFFFFFF, 0x000000},
                             {"q", "clubs", 0xFFFFFF, 0x000000},  {"j", "clubs", 0xFFFFFF, 0x000000},
                             {"10", "clubs", 0xFFFFFF, 0x000000}, {"2", "diamonds", 0x999999, 0xD40000},
                             {"4", "clubs", 0x999999, 0x000000}};
    // A value is suit * 13 + rank, with rank 0 being the two: 12 is 0 * 13 + 12, the ace of clubs;
    // 13 is 1 * 13 + 0, the two of diamonds; 2 is the four of clubs.
    const int values[] = {12, 11, 10, 9, 8, 13, 2};
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        auto* card = dynamic_cast<CardPicture*>(cards->childAt(i));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(CardPicture::rankName(values[i]), expected[i].rank);
        EXPECT_EQ(CardPicture::suitName(values[i]), expected[i].suit);
        EXPECT_EQ(card->background().tint(), scene::Color::rgb(expected[i].background));
        EXPECT_EQ(card->glyph().tint(), scene::Color::rgb(expected[i].glyph));
        EXPECT_DOUBLE_EQ(card->width(), 320 * 0.09);
        EXPECT_DOUBLE_EQ(card->height(), 320 * 0.06);
    }
    // The upper end of the range: 51 = 3 * 13 + 12, so 52 would need a fifth suit.
    EXPECT_EQ(CardPicture::suitName(51), "peaks");
    // One bad card drops the whole paragraph, its text included, and leaves a line in the log.
    EXPECT_NE(logged().find("help item skipped: card value 52"), std::string::npos) << logged();
    EXPECT_NE(logged().find("no_such_texture"), std::string::npos);
}

// Every build but the desktop's shows the application's version at the popup's top left.
TEST_F(HelpTest, TheVersionShowsAtTheTopLeftOnPhonesOnly) {
    struct Case {
        runtime::Platform platform;
        bool shown;
    };
    for (const Case c : {Case{runtime::Platform::Desktop, false}, Case{runtime::Platform::Android, true},
                         Case{runtime::Platform::IOS, true}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        // Set before the popup opens, so that the view is built under this case's platform.
        w.world->runtime.facts().platform = c.platform;
        auto& view = openHelp();
        ui::Label* label = view.versionLabel();
        // Checks absence as well as presence: on the desktop the view must have no label at all.
        ASSERT_EQ(label != nullptr, c.shown);
        if (label) {
            EXPECT_EQ(label->text(), "1.0.0");
            EXPECT_TRUE(label->hasStyleName("theme_style_name_label_small"));
            EXPECT_EQ(label->parent(), &view);
            EXPECT_LT(label->x(), view.width() / 4);
            EXPECT_LT(label->y(), view.height() / 4);
        }
        // Closed before the next pass, which has to build a new view under another platform.
        w.manager->closeAll(true);
        validate();
    }
}

}  // namespace
}  // namespace qx::lobby::test
