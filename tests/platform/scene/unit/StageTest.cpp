#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

namespace qx::scene {
namespace {

struct ViewportCase {
    int w, h, logicalWidth, scaleSet;
};

class StageViewport : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(StageViewport, FollowsTheLogicalSizeRule) {
    Stage stage;
    stage.setViewport(GetParam().w, GetParam().h);
    EXPECT_EQ(stage.stageHeight(), 320);
    EXPECT_EQ(stage.stageWidth(), GetParam().logicalWidth);
    EXPECT_EQ(stage.scaleSet(), GetParam().scaleSet);
    EXPECT_DOUBLE_EQ(stage.contentScaleFactor(), GetParam().h / 320.0);
}

INSTANTIATE_TEST_SUITE_P(Screens, StageViewport,
                         ::testing::Values(ViewportCase{1920, 1080, 568, 3}, ViewportCase{1280, 720, 568, 3},
                                           ViewportCase{960, 640, 480, 2}, ViewportCase{480, 320, 480, 1},
                                           ViewportCase{2048, 1536, 426, 3}, ViewportCase{2436, 1125, 692, 3},
                                           ViewportCase{641, 641, 320, 3}, ViewportCase{500, 321, 498, 2}));

TEST(Stage, RejectsAnEmptyViewportAndReportsResizesOnce) {
    Stage stage;
    int resized = 0;
    stage.resized().connect([&] { ++resized; });
    EXPECT_THROW(stage.setViewport(0, 100), std::invalid_argument);
    stage.setViewport(800, 600);
    stage.setViewport(800, 600);
    EXPECT_EQ(resized, 1);
}

// Records notices as "+name" / "-name".
struct Notices : ::testing::Test {
    Stage stage;
    std::vector<std::string> log;
    void SetUp() override {
        stage.nodeAddedToStage().connect([this](Node& n) { log.push_back("+" + n.name()); });
        stage.nodeRemovedFromStage().connect([this](Node& n) { log.push_back("-" + n.name()); });
    }
    static std::unique_ptr<Container> tree(const std::string& name) {
        auto root = std::make_unique<Container>();
        root->setName(name);
        auto& child = root->addChild(std::make_unique<Container>());
        child.setName(name + ".a");
        child.addChild(std::make_unique<Quad>(1, 1)).setName(name + ".a.q");
        root->addChild(std::make_unique<Quad>(1, 1)).setName(name + ".b");
        return root;
    }
};

TEST_F(Notices, ParentsFirstOnTheWayInChildrenFirstOnTheWayOut) {
    auto& view = stage.addChild(tree("v"));
    EXPECT_EQ(log, (std::vector<std::string>{"+v", "+v.a", "+v.a.q", "+v.b"}));
    EXPECT_TRUE(view.childAt(0)->childAt(0)->onStage());
    log.clear();
    auto taken = stage.removeChild(view);
    EXPECT_EQ(log, (std::vector<std::string>{"-v.a.q", "-v.a", "-v.b", "-v"}));
    EXPECT_FALSE(taken->childAt(1)->onStage());
}

TEST_F(Notices, OnlyNodesThatReachTheStageHearAnything) {
    auto offStage = tree("off");
    int own = 0;
    offStage->addedToStage().connect([&] { ++own; });
    offStage->addChild(std::make_unique<Quad>(1, 1)).setName("late");
    EXPECT_TRUE(log.empty());
    stage.addChild(std::move(offStage));
    EXPECT_EQ(own, 1);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(Notices, AHandlerThatRemovesASiblingStopsItsNotice) {
    auto root = tree("v");
    Node* doomed = root->childAt(1);
    root->childAt(0)->addedToStage().connect([&] { doomed->removeFromParent(); });
    stage.addChild(std::move(root));
    // "v.b" left (and died) inside v.a's own notice, before its turn: it is announced
    // neither as added nor as gone.
    EXPECT_EQ(log, (std::vector<std::string>{"+v", "+v.a", "+v.a.q"}));
}

TEST_F(Notices, MovingASubtreeBetweenParentsLeavesAndEntersAgain) {
    auto& a = stage.addChild(std::make_unique<Container>());
    auto& b = stage.addChild(std::make_unique<Container>());
    auto& item = a.addChild(std::make_unique<Quad>(1, 1));
    item.setName("item");
    log.clear();
    b.addChild(a.removeChild(item));
    EXPECT_EQ(log, (std::vector<std::string>{"-item", "+item"}));
    EXPECT_EQ(item.parent(), &b);
}

TEST_F(Notices, DestroyingASubtreeLeavesTheStageFirstThenSaysSo) {
    auto& view = stage.addChild(tree("v"));
    std::vector<std::string> order;
    view.childAt(0)->destroying().connect([&] { order.push_back("destroying v.a"); });
    stage.nodeRemovedFromStage().connect([&](Node& n) {
        if (n.name() == "v.a") {
            order.push_back("left v.a");
        }
    });
    view.removeFromParent();
    EXPECT_EQ(order, (std::vector<std::string>{"left v.a", "destroying v.a"}));
}

TEST(Stage, RedrawIsNeededOnlyAfterAChange) {
    Stage stage;
    auto& q = stage.addChild(std::make_unique<Quad>(10, 10));
    EXPECT_TRUE(stage.needsRedraw());
    stage.markDrawn();
    EXPECT_FALSE(stage.needsRedraw());
    q.setX(0);  // same value: nothing changed
    EXPECT_FALSE(stage.needsRedraw());
    q.setX(3);
    EXPECT_TRUE(stage.needsRedraw());
}

TEST(Container, RefusesBadIndicesAndNodesThatAlreadyHaveAPlace) {
    Container c;
    EXPECT_THROW(c.addChildAt(std::make_unique<Quad>(1, 1), 2), std::out_of_range);
    EXPECT_THROW(c.addChild(std::make_unique<Stage>()), std::invalid_argument);
    Quad outsider(1, 1);
    EXPECT_EQ(c.removeChild(outsider), nullptr);
    auto& first = c.addChild(std::make_unique<Quad>(1, 1));
    auto& second = c.addChild(std::make_unique<Quad>(1, 1));
    c.setChildIndex(second, 0);
    EXPECT_EQ(c.childAt(0), &second);
    EXPECT_EQ(c.childIndex(first), 1);
}

}  // namespace
}  // namespace qx::scene
