/*
 * Builds the guess-the-colour view: a middle panel with a red and a black toggle, and a row of
 * cards placed near the top. Both toggles sit in one group, whose selected index is the record of
 * the choice, and the suite constants are translated to and from that index. A change in the group
 * is announced as an event, so that a listener can react without knowing the buttons. Sizes are
 * set in the layout hooks, which run after the base classes have built the children.
 */
#include "miniGames/view/cards/MiniGameCardsView.h"

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/ViewUtil.h"

namespace qx::miniGames {

namespace {

std::unique_ptr<ui::ToggleButton> suitButton(ui::IAssetManager& assets, const char* icon) {
    auto button = std::make_unique<ui::ToggleButton>();
    button->setDefaultSkin(assets.getScale9Image("suit_non_select"));
    button->setDefaultSelectedSkin(assets.getScale9Image("suit_select"));
    button->setDefaultIcon(picture(assets, icon));
    button->setHasLabelRenderer(false);
    return button;
}

}  // namespace

CardsMiddlePanel::CardsMiddlePanel(ui::IAssetManager& assets, motion::Juggler& juggler)
    : GamesMiddlePanel(assets, 0.5), juggler_(juggler) {
    left_->setTexture(assets.getTexture("panel_texture"));
    right_->setTexture(assets.getTexture("panel_texture"));
    red_ = &addChild(suitButton(assets, "suite_red"));
    black_ = &addChild(suitButton(assets, "suite_black"));
    // Nothing chosen is a valid state here, held as index -1, so the group must not insist on a
    // selection.
    group_.setIsSelectionRequired(false);
    group_.addItem(*red_);
    group_.addItem(*black_);
    group_.setSelectedIndex(-1);
    // Connected after the index is set, so the initial empty choice is not announced.
    group_.changed().connect([this] { theme::announce(*this, BUTTON_CHANGE, true); });
}

CardsMiddlePanel::~CardsMiddlePanel() {
    // The buttons belong to the base class as children and are still alive here, so the group can
    // let go of them before they are destroyed.
    group_.removeAllItems();
}

std::int32_t CardsMiddlePanel::currentSuite() const {
    const int index = group_.selectedIndex();
    // The indexes follow the order of addItem in the constructor: red is 0, black is 1.
    return index == 0 ? RED_SUITE : index == 1 ? BLACK_SUITE : NONE_SUITE;
}

void CardsMiddlePanel::setCurrentSuite(std::int32_t suite) {
    group_.setSelectedIndex(suite == RED_SUITE ? 0 : suite == BLACK_SUITE ? 1 : -1);
}

void CardsMiddlePanel::animateChooseSuite() {
    for (ui::ToggleButton* button : {red_, black_}) {
        // An earlier pulse is stopped first, so two tweens do not drive the same button.
        juggler_.killTweensOf(static_cast<const void*>(button));
        button->setScale(1);
        auto pulse = juggler_.tween(static_cast<const void*>(button), 0.1);
        const double cx = button->x() + button->width() / 2, cy = button->y() + button->height() / 2;
        auto& b = *button;
        // About the centre: the position follows the scale.
        pulse
            ->to(motion::Property{button, 99, [&b] { return b.scaleX(); },
                                  [&b, cx, cy](double s) {
                                      // A button 40 wide at x 100 has its centre at 120; at scale
                                      // 1.2 it moves to 120 - 24 = 96 and so grows by 4 on both
                                      // sides.
                                      b.setScale(s);
                                      b.setPosition(cx - b.actualWidth() * s / 2,
                                                    cy - b.actualHeight() * s / 2);
                                  }},
                 1.2)
            .ease(motion::Ease::Linear)
            .repeat(7)
            .reverse(true);
    }
}

void CardsMiddlePanel::layoutSides() {
    const double w = actualWidth(), h = actualHeight();
    const double sideW = w / 4;
    left_->setSize(sideW, h);
    left_->setPosition(0, 0);
    right_->setSize(sideW, h);
    right_->setScaleX(-1);
    right_->setPosition(w, 0);
    const double side = h - 4;
    red_->setSize(side, side);
    // With a panel of 400 by 54, sideW is 100 and side is 50: red covers 50 to 100 and black 300
    // to 350, both against the inner edges of the side pictures.
    red_->setPosition(sideW - side, 2);
    black_->setSize(side, side);
    black_->setPosition(w - sideW, 2);
    for (ui::ToggleButton* button : {red_, black_}) {
        if (scene::Node* icon = button->defaultIcon()) {
            ui::ViewUtil::scale(*icon, side * 0.7, side * 0.7, ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
        }
    }
}

MiniGameCardsView::MiniGameCardsView(ui::IAssetManager& assets, motion::Juggler& juggler,
                                     std::function<void(bool)> flipSound, double width, double height)
    : MiniGameView(assets, width, height) {
    auto panel = std::make_unique<CardsMiddlePanel>(assets, juggler);
    // The pointer is taken before the move, which leaves the unique_ptr empty.
    panel_ = panel.get();
    build(std::move(panel));
    cards_ = &addChild(std::make_unique<GroupCards>(assets, juggler, std::move(flipSound)));
}

void MiniGameCardsView::layoutContent() {
    MiniGameView::layoutContent();
    const double w = actualWidth(), h = actualHeight();
    cards_->setSize(w, h * 0.36);
    cards_->setPosition(0, h * 0.07);
}

}  // namespace qx::miniGames
