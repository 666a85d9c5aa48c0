/*
 * Builds the reel page and lends its payout table to a callout on demand. The reels' events are
 * announced again from the view itself, so a listener needs to know only the view. The table has
 * one owner at a time: infoPanel_ while it is hidden, the callout's holder while it is shown.
 * showInfo() moves it out and closeInfo() takes it back, which is why the outside tap, the back
 * key, leaving the stage and the destructor all go through closeInfo().
 */
#include "miniGames/view/slot/MiniGameSlotView.h"

#include "core/input/KeyboardEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Callout.h"

namespace qx::miniGames {

namespace {

// Rows in display order, top to bottom. The number completes a texture name (6 gives
// "reel_item_6"); the payout is only text for the label.
constexpr struct {
    std::int32_t symbol;
    const char* payout;
} kPayouts[] = {{6, "x 1"}, {5, "x 2"}, {4, "x 5"}, {3, "x 10"}, {2, "x 50"}, {1, "x 100"}};

}  // namespace

AutomateInfoPanel::AutomateInfoPanel(const ui::IAssetManager& assets, double height) : side_(height * 0.08) {
    auto background = assets.getScale9Image("hint");
    background->setAlpha(0.9);
    // Added before the rows, so it is drawn behind them.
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

// Each row is laid out from left to right and the widest one sets the background's width. With
// side_ 20 the symbols stand at x 5, 27 and 49 and the label at 73; a label 30 wide then gives a
// width of 108.
void AutomateInfoPanel::arrange() {
    const double gap = 2, pad = 5;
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
    background_->setWidth(width);
    // y already includes the gap after the last row, so that gap is taken off before the bottom
    // padding is added.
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
    info->triggered().connect([this] { showInfo(); });
    info_ = &addChild(std::move(info));
    // The callout opens beside the button, centred on the game's area above the message.
    auto anchor = std::make_unique<scene::Quad>(1, 1, scene::Color::black());
    anchor->setAlpha(0);
    anchor->setTouchable(false);
    anchor_ = &addChild(std::move(anchor));
    // A callout left open would hang over the next page.
    leftStage_ = removedFromStage().connect([this] { closeInfo(); });
}

MiniGameSlotView::~MiniGameSlotView() {
    // Disconnected first, so that a removal signalled later in the destruction cannot call
    // closeInfo() on a view whose members are gone.
    leftStage_.disconnect();
    closeInfo();
}

void MiniGameSlotView::setValues(std::vector<std::vector<std::int32_t>> values) {
    // The copy serves values(); the reels receive the original lists by move.
    values_ = values;
    reels_->setValues(std::move(values));
}

void MiniGameSlotView::showInfo() {
    ui::Toolkit* tk = toolkit();
    if (!tk || !onStage()) {
        return;
    }
    // Takes the table back from a callout that is still open, so the code below finds it in
    // infoPanel_ and does not build a second one.
    closeInfo();
    if (!infoPanel_) {
        // Sized by the game's area, so the table stays clear of the header and the message.
        infoPanel_ = std::make_unique<AutomateInfoPanel>(assets_, middlePanelTop());
    }
    // The callout destroys its content when it closes: the table sits in a holder and
    // comes back out before that.
    auto holder = std::make_unique<scene::Container>();
    shownPanel_ = &holder->addChild(std::move(infoPanel_));
    holder_ = holder.get();
    auto& callout = ui::Callout::show(*tk, std::move(holder), *anchor_, ui::Callout::kRight, true);
    callout_ = &callout;
    // callout_ is a plain pointer, so this weak handle is what tells closeInfo() whether the
    // callout still exists.
    calloutAlive_ = callout.lifetime();
    // Arranged once its labels are styled on the stage.
    shownPanel_->arrange();
    // arrange() has just changed the size of the content, so the callout has to be measured again
    // around it.
    callout.markStale(ui::Aspect::Data);
    callout.validate();
    outsideTouch_ = tk->stage().touched().connect([this](scene::TouchEvent& e) {
        if (e.touch().phase != scene::TouchPhase::Began || !callout_) {
            return;
        }
        // Walks from the touched node up to the root: meeting the callout on the way means the tap
        // was inside it, and it stays open.
        for (const scene::Node* n = e.target(); n; n = n->parent()) {
            if (n == callout_) {
                return;
            }
        }
        closeInfo();
    });
    if (keys_) {
        // Newer than the popup's own listener: the back key closes the callout, not the popup.
        keys_->addEventListener(this, [this](KeyboardEvent& e) {
            if (e.isDefaultPrevented() || !e.isBack() || !callout_) {
                return;
            }
            e.preventDefault();
            closeInfo();
        });
    }
}

// May be called with nothing open: it then only drops the listeners. The pointers to the callout
// and its content are cleared together, so isInfoShown() turns false in either case below.
void MiniGameSlotView::closeInfo() {
    outsideTouch_.disconnect();
    if (keys_) {
        keys_->removeEventListener(this);
    }
    if (!callout_) {
        return;
    }
    // If the callout is already gone, the table went with its holder; infoPanel_ stays empty and
    // the next showInfo() builds a new one.
    if (!calloutAlive_.expired()) {
        infoPanel_.reset(static_cast<AutomateInfoPanel*>(holder_->removeChild(*shownPanel_).release()));
        callout_->close();
    }
    callout_ = nullptr;
    holder_ = nullptr;
    shownPanel_ = nullptr;
}

void MiniGameSlotView::layoutContent() {
    MiniGameView::layoutContent();
    const double w = actualWidth(), h = actualHeight();
    reels_->setSize(w - 50, h * 0.4);
    reels_->setPosition(25, h * 0.07);
    const double side = 18;
    info_->setSize(side, side);
    info_->setPosition(10, middlePanelTop() - side);
    // Under the header (a tenth of the popup across its top edge).
    const double top = h * 0.06 + 2;
    anchor_->setPosition(info_->x(), top);
    anchor_->setWidth(side);
    // Never shorter than the button. With h 300 and the middle panel at 150, top is 20 and the
    // anchor 130 high, so its middle lies at 85.
    anchor_->setHeight(std::max(side, middlePanelTop() - top));
}

}  // namespace qx::miniGames
