#include "miniGames/games/slot/MiniGameSlotView.h"

#include "platform/ui/IAssetManager.h"

namespace qx::miniGames {

namespace {

constexpr struct {
    std::int32_t symbol;
    const char* payout;
} kPayouts[] = {{6, "x 1"}, {5, "x 2"}, {4, "x 5"}, {3, "x 10"}, {2, "x 50"}, {1, "x 100"}};

}  // namespace

AutomateInfoPanel::AutomateInfoPanel(const ui::IAssetManager& assets, double height) {
    const double side = height * 0.08, gap = 3, pad = 6;
    auto background = assets.getScale9Image("hint");
    background->setAlpha(0.9);
    auto& bg = addChild(std::move(background));
    double y = pad, width = 0;
    for (const auto& row : kPayouts) {
        double x = pad;
        for (int i = 0; i < 3; ++i) {
            auto symbol =
                std::make_unique<scene::Image>(assets.getTexture("reel_item_" + std::to_string(row.symbol)));
            symbol->setSize(side, side);
            symbol->setPosition(x, y);
            addChild(std::move(symbol));
            x += side + gap;
        }
        auto label = std::make_unique<ui::Label>();
        label->setStyleName("theme_style_name_label_large_red");
        label->setText(row.payout);
        label->validate();
        label->setPosition(x + gap, y + (side - label->actualHeight()) / 2);
        width = std::max(width, x + gap + 40 + pad);
        addChild(std::move(label));
        y += side + gap;
    }
    bg.setWidth(width);
    bg.setHeight(y - gap + pad);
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
    values_ = values;
    reels_->setValues(std::move(values));
}

void MiniGameSlotView::toggleInfo() {
    if (!infoPanel_) {
        infoPanel_ = &addChild(std::make_unique<AutomateInfoPanel>(assets_, actualHeight()));
        infoPanel_->setVisible(false);
    }
    infoPanel_->setVisible(!infoPanel_->visible());
    infoPanel_->setPosition(info_->x() + info_->width() + 4,
                            std::max(0.0, info_->y() - infoPanel_->height()));
}

void MiniGameSlotView::layoutContent() {
    MiniGameView::layoutContent();
    const double w = actualWidth(), h = actualHeight();
    reels_->setSize(w - 50, h * 0.4);
    reels_->setPosition(25, h * 0.07);
    const double side = 18;
    info_->setSize(side, side);
    info_->setPosition(10, middlePanelTop() - side);
}

}  // namespace qx::miniGames
