/*
 * Shows the players as a list of three columns, or a message when there are none. setPlayers is
 * the way in: the first call with rows builds the caption and the list, and later calls swap these
 * same parts with the message. For each row the list asks for a factory id, which picks the
 * renderer for a player or for an empty seat; commitData then writes the player's texts. The
 * environment and the formatter must be set before the first call with rows, because sizes and
 * renderers take them from the page.
 */
#include "tourney/view/tourneyInfo/TourneyPlayersView.h"

#include "core/format/NumberFormatterUtil.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/PopupManager.h"
#include "tourney/model/TourneyTableModel.h"

namespace qx::tourney {

namespace {
constexpr int kChipsDigits = 4;
constexpr const char* kNameStyle = "theme_style_avatar_nick_name_label";
constexpr const char* kCellStyle = "theme_style_name_label_semilarge_centered";

std::string phrase(const theme::PopupEnvironment& environment, const std::string& key) {
    return environment.locale ? environment.locale->getPhrase(key) : key;
}

// Does for the renderers what addRowBackground does for a page, as they are list items and cannot
// reach that protected method. It has to run before the cells are added.
void background(ui::LayoutGroup& row, const theme::PopupEnvironment& environment, double width,
                double height) {
    if (environment.assets) {
        auto picture = environment.assets->getScale9Image("tourneyInfo_bg_item");
        picture->setSize(width, height);
        row.addChild(std::move(picture));
    }
}

// Adds a column to the row with a centred label in it. The row owns both, so the returned
// reference is good only as long as the row keeps the column.
ui::Label& cell(ui::LayoutGroup& row, const char* style, double x, double width, double height) {
    auto column = std::make_unique<ui::LayoutGroup>();
    column->setSize(width, height);
    column->setX(x);
    column->setLayout(std::make_shared<ui::AnchorLayout>());
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(style);
    auto centre = std::make_shared<ui::AnchorLayoutData>();
    centre->horizontalCenter = 0;
    centre->verticalCenter = 0;
    label->setLayoutData(centre);
    // The label goes in while column still owns the group; after the move into the row, column is
    // null.
    ui::Label& made = column->addChild(std::move(label));
    row.addChild(std::move(column));
    return made;
}
}  // namespace

TourneyPlayersViewListItemRenderer::TourneyPlayersViewListItemRenderer(
    const theme::PopupEnvironment& environment, format::NumberFormatterUtil* amounts, double width,
    double height)
    : environment_(environment), amounts_(amounts) {
    setSize(width, height);
    background(*this, environment, width, height);
    // A row 300 wide gets cells of 100 at x 0, 100 and 200. The header divides its width by the
    // number of titles, so the two must agree in count for the columns to line up.
    const double third = width / TourneyPlayersView::COLUMNS_COUNT;
    name_ = &cell(*this, kNameStyle, 0, third, height);
    place_ = &cell(*this, kCellStyle, third, third, height);
    chips_ = &cell(*this, kCellStyle, 2 * third, third, height);
}

void TourneyPlayersViewListItemRenderer::commitData() {
    const auto* row = data().get<TourneyPlayerRow>();
    // Without a player the texts stay as they were; null rows are sent to the other renderer by
    // the list's id function.
    if (!row || !*row) {
        return;
    }
    const TourneyPlayer& player = **row;
    name_->setText(player.nickName());
    // Place 0 stands for a player who is still in the game and shows a phrase; a place of 3 shows
    // "3".
    place_->setText(player.tourneyPlace() == 0
                        ? phrase(environment_, "popups.tourneyInfo.players.playerInGame")
                        : std::to_string(player.tourneyPlace()));
    // Without a formatter the cell is emptied, so that a renderer given a new row does not keep
    // the former player's amount.
    chips_->setText(amounts_ ? amounts_->formatNumberString(player.tourneyBalance(), kChipsDigits)
                             : std::string());
}

const std::string& TourneyPlayersViewListItemRenderer::nameText() const {
    return name_->text();
}
const std::string& TourneyPlayersViewListItemRenderer::placeText() const {
    return place_->text();
}
const std::string& TourneyPlayersViewListItemRenderer::chipsText() const {
    return chips_->text();
}

// One cell spans the whole row. Its text does not depend on the row's data, so it is set here once
// and there is no commitData.
EmptyTourneyPlayersViewListItemRenderer::EmptyTourneyPlayersViewListItemRenderer(
    const theme::PopupEnvironment& environment, double width, double height) {
    setSize(width, height);
    background(*this, environment, width, height);
    label_ = &cell(*this, kNameStyle, 0, width, height);
    label_->setText(phrase(environment, "popups.tourneyInfo.players.registrationCanceled"));
}

const std::string& EmptyTourneyPlayersViewListItemRenderer::labelText() const {
    return label_->text();
}

TourneyPlayersView::TourneyPlayersView(double width, double height, EventData data)
    : TourneyPage(width, height, std::move(data)) {}

TourneyPlayersView::~TourneyPlayersView() = default;

void TourneyPlayersView::setPlayers(const std::vector<TourneyPlayerRow>& players) {
    rows_ = players;
    if (rows_.empty()) {
        // The parts are taken off the page but kept, with caption_ and list_ still pointing at
        // them. The spareCaption_ test stops a second empty call from removing them again, and
        // before the first build there is nothing to remove.
        if (caption_ && !spareCaption_) {
            spareCaption_ = removeChild(*caption_);
            spareList_ = removeChild(*list_);
        }
        showEmptyContent(text("popups.tourneyInfo.players.noPlayers"));
        return;
    }
    hideEmptyContent();
    if (!caption_) {
        caption_ =
            &addChild(makeCaptionBlock("popups.tourneyInfo.players.captionLabel",
                                       {"popups.tourneyInfo.players.name", "popups.tourneyInfo.players.place",
                                        "popups.tourneyInfo.players.chips"}));
        list_ = &addChild(makeList());
        const double rowHeight = shp(ROW_HEIGHT_SHP);
        // The factories run later, when the list needs a renderer, so the content width is read
        // then while the row height is copied now. They capture the page, which owns the list
        // whether it is shown or set aside.
        list_->setItemRendererFactoryWithID(PLAYER_ITEM, [this, rowHeight] {
            return std::make_unique<TourneyPlayersViewListItemRenderer>(environment(), amounts(),
                                                                        list_->contentWidth(), rowHeight);
        });
        list_->setItemRendererFactoryWithID(EMPTY_ITEM, [this, rowHeight] {
            return std::make_unique<EmptyTourneyPlayersViewListItemRenderer>(
                environment(), list_->contentWidth(), rowHeight);
        });
        list_->setFactoryIDFunction([](const ui::ListItem& item, std::size_t) {
            const auto* row = item.get<TourneyPlayerRow>();
            return std::string(row && *row ? PLAYER_ITEM : EMPTY_ITEM);
        });
    } else if (spareCaption_) {
        // The caption goes back before the list, as in the first build. Moving the spares out
        // leaves them null, which marks the parts as shown again.
        addChild(std::move(spareCaption_));
        addChild(std::move(spareList_));
    }
    // Runs for a new and for a restored list alike, so rows from before an empty spell do not come
    // back.
    list_->setListCollection(ui::ListCollection::of(rows_));
}

}  // namespace qx::tourney
