// The themed inputs on a phone: the device's own field edits the text, and its Enter
// key hides the keyboard and is told to the views above instead of breaking the line.
#include <gtest/gtest.h>

#include "platform/ui/controls/TextInput.h"
#include "theme/common/ThemeFixture.h"
#include "theme/controls/NativeInputTextEditor.h"
#include "theme/popups/ViewEvents.h"

namespace qx::theme {
namespace {

using runtime::Platform;
using Field = sdk::ScriptedNativeTextInput::Field;

// A scripted layer stands in for the device, so a test can type, press keys and move the focus as
// a user would. The layer is declared before the world, so it exists when the constructor hands it
// over.
struct NativeEditorWorld {
    explicit NativeEditorWorld(Platform platform) {
        testing::ensureGuiApplication();
        world = std::make_unique<themegallery::ThemeWorld>(1, true, logging::NullLogger::shared(), nullptr,
                                                           NativeTextInputSetup{layer, platform});
    }
    // A themed input inside a group that hears the bubbling events.
    ui::TextInput& input(const char* style) {
        auto group = std::make_unique<AnnouncingGroup>();
        // The listener sits on the group and not on the input, so the count rises only if the
        // event bubbles up.
        group->addEventListener(NativeInputTextEditor::ON_ENTER_KEY, [this](events::Event&) { ++heard; });
        auto in = std::make_unique<ui::TextInput>();
        in->setStyleName(style);
        in->setMaxChars(8);
        // The reference stays valid when the group is moved to the stage, since only the owning
        // pointer moves and not the object.
        ui::TextInput& placed = group->addChild(std::move(in));
        parent = &world->stage.addChild(std::move(group));
        world->toolkit->validateNow();
        placed.validate();
        return placed;
    }
    // The newest field is the one meant. Its live pointer becomes null once the field is released,
    // so this must be called while the input still exists.
    Field& field() {
        EXPECT_FALSE(layer->fields().empty());
        return *layer->fields().back()->live;
    }

    std::shared_ptr<sdk::ScriptedNativeTextInput> layer = std::make_shared<sdk::ScriptedNativeTextInput>();
    std::unique_ptr<themegallery::ThemeWorld> world;
    AnnouncingGroup* parent = nullptr;
    int heard = 0;
};

TEST(NativeInputTextEditorTest, ThemedInputsEditThroughTheDevicesFieldLabelledGo) {
    NativeEditorWorld w(Platform::Android);
    ui::TextInput& in = w.input("theme_style_name_text_input_chat");
    auto* editor = dynamic_cast<NativeInputTextEditor*>(in.textEditor());
    ASSERT_NE(editor, nullptr);
    // The record is bound by reference and follows the field, so the later checks see its state at
    // that moment without fetching it again.
    const auto& record = *w.field().record();
    EXPECT_EQ(record.returnKeyLabel, NativeInputTextEditor::RETURN_KEY_LABEL);
    EXPECT_EQ(record.style,
              (sdk::NativeTextStyle{0xFFFFFF, "Helvetica", 9, false, false, false, false, true, 8}));
    EXPECT_TRUE(record.visible);
    EXPECT_GT(record.width, 0);

    std::vector<std::string> changes;
    in.changed().connect([&] { changes.push_back(in.text()); });
    // The field drops text typed without focus: "ignored" appears neither in the text nor in the
    // list of changes below.
    w.field().type("ignored");  // not focused
    in.setFocus();
    EXPECT_TRUE(record.focused);
    w.field().type("Hi");
    // "Hi there!" has 9 characters and the limit is 8, so the last one is lost. Each call to
    // type() reports one change.
    w.field().type(" there!");  // cut to 8 characters by the field
    EXPECT_EQ(in.text(), "Hi there");
    EXPECT_EQ(changes, (std::vector<std::string>{"Hi", "Hi there"}));
    in.setText("by code");
    EXPECT_EQ(record.text, "by code");

    // A listener that keeps only part of what was typed: the field shows what it kept.
    in.changed().connect([&] {
        // The handler sets the text from inside the change signal. The comparison ends any
        // recursion: once the spaces are gone, the text equals what was kept and is not set again.
        std::string kept = in.text();
        std::erase(kept, ' ');
        if (kept != in.text()) {
            in.setText(kept);
        }
    });
    // The field is emptied first so that "a b" is the whole text and not an addition to "by code".
    in.setText("");
    w.field().type("a b");
    EXPECT_EQ(in.text(), "ab");
    EXPECT_EQ(record.text, "ab");

    // Taken off the stage the field hides and lets go of the keyboard; destroyed, it is released.
    w.world->stage.removeChild(*w.parent);
    // The record is read after the input has left the stage, so the field must have been told to
    // hide and to drop its focus.
    EXPECT_FALSE(record.visible);
    EXPECT_FALSE(record.focused);
}

TEST(NativeInputTextEditorTest, EnterAndLineFeedHideTheKeyboardTheWayOfThePlatformAndAreToldAbove) {
    struct Case {
        Platform platform;
        std::uint32_t key;
        bool keepsFocus;
        int stageFocus;
    };
    // The platforms differ in how the keyboard goes away: on Android the field loses focus without
    // the stage being asked, on iOS the stage takes focus once, and on the desktop the field keeps
    // it.
    for (const Case c : {Case{Platform::Android, 13, false, 0}, Case{Platform::Android, 10, false, 0},
                         Case{Platform::IOS, 13, false, 1}, Case{Platform::Desktop, 10, true, 0}}) {
        SCOPED_TRACE(std::to_string(int(c.platform)) + " key " + std::to_string(c.key));
        // Each case gets its own world, so the counts of events and stage focuses start from 0.
        NativeEditorWorld w(c.platform);
        ui::TextInput& in = w.input("theme_style_name_text_input_chat");
        int entered = 0;
        in.entered().connect([&] { ++entered; });
        in.setFocus();
        w.field().type("Hi");
        // A false result means the key was not cancelled, so ordinary typing goes on and nothing
        // is told to the group.
        EXPECT_FALSE(w.field().press(65)) << "another key acts as always";
        EXPECT_EQ(w.heard, 0);

        EXPECT_TRUE(w.field().press(c.key)) << "the key's own action is cancelled";
        // Cancelling the key is what keeps a line break out of the text.
        EXPECT_EQ(in.text(), "Hi");
        EXPECT_EQ(w.heard, 1);
        EXPECT_EQ(entered, 1);
        // Three views of the focus must agree: the device's field, the input and the toolkit. If
        // one lagged behind, the input could look focused with no keyboard.
        EXPECT_EQ(w.field().hasFocus(), c.keepsFocus);
        EXPECT_EQ(in.hasFocus(), c.keepsFocus);
        EXPECT_EQ(w.world->toolkit->focus() == &in, c.keepsFocus);
        EXPECT_EQ(w.layer->stageFocusCount(), c.stageFocus);
    }
}

TEST(NativeInputTextEditorTest, AMultiLineInputTypesNoLineBreakEither) {
    NativeEditorWorld w(Platform::Android);
    ui::TextInput& in = w.input("theme_style_name_text_input_gift");
    int entered = 0;
    in.entered().connect([&] { ++entered; });
    in.setFocus();
    w.field().type("Hi");
    EXPECT_TRUE(w.field().press(13));
    EXPECT_EQ(in.text(), "Hi");
    // The bubbling event still arrives, so views above a multi-line input should listen for it and
    // not for entered().
    EXPECT_EQ(w.heard, 1);
    EXPECT_EQ(entered, 0) << "a multi-line editor reports no Enter";
}

TEST(NativeInputTextEditorTest, ATapOnTheDevicesFieldFocusesTheInputAndDisposalReleasesTheField) {
    NativeEditorWorld w(Platform::IOS);
    ui::TextInput* in = &w.input("theme_style_name_text_input_account_settings");
    // The record is held by a pointer of its own, because it is read after the input and its field
    // are gone.
    auto record = w.field().record();
    // This plays the tap: the device's field gains focus first, and the input and the toolkit have
    // to follow.
    w.field().focus(true);
    EXPECT_EQ(w.world->toolkit->focus(), in);
    EXPECT_TRUE(in->hasFocus());
    // The returned owner is not kept, so the group and its input are destroyed on this line. From
    // here on both raw pointers to them must not be used.
    w.world->stage.removeChild(*w.parent);
    w.parent = nullptr;
    EXPECT_TRUE(record->released);
    EXPECT_EQ(record->live, nullptr);
    // The toolkit must forget the destroyed input, or its focus would point at freed memory.
    EXPECT_EQ(w.world->toolkit->focus(), nullptr);
}

}  // namespace
}  // namespace qx::theme
