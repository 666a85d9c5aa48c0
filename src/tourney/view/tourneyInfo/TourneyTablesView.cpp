/*
 * Builds the page that lists a tourney's tables and the row that draws one of them. The first
 * setTablesModel call creates the caption and the list, and later calls only swap the rows. Each
 * row takes its table from the list data in commitData, and a press on its button announces that
 * table as a bubbling event, so the page itself never handles the entry. The environment has to be
 * set before the first call, since sizes and renderers are taken from it.
 */
#include "tourney/view/tourneyInfo/TourneyTablesView.h"

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "table/session/table/TableModel.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/service/SnGTourneyGameService.h"

namespace qx::tourney {

namespace {
constexpr double kGapShp = 12;
constexpr double kButtonWidthShp = 20;
}  // namespace

TourneyTablesViewListItemRenderer::TourneyTablesViewListItemRenderer(
    const theme::PopupEnvironment& environment, double width, double height) {
    setSize(width, height);
    // Without an asset manager the row merely lacks its background; the label and the button are
    // still built.
    if (environment.assets) {
        auto background = environment.assets->getScale9Image("tourneyInfo_bg_item");
        background->setSize(width, height);
        addChild(std::move(background));
    }
    auto row = std::make_unique<ui::LayoutGroup>();
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(environment.shp(kGapShp));
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    row->setLayout(layout);
    row->setSize(width, height);
    auto name = std::make_unique<ui::Label>();
    name->setStyleName("theme_style_name_label_semilarge_centered");
    name->setWidth(width / 2);
    // The row group takes ownership; name_ only points at the child, which stays put when the
    // group itself is moved into this renderer below.
    name_ = &row->addChild(std::move(name));
    auto enter = std::make_unique<ui::Button>();
    enter->setStyleName("theme_style_name_button_action_thin");
    enter->setWidth(environment.shp(kButtonWidthShp));
    enter->setLabel(environment.locale ? environment.locale->getPhrase("popups.tourneyInfo.tables.enter")
                                       : std::string("popups.tourneyInfo.tables.enter"));
    // The handler reads table_ at the moment of the press, not when the row is built, so a
    // renderer given new data announces its present table. A row without a table stays silent.
    enter->triggered().connect([this] {
        if (table_) {
            TourneyTableTriggeredEvent event(table_);
            theme::announce(*this, event);
        }
    });
    enter_ = &row->addChild(std::move(enter));
    addChild(std::move(row));
}

void TourneyTablesViewListItemRenderer::commitData() {
    const auto* row = data().get<TourneyTableRow>();
    // Missing data, or data of another type, clears the table, so no earlier table can be
    // announced from an emptied row.
    table_ = row ? *row : nullptr;
    name_->setText(table_ ? table_->name() : std::string());
}

const std::string& TourneyTablesViewListItemRenderer::nameText() const {
    return name_->text();
}

TourneyTablesView::TourneyTablesView(double width, double height, EventData data)
    : TourneyPage(width, height, std::move(data)) {}

TourneyTablesView::~TourneyTablesView() = default;

void TourneyTablesView::setTablesModel(const std::vector<TourneyTableRow>& tables) {
    // The null list marks the first call. Without this test each refresh would add another caption
    // and another list.
    if (!list_) {
        addChild(makeCaptionBlock("popups.tourneyInfo.tables.description",
                                  {"popups.tourneyInfo.tables.table"}, 0.5));
        list_ = &addChild(makeList());
        const double rowHeight = shp(ROW_HEIGHT_SHP);
        // The factory reads list_ through this when a renderer is made, so it may run only after
        // list_ is assigned above. The row height is worked out once and captured by value.
        list_->setItemRendererFactory([this, rowHeight] {
            return std::make_unique<TourneyTablesViewListItemRenderer>(environment(), list_->contentWidth(),
                                                                       rowHeight);
        });
    }
    rows_ = tables;
    list_->setListCollection(ui::ListCollection::of(rows_));
}

}  // namespace qx::tourney
