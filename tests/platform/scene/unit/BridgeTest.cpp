/*
 * Checks that mediators are made when views reach a stage and end before those views are
 * destroyed. A test maps view classes to mediators, calls observe, then adds, removes or destroys
 * views. The mediators write lines to one shared Journal, and the test compares those lines in
 * exact order, so order of start and end is checked as well as number. Serial numbers in the lines
 * tell a fresh mediator from one that was kept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Context.h"
#include "platform/inject/Mediator.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

namespace qx::scene {
namespace {

using ::testing::ElementsAre;

// Mediators write through an injected pointer while tests read the fixture's member, so both must
// reach the same object.
struct Journal {
    std::vector<std::string> lines;
    // Next serial number. NoteMediator takes one in its constructor; ClosingMediator takes none,
    // so closing views leave no gap in the numbers.
    int made = 0;
};

// The label is long enough to live on the heap, so a mediator that reads it after
// the view's own part is gone trips the address sanitizer.
class PanelView : public Container {
public:
    // The label is built before the constructor body runs, so name is still intact there and is
    // moved from only afterwards.
    explicit PanelView(std::string name) : label(name + " (a label that does not fit in place)") {
        setName(std::move(name));
    }
    // Mappings are matched against this chain, so a view class that is to be mediated as itself
    // has to list itself.
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<PanelView>(); }
    std::string label;
};

// Listing PanelView too makes a PanelView mapping apply to avatars, so with both classes mapped
// one avatar has two mediators.
class AvatarView : public PanelView {
public:
    using PanelView::PanelView;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<AvatarView, PanelView>();
    }
};

// Notes its start and end, with a serial number so that a fresh mediator shows.
template <class V>
class NoteMediator : public inject::ViewMediator<V> {
public:
    // The serial is taken at construction, not in initialize, so a mediator that was made but not
    // started would still show as a gap.
    explicit NoteMediator(inject::Injector& injector)
        : inject::ViewMediator<V>(injector),
          journal_(injector.getInstance<Journal>()),
          serial_(journal_->made++) {}
    void initialize() override {
        note("up");
        // The handler does nothing. It exists so that a test can ask the dispatcher whether the
        // listener went away with its mediator; destroy does not remove it by hand.
        this->addContextListener("ping", [](events::Event&) {});
    }
    void destroy() override {
        // The constructor's suffix contains this word whatever the view's name, so the check fails
        // only if the view's own part can no longer be read.
        EXPECT_NE(this->view().label.find("label"), std::string::npos);
        note("down");
    }

protected:
    virtual std::string kind() const { return "P"; }
    // A line reads "up P(v)#0": what happened, the kind of mediator, the view's name and the
    // serial.
    void note(const std::string& what) {
        journal_->lines.push_back(what + " " + kind() + "(" + this->view().name() + ")#" +
                                  std::to_string(serial_));
    }
    // Must stay declared before serial_, whose initializer reads the counter through it.
    std::shared_ptr<Journal> journal_;
    int serial_;
};

class AvatarMediator : public NoteMediator<AvatarView> {
public:
    using NoteMediator::NoteMediator;

protected:
    // The letter tells the two mediators of one avatar apart in the journal.
    std::string kind() const override { return "A"; }
};

// Closes (and so destroys) its own view: at once when the view's name says so, else
// when "close" is dispatched.
class ClosingMediator : public inject::ViewMediator<AvatarView> {
public:
    explicit ClosingMediator(inject::Injector& injector)
        : ViewMediator(injector), journal_(injector.getInstance<Journal>()) {}
    void initialize() override {
        if (view().name() == "at once") {
            // The removed view is dropped here, so destroy runs while initialize is still on the
            // stack. Returning at once keeps this method from touching the view or adding a
            // listener for it.
            view().removeFromParent();
            return;
        }
        // The removal is the handler's last act, since the view and this mediator's work end
        // inside it.
        addContextListener("close", [this](events::Event&) { view().removeFromParent(); });
    }
    // Reads the view's name, so the view must still exist when its mediator ends, even when the
    // mediator itself closed it.
    void destroy() override { journal_->lines.push_back("closed " + view().name()); }

private:
    std::shared_ptr<Journal> journal_;
};

struct Bridge : ::testing::Test {
    Bridge() {
        context.injector().map<Journal>().toValue(journal);
        // Connected before a test can call observe, so the count does not depend on the mediators.
        stage->viewAddedToStage().connect([this](inject::IMediatedView&) { ++subtreesAdded; });
    }
    void observe() { mediators.observe(*stage); }
    // Tests look at the outcome right after this returns, so handlers must have run by then.
    void dispatch(const std::string& type) {
        events::Event event(type);
        dispatcher.dispatchEvent(event);
    }
    // A panel holding a plain node that holds an avatar: views below plain nodes count too.
    static std::unique_ptr<PanelView> panelWithAvatar(const std::string& name) {
        // For "p" this gives views "p" and "p.avatar". The Quad beside them is a node that should
        // add no line to the journal.
        auto panel = std::make_unique<PanelView>(name);
        auto& plain = panel->addChild(std::make_unique<Container>());
        plain.addChild(std::make_unique<AvatarView>(name + ".avatar"));
        panel->addChild(std::make_unique<Quad>(1, 1));
        return panel;
    }

    // Member order matters. The context needs the runtime and dispatcher, so they come first.
    // Destruction runs backwards, so the stage goes before the journal and context, and mediators
    // ended by it still have both.
    runtime::ManualRuntime runtime;
    events::EventDispatcher dispatcher;
    inject::Context context{runtime, dispatcher};
    inject::MediatorMap& mediators = context.mediatorMap();
    Journal journal;
    std::unique_ptr<Stage> stage = std::make_unique<Stage>();
    int subtreesAdded = 0;
};

TEST_F(Bridge, MediatorLivesWhileItsViewIsOnTheStageAndAReAddGetsAFreshOne) {
    mediators.map<PanelView>().toMediator<NoteMediator<PanelView>>();
    observe();
    auto& view = stage->addChild(std::make_unique<PanelView>("v"));
    EXPECT_TRUE(mediators.isMediated(view));
    // Keeping the returned pointer keeps the view alive off the stage, so the reference stays
    // valid and the same view can be added again.
    std::unique_ptr<Node> taken = stage->removeChild(view);
    EXPECT_FALSE(mediators.isMediated(view));
    stage->addChild(std::move(taken));
    EXPECT_EQ(mediators.mediatorCount(view), 1u);
    EXPECT_THAT(journal.lines, ElementsAre("up P(v)#0", "down P(v)#0", "up P(v)#1"));
    runtime.runPending();
}

// The avatar matches both mappings. Its mediators start in the order mapped, P as #1 and then A as
// #2, and end in reverse, with the panel's own #0 first up and last down.
TEST_F(Bridge, SubtreeIsMediatedParentFirstAndEndedChildrenFirst) {
    mediators.map<PanelView>().toMediator<NoteMediator<PanelView>>();
    mediators.map<AvatarView>().toMediator<AvatarMediator>();
    observe();
    auto& panel = stage->addChild(panelWithAvatar("p"));
    EXPECT_EQ(subtreesAdded, 1);  // one notice for the subtree, not one per node
    // The returned owner is dropped, so this destroys the whole subtree as well as taking it off
    // the stage.
    panel.removeFromParent();
    EXPECT_THAT(journal.lines, ElementsAre("up P(p)#0", "up P(p.avatar)#1", "up A(p.avatar)#2",
                                           "down A(p.avatar)#2", "down P(p.avatar)#1", "down P(p)#0"));
    runtime.runPending();
}

TEST_F(Bridge, ViewsAlreadyOnTheStageAndViewsBuiltOnArrivalKeepParentsFirst) {
    mediators.map<PanelView>().toMediator<NoteMediator<PanelView>>();
    // Added before observe, so no arrival is seen for it; observe itself has to find it, which
    // gives it #0.
    stage->addChild(std::make_unique<PanelView>("early"));
    observe();
    auto lazy = std::make_unique<PanelView>("lazy");
    // The handler needs the view after ownership has moved to the stage, hence the plain pointer
    // taken beforehand.
    PanelView* raw = lazy.get();
    // A view that builds its content when it arrives: the content arrives inside
    // the view's own notice, and is still mediated after the view.
    raw->addedToStage().connect([raw] { raw->addChild(std::make_unique<PanelView>("content")); });
    stage->addChild(std::move(lazy));
    EXPECT_THAT(journal.lines, ElementsAre("up P(early)#0", "up P(lazy)#1", "up P(content)#2"));
}

// Each way a view on the stage can be destroyed; its mediator ends while the view is whole.
struct Destruction {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores.
    const char* name;
    // Takes the fixture as well, since one way resets its stage. The view is gone when this
    // returns.
    std::function<void(Bridge&, PanelView& view)> destroy;
};

// GoogleTest finds this by argument lookup; without it a failing case would be shown as raw bytes.
void PrintTo(const Destruction& c, std::ostream* os) {
    *os << c.name;
}

class BridgeDestruction : public Bridge, public ::testing::WithParamInterface<Destruction> {};

TEST_P(BridgeDestruction, EndsTheMediatorsOfTheViewAndItsSubtree) {
    mediators.map<PanelView>().toMediator<NoteMediator<PanelView>>();
    observe();
    // The plain container gives the view a parent other than the stage, so removing all the
    // parent's children leaves the stage itself alone.
    auto& holder = stage->addChild(std::make_unique<Container>());
    auto& view = holder.addChild(panelWithAvatar("v"));
    // From here on view, and in one case holder too, refers to a destroyed node, so the checks use
    // the journal and dispatcher.
    GetParam().destroy(*this, view);
    EXPECT_THAT(journal.lines,
                ElementsAre("up P(v)#0", "up P(v.avatar)#1", "down P(v.avatar)#1", "down P(v)#0"));
    // Two mediators listened for this, so both listeners must be gone.
    EXPECT_FALSE(dispatcher.hasEventListener("ping"));
    runtime.runPending();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BridgeDestruction,
    ::testing::Values(Destruction{"RemoveFromParent",
                                  [](Bridge&, PanelView& view) { view.removeFromParent(); }},
                      Destruction{"ParentRemovesItsChildren",
                                  [](Bridge&, PanelView& view) { view.parent()->removeChildren(); }},
                      Destruction{"TheStageGoes", [](Bridge& bridge, PanelView&) { bridge.stage.reset(); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Bridge, ViewMediatedByHandOffTheStageEndsWithTheContainerThatHoldsIt) {
    mediators.map<PanelView>().toMediator<NoteMediator<PanelView>>();
    observe();
    auto row = std::make_unique<Container>();
    auto& avatar = row->addChild(std::make_unique<PanelView>("row avatar"));
    // The row is not on the stage, so no arrival or removal there can start or end this mediator.
    // It starts by this call and must end when the row is destroyed.
    mediators.mediate(avatar);
    row.reset();
    EXPECT_THAT(journal.lines, ElementsAre("up P(row avatar)#0", "down P(row avatar)#0"));
    runtime.runPending();
}

TEST_F(Bridge, MediatorMayCloseItsOwnViewFromAHandlerOrWhenItStarts) {
    // Mapped first so that it starts first: for "at once" the view is gone before a NoteMediator
    // is made for it.
    mediators.map<AvatarView>().toMediator<ClosingMediator>();
    mediators.map<PanelView>().toMediator<NoteMediator<PanelView>>();
    observe();
    stage->addChild(std::make_unique<AvatarView>("popup"));
    dispatch("close");
    EXPECT_EQ(stage->numChildren(), 0u);

    // Closed while its subtree is being mediated: the walk goes on with its siblings.
    auto group = std::make_unique<PanelView>("group");
    // addChild returns the child just added, so "inner" lies below "at once" and goes with it,
    // without a line of its own.
    group->addChild(std::make_unique<AvatarView>("at once")).addChild(std::make_unique<PanelView>("inner"));
    group->addChild(std::make_unique<PanelView>("sibling"));
    auto& added = stage->addChild(std::move(group));
    EXPECT_EQ(added.numChildren(), 1u);
    // With "at once" gone, the sibling has moved to index 0. Its serial #2 follows the group's #1,
    // so nothing was made for the closed pair.
    EXPECT_TRUE(mediators.isMediated(*added.childAt(0)));
    EXPECT_THAT(journal.lines, ElementsAre("up P(popup)#0", "down P(popup)#0", "closed popup",
                                           "up P(group)#1", "closed at once", "up P(sibling)#2"));
    dispatch("close");  // the closed mediators listen no more
    runtime.runPending();
}

}  // namespace
}  // namespace qx::scene
