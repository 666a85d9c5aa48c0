/*
 * Builds the parts that the pages of the popup share: the caption block on top, the list under it,
 * the row background, and the lookup of texts and of the model. Sizes are taken from environment_,
 * so it must be set before a part is made. The caption block and the list are returned unattached,
 * and the caller owns them until it adds them to the page.
 */
#include "tourney/view/tourneyInfo/TourneyPage.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/CustomList.h"
#include "tourney/model/TourneyTableModel.h"

namespace qx::tourney {

namespace {
constexpr const char* kCaptionStyle = "theme_style_name_label_large";
constexpr const char* kColumnStyle = "theme_style_name_label_semilarge_centered";
}  // namespace

// Gives null both when the data holds no such pointer and when the stored pointer is itself null,
// so callers need just one check.
std::shared_ptr<TourneyTableModel> TourneyPage::model() const {
    const auto* model = data().get<std::shared_ptr<TourneyTableModel>>();
    return model ? *model : nullptr;
}

// Without a locale the key itself is returned, so a label still gets some text.
std::string TourneyPage::text(const std::string& key) const {
    return environment_.locale ? environment_.locale->getPhrase(key) : key;
}

std::unique_ptr<ui::LayoutGroup> TourneyPage::makeCaptionBlock(const std::string& captionKey,
                                                               const std::vector<std::string>& columnKeys,
                                                               double columnShare) {
    const double w = width();
    const double blockHeight = shp(CAPTION_HEIGHT_SHP);
    const double headerHeight = shp(HEADER_HEIGHT_SHP);
    auto block = std::make_unique<ui::LayoutGroup>();
    block->setSize(w, blockHeight);
    auto caption = std::make_unique<ui::Label>();
    caption->setStyleName(kCaptionStyle);
    caption->setText(text(captionKey));
    caption->setWordWrap(true);
    caption->setMaxWidth(w);
    block->addChild(std::move(caption));
    // The header bar fills the bottom of the block: with a block of 20 and a bar of 7 it starts at
    // 13, and the line lies at 11, all in shp units.
    const double headerY = blockHeight - headerHeight;
    // Without assets the line and the bar are left out, but the column titles keep their places.
    // The bar is added before the titles so that it lies behind them.
    if (const ui::IAssetManager* assets = environment_.assets) {
        auto line = std::make_unique<scene::Image>(assets->getTexture("separationLine"));
        line->setSize(w, shp(0.5));
        line->setPosition(0, headerY - shp(2));
        block->addChild(std::move(line));
        auto header = assets->getScale9Image("tourneyInfo_bgHeader");
        header->setSize(w, headerHeight);
        header->setPosition(0, headerY);
        block->addChild(std::move(header));
    }
    // The share is a fraction of the page width. On a page 600 wide, three keys without a share
    // get 200 each, at x 0, 200 and 400; a share of 0.25 makes each column 150. With no keys the
    // quotient is not used, as the loop does not run.
    const double columnWidth = columnShare > 0 ? w * columnShare : w / static_cast<double>(columnKeys.size());
    for (std::size_t i = 0; i < columnKeys.size(); ++i) {
        auto column = std::make_unique<ui::LayoutGroup>();
        column->setSize(columnWidth, headerHeight);
        column->setPosition(static_cast<double>(i) * columnWidth, headerY);
        column->setLayout(std::make_shared<ui::AnchorLayout>());
        auto title = std::make_unique<ui::Label>();
        title->setStyleName(kColumnStyle);
        title->setText(text(columnKeys[i]));
        auto centre = std::make_shared<ui::AnchorLayoutData>();
        centre->horizontalCenter = 0;
        centre->verticalCenter = 0;
        title->setLayoutData(centre);
        column->addChild(std::move(title));
        block->addChild(std::move(column));
    }
    return block;
}

std::unique_ptr<theme::CustomList> TourneyPage::makeList() {
    // Matches the height makeCaptionBlock uses plus one gap, so the list starts at 21 shp. The
    // page must be taller than that, or the list gets a negative height.
    const double top = shp(CAPTION_HEIGHT_SHP) + shp(ROW_GAP_SHP);
    auto list = std::make_unique<theme::CustomList>();
    list->setSize(width(), height() - top);
    list->setPosition(0, top);
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Justify);
    layout->setUseVirtualLayout(true);
    layout->setGap(shp(ROW_GAP_SHP));
    list->setLayout(layout);
    return list;
}

// Call this before adding the row's other content, since the background must lie behind it.
// Without assets the row simply stays bare.
void TourneyPage::addRowBackground(ui::LayoutGroup& row, double width, double height) const {
    if (const ui::IAssetManager* assets = environment_.assets) {
        auto background = assets->getScale9Image("tourneyInfo_bg_item");
        background->setSize(width, height);
        row.addChild(std::move(background));
    }
}

}  // namespace qx::tourney
