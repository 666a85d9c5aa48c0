// The smiley label on the theme's textures, at the three scale sets.
#include <gtest/gtest.h>

#include "Gallery.h"
#include "chat/model/SmilesDataModel.h"
#include "chat/view/components/GroupLabel.h"
#include "platform/scene/Quad.h"
#include "support/Golden.h"
#include "support/GuiApplication.h"

namespace qx::chat {
namespace {

constexpr const char* kGoldenDir = "tests/chat/render/golden";

// Each parameter is one of the theme's scale sets. The GUI application is ensured once for the
// whole suite, before the first theme world is built.
class GroupLabelRenderTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("chat_render_tests"); }
};

TEST_P(GroupLabelRenderTest, MessagesWithSmileysFlowInRowsOfPieces) {
    themegallery::ThemeWorld world(GetParam());
    const SmilesDataModel smiles;
    auto& backdrop =
        world.stage.addChild(std::make_unique<scene::Quad>(320, 200, scene::Color::rgb(0x1B2838)));
    (void)backdrop;
    // Every label stands at x = 8, so only y keeps them apart. The sentence at 40 has 70 units to
    // wrap into before the next line at 110.
    struct Line {
        const char* text;
        const char* align;
        double y;
    };
    const std::vector<Line> lines = {
        {"hello :) (beer) =d", "left", 8},
        {"the quick brown fox jumps over the lazy dog (lamp idea)", "left", 40},
        {"hi abcdefghijklmnopqrst", "right", 110},
        {":ok::gold::chip:(rose)(shark)", "left", 150},
    };
    // The stage owns the labels. These plain pointers stay good because nothing is taken off the
    // stage before the world goes.
    std::vector<GroupLabel*> labels;
    for (const auto& line : lines) {
        auto label = std::make_unique<GroupLabel>(smiles, world.sets.main());
        label->setSmileSize(20);
        label->setMaxWidth(150);
        label->setAlign(line.align);
        auto& added = world.stage.addChild(std::move(label));
        added.setPosition(8, line.y);
        added.setText(line.text);
        labels.push_back(&added);
    }
    // Layout is validated on both sides of one frame, so the sizes read below already include
    // anything that frame changed.
    world.toolkit->validateNow();
    world.runtime.advance(16);
    world.toolkit->validateNow();
    for (const auto* label : labels) {
        EXPECT_LE(label->actualWidth(), 150.0) << label->text();
        EXPECT_GT(label->actualHeight(), 0.0) << label->text();
    }
    // The long sentence wraps; the same text again builds nothing anew.
    EXPECT_GT(labels[1]->actualHeight(), 30.0);
    // The pointer of the first piece stands for the built row. Setting an equal text has to leave
    // that same node in place.
    const scene::Node* first = labels[0]->childAt(0);
    labels[0]->setText("hello :) (beer) =d");
    EXPECT_EQ(labels[0]->childAt(0), first);
    // The text has no spaces, and a colon that closes one code is directly followed by one that
    // opens the next. It still splits into five pieces: :ok:, :gold:, :chip:, (rose) and (shark).
    EXPECT_EQ(labels[3]->textParse().size(), 5u);
    EXPECT_THROW(labels[0]->setAlign("center"), std::invalid_argument);
    qx::testing::expectMatchesGolden(world.snapshot(), kGoldenDir,
                                     "group_label_" + std::to_string(GetParam()) + "x");
}

INSTANTIATE_TEST_SUITE_P(Scales, GroupLabelRenderTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::chat
