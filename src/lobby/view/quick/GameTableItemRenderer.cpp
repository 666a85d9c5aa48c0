/*
 * Builds a table's row once, in the constructor, then keeps it in step with whichever table it is
 * bound to. Subclasses add the optional parts through addStatsItem, addDepositLabel and
 * getParticipantsGroup, and the setters fill them; setDeposit and setParticipants do nothing while
 * their part has not been made. bindTable listens to the table and clearTableModel lets it go. The
 * row holds a plain pointer to the table, so it must be released while the table still lives.
 */
#include "lobby/view/quick/GameTableItemRenderer.h"

#include <algorithm>
#include <cmath>

#include "core/locale/ILocaleUtil.h"
#include "lobby/view/LobbyFormatters.h"
#include "lobby/view/quick/TableTypeGroup.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "table/session/table/TableModel.h"
#include "theme/ThemeConstants.h"
#include "theme/popups/PopupLayouts.h"

namespace qx::lobby {

namespace {
// kBandShare is of the row's height, kStatsShare of its width and kParticipantIconShare of the
// band's height. The Shp values are percents of the stage height: on a stage of 320, 0.4 is 1.28.
constexpr double kBandShare = 0.32;
constexpr double kSeparatorShp = 0.4;
constexpr double kStatsShare = 0.725;
constexpr double kStatsLessShp = 0.25;
constexpr double kParticipantIconShare = 0.7;
constexpr double kParticipantsWidthShp = 6;
constexpr int kDigits = 4;
constexpr const char* kLightGrey = "theme_style_name_label_middle_light_gray";
constexpr const char* kParticipants = "theme_style_name_label_semilarge_centered";
constexpr const char* kParticipantsRed = "theme_style_name_label_semilarge_centered_red";
constexpr const char* kParticipantsGreen = "theme_style_name_label_semilarge_centered_green";

}  // namespace

// The order matters here: the strip, the stats and the button are sized from bandHeight_, and the
// arrow from the button's finished size.
GameTableItemRenderer::GameTableItemRenderer(const Environment& environment, double width, double height)
    : environment_(environment) {
    setSize(width, height);
    const ui::IAssetManager& assets = *environment_.assets;
    auto background = assets.getScale9Image("tableinfo_item_bg");
    background->setSize(width, height);
    addChild(std::move(background));

    const double pad = shp(1.5);
    bandHeight_ = height * kBandShare;
    nameLabel_ = &addChild(std::make_unique<ui::Label>());
    nameLabel_->setStyleName("theme_style_name_label_semilarge");
    nameLabel_->setPosition(pad, pad / 2);
    auto topRight = theme::makePopupRow(shp(1));
    auto strip = std::make_unique<TableTypeGroup>(assets, environment_.stageHeight, bandHeight_ * 0.6);
    tableTypeGroup_ = &topRight->addChild(std::move(strip));
    topRightGroup_ = &addChild(std::move(topRight));

    auto line = std::make_unique<scene::Image>(assets.getTexture("separationLine"));
    line->setSize(width - 2 * pad, shp(kSeparatorShp));
    line->setPosition(pad, bandHeight_);
    addChild(std::move(line));

    const double below = height - bandHeight_;
    // Leaves room for two stats lines under the separator. For a row 100 high on a stage of 320,
    // the band is 32 and 68 remain, so a line is 34 - 0.8 = 33.2. Two lines and the separator's
    // 1.28 end at 99.68, just inside the row.
    statsLineHeight_ = below / 2 - shp(kStatsLessShp);
    auto stats = std::make_unique<ui::LayoutGroup>();
    stats->setLayout(std::make_shared<ui::VerticalLayout>());
    stats->setPosition(pad, bandHeight_ + shp(kSeparatorShp));
    stats->setWidth(width * kStatsShare - pad);
    statsGroup_ = &addChild(std::move(stats));

    auto enter = std::make_unique<ui::Button>();
    enter->setStyleName("theme_style_name_button_action_popup_style");
    const double buttonSide = below - 2 * pad;
    // The button takes the width the stats leave, with a pad on both sides. In a row 200 wide with
    // a pad of 4.8, it starts at 149.8, is 45.4 wide and ends at 195.2, one pad short of the edge.
    enter->setSize(width * (1 - kStatsShare) - 2 * pad, buttonSide);
    enter->setPosition(width * kStatsShare + pad, bandHeight_ + pad);
    // The button is drawn only: its touches are the row's, whose tap enters the table.
    enter->setTouchable(false);
    enterButton_ = &addChild(std::move(enter));
    // Comes last because the first call makes the arrow and scales it to the button.
    setEnterButtonIcon();
}

// The listeners capture this row, so they must be off the table before the row goes. The row then
// strikes itself from the shared vector, or a later sweep over the rows would reach a dead one.
GameTableItemRenderer::~GameTableItemRenderer() {
    clearTableModel();
    if (rows_) {
        std::erase(*rows_, this);
    }
}

// Meant to be called once per row, since the destructor removes it from the last vector joined
// only. Sharing ownership keeps the vector alive for rows that outlast the list's view.
void GameTableItemRenderer::joinRows(std::shared_ptr<std::vector<GameTableItemRenderer*>> rows) {
    rows_ = std::move(rows);
    rows_->push_back(this);
}

std::string GameTableItemRenderer::amount(double value) const {
    return amountText(environment_.amounts, value, kDigits);
}

// Without a locale the key itself is shown.
std::string GameTableItemRenderer::text(const char* key) const {
    return environment_.locale ? environment_.locale->getPhrase(key) : std::string(key);
}

// The new label is parked in spareLabels_ until addStatsItem places it. The reference stays good
// as the vector grows, because the vector holds pointers and the label itself does not move.
ui::Label& GameTableItemRenderer::makeDataLabel() {
    spareLabels_.push_back(std::make_unique<ui::Label>());
    return *spareLabels_.back();
}

// The label must come from makeDataLabel of this row and not be placed yet, as the search result
// is used unchecked. With a caption, the caption stands at the left and the data at the right;
// without one, the data takes the left. An empty style means light grey.
ui::LayoutGroup& GameTableItemRenderer::addStatsItem(ui::Label& dataLabel, const std::string& caption,
                                                     const std::string& style) {
    auto line = std::make_unique<ui::LayoutGroup>();
    line->setSize(statsGroup_->width(), statsLineHeight_);
    const auto owned = std::find_if(spareLabels_.begin(), spareLabels_.end(),
                                    [&](const auto& label) { return label.get() == &dataLabel; });
    // Ownership passes from the spare labels to the line, while the label stays at the same
    // address, so pointers such as depositLabel_ remain valid.
    std::unique_ptr<ui::Label> data = std::move(*owned);
    spareLabels_.erase(owned);
    data->setStyleName(style.empty() ? kLightGrey : style);
    auto anchor = std::make_shared<ui::AnchorLayoutData>();
    anchor->verticalCenter = 0;
    if (!caption.empty()) {
        auto label = std::make_unique<ui::Label>();
        label->setStyleName(kLightGrey);
        label->setText(caption);
        auto left = std::make_shared<ui::AnchorLayoutData>();
        left->left = 0;
        left->verticalCenter = 0;
        label->setLayoutData(left);
        line->addChild(std::move(label));
        anchor->right = 0;
    } else {
        anchor->left = 0;
    }
    data->setLayoutData(anchor);
    line->setLayout(std::make_shared<ui::AnchorLayout>());
    line->addChild(std::move(data));
    return statsGroup_->addChild(std::move(line));
}

void GameTableItemRenderer::addDepositLabel() {
    auto& label = makeDataLabel();
    depositLabel_ = &label;
    addStatsItem(label, text("popups.quickGame.tables.deposit"));
}

// The caller must put the returned group on the row. The icon and label pointers kept here point
// into it, so they last only as long as the group does.
std::unique_ptr<ui::LayoutGroup> GameTableItemRenderer::getParticipantsGroup() {
    auto group = theme::makePopupRow(shp(0.5));
    auto icon = std::make_unique<scene::Image>(environment_.assets->getTexture("tableInfo_icon_places"));
    const double side = bandHeight_ * kParticipantIconShare;
    icon->setSize(side, side);
    participantIcon_ = &group->addChild(std::move(icon));
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(kParticipants);
    label->setWidth(shp(kParticipantsWidthShp));
    participantsCountLabel_ = &group->addChild(std::move(label));
    return group;
}

void GameTableItemRenderer::setName(const std::string& name) {
    nameLabel_->setText(name);
}

// The fraction is cut from the minimum only: 1500.75 is formatted as 1500, while the maximum goes
// to the formatter as it is.
void GameTableItemRenderer::setDeposit(double minDeposit, double maxDeposit) {
    if (depositLabel_) {
        depositLabel_->setText(amount(std::trunc(minDeposit)) + "/" + amount(maxDeposit));
    }
}

// A full table turns red and its arrow is tinted too; a partly filled one turns green with a plain
// arrow; an empty one has no tint. So 9/9 is red, 3/9 green and 0/9 plain.
void GameTableItemRenderer::setParticipants(int usersCount, int placesCount) {
    if (!participantsCountLabel_) {
        return;
    }
    participantsCountLabel_->setText(std::to_string(usersCount) + "/" + std::to_string(placesCount));
    const char* style = kParticipants;
    std::uint32_t seat = theme::NO_TINT;
    std::uint32_t arrow = theme::NO_TINT;
    if (usersCount == placesCount) {
        style = kParticipantsRed;
        seat = theme::RED_LABEL_TEXT_COLOR;
        arrow = theme::CLOSED_ENTRY_TINT;
    } else if (usersCount > 0) {
        style = kParticipantsGreen;
        seat = theme::GREEN_LABEL_TEXT_COLOR;
    }
    participantsCountLabel_->setStyleName(style);
    participantIcon_->setTint(scene::Color::rgb(seat));
    setEnterButtonIcon(arrow);
}

// Rebuilds the strip from nothing, because a reused row may still show the icons of its former
// table. With no table the strip stays empty.
void GameTableItemRenderer::setTypeIcons() {
    tableTypeGroup_->clearAll();
    if (!tableModel_) {
        return;
    }
    if (tableModel_->video()) {
        tableTypeGroup_->showIcon(TableTypeGroup::VIDEO_ICON);
    }
    if (tableModel_->fast()) {
        tableTypeGroup_->showIcon(TableTypeGroup::FAST_ICON);
    }
    if (tableModel_->isFriendSitting()) {
        tableTypeGroup_->showIcon(TableTypeGroup::FRIEND_ICON, 0);
    }
}

// The arrow is made on the first call; later calls change its tint alone. The tint is also kept
// for arrowTint().
void GameTableItemRenderer::setEnterButtonIcon(std::uint32_t tint) {
    arrowTint_ = tint;
    if (!enterButtonArrowIcon_) {
        auto arrow = std::make_unique<scene::Image>(
            environment_.assets->getTexture("tableInfoEnterButton_icon_silver"));
        const double w = enterButton_->width() / 2;
        const double h = enterButton_->height() / 2;
        // The smaller ratio fits the arrow into half the button without distortion. A 40 by 20
        // texture on a 60 by 40 button gets min(30/40, 20/20) = 0.75 and becomes 30 by 15. The
        // floor of 1 prevents division by zero.
        const double scale = std::min(w / std::max(arrow->width(), 1.0), h / std::max(arrow->height(), 1.0));
        arrow->setSize(arrow->width() * scale, arrow->height() * scale);
        // The plain pointer is taken before the button becomes the arrow's owner.
        enterButtonArrowIcon_ = arrow.get();
        enterButton_->setDefaultIcon(std::move(arrow));
    }
    enterButtonArrowIcon_->setTint(scene::Color::rgb(tint));
}

// Lets go of the former table first, so a reused row never listens to two. Binding draws nothing:
// the current name, counts and icons must be set through the setters, and only later changes
// arrive here. Null leaves the row unbound.
void GameTableItemRenderer::bindTable(table::TableModel* table) {
    clearTableModel();
    tableModel_ = table;
    if (!table) {
        return;
    }
    usersListener_ = table->addEventListener(table::table_event::UPDATE_USERS_COUNT, [this](events::Event&) {
        setParticipants(tableModel_->usersCount(), tableModel_->placesCount());
    });
    // Changes the friend icon alone and leaves the video and fast icons as they are.
    friendsListener_ =
        table->addEventListener(table::table_event::UPDATE_FRIENDS_AT_TABLE, [this](events::Event&) {
            if (tableModel_->isFriendSitting()) {
                tableTypeGroup_->showIcon(TableTypeGroup::FRIEND_ICON, 0);
            } else {
                tableTypeGroup_->hideIcon(TableTypeGroup::FRIEND_ICON);
            }
        });
}

// May be called repeatedly: once the pointer is null, the old listener ids are not used again.
void GameTableItemRenderer::clearTableModel() {
    if (tableModel_) {
        tableModel_->removeEventListener(table::table_event::UPDATE_USERS_COUNT, usersListener_);
        tableModel_->removeEventListener(table::table_event::UPDATE_FRIENDS_AT_TABLE, friendsListener_);
    }
    tableModel_ = nullptr;
}

const std::string& GameTableItemRenderer::nameText() const {
    return nameLabel_->text();
}
// This and the two readers below need getParticipantsGroup to have been called, as they do not
// test for its parts.
const std::string& GameTableItemRenderer::participantsText() const {
    return participantsCountLabel_->text();
}
const std::string& GameTableItemRenderer::participantsStyle() const {
    return participantsCountLabel_->styleNames().front();
}
std::uint32_t GameTableItemRenderer::participantTint() const {
    return participantIcon_->tint().toRgb();
}
// Valid only after addDepositLabel.
const std::string& GameTableItemRenderer::depositText() const {
    return depositLabel_->text();
}

}  // namespace qx::lobby
