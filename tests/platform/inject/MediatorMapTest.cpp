/*
 * Drives MediatorMap with a small fake display tree and checks when mediators are made and when
 * they end. A test maps a view class to a mediator class, then either gives the map a stage to
 * observe or calls mediate itself. FakeStage reports adds and removals through its two signals,
 * and a FakeView reports its own end through disposing. NamedMediator writes to the fixture's
 * journal as it comes up, hears an event, ticks and goes down, so the order of the lines shows
 * what happened when.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixtures.h"
#include "platform/inject/MediatorMap.h"

namespace qx::inject {
namespace {

using ::testing::ElementsAre;
using namespace qx::inject::testing;

class FakeStage;

// A small display tree: nodes with children, on the stage or not.
class FakeView : public IMediatedView, public events::EventDispatcher {
public:
    explicit FakeView(std::string viewName) : name(std::move(viewName)) {}
    // The signal goes out from the destructor body, while name and the signal itself still exist,
    // so a mediator ended by it can still read its view's name, as in "M(off) down". For an
    // AvatarView the derived part is already gone by then, and virtual calls reach FakeView's
    // versions.
    ~FakeView() override { disposing_.emit(); }

    ViewClassChain viewClassChain() const override { return viewClasses<FakeView>(); }
    IMediatedView* mediationParent() const override { return parent; }
    void forEachMediationChild(const std::function<void(IMediatedView&)>& visit) const override {
        for (auto* child : children) {
            visit(*child);
        }
    }
    bool isOnStage() const override { return onStage; }
    sigc::signal<void()>& disposing() override { return disposing_; }

    std::string name;
    FakeView* parent = nullptr;
    std::vector<FakeView*> children;
    bool onStage = false;

private:
    sigc::signal<void()> disposing_;
};

class AvatarView : public FakeView {
public:
    using FakeView::FakeView;
    // The base is listed too, which lets a mapping of FakeView reach an avatar.
    ViewClassChain viewClassChain() const override { return viewClasses<AvatarView, FakeView>(); }
};

class FakeStage : public IViewStage {
public:
    // The root is on the stage from the start and no signal ever announces it, so observe has to
    // find it through stageRoot.
    FakeStage() : root("root") { root.onStage = true; }
    sigc::signal<void(IMediatedView&)>& viewAddedToStage() override { return added_; }
    sigc::signal<void(IMediatedView&)>& viewRemovedFromStage() override { return removed_; }
    IMediatedView* stageRoot() override { return &root; }

    // Links the child first, then flags it and its descendants, then emits one signal for the top
    // of the added subtree; finding the descendants is left to the listener. Under a parent that
    // is off the stage only the links are made. The child must not have a parent yet, since it is
    // not taken out of an earlier one's list.
    void add(FakeView& parent, FakeView& child) {
        child.parent = &parent;
        parent.children.push_back(&child);
        if (parent.onStage) {
            setOnStage(child, true);
            added_.emit(child);
        }
    }
    // The signal goes out before the flags and the parent link are cleared, so a listener still
    // sees the view in its place on the stage. The child must have a parent that lists it: a null
    // parent or a failed find would be undefined behaviour.
    void remove(FakeView& child) {
        auto& siblings = child.parent->children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &child));
        if (child.onStage) {
            removed_.emit(child);
            setOnStage(child, false);
        }
        child.parent = nullptr;
    }

    FakeView root;

private:
    // Covers the whole subtree, because nested views get no signal of their own and are asked for
    // isOnStage directly.
    static void setOnStage(FakeView& view, bool value) {
        view.onStage = value;
        for (auto* child : view.children) {
            setOnStage(*child, value);
        }
    }
    sigc::signal<void(IMediatedView&)> added_, removed_;
};

// Notes its life in the journal and listens on the shared dispatcher and a timer.
template <class V>
class NamedMediator : public ViewMediator<V> {
public:
    explicit NamedMediator(Injector& injector)
        : ViewMediator<V>(injector), journal_(injector.getInstance<Journal>()) {}
    // Nothing registered here is undone in destroy, yet the first test expects pings and ticks to
    // stop once the mediator is down.
    void initialize() override {
        journal_->add(label() + " up");
        this->addContextListener("ping", [this](events::Event&) { journal_->add(label() + " ping"); });
        this->addViewListener(this->view(), "tap",
                              [this](events::Event&) { journal_->add(label() + " tap"); });
        this->setInterval(100, [this] { journal_->add(label() + " tick"); });
    }
    void destroy() override { journal_->add(label() + " down"); }

protected:
    // Virtual so that two mediators of one view can be told apart: the avatar "av" gives "M(av)"
    // here and "A(av)" in AvatarMediator.
    virtual std::string label() const { return "M(" + this->view().name + ")"; }
    std::shared_ptr<Journal> journal_;
};

class AvatarMediator : public NamedMediator<AvatarView> {
public:
    using NamedMediator::NamedMediator;

protected:
    std::string label() const override { return "A(" + view().name + ")"; }
};

// Takes its own view off the stage from one of its handlers.
class ClosingMediator : public ViewMediator<AvatarView> {
public:
    explicit ClosingMediator(Injector& injector)
        : ViewMediator(injector), stage_(injector.getInstance<FakeStage>()) {}
    void initialize() override {
        // The stage's removal signal reaches the map while this handler is still running, so the
        // mediator is ended from inside its own call.
        addContextListener("close", [this](events::Event&) { stage_->remove(view()); });
    }

private:
    std::shared_ptr<FakeStage> stage_;
};

// The stage is a member of this class, so it is destroyed before the inherited context, and its
// root emits disposing while the map still exists.
class MediatorMapTest : public ContextFixture {
protected:
    MediatorMapTest() { context.injector().map<FakeStage>().toValue(stage); }
    void ping() {
        events::Event event("ping");
        dispatcher.dispatchEvent(event);
    }
    MediatorMap& mediators = context.mediatorMap();
    FakeStage stage;
};

TEST_F(MediatorMapTest, MediatorLivesWhileItsViewIsOnTheStageAndAReAddGetsAFreshOne) {
    mediators.map<FakeView>().toMediator<NamedMediator<FakeView>>();
    mediators.observe(stage);
    FakeView view("v");
    stage.add(stage.root, view);
    auto* first = mediators.mediatorOf<NamedMediator<FakeView>>(view);
    ASSERT_NE(first, nullptr);
    ping();
    runtime.advance(100);
    stage.remove(view);
    ping();
    runtime.advance(100);
    // The root's mediator still listens for ping, so what this settles is that the view itself is
    // no longer mediated.
    EXPECT_FALSE(dispatcher.hasEventListener("ping") && mediators.isMediated(view));
    stage.add(stage.root, view);
    EXPECT_EQ(mediators.mediatorCount(view), 1u);
    ping();
    // The fresh mediator has no tick here: its 100 ms start at the second add, and the clock does
    // not move after that.
    EXPECT_THAT(journal.lines, ElementsAre("M(root) up", "M(v) up", "M(root) ping", "M(v) ping",
                                           "M(root) tick", "M(v) tick", "M(v) down", "M(root) ping",
                                           "M(root) tick", "M(v) up", "M(root) ping", "M(v) ping"));
}

TEST_F(MediatorMapTest, SubtreeIsMediatedParentFirstAndEndedChildrenFirst) {
    mediators.map<FakeView>().toMediator<NamedMediator<FakeView>>();
    mediators.observe(stage);
    FakeView panel("panel"), a("a"), b("b");
    // Linked while off the stage, so these two adds emit nothing; the single signal for panel must
    // bring up all three mediators.
    stage.add(panel, a);
    stage.add(a, b);
    stage.add(stage.root, panel);
    stage.remove(panel);
    EXPECT_THAT(journal.lines, ElementsAre("M(root) up", "M(panel) up", "M(a) up", "M(b) up", "M(b) down",
                                           "M(a) down", "M(panel) down"));
}

TEST_F(MediatorMapTest, ViewGetsTheMediatorsOfItsClassAndMappedAncestors) {
    mediators.map<FakeView>().toMediator<NamedMediator<FakeView>>();
    mediators.map<AvatarView>().toMediator<AvatarMediator>();
    AvatarView avatar("av");
    FakeView plain("plain");
    mediators.mediate(avatar);
    mediators.mediate(plain);
    EXPECT_EQ(mediators.mediatorCount(avatar), 2u);
    EXPECT_EQ(mediators.mediatorCount(plain), 1u);
    events::Event tap("tap");
    avatar.dispatchEvent(tap);
    // M(av) comes before A(av) although the avatar's class chain names AvatarView first.
    EXPECT_THAT(journal.lines, ElementsAre("M(av) up", "A(av) up", "M(plain) up", "M(av) tap", "A(av) tap"));
    using Entry = std::pair<std::type_index, std::type_index>;
    EXPECT_THAT(mediators.mappings(), ElementsAre(Entry(typeid(FakeView), typeid(NamedMediator<FakeView>)),
                                                  Entry(typeid(AvatarView), typeid(AvatarMediator))));
}

TEST_F(MediatorMapTest, ManualMediationMakesNoDuplicateAndEndsWithTheStageOrDisposal) {
    mediators.map<FakeView>().toMediator<NamedMediator<FakeView>>();
    mediators.observe(stage);
    FakeView row("row");
    mediators.mediate(row);
    mediators.mediate(row);
    // The row is mediated already when the stage announces it, so this add must not make a second
    // mediator.
    stage.add(stage.root, row);
    EXPECT_EQ(mediators.mediatorCount(row), 1u);
    stage.remove(row);
    EXPECT_FALSE(mediators.isMediated(row));
    {
        FakeView offStage("off");
        mediators.mediate(offStage);
    }  // disposed without ever reaching the stage
    EXPECT_THAT(journal.lines,
                ElementsAre("M(root) up", "M(row) up", "M(row) down", "M(off) up", "M(off) down"));
    // Whatever is still pending runs here, when offStage has already been destroyed.
    runtime.runPending();
}

TEST_F(MediatorMapTest, MediatorMayTakeItsOwnViewOffTheStage) {
    mediators.map<AvatarView>().toMediator<ClosingMediator>();
    AvatarView popup("popup");
    stage.add(stage.root, popup);
    // The popup was added before anyone listened to the stage, so observe has to walk the tree
    // that is already there.
    mediators.observe(stage);
    EXPECT_TRUE(mediators.isMediated(popup));
    events::Event close("close");
    // The handler removes the popup during this dispatch, so its listener goes away while the
    // dispatcher is still calling listeners.
    dispatcher.dispatchEvent(close);
    EXPECT_FALSE(mediators.isMediated(popup));
    runtime.runPending();
}

}  // namespace
}  // namespace qx::inject
