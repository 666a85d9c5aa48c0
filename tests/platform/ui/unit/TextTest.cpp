/*
 * These tests drive bitmap and vector text renderers, labels and text inputs through the same
 * path: set the properties, hand the object to the fixture with add, run a frame, then read back
 * sizes and shown text. Most measurements exist only after that frame, so checks placed before it
 * would read stale values. The bitmap tests share one block font whose glyphs advance 6 and whose
 * lines are 10 high, which lets expected sizes be worked out by hand. Input tests also need focus,
 * gained by a tap, before keys sent to the stage reach the editor.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/scene/Quad.h"
#include "platform/scene/VectorText.h"
#include "platform/ui/common/TestFont.h"
#include "platform/ui/common/UiFixture.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/text/BitmapFontTextRenderer.h"
#include "platform/ui/text/UnderlinedBitmapFontTextRenderer.h"
#include "platform/ui/text/VectorTextRenderer.h"

namespace qx::ui {
namespace {

// Vector text measures through the GUI application's font engine.
class GuiEnvironment : public ::testing::Environment {
public:
    // An application that already exists is reused, since Qt allows only one. The arguments are
    // static because QGuiApplication keeps referring to argc and argv for as long as it lives,
    // well after this method has returned.
    void SetUp() override {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "platform_ui_tests";
            static char* argv[] = {name, nullptr};
            app_ = std::make_unique<QGuiApplication>(argc, argv);
        }
    }
    void TearDown() override { app_.reset(); }

private:
    // Stays empty when another application was found, so TearDown then destroys nothing it did not
    // create.
    std::unique_ptr<QGuiApplication> app_;
};
// Registration happens during static initialization, before the tests run, and googletest takes
// ownership of the environment and deletes it. The variable exists only to make the call happen,
// hence maybe_unused.
[[maybe_unused]] auto* const guiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

struct Text : testing::UiFixture {
    std::shared_ptr<scene::BitmapFont> font = testing::blockFont();
    TextFormatPtr format = TextFormat::bitmap(font);
    // Returns a renderer that has already been through a frame and can be measured at once. A
    // width of 0 means none is set, so the text takes its natural size. Ownership moves into add,
    // which is why the reference comes from its result and not from r.
    BitmapFontTextRenderer& renderer(std::string text, double width, bool truncate = true) {
        auto r = std::make_unique<BitmapFontTextRenderer>();
        r->setText(std::move(text));
        r->setTextFormat(format);
        r->setTruncateToFit(truncate);
        if (width > 0) {
            r->setWidth(width);
        }
        auto& ref = add(std::move(r));
        frame();
        return ref;
    }
};

// Text is cut at the last glyph that still leaves room for the ellipsis. In 40, "HELLO" plus the
// ellipsis advances 6 * 6 = 36 and fits, while one more glyph would end at 42 - 1 = 41. The
// Cyrillic row counts characters, not bytes: four glyphs and the ellipsis make exactly 30, though
// the fourth takes two bytes in UTF-8.
TEST_F(Text, TruncationEndsWithAnEllipsisUnlessTurnedOff) {
    struct Row {
        const char* text;
        double width;
        bool truncate;
        const char* shown;
    };
    // Each glyph and the ellipsis advance 6; the last glyph's box ends 1 short of its advance.
    for (const Row& r :
         {Row{"HELLO", 0, true, "HELLO"}, Row{"HELLO", 30, true, "HELLO"},
          Row{"HELLO WORLD", 40, true, "HELLO\u2026"}, Row{"HELLO WORLD", 40, false, "HELLO WORLD"},
          Row{"HELLO WORLD", 4, true, "\u2026"}, Row{"Aa \u042F\u044F 123", 30, true, "Aa \u042F\u2026"}}) {
        auto& t = renderer(r.text, r.width, r.truncate);
        EXPECT_EQ(t.displayedText(), r.shown) << r.text << " in " << r.width;
        // Nothing is narrower than the ellipsis alone.
        EXPECT_LE(t.textNode()->layout().textWidth, r.truncate && r.width > 0 ? std::max(r.width, 6.0) : 1e9);
        // Each row starts without the previous row's renderer on the stage; t must not be used
        // after this.
        t.removeFromParent();
    }
}

// At 40 wide, "HELLO WORLD" would need about 66 and "WORLD TEXT" about 60, so every space becomes
// a line break and no ellipsis appears, although truncation was not turned off.
TEST_F(Text, WrappedTextIsNeverTruncatedAndMeasuresItsLines) {
    auto r = std::make_unique<BitmapFontTextRenderer>();
    r->setText("HELLO WORLD TEXT");
    r->setTextFormat(format);
    r->setWordWrap(true);
    r->setWidth(40);
    auto& t = add(std::move(r));
    frame();
    EXPECT_EQ(t.displayedText(), "HELLO\nWORLD\nTEXT");
    EXPECT_EQ(t.textNode()->layout().lines, 3);
    // Laid out again at the width it measured, it keeps its lines.
    t.setWidth(t.actualWidth());
    frame();
    EXPECT_EQ(t.textNode()->layout().lines, 3);
    // NAN clears the explicit width, leaving only the maximum as a limit. The renderer then
    // reports its longest line, 5 * 6 = 30, instead of the 40 it was allowed, and three lines of
    // 10 give the height of 30.
    t.setWidth(NAN);
    t.setMaxWidth(40);
    frame();
    EXPECT_DOUBLE_EQ(t.actualWidth(), 30) << "as wide as its longest line";
    EXPECT_EQ(t.textNode()->layout().lines, 3);
    EXPECT_DOUBLE_EQ(t.actualHeight(), 30);
}

TEST_F(Text, FormatsAreSharedAndACopyChangesOnlyItsOwner) {
    auto white = TextFormat::bitmap(font, 10, scene::Color::white(), scene::HAlign::Center);
    // The copy is made before the colour changes, so white and the labels that use it keep their
    // own colour.
    auto darkGreen = white->copy();
    darkGreen->color = scene::Color::rgb(0x323232);
    auto makeLabel = [&](TextFormatPtr f) {
        auto l = std::make_unique<Label>();
        l->setText("OK");
        l->setTextFormat(std::move(f));
        return &add(std::move(l));
    };
    Label* a = makeLabel(white);
    Label* b = makeLabel(darkGreen);
    Label* c = makeLabel(white);
    frame();
    const auto color = [](Label* l) {
        // The cast is unchecked and relies on these labels having created bitmap renderers for
        // their bitmap formats.
        return static_cast<BitmapFontTextRenderer*>(l->textRenderer())->textNode()->color().toRgb();
    };
    EXPECT_EQ(color(a), 0xFFFFFFu);
    EXPECT_EQ(color(b), 0x323232u);
    EXPECT_EQ(color(c), 0xFFFFFFu);
    EXPECT_EQ(a->textRenderer()->textFormat(), c->textRenderer()->textFormat()) << "one shared object";
    EXPECT_EQ(white->color, scene::Color::white());
}

// The pair "AV" is drawn 2 closer with kerning: two advances of 6 give 12 without it and 10 with
// it.
TEST_F(Text, KerningCanBeTurnedOff) {
    auto& kerned = renderer("AV", 0);
    // A copy is needed because the first renderer holds format itself; switching kerning off there
    // would change both sides of the comparison.
    auto plain = format->copy();
    plain->kerning = false;
    auto r = std::make_unique<BitmapFontTextRenderer>();
    r->setText("AV");
    r->setTextFormat(plain);
    auto& unkerned = add(std::move(r));
    frame();
    EXPECT_DOUBLE_EQ(unkerned.actualWidth() - kerned.actualWidth(), 2);
}

// Padding counts on both sides: five glyphs of 6 plus 2 * 3 make 36 wide, and one line of 10 plus
// 6 makes 16 high. The 1 x 1 skin is stretched to that full size, while the text starts at x = 3,
// inside the padding.
TEST_F(Text, LabelPadsItsTextAndStretchesItsBackground) {
    auto l = std::make_unique<Label>();
    l->setText("HELLO");
    l->setTextFormat(format);
    l->setPadding(3);
    l->setBackgroundSkin(std::make_unique<scene::Quad>(1, 1, scene::Color::rgb(0xFF0000)));
    auto& label = add(std::move(l));
    frame();
    EXPECT_DOUBLE_EQ(label.actualWidth(), 6 * 5 + 6);
    EXPECT_DOUBLE_EQ(label.actualHeight(), 10 + 6);
    EXPECT_DOUBLE_EQ(label.backgroundSkin()->width(), label.actualWidth());
    EXPECT_DOUBLE_EQ(label.textRenderer()->x(), 3);
    // A factory's renderer keeps its own format when the label has none.
    auto other = std::make_unique<Label>();
    other->setText("HI");
    auto big = TextFormat::bitmap(font, 20);
    // The factory runs after this scope has handed the label over, so it captures its own share of
    // the format. At size 20 the line is twice as high as the usual 10, which shows that the label
    // did not replace the format.
    other->setTextRendererFactory([big] {
        auto r = std::make_unique<BitmapFontTextRenderer>();
        r->setTextFormat(big);
        return r;
    });
    auto& second = add(std::move(other));
    frame();
    EXPECT_DOUBLE_EQ(second.actualHeight(), 20);
}

TEST_F(Text, UnderlineShowsOnlyUnderRealText) {
    auto r = std::make_unique<UnderlinedBitmapFontTextRenderer>();
    r->setTextFormat(format);
    r->setText("   ");
    auto line = std::make_unique<scene::Quad>(1, 1, scene::Color::rgb(0xBABABA));
    // The renderer takes ownership of the line below, so a plain pointer is kept to watch the
    // node.
    scene::Node* lineNode = line.get();
    r->setLineDisplayObject(std::move(line));
    auto& u = add(std::move(r));
    frame();
    // Without a parent the line is not drawn, yet the renderer still owns it and can attach it
    // once real text arrives.
    EXPECT_EQ(lineNode->parent(), nullptr) << "blank text: no line";
    u.setText("RATE US");
    frame();
    EXPECT_EQ(lineNode->parent(), &u);
    EXPECT_DOUBLE_EQ(lineNode->width(), u.actualWidth());
    EXPECT_DOUBLE_EQ(lineNode->height(), 1) << "without a line height it keeps its own";
    // The line starts exactly where the measured text ends, so its own thickness is not part of
    // actualHeight.
    EXPECT_DOUBLE_EQ(lineNode->y(), u.actualHeight());
    u.setLineHeight(2);
    frame();
    EXPECT_DOUBLE_EQ(lineNode->height(), 2);
    // A new line takes the old one out without destroying it.
    auto old = u.setLineDisplayObject(std::make_unique<scene::Quad>(1, 1));
    // The caller now owns the old line, which is what keeps lineNode valid for the next check.
    EXPECT_EQ(old.get(), lineNode);
    EXPECT_EQ(lineNode->parent(), nullptr);
}

// The view sets a line but no line height before it is added. The theme may therefore supply the
// height of 5, but its line loses to the one already there.
TEST_F(Text, ThemeLineComesSecondToTheViews) {
    int themeLinesDestroyed = 0;
    theme.registryOf<UnderlinedBitmapFontTextRenderer>().setDefaultFor<UnderlinedBitmapFontTextRenderer>(
        [&](UnderlinedBitmapFontTextRenderer& r) {
            auto line = std::make_unique<scene::Quad>(1, 1);
            // Counting destructions shows which line was dropped, as both are identical 1 x 1
            // quads.
            line->destroying().connect([&] { ++themeLinesDestroyed; });
            r.setLineDisplayObject(std::move(line));
            r.setLineHeight(5);
        });
    auto r = std::make_unique<UnderlinedBitmapFontTextRenderer>();
    r->setLineDisplayObject(std::make_unique<scene::Quad>(1, 1));
    auto& u = add(std::move(r));
    // No frame has run yet: the theme is applied, and its unwanted line destroyed, within add.
    EXPECT_EQ(themeLinesDestroyed, 1);
    EXPECT_DOUBLE_EQ(u.lineHeight(), 5);
}

// An editor driven by the test instead of a keyboard.
class ScriptedEditor : public TextEditor {
public:
    // Ignores the width limit and counts bytes, so the 6 per character holds for the ASCII text
    // used here.
    scene::Point measureText(double) const override { return {6.0 * double(text().size()), 10}; }
    // Hands text straight to the editor's own handling, without going through the stage and its
    // focus.
    void type(const std::string& s) { handleText(s); }

protected:
    // Passing NAN asks for the size without a width limit; saving it is what gives the editor its
    // measured size, as nothing is really drawn.
    void draw() override {
        const auto size = measureText(NAN);
        saveMeasurements(size.x, size.y);
    }
};

TEST_F(Text, TextInputThroughAScriptedEditor) {
    auto in = std::make_unique<TextInput>();
    // Filled in when the input calls the factory, and owned by the input from then on. It must be
    // checked after a frame and before its first use.
    ScriptedEditor* editor = nullptr;
    in->setTextEditorFactory([&] {
        auto e = std::make_unique<ScriptedEditor>();
        editor = e.get();
        e->setMultiline(false);
        return e;
    });
    in->setPrompt("Say something");
    in->setPromptFormat(format);
    in->setMaxChars(8);
    in->setPosition(10, 10);
    in->setSize(120, 20);
    auto& input = add(std::move(in));
    std::vector<std::string> changes;
    int enters = 0;
    input.changed().connect([&] { changes.push_back(input.text()); });
    input.entered().connect([&] { ++enters; });
    frame();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(input.promptRenderer()->visible());

    stage.processText("ignored");  // not focused yet
    EXPECT_EQ(input.text(), "");
    // The field covers x 10 to 130 and y 10 to 30, so this touch lands inside and gives it the
    // focus.
    tap({20, 15});
    EXPECT_TRUE(input.hasFocus());
    EXPECT_EQ(toolkit->focus(), &input);
    stage.processText("Hi");
    // "Hi" plus these 7 characters would be 9, so only the "!" is lost.
    editor->type(" there!");  // cut to 8 characters
    stage.processKey({scene::Key::Backspace});
    EXPECT_EQ(input.text(), "Hi ther");
    stage.processKey({scene::Key::Enter});
    EXPECT_EQ(enters, 1);
    // One entry per real change: the unfocused text and the Enter key add none, and the cut text
    // is reported once, already shortened.
    EXPECT_EQ(changes, (std::vector<std::string>{"Hi", "Hi there", "Hi ther"}));
    frame();
    EXPECT_FALSE(input.promptRenderer()->visible());

    // These 11 characters pass the limit of 8, which applies to typing and not to text set by
    // code.
    input.setText("set by code");
    EXPECT_EQ(editor->text(), "set by code");
    // A touch elsewhere takes the focus away; keys then go nowhere.
    tap({300, 300});
    EXPECT_FALSE(input.hasFocus());
    stage.processText("x");
    EXPECT_EQ(input.text(), "set by code");
}

// A listener that replaces the typed text (a filter) while the editor's change is
// still being handled: the field must draw what the input holds.
TEST_F(Text, TextInputDrawsTheTextItsListenerKept) {
    auto in = std::make_unique<TextInput>();
    in->setSize(120, 20);
    auto& input = add(std::move(in));
    input.changed().connect([&] {
        std::string kept = input.text();
        std::erase(kept, ' ');
        // Setting the text only when it differs ends any repeated call of this listener: on a
        // second pass there are no spaces left to remove.
        if (kept != input.text()) {
            input.setText(kept);
        }
    });
    frame();
    // No editor factory is set, so this checks which editor the input creates by default.
    auto* editor = dynamic_cast<TextFieldTextEditor*>(input.textEditor());
    ASSERT_NE(editor, nullptr);
    tap({20, 10});
    ASSERT_TRUE(input.hasFocus());
    // Keys arrive one at a time because each must build on the filtered text. After "Bo " is cut
    // back to "Bo", the next key has to give "Bob"; an editor still holding the space would go
    // wrong from there.
    for (const char* key : {"B", "o", " ", "b", " ", "y"}) {
        stage.processText(key);
    }
    frame();
    EXPECT_EQ(input.text(), "Boby");
    EXPECT_EQ(editor->text(), "Boby");
    ASSERT_GT(editor->numChildren(), 0u);
    auto* drawn = dynamic_cast<scene::VectorText*>(editor->childAt(0));
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->text(), "Boby");
    // Deleting one more character shows that the editor's position also followed the filtered
    // text. The same drawn node is read again, so it must be updated in place.
    stage.processKey({scene::Key::Backspace});
    frame();
    EXPECT_EQ(input.text(), "Bob");
    EXPECT_EQ(drawn->text(), "Bob");
}

TEST_F(Text, VectorRendererDrawsItsFormatsFamily) {
    auto r = std::make_unique<VectorTextRenderer>();
    r->setText("Aa \u042F\u044F 123");
    r->setTextFormat(TextFormat::vector("Liberation Sans", 14, scene::Color::rgb(0x95DCF7)));
    auto& v = add(std::move(r));
    frame();
    // Only a loose lower bound, since the exact width depends on the font engine and the installed
    // fonts.
    EXPECT_GT(v.actualWidth(), 40);
    EXPECT_EQ(v.textNode()->fontFamily(), "Liberation Sans");
    EXPECT_EQ(v.textNode()->color().toRgb(), 0x95DCF7u);
    // A bitmap renderer refuses a vector format.
    auto wrong = std::make_unique<BitmapFontTextRenderer>();
    wrong->setTextFormat(TextFormat::vector("Liberation Sans", 14));
    wrong->setText("x");
    // The mismatch is found when the renderer validates, not when the format is set. This renderer
    // was never added, so no frame would do it and validate is called directly.
    EXPECT_THROW(wrong->validate(), std::invalid_argument);
    EXPECT_THROW(TextFormat::bitmap(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace qx::ui
