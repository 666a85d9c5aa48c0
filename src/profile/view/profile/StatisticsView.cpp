/*
 * Shows a player's statistics as a fixed-height list of rows, each with an icon, a caption and a
 * value. StatisticsView keeps the rows in a collection, and its update methods turn raw values
 * into text and pass it to setInfo(), which finds the row by name. The list creates a
 * StatisticsViewListItemRenderer for display, and commitData() draws the item it is given. The VIP
 * row comes and goes, so the height must be refitted whenever the number of rows changes.
 */
#include "profile/view/profile/StatisticsView.h"

#include "core/format/DateTimeFormatter.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/logging/ILogger.h"
#include "core/time/TimeUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/ViewUtil.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "platform/ui/lists/List.h"
#include "profile/model/StatisticsRules.h"
#include "profile/service/ProfileServices.h"

namespace qx::profile {

namespace {
constexpr const char* kStatisticsLabelStyle = "theme_style_name_label_semilarge";
// Shares of the row height: the icon's bounding box and the thickness of the bar behind the texts.
constexpr double kStatisticsIconShare = 0.7;
constexpr double kStatisticsBarShare = 0.6;
constexpr double kStatisticsInset = 6;

struct RowIcon {
    const char* name;
    const char* texture;
};
// Maps row names to textures. A row name without an entry still shows its texts, but no icon.
constexpr RowIcon kRowIcons[] = {
    {StatisticsView::VIP, "vipChip"},
    {StatisticsView::POPULARITY, "smile_respect"},
    {StatisticsView::PLAY_COUNTER, "statisticsView_iconHands"},
    {StatisticsView::WIN_PERCENT, "statisticsView_iconWinsProc"},
    {StatisticsView::COMBINATION, "statisticsView_iconCombo"},
    {StatisticsView::MAX_WIN, "popupDailyBonus_dailyChips"},
};

const char* iconOf(const std::string& name) {
    for (const RowIcon& row : kRowIcons) {
        if (name == row.name) {
            return row.texture;
        }
    }
    return nullptr;
}

// Gives direct access to the stored rows. Writing through it does not notify the list, so
// setInfo() calls updateItemAt() afterwards.
std::vector<StatisticsItem>& itemsOf(ui::ListCollection& collection) {
    return collection.vector<StatisticsItem>();
}
}  // namespace

// Rows are matched by name alone, which lets callers search with an item whose label and info are
// blank. Names must therefore stay unique, as the first match wins. An item of another type gives
// -1, the same as a missing row.
int StatisticsListCollectionDataDescriptor::indexOf(const ui::ListItem& item) const {
    const auto* sought = item.get<StatisticsItem>();
    if (!sought) {
        return -1;
    }
    for (std::size_t i = 0; i < items().size(); ++i) {
        if (items()[i].name == sought->name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

StatisticsView::StatisticsView(std::shared_ptr<const ProfileServices> services, double width,
                               double rowHeight)
    : services_(std::move(services)), rowHeight_(rowHeight) {
    std::vector<StatisticsItem> rows;
    // This is the display order. VIP is absent because addOrUpdateVip() inserts it on demand.
    for (const char* name : {POPULARITY, PLAY_COUNTER, WIN_PERCENT, COMBINATION, MAX_WIN}) {
        rows.push_back(makeItem(name));
    }
    collection_ = std::make_shared<ui::ListCollection>(
        std::make_unique<StatisticsListCollectionDataDescriptor>(std::move(rows)));
    auto list = std::make_unique<ui::List>();
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Justify);
    list->setLayout(layout);
    // Scrolling is off in both directions, so rows beyond the list's height could not be reached.
    // fitHeight() keeps the height equal to the rows.
    list->setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
    list->setVerticalScrollPolicy(ui::ScrollPolicy::Off);
    list->setScrollBarDisplayMode(ui::ScrollBarDisplayMode::None);
    list->setIsSelectable(false);
    // The factory captures this and uses services_ and rowHeight_ when a renderer is created, so
    // the list must not outlive the view.
    list->setItemRendererFactory([this, width] {
        return std::make_unique<StatisticsViewListItemRenderer>(services_, width, rowHeight_);
    });
    list->setWidth(width);
    list_ = &addChild(std::move(list));
    list_->setDataProvider(collection_);
    setWidth(width);
    // Needs both collection_ and list_, so it runs at the end of the constructor.
    fitHeight();
}

StatisticsView::~StatisticsView() = default;

// The dash stands in the value column until the first update for that row arrives.
StatisticsItem StatisticsView::makeItem(const char* name) const {
    return {name, services_->phrase(std::string(LABEL_PREFIX) + name), "-"};
}

// Five rows of 40 give a height of 200, and the VIP row raises it to 240. List and view get the
// same height.
void StatisticsView::fitHeight() {
    const double height = rowHeight_ * static_cast<double>(collection_->length());
    list_->setHeight(height);
    setHeight(height);
}

// Builds the expiry text, then updates the VIP row or inserts it. Without a valid end date the row
// still appears, with an empty value.
void StatisticsView::addOrUpdateVip(const std::string& endDate) {
    std::string info;
    if (StringUtil::isTextValid(endDate)) {
        const std::string date = TimeUtil::formatDateFromISO8601(*services_->dates, endDate);
        std::vector<std::string> pieces;
        std::size_t start = 0;
        // Splits the formatted date at blanks and drops empty pieces. For "ab  cd" with two blanks
        // it takes "ab" at 0, skips the empty piece at 3 and takes "cd" at 4. The min() turns "no
        // more blanks" into the text's length, so the next start lies past the end and the loop
        // stops.
        while (start <= date.size()) {
            const std::size_t blank = std::min(date.find(' ', start), date.size());
            if (blank > start) {
                pieces.push_back(date.substr(start, blank - start));
            }
            start = blank + 1;
        }
        // With two or more pieces the first two fill separate places in the phrase, and further
        // ones are ignored. A single piece uses the phrase with one place.
        if (pieces.size() >= 2) {
            info =
                services_->phrase(std::string(LABEL_PREFIX) + "vipExpirationDateTime", pieces[0], pieces[1]);
        } else {
            info = services_->phrase(std::string(LABEL_PREFIX) + "vipExpirationTime", date);
        }
    }
    // An existing row is updated in place, so repeated calls never add a second VIP row.
    if (row(VIP)) {
        setInfo(VIP, std::move(info));
        return;
    }
    StatisticsItem item = makeItem(VIP);
    item.info = std::move(info);
    // Index 0 keeps VIP above the fixed rows, and the extra row needs the larger height.
    collection_->addItemAt(0, std::move(item));
    fitHeight();
}

// Does nothing when the row is absent, so it may be called for a player who never had VIP.
void StatisticsView::removeVip() {
    StatisticsItem sought{VIP, {}, {}};
    const int index = collection_->indexOf(ui::ListItem(&sought));
    if (index >= 0) {
        collection_->removeItemAt(static_cast<std::size_t>(index));
        fitHeight();
    }
}

void StatisticsView::updatePopularity(double amount) {
    setInfo(POPULARITY, StatisticsRules::popularityText(amount));
}

void StatisticsView::updateGamesPlayed(double count) {
    setInfo(PLAY_COUNTER, StatisticsRules::playedText(*services_->numbers, count));
}

void StatisticsView::updateWinPercent(int percent) {
    setInfo(WIN_PERCENT, std::to_string(percent) + "%");
}

void StatisticsView::updateBestCombo(const std::string& name) {
    setInfo(COMBINATION, name);
}

void StatisticsView::updateMaxWin(double amount) {
    setInfo(MAX_WIN, StatisticsRules::maxWinText(*services_->numbers, amount));
}

// A name without a row is ignored, which covers VIP while its row is absent. Unchanged text
// returns early and spares the list a refresh.
void StatisticsView::setInfo(const char* name, std::string info) {
    StatisticsItem sought{name, {}, {}};
    const int index = collection_->indexOf(ui::ListItem(&sought));
    if (index < 0) {
        return;
    }
    auto& item = itemsOf(*collection_).at(static_cast<std::size_t>(index));
    if (item.info == info) {
        return;
    }
    item.info = std::move(info);
    // The text was changed directly in the vector, so the collection has to be told which row to
    // redraw.
    collection_->updateItemAt(static_cast<std::size_t>(index));
}

const std::vector<StatisticsItem>& StatisticsView::rows() const {
    return itemsOf(*collection_);
}

// The pointer refers into the live row vector, so adding or removing a row can invalidate it. Null
// means there is no such row.
const StatisticsItem* StatisticsView::row(const std::string& name) const {
    for (const auto& item : rows()) {
        if (item.name == name) {
            return &item;
        }
    }
    return nullptr;
}

// Lays out a square icon cell on the left and a centred bar over the remaining width. For a width
// of 300 and a height of 40, the cell is 40 by 40 and the bar is 260 by 24 at x 40, y 8.
StatisticsViewListItemRenderer::StatisticsViewListItemRenderer(
    std::shared_ptr<const ProfileServices> services, double width, double height)
    : services_(std::move(services)), iconCell_(height) {
    setSize(width, height);
    const auto& assets = *services_->assets;
    auto cell = assets.getScale9Image("statisticsView_iconBg");
    cell->setSize(height, height);
    addChild(std::move(cell));
    const double barHeight = height * kStatisticsBarShare;
    auto bar = std::make_unique<ui::LayoutGroup>();
    bar->setLayout(std::make_shared<ui::AnchorLayout>());
    bar->setPosition(height, (height - barHeight) / 2);
    bar->setSize(width - height, barHeight);
    auto background = assets.getScale3LayoutGroup("statisticsView_infoBg");
    auto fill = std::make_shared<ui::AnchorLayoutData>();
    fill->left = fill->right = fill->top = fill->bottom = 0;
    background->setLayoutData(fill);
    bar->addChild(std::move(background));
    // Both texts share style and vertical centring and differ only in the edge they are anchored
    // to.
    const auto labelAt = [&](bool right) {
        auto label = std::make_unique<ui::Label>();
        label->setStyleName(kStatisticsLabelStyle);
        label->setTouchable(false);
        auto place = std::make_shared<ui::AnchorLayoutData>();
        (right ? place->right : place->left) = kStatisticsInset;
        place->verticalCenter = 0;
        label->setLayoutData(place);
        return label;
    };
    // The bar owns the labels. The raw pointers stay valid when the bar is moved into the
    // renderer, because only its ownership changes hands.
    caption_ = &bar->addChild(labelAt(false));
    value_ = &bar->addChild(labelAt(true));
    addChild(std::move(bar));
}

StatisticsViewListItemRenderer::~StatisticsViewListItemRenderer() = default;

const std::string& StatisticsViewListItemRenderer::caption() const {
    return caption_->text();
}

const std::string& StatisticsViewListItemRenderer::value() const {
    return value_->text();
}

// Clears the former texts and icon before looking at the new data, so a renderer given another
// item, or none, shows nothing left over.
void StatisticsViewListItemRenderer::commitData() {
    caption_->setText("");
    value_->setText("");
    if (icon_) {
        removeChild(*icon_);
        icon_ = nullptr;
    }
    const auto* item = data().get<StatisticsItem>();
    if (!item) {
        return;
    }
    caption_->setText(item->label);
    value_->setText(item->info);
    const char* texture = iconOf(item->name);
    if (!texture) {
        if (services_->logger) {
            services_->logger->debug("Error: Wrong statistics item type!");
        }
        return;
    }
    auto image = std::make_unique<scene::Image>(services_->assets->getTexture(texture));
    // The icon is fitted into a box of 0.7 of the cell and then centred. In a cell of 40 the box
    // is 28, so a 56 by 28 texture becomes 28 by 14 and is placed at x 6, y 13. Scaling must come
    // first, since the position uses the scaled size.
    ui::ViewUtil::scale(*image, iconCell_ * kStatisticsIconShare, iconCell_ * kStatisticsIconShare,
                        ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
    image->setPosition((iconCell_ - image->width()) / 2, (iconCell_ - image->height()) / 2);
    image->setTouchable(false);
    icon_ = &addChild(std::move(image));
}

}  // namespace qx::profile
