// The card pictures and the card arrangements against their golden pictures, drawn
// from the generated atlases at each scale set.
#include <gtest/gtest.h>

#include "platform/scene/Quad.h"
#include "platform/scene/Renderer.h"
#include "support/Golden.h"
#include "table/scene/common/SceneFixture.h"

namespace qx::table::scene {
namespace {

constexpr const char* kGoldenDir = "tests/table/scene/golden";
const qx::scene::Color kFelt = qx::scene::Color::rgb(0x1F5C3A);

// A felt-coloured board of the given size in stage units with content on it.
struct Sheet {
    Sheet(double w, double h) : width(w), height(h) {
        auto& felt = root.addChild(std::make_unique<qx::scene::Quad>(w, h, kFelt));
        (void)felt;
    }
    qx::scene::Bitmap draw(int scale) {
        qx::scene::Bitmap bitmap(static_cast<int>(width * scale), static_cast<int>(height * scale));
        qx::scene::Renderer renderer;
        renderer.render(root, bitmap, scale);
        return bitmap;
    }
    qx::scene::Container root;
    double width, height;
};

class CardSheet : public ::testing::TestWithParam<int> {};

// Thirteen ranks across, a suit a row, then the back and the three overlays.
TEST_P(CardSheet, FacesBackAndOverlaysMatchTheirGoldenPicture) {
    const int scale = GetParam();
    testing::SceneWorld world(scale);
    constexpr double kStep = 44, kRow = 64, kPad = 4;
    Sheet sheet(13 * kStep + kPad, 5 * kRow + kPad);
    VisualCards cards;
    for (int value = 0; value < 52; ++value) {
        auto* card = world.factory.createVisualCard(value);
        card->openState();
        card->view().setPosition(kPad + 20 + (value % 13) * kStep, kPad + (value / 13) * kRow);
        card->addTo(sheet.root);
        cards.push_back(card);
    }
    auto place = [&](IVisualCard* card, int column) {
        card->view().setPosition(kPad + 20 + column * kStep, kPad + 4 * kRow);
        card->addTo(sheet.root);
        cards.push_back(card);
    };
    auto* back = world.factory.createVisualCard(-1);
    back->hide();
    place(back, 0);
    auto* combo = world.factory.createVisualCard(48);  // the jack of spades, outlined
    combo->openState();
    combo->showAsCombo();
    place(combo, 2);
    auto* glow = world.factory.createVisualCard(25);  // the ace of diamonds, glowing
    glow->openState();
    glow->showWinCombo();
    place(glow, 4);
    auto* fold = world.factory.createVisualCard(7);  // the nine of clubs, shaded
    fold->openState();
    fold->showAsFold();
    place(fold, 6);

    qx::testing::expectMatchesGolden(sheet.draw(scale), kGoldenDir,
                                     "cards_sheet_" + std::to_string(scale) + "x");
    world.factory.releaseVisualCards(cards);
}

INSTANTIATE_TEST_SUITE_P(ScaleSets, CardSheet, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::table::scene
