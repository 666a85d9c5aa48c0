/*
 * Turns the model's comma-separated percentages into prizes and shows them in a list of two
 * columns. setModel builds the caption and the list on its first call, and on each call works out
 * the rows anew and hands them to the list. A row carries its index in the string, and the
 * renderer shows that index plus one as the place. The page must have its environment and
 * formatter before setModel, since the renderers are given both.
 */
#include "tourney/view/tourneyInfo/TourneyPrizesView.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/format/NumberFormatterUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/PopupManager.h"
#include "tourney/model/TourneyTableModel.h"

namespace qx::tourney {

namespace {
constexpr double kPodiumShare = 0.55;

// A part as a decimal number, blanks around it ignored; empty or unreadable reads 0.
double percentOf(std::string part) {
    const auto first = part.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return 0;
    }
    // At least one character is not blank here, so both searches succeed: " 12.5 " has its first
    // at 1 and its last at 4, which cuts out the four characters "12.5".
    part = part.substr(first, part.find_last_not_of(" \t") - first + 1);
    double value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The number must use up the whole part, so "50%" reads 0 rather than 50. from_chars also
    // accepts "inf" and "nan", which the isfinite test turns into 0.
    if (error != std::errc() || end != part.data() + part.size() || !std::isfinite(value)) {
        return 0;
    }
    return value;
}
}  // namespace

// With a deposit of 1000, "50,30,20" gives 500, 300 and 200; 12.5 percent of 90 is 11.25 and gives
// 11.
std::vector<TourneyPrizeRow> tourneyPrizeRows(const std::string& prizes, double minDeposit) {
    std::vector<TourneyPrizeRow> rows;
    std::size_t start = 0;
    int index = 0;
    // Each part makes a row, even an empty one, so later places keep their numbers: "50,,30" gives
    // three rows with 0 in the middle. A trailing comma adds a last row of 0, and an empty string
    // gives a single row of 0.
    while (true) {
        const auto comma = prizes.find(',', start);
        // For the last part comma is npos, and the very large length is cut by substr to the end
        // of the string.
        const double prize = std::trunc(percentOf(prizes.substr(start, comma - start)) * minDeposit / 100);
        // Cut toward zero in 64 bits: a 32-bit cast of a larger prize would be undefined.
        constexpr double kLimit = 9.2e18;
        // A product that is not finite or does not fit becomes 0, not the largest value. The limit
        // lies just under the top of the signed 64-bit range.
        rows.push_back({index++, std::isfinite(prize) && std::fabs(prize) < kLimit
                                     ? static_cast<std::int64_t>(prize)
                                     : 0});
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return rows;
}

// The environment is used only while the row is being built and is not kept, so the half lambda
// may capture it by reference.
TourneyPrizesListItemRenderer::TourneyPrizesListItemRenderer(const theme::PopupEnvironment& environment,
                                                             format::NumberFormatterUtil* amounts,
                                                             double width, double height)
    : amounts_(amounts) {
    setSize(width, height);
    if (environment.assets) {
        auto background = environment.assets->getScale9Image("tourneyInfo_bg_item");
        background->setSize(width, height);
        addChild(std::move(background));
    }
    const auto half = [&](double x) {
        auto group = std::make_unique<ui::LayoutGroup>();
        auto layout = std::make_shared<ui::HorizontalLayout>();
        layout->setGap(environment.shp(2));
        layout->setHorizontalAlign(ui::HorizontalAlign::Center);
        layout->setVerticalAlign(ui::VerticalAlign::Middle);
        group->setLayout(layout);
        group->setSize(width / 2, height);
        group->setX(x);
        return group;
    };
    auto left = half(0);
    if (environment.assets) {
        auto podium = std::make_unique<scene::Image>(environment.assets->getTexture("tourneyInfo_podium"));
        const double w = width / 2 * kPodiumShare;
        const double h = height * kPodiumShare;
        // The smaller ratio keeps the picture's proportions inside its box. In a row of 400 by 40
        // the box is 110 by 22, so a picture of 44 by 44 is scaled by 0.5 to 22 by 22. The floor
        // of 1 avoids dividing by zero for a picture without size.
        const double scale =
            std::min(w / std::max(podium->width(), 1.0), h / std::max(podium->height(), 1.0));
        podium->setSize(podium->width() * scale, podium->height() * scale);
        left->addChild(std::move(podium));
    }
    auto place = std::make_unique<ui::Label>();
    place->setStyleName("theme_style_name_label_semilarge");
    // The pointer is taken while left still owns the group, which is moved into the row next.
    place_ = &left->addChild(std::move(place));
    left_ = &addChild(std::move(left));
    auto right = half(width / 2);
    // The container needs an asset manager, so without one prize_ stays null and its users have to
    // check it.
    if (environment.assets) {
        auto prize = std::make_unique<theme::CurrencyContainer>(
            *environment.assets, theme::CurrencyContainer::CHIPS_ICON, environment.shp(4));
        prize->setLabelStyleName("theme_style_name_label_large");
        prize_ = &right->addChild(std::move(prize));
    }
    right_ = &addChild(std::move(right));
}

// Without row data both texts stay as they were. The place is written in any other case, the prize
// only when both its container and a formatter exist.
void TourneyPrizesListItemRenderer::commitData() {
    const auto* row = data().get<TourneyPrizeRow>();
    if (!row) {
        return;
    }
    place_->setText(std::to_string(row->number + 1));
    if (prize_ && amounts_) {
        prize_->setText(amounts_->formatNumberString(static_cast<double>(row->prize)));
    }
}

const std::string& TourneyPrizesListItemRenderer::placeText() const {
    return place_->text();
}

const std::string& TourneyPrizesListItemRenderer::prizeText() const {
    // The method returns a reference, so the empty result must outlive the call; hence the static
    // string.
    static const std::string none;
    return prize_ ? prize_->label().text() : none;
}

TourneyPrizesView::TourneyPrizesView(double width, double height, EventData data)
    : TourneyPage(width, height, std::move(data)) {}

TourneyPrizesView::~TourneyPrizesView() = default;

void TourneyPrizesView::setModel(const TourneyTableModel& tableModel) {
    // list_ doubles as the mark that the page is built, so the caption and the factory are added
    // just once.
    if (!list_) {
        addChild(makeCaptionBlock("popups.tourneyInfo.prizes.captionLabel",
                                  {"popups.tourneyInfo.prizes.place", "popups.tourneyInfo.prizes.prize"}));
        list_ = &addChild(makeList());
        const double rowHeight = shp(ROW_HEIGHT_SHP);
        // Called when the list needs a renderer, after list_ has been assigned, and captures the
        // page that owns the list.
        list_->setItemRendererFactory([this, rowHeight] {
            return std::make_unique<TourneyPrizesListItemRenderer>(environment(), amounts(),
                                                                   list_->contentWidth(), rowHeight);
        });
    }
    rows_ = tourneyPrizeRows(tableModel.prizes(), tableModel.minDeposit());
    list_->setListCollection(ui::ListCollection::of(rows_));
}

}  // namespace qx::tourney
