/*
 * Runs controls through the fixture's frames and checks which controls are validated, in what
 * order and how often, and which theme style functions run for them. Probe writes its id from
 * draw() into a vector shared by the probes of a test, so pass order can be read straight from
 * that log. ThemeRule and Lookup put style functions in the fixture's theme instead and watch
 * their effect. Adding a control to a themed stage styles it at once, so the theme must be filled
 * before add(); drawing waits for frame() or an explicit validate().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Quad.h"
#include "platform/ui/common/UiFixture.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ToggleButton.h"

namespace qx::ui {
namespace {

using testing::UiFixture;

// A control that logs its layout passes and the aspects each one worked on.
class Probe : public Control {
public:
    // The log is held by reference, so probes given the same vector leave one interleaved record
    // of their passes.
    Probe(std::string id, std::vector<std::string>& log) : id_(std::move(id)), log_(log) {}
    // Marks Data only on a real change. A new probe holds 0, so setValue(0) on it does nothing;
    // the tests rely on that.
    void setValue(int v) {
        if (v != value_) {
            value_ = v;
            markStale(Aspect::Data);
        }
    }
    // Describes the latest pass only, because draw() clears it before collecting.
    Aspect lastAspects = Aspect::None;
    // Optional hook for tests that change controls in the middle of a pass. It may mark this probe
    // or others stale.
    std::function<void()> onDraw;

protected:
    // The aspects are still flagged while draw() runs, so they can be read here.
    void draw() override {
        lastAspects = Aspect::None;
        for (Aspect a : {Aspect::Data, Aspect::Layout, Aspect::Size, Aspect::Styles, Aspect::State}) {
            if (isStale(a)) {
                lastAspects = lastAspects | a;
            }
        }
        log_.push_back(id_);
        // Every probe measures 10 x 10, the base figure for the size tests.
        saveMeasurements(10, 10);
        // Runs last, so whatever the hook marks stale is not mixed into the aspects recorded for
        // this pass.
        if (onDraw) {
            onDraw();
        }
    }

private:
    std::string id_;
    std::vector<std::string>& log_;
    int value_ = 0;
};

struct Validation : UiFixture {
    std::vector<std::string> log;
    // The parent owns the new probe; the returned reference is good for as long as the probe stays
    // in the tree.
    Probe& probe(Control& parent, std::string id) {
        return parent.addChild(std::make_unique<Probe>(id, log));
    }
};

TEST_F(Validation, FirstPassHasEveryAspectStaleAndRunsParentsFirst) {
    auto& a = add(std::make_unique<Probe>("a", log));
    auto& b = probe(a, "b");
    auto& c = probe(b, "c");
    EXPECT_TRUE(log.empty()) << "nothing is validated before the frame";
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    // A new control starts with all five aspects stale, although nobody called markStale() on it.
    EXPECT_EQ(c.lastAspects, Aspect::Data | Aspect::Layout | Aspect::Size | Aspect::Styles | Aspect::State);

    // Stale again in the opposite order: still parents before children, once each.
    log.clear();
    // c changes twice, to 1 and then to 2, and is marked before its ancestors. It must still
    // appear once in the log, after a and b.
    c.setValue(1), b.setValue(1), a.setValue(1), c.setValue(2);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(c.lastAspects, Aspect::Data);
    frame();
    EXPECT_EQ(log.size(), 3u) << "nothing stale, nothing done";
}

TEST_F(Validation, SameValueMarksNothingAndValidateWorksAtOnce) {
    auto& a = add(std::make_unique<Probe>("a", log));
    frame();
    // Taken after the first frame, so the initial pass does not count.
    const auto count = a.validationCount();
    a.setValue(0);
    // NAN stands for "no explicit width". NAN compares unequal even to itself, so a plain != test
    // in the setter would see a change here and cost a pass.
    a.setWidth(NAN);  // already unset
    frame();
    EXPECT_EQ(a.validationCount(), count);

    a.setValue(5);
    // Validating by hand also clears the stale state, so the frame that follows has nothing left
    // to do for this control.
    a.validate();
    EXPECT_EQ(a.validationCount(), count + 1);
    frame();
    EXPECT_EQ(a.validationCount(), count + 1) << "validated at once, not again before the frame";

    // Off the stage: initialised and validated by the call itself.
    Probe loose("loose", log);
    EXPECT_FALSE(loose.isInitialized());
    loose.validate();
    EXPECT_TRUE(loose.isInitialized());
    EXPECT_EQ(log.back(), "loose");
}

TEST_F(Validation, ControlsMadeStaleDuringThePassAreDoneInTheSamePass) {
    auto& a = add(std::make_unique<Probe>("a", log));
    auto& b = probe(a, "b");
    frame();
    log.clear();
    // A parent that changes its child while it lays out, and a child that makes its
    // parent measure again.
    int round = 0;
    // Trace: a draws and sets b to 1; b draws, sees round 1 and sets a to 7; a draws and sets b to
    // 2; b draws, sees round 2 and leaves a alone. That gives a, b, a, b, all inside one frame.
    a.onDraw = [&] { b.setValue(++round); };
    b.onDraw = [&] {
        if (round == 1) {
            a.setValue(7);
        }
    };
    a.setValue(1);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b"}));
    // The log stays at four entries, so no work was carried over from the frame before.
    frame();
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Validation, LayoutThatNeverSettlesWaitsForTheNextFrame) {
    auto& a = add(std::make_unique<Probe>("a", log));
    int value = 0;
    // The counter is raised before each call, so the value always differs from the stored one and
    // the probe is stale again each time it draws.
    a.onDraw = [&] { a.setValue(++value); };  // stale again after every pass
    frame();
    const auto first = log.size();
    // More than one pass shows that the frame retries; the upper bound shows that it gives up
    // instead of looping for ever.
    EXPECT_GT(first, 1u);
    EXPECT_LE(first, 20u);
    frame();
    EXPECT_GT(log.size(), first) << "it goes on in the next frame";
}

TEST_F(Validation, ExplicitMeasuredAndMinimumSizes) {
    auto& a = add(std::make_unique<Probe>("a", log));  // measures 10 x 10
    frame();
    EXPECT_EQ(a.actualWidth(), 10);
    // The limits act on the measured 10 x 10: the minimum lifts the width to 25, the maximum cuts
    // the height to 4.
    a.setMinWidth(25);
    a.setMaxHeight(4);
    frame();
    EXPECT_EQ(a.actualWidth(), 25);
    EXPECT_EQ(a.actualHeight(), 4);
    a.setWidth(8);  // explicit wins over the minimum
    EXPECT_EQ(a.actualWidth(), 8) << "an explicit size shows at once";
    frame();
    EXPECT_EQ(a.actualWidth(), 8);
    EXPECT_EQ(a.width(), 8);
    // Clearing the explicit width brings the measured 10 back under the minimum, hence 25 again
    // and not 8 or 10.
    a.setWidth(NAN);
    frame();
    EXPECT_EQ(a.actualWidth(), 25);
}

TEST_F(Validation, ControlsThatComeAndGoBetweenFramesLeaveNothingQueued) {
    // A new probe is stale on arrival. Taking it off the stage must also take it out of the queue,
    // or entries would pile up with no frame to drain them.
    for (int i = 0; i < 1000; ++i) {
        auto& p = add(std::make_unique<Probe>("p", log));
        p.removeFromParent();
    }
    EXPECT_EQ(toolkit->queuedCount(), 0u);
    frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(Validation, InitialisedWhenItReachesTheStage) {
    Probe* p = nullptr;
    auto owned = std::make_unique<Probe>("p", log);
    // Moving the unique_ptr hands over ownership but not the object's address, so p can still be
    // used after add().
    p = owned.get();
    EXPECT_FALSE(p->isInitialized());
    add(std::move(owned));
    // Initialisation happens inside add(); drawing does not, which is why the log is still empty.
    EXPECT_TRUE(p->isInitialized());
    EXPECT_TRUE(log.empty());
}

// The theme rule: what the view set wins, whichever comes first.
struct ThemeRule : UiFixture {
    // Registering in the constructor puts the style in place before any test body adds a button.
    ThemeRule() {
        theme.registryOf<Button>().setDefaultFor<Button>([this](Button& b) {
            auto skin = std::make_unique<scene::Quad>(40, 20, scene::Color::rgb(0x00FF00));
            // Counts the theme's skins as they die, so a test can tell a refused or replaced skin
            // from one that is merely hidden.
            skin->destroying().connect([this] { ++themeSkinsDestroyed; });
            // The theme goes through the same setters as the view. The calls differ only in coming
            // from inside a style function.
            b.setDefaultSkin(std::move(skin));
            b.setGap(9);
            b.setPaddingLeft(4);
        });
    }
    int themeSkinsDestroyed = 0;
};

TEST_F(ThemeRule, ViewValueSetBeforeStylingWins) {
    auto button = std::make_unique<Button>();
    auto viewSkin = std::make_unique<scene::Quad>(50, 30, scene::Color::rgb(0xFF0000));
    // Kept so that the skin can be recognised by address once the button owns it.
    scene::Node* mine = viewSkin.get();
    button->setDefaultSkin(std::move(viewSkin));
    button->setGap(2);
    auto& b = add(std::move(button));
    EXPECT_EQ(b.defaultSkin(), mine);
    EXPECT_EQ(themeSkinsDestroyed, 1) << "the theme's offered skin is destroyed";
    EXPECT_EQ(b.gap(), 2);
    EXPECT_EQ(b.paddingLeft(), 4) << "what the view did not set comes from the theme";
}

TEST_F(ThemeRule, ViewValueSetAfterStylingWins) {
    auto& b = add(std::make_unique<Button>());
    // No frame has run yet, so the skin can only come from the styling done inside add().
    ASSERT_NE(b.defaultSkin(), nullptr);
    EXPECT_EQ(b.gap(), 9);
    auto viewSkin = std::make_unique<scene::Quad>(50, 30, scene::Color::rgb(0xFF0000));
    scene::Node* mine = viewSkin.get();
    b.setDefaultSkin(std::move(viewSkin));
    b.setGap(2);
    // The theme's skin was in use this time, and the view's skin pushed it out.
    EXPECT_EQ(themeSkinsDestroyed, 1);
    // Styled again (a name added): the view's values stay.
    b.addStyleName("extra");
    frame();
    EXPECT_EQ(b.defaultSkin(), mine);
    EXPECT_EQ(b.gap(), 2);
    // The second styling offered a fresh skin, which was refused and destroyed: one replaced plus
    // one refused makes two.
    EXPECT_EQ(themeSkinsDestroyed, 2);
}

// Rules 1 to 4 of the registry, as a table.
class OwnToggle : public ToggleButton {
public:
    // The function-local static gives the class one slot with a fixed address. Its second member
    // names the toggle's slot as the fallback, used when the theme has filled nothing for
    // OwnToggle.
    static const StyleSlot& classStyleSlot() {
        static const StyleSlot slot{"OwnToggle", &ToggleButton::classStyleSlot()};
        return slot;
    }
    // Returns the same object as the static function, so a control known only as a Control still
    // leads to its own class's slot.
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }
};
class OnlyOwnToggle : public ToggleButton {
public:
    static const StyleSlot& classStyleSlot() {
        // No second member, so there is no fallback: styles registered for ToggleButton do not
        // reach this class, even though it derives from it.
        static const StyleSlot slot{"OnlyOwnToggle"};
        return slot;
    }
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }
};
class PlainSubButton : public Button {};  // no slot of its own: the button's

// The table can hold only plain values, so each row names its control by kind and the test body
// builds it.
enum class Kind { Label, Button, SubButton, Toggle, OwnToggle, OnlyOwnToggle };

struct LookupCase {
    const char* what;
    Kind kind;
    std::vector<std::string> names;
    bool ownToggleRegistry;  // whether the theme made OwnToggle's registry
    // The markers of the style functions that ran, in order, with a space between them; empty if
    // none ran.
    std::string expected;
};

// Serves the table and the plain tests alike. Only TEST_P bodies may call GetParam(); a TEST_F on
// this class has no parameter.
class Lookup : public UiFixture, public ::testing::WithParamInterface<LookupCase> {
public:
    std::string log;
    void fill(bool ownToggleRegistry) {
        auto record = [this](std::string s) {
            // s is captured by copy because the returned function outlives the call to record().
            // The space goes in only when something is already logged.
            return [this, s](Control&) { log += (log.empty() ? "" : " ") + s; };
        };
        auto& labels = theme.registryOf<Label>();
        labels.setDefault(record("label:default"));
        labels.set("label_small", record("label:small"));
        auto& buttons = theme.registryOf<Button>();
        buttons.setDefault(record("button:default"));
        buttons.set("action", record("button:action"));
        buttons.set("sit", record("button:sit"));
        buttons.set("sit_reserved", record("button:reserved"));
        // The empty string is an ordinary key here, separate from the default.
        buttons.set("", record("button:empty"));
        buttons.set("replaced", record("button:old"));
        // Same key twice: only the later function may run, so "button:old" must never show up in a
        // log.
        buttons.set("replaced", record("button:new"));
        // With no default, a toggle whose names are all unknown runs no style at all.
        auto& toggles = theme.registryOf<ToggleButton>();  // no default
        toggles.set("gray_solid", record("toggle:gray_solid"));
        if (ownToggleRegistry) {
            theme.registryOf<OwnToggle>().setDefault(record("own:default"));
        }
        theme.registryOf<OnlyOwnToggle>().set("only", record("onlyOwn:only"));
    }
};

TEST_P(Lookup, StylesFollowTheRules) {
    const auto& c = GetParam();
    fill(c.ownToggleRegistry);
    std::unique_ptr<Control> control;
    switch (c.kind) {
        case Kind::Label:
            control = std::make_unique<Label>();
            break;
        case Kind::Button:
            control = std::make_unique<Button>();
            break;
        case Kind::SubButton:
            control = std::make_unique<PlainSubButton>();
            break;
        case Kind::Toggle:
            control = std::make_unique<ToggleButton>();
            break;
        case Kind::OwnToggle:
            control = std::make_unique<OwnToggle>();
            break;
        case Kind::OnlyOwnToggle:
            control = std::make_unique<OnlyOwnToggle>();
            break;
    }
    // The names are set before add(), so a single styling sees the final list and the log can be
    // checked without a frame.
    control->setStyleNames(c.names);
    add(std::move(control));
    EXPECT_EQ(log, c.expected) << c.what;
}

// The default runs only if no name in the list is registered. Example: OwnToggle with
// "gray_solid". If its own registry is filled, that name is unknown there, so "own:default" runs
// and the toggle's registry is not asked. If it is not filled, the lookup falls back to the
// toggles, where the name exists, giving "toggle:gray_solid".
INSTANTIATE_TEST_SUITE_P(
    Registry, Lookup,
    ::testing::Values(
        LookupCase{"a label without names gets the default", Kind::Label, {}, true, "label:default"},
        LookupCase{"a name of another class does nothing", Kind::Label, {"action"}, true, "label:default"},
        LookupCase{"an unknown name does nothing", Kind::Label, {"nope"}, true, "label:default"},
        LookupCase{
            "a registered name runs, not the default", Kind::Label, {"label_small"}, true, "label:small"},
        LookupCase{"every registered name runs, in list order",
                   Kind::Button,
                   {"sit_reserved", "nope", "sit"},
                   true,
                   "button:reserved button:sit"},
        LookupCase{"the empty name is a name", Kind::Button, {""}, true, "button:empty"},
        LookupCase{"setting a name again replaces it", Kind::Button, {"replaced"}, true, "button:new"},
        LookupCase{
            "a subclass without a slot uses its base's", Kind::SubButton, {"action"}, true, "button:action"},
        LookupCase{"a button name on a toggle: toggles have no default", Kind::Toggle, {"action"}, true, ""},
        LookupCase{"a toggle name on a button: the button default",
                   Kind::Button,
                   {"gray_solid"},
                   true,
                   "button:default"},
        LookupCase{"an own slot the theme filled wins over its fallback",
                   Kind::OwnToggle,
                   {"gray_solid"},
                   true,
                   "own:default"},
        LookupCase{"an own slot the theme did not fill falls back",
                   Kind::OwnToggle,
                   {"gray_solid"},
                   false,
                   "toggle:gray_solid"},
        LookupCase{
            "a slot without fallback uses only its own", Kind::OnlyOwnToggle, {"gray_solid"}, true, ""},
        LookupCase{
            "a slot without fallback: its own names", Kind::OnlyOwnToggle, {"only"}, true, "onlyOwn:only"}));

TEST_F(Lookup, ChangingTheListStylesAgainFromTheNewList) {
    fill(true);
    auto& b = add(std::make_unique<Button>());
    EXPECT_EQ(log, "button:default");
    log.clear();
    // Unlike add(), a changed list on a control already on stage is acted on in the next frame.
    // The default does not run again, since both names are known.
    b.setStyleNames({"sit", "sit_reserved"});
    frame();
    EXPECT_EQ(log, "button:sit button:reserved");
    log.clear();
    // Removing a name runs the styles of the remaining list again, although "sit" itself did not
    // change.
    b.removeStyleName("sit_reserved");
    frame();
    EXPECT_EQ(log, "button:sit");
    log.clear();
    // An equal list is no change, so nothing is styled.
    b.setStyleNames({"sit"});  // the same list
    frame();
    EXPECT_EQ(log, "");
}

TEST_F(Lookup, StyleFunctionsMayValidateTheirControl) {
    // Styles fit icons to the size the button has when they run.
    double seen = -1;
    theme.registryOf<Button>().set("fit", [&](Control& c) {
        auto& b = static_cast<Button&>(c);
        b.setDefaultSkin(std::make_unique<scene::Quad>(40, 30));
        // A nested validation during styling: it must measure the new skin at once, so that
        // actualHeight() gives 30 inside this function.
        b.validate();
        seen = b.actualHeight();
    });
    auto& b = add(std::make_unique<Button>());
    b.setStyleName("fit");
    frame();
    EXPECT_DOUBLE_EQ(seen, 30);
    seen = -1;
    // "other" is not registered, but it makes the list different, which is enough to run "fit" a
    // second time.
    b.setStyleNames({"fit", "other"});  // styled again
    frame();
    EXPECT_DOUBLE_EQ(seen, 30);
}

TEST_F(Lookup, NoThemeMeansNoStyleUntilAThemedStage) {
    fill(true);
    toolkit->setTheme(nullptr);
    auto& b = add(std::make_unique<Button>());
    frame();
    EXPECT_EQ(log, "");
    // A control validated before it is shown, then shown on a themed stage.
    toolkit->setTheme(&theme);
    auto loose = std::make_unique<Button>();
    // Validation initialises the button without a stage, so it finds no theme even though the
    // toolkit has one.
    loose->validate();
    EXPECT_EQ(log, "");
    // The button is already initialised by now; reaching a themed stage must still style it, and
    // exactly once.
    add(std::move(loose));
    EXPECT_EQ(log, "button:default");
    (void)b;
}

}  // namespace
}  // namespace qx::ui
