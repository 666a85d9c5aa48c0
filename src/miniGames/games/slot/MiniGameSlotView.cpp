/*
 * Builds the slot game's view: the reels, a small info button and a payout table which that button
 * shows and hides. The reels do the turning, and the view announces their three events again as
 * its own, so a listener needs to know only the view. The symbols reach the reels through
 * setValues. The table is made on the first tap and must be on the stage before it is arranged,
 * because its labels are measured there.
 */
#include "miniGames/games/slot/MiniGameSlotView.h"

#include "platform/ui/IAssetManager.h"

namespace qx::miniGames {

namespace {

// Display text from the lowest payout to the highest; no prize is computed from it here. The
// symbol number picks the texture, so the "x 1" row shows reel_item_6 three times.
constexpr struct {
    std::int32_t symbol;
    const char* payout;
} kPayouts[] = {{6, "x 1"}, {5, "x 2"}, {4, "x 5"}, {3, "x 10"}, {2, "x 50"}, {1, "x 100"}};

}  // namespace

AutomateInfoPanel::AutomateInfoPanel(const ui::IAssetManager& assets, double height) : side_(height * 0.08) {
    auto background = assets.getScale9Image("hint");
    background->setAlpha(0.9);
    background_ = &addChild(std::move(background));
    for (const auto& row : kPayouts) {
        Row r;
        for (int i = 0; i < 3; ++i) {
            auto symbol =
                std::make_unique<scene::Image>(assets.getTexture("reel_item_" + std::to_string(row.symbol)));
            symbol->setSize(side_, side_);
            r.symbols[i] = &addChild(std::move(symbol));
        }
        auto label = std::make_unique<ui::Label>();
        label->setStyleName("theme_style_name_label_large_red");
        label->setText(row.payout);
        r.label = &addChild(std::move(label));
        rows_.push_back(r);
    }
}

// Lays the rows out from the top and then fits the background to them. With side_ 20 and labels 16
// high, the symbols stand at x 6, 29 and 52, and the label at 78, moved 2 down to centre it. Each
// row advances y by 23.
void AutomateInfoPanel::arrange() {
    const double gap = 3, pad = 6;
    double y = pad, width = 0;
    for (Row& r : rows_) {
        // Styled once on the stage: the row is as high as its picture or its label.
        r.label->validate();
        const double rowH = std::max(side_, r.label->actualHeight());
        double x = pad;
        for (scene::Image* symbol : r.symbols) {
            symbol->setPosition(x, y + (rowH - side_) / 2);
            x += side_ + gap;
        }
        r.label->setPosition(x + gap, y + (rowH - r.label->actualHeight()) / 2);
        width = std::max(width, x + gap + r.label->actualWidth() + pad);
        y += rowH + gap;
    }
    // The widest row sets the width. The gap after the last row is taken back: six rows of 20
    // leave y at 144, so the height is 144 - 3 + 6 = 147.
    background_->setWidth(width);
    background_->setHeight(y - gap + pad);
}

MiniGameSlotView::MiniGameSlotView(ui::IAssetManager& assets, motion::Juggler& juggler,
                                   std::function<int(int, int)> random, double width, double height)
    : MiniGameView(assets, width, height) {
    build();
    auto reels = std::make_unique<GroupReels>(assets, juggler, std::move(random));
    reels->setPadding(5, 15, 5, 15);
    reels->setGap(1);
    reels_ = &addChild(std::move(reels));
    reels_->addEventListener(GroupReels::TRIGGERED,
                             [this](events::Event&) { theme::announce(*this, ON_TRIGGER_REELS); });
    reels_->addEventListener(GroupReels::ON_ROTATION_STOP, [this](events::Event&) {
        theme::announce(*this, GroupReels::ON_ROTATION_STOP);
    });
    reels_->addEventListener(GroupReels::ON_ROTATION_STARTED, [this](events::Event&) {
        theme::announce(*this, GroupReels::ON_ROTATION_STARTED);
    });
    auto info = std::make_unique<ui::Button>();
    info->setDefaultSkin(std::make_unique<scene::Image>(assets.getTexture("slot_info")));
    info->setHasLabelRenderer(false);
    info->setScaleWhenDown(0.95);
    info->triggered().connect([this] { toggleInfo(); });
    info_ = &addChild(std::move(info));
}

void MiniGameSlotView::setValues(std::vector<std::vector<std::int32_t>> values) {
    // The copy is kept before the move, since the argument's content cannot be relied on
    // afterwards.
    values_ = values;
    reels_->setValues(std::move(values));
}

void MiniGameSlotView::toggleInfo() {
    if (!infoPanel_) {
        // Sized by the game's area, so the table stays clear of the header and the message.
        infoPanel_ = &addChild(std::make_unique<AutomateInfoPanel>(assets_, middlePanelTop()));
        // Starts hidden so that the flip below shows it on this same first tap.
        infoPanel_->setVisible(false);
        infoPanel_->arrange();
    }
    // The panel's bottom lines up with the button's unless that would push its top into the
    // header. At view height 300 the limit is 20: a button ending at 218 puts a panel 150 high at
    // 68, but one 210 high at 20 instead of 8.
    infoPanel_->setVisible(!infoPanel_->visible());
    // Beside the button, clear of the header.
    infoPanel_->setPosition(
        info_->x() + info_->width() + 4,
        std::max(actualHeight() * 0.06 + 2, info_->y() + info_->height() - infoPanel_->height()));
}

void MiniGameSlotView::layoutContent() {
    MiniGameView::layoutContent();
    const double w = actualWidth(), h = actualHeight();
    reels_->setSize(w - 50, h * 0.4);
    reels_->setPosition(25, h * 0.07);
    const double side = 18;
    info_->setSize(side, side);
    // The button stands directly on the top edge of the middle panel, hence the subtraction of its
    // own height.
    info_->setPosition(10, middlePanelTop() - side);
}

}  // namespace qx::miniGames
