/*
 * Draws the rows of the tourney list and keeps their look in step with the tables behind them. A
 * row gets its table in commitData, which fills the labels and icons and then follows the table's
 * status and user count events. Both event handlers end in the same few controls: the status
 * label, the participants' count and icon, and the enter button with its arrow or eye. The popup
 * view itself only supplies the row factory and the message for an empty list.
 */
#include "tourney/view/gameTables/PopupTourneyGameTablesView.h"

#include <algorithm>
#include <cmath>

#include "core/format/NumberFormatterUtil.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "table/session/rooms/RoomModel.h"
#include "table/session/table/TableModel.h"
#include "theme/ThemeConstants.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/model/TourneyVocabulary.h"

namespace qx::tourney {

namespace {
constexpr int kDigits = 4;
// The base row's band and its pictures, as shares of the row's height.
constexpr double kBandShare = 0.32;
constexpr double kIconShare = 0.6;
constexpr const char* kStatus = "theme_style_name_label_middle";
constexpr const char* kStatusGreen = "theme_style_name_label_middle_green";
constexpr const char* kStatusRed = "theme_style_name_label_middle_red";
constexpr const char* kCount = "theme_style_name_label_semilarge_centered";
constexpr const char* kCountGreen = "theme_style_name_label_semilarge_centered_green";
constexpr const char* kCountRed = "theme_style_name_label_semilarge_centered_red";
}  // namespace

std::optional<std::string> TourneyGameTableItemRenderer::typeIcon(const std::string& type) {
    if (type == TourneyType::HEADS_UP) {
        return "tourneyInfo_icon_headsup";
    }
    if (type == TourneyType::KNOCKOUT) {
        return "tourneyInfo_icon_knockout";
    }
    if (type == TourneyType::TIME_LIMIT) {
        return "tourneyInfo_icon_timeLimit";
    }
    if (type == TourneyType::DOUBLE) {
        return "tourneyInfo_icon_double";
    }
    return std::nullopt;
}

TourneyGameTableItemRenderer::TourneyGameTableItemRenderer(const Environment& environment,
                                                           format::NumberFormatterUtil* amounts, double width,
                                                           double height)
    : GameTableItemRenderer(environment, width, height), amounts_(amounts) {
    addDepositLabel();
    auto& status = makeDataLabel();
    statusLabel_ = &status;
    auto& line = addStatsItem(status);
    statusLabel_->setWordWrap(true);
    // Long status texts wrap within 60% of the line, which leaves the rest for the participants
    // group anchored at its right end.
    statusLabel_->setMaxWidth(line.width() * 0.6);
    auto participants = getParticipantsGroup();
    auto right = std::make_shared<ui::AnchorLayoutData>();
    right->right = 0;
    right->verticalCenter = 0;
    participants->setLayoutData(right);
    line.addChild(std::move(participants));
    topRightGroup_->validate();
    // A first place from the measured width; commitData moves the group again once the row's icons
    // are known.
    topRightGroup_->setPosition(width - topRightGroup_->width() - shp(1.5), shp(0.5));
}

TourneyGameTableItemRenderer::~TourneyGameTableItemRenderer() {
    // Both listeners capture this, so they must not outlast the row.
    unfollow();
}

void TourneyGameTableItemRenderer::commitData() {
    auto* const* table = data().get<table::TableModel*>();
    if (!table || !*table) {
        return;
    }
    // Null for a table that is not a tourney: the row then shows the common data but no kind,
    // prize or status look.
    auto* tourney = dynamic_cast<TourneyTableModel*>(*table);
    bindTable(*table);
    // Must come after bindTable, because onUsersCount has to run after the base row's handler for
    // the same event.
    follow(tourney);
    setName((*table)->name());
    if (depositLabel_ && amounts_) {
        // The fraction is cut off, not rounded: 1500.75 is formatted as 1500.
        depositLabel_->setText(amounts_->formatNumberString(std::trunc((*table)->maxDeposit()), kDigits));
    }
    setParticipants((*table)->usersCount(), (*table)->placesCount());
    setTypeIcons();
    if (tourney) {
        if (const auto icon = typeIcon(tourney->type())) {
            tableTypeGroup_->showIcon(*icon);
        }
        const int places = tourney->prizePlacesCount();
        // Three prize places give tourneyInfo_icon_garland_3; 0 or 10 places give no garland.
        if (places >= 1 && places <= PICTURED_PRIZE_PLACES) {
            tableTypeGroup_->showIcon("tourneyInfo_icon_garland_" + std::to_string(places));
        }
    }
    // The strip's width from its pictures (the base row's sizes): its layout runs later.
    const auto shown = static_cast<double>(tableTypeGroup_->shownIcons().size());
    // Each icon takes 0.32 * 0.6 of the row's height, with a gap between neighbours. In a row 100
    // high, two icons take 38.4 plus one gap; with no icons the max keeps the gap count from going
    // to -1.
    const double strip = shown * height() * kBandShare * kIconShare + std::max(0.0, shown - 1) * shp(0.5);
    topRightGroup_->setX(width() - strip - shp(1.5));
    applyStatus();
}

void TourneyGameTableItemRenderer::follow(TourneyTableModel* table) {
    // A row can be given another table, so the old listeners go first and two tables never drive
    // one row.
    unfollow();
    tourney_ = table;
    if (!tourney_) {
        return;
    }
    statusListener_ = events::ScopedListener(*tourney_, tourney_event::UPDATE_STATUS,
                                             [this](events::Event&) { applyStatus(); });
    // After the base row's own handler, which colours by fullness.
    usersListener_ = events::ScopedListener(*tourney_, table::table_event::UPDATE_USERS_COUNT,
                                            [this](events::Event&) { onUsersCount(); });
}

// Safe when the table went first: the room destroys its tables when the list closes.
void TourneyGameTableItemRenderer::unfollow() {
    statusListener_.reset();
    usersListener_.reset();
    tourney_ = nullptr;
}

void TourneyGameTableItemRenderer::applyStatus() {
    // Acts only while the followed tourney is also the table the base row is bound to.
    if (!tourney_ || tableModel_ != tourney_) {
        return;
    }
    const std::string status = tourney_->status();
    // The status itself ends the phrase key, so each new status needs its own phrase.
    statusLabel_->setText(text(("popups.tourneyStatus." + status).c_str()));
    // Green is the starting look. Registration with no users turns it plain, finished registration
    // turns it red with a grey arrow, and any other status keeps the green and shows the eye
    // instead of the arrow.
    const char* statusStyle = kStatusGreen;
    const char* countStyle = kCountGreen;
    std::uint32_t tint = theme::GREEN_LABEL_TEXT_COLOR;
    bool eye = false;
    std::uint32_t arrow = theme::NO_TINT;
    if (status == TourneyStatus::REGISTRATION) {
        if (tourney_->usersCount() <= 0) {
            statusStyle = kStatus;
            countStyle = kCount;
            tint = theme::NO_TINT;
        }
    } else if (status == TourneyStatus::REGISTRATION_FINISH) {
        statusStyle = kStatusRed;
        countStyle = kCountRed;
        tint = theme::RED_LABEL_TEXT_COLOR;
        arrow = GREY;
    } else {
        eye = true;
    }
    statusLabel_->setStyleName(statusStyle);
    participantsCountLabel_->setStyleName(countStyle);
    participantIcon_->setTint(scene::Color::rgb(tint));
    setButtonIcon(eye, arrow);
}

void TourneyGameTableItemRenderer::onUsersCount() {
    if (!tourney_ || tableModel_ != tourney_) {
        return;
    }
    // Users over places, such as 5/9.
    participantsCountLabel_->setText(std::to_string(tourney_->usersCount()) + "/" +
                                     std::to_string(tourney_->placesCount()));
    const bool registration = tourney_->status() == TourneyStatus::REGISTRATION;
    if (registration) {
        // The first player to join turns the row green, and the last one to leave turns it plain
        // again.
        const bool players = tourney_->usersCount() > 0;
        statusLabel_->setStyleName(players ? kCountGreen : kCount);
        participantsCountLabel_->setStyleName(players ? kCountGreen : kCount);
        participantIcon_->setTint(
            scene::Color::rgb(players ? theme::GREEN_LABEL_TEXT_COLOR : theme::NO_TINT));
    } else {
        // The base row coloured by fullness: the status look stands.
        applyStatus();
    }
    // The enter button's icon does not follow the count.
    setButtonIcon(eyeShown_, registration || eyeShown_ ? theme::NO_TINT : GREY);
}

// The eye stands over the button in the arrow's place; the arrow stays the button's.
void TourneyGameTableItemRenderer::setButtonIcon(bool eye, std::uint32_t tint) {
    // Remembered because a count change sets the icon again and must keep the eye as the status
    // left it.
    eyeShown_ = eye;
    setEnterButtonIcon(tint);
    if (enterButtonArrowIcon_) {
        enterButtonArrowIcon_->setVisible(!eye);
    }
    // The eye is built the first time it is needed and afterwards only shown or hidden, so its
    // size and place come from the button as it was then.
    if (eye && !eye_) {
        auto icon = std::make_unique<scene::Image>(environment_.assets->getTexture(EYE_ICON));
        const double w = enterButton_->width() / 2;
        const double h = enterButton_->height() / 2;
        // Fits the eye into half the button's width and height, proportions kept. For an 80 x 40
        // button and a 64 x 64 picture the scales are 0.625 and 0.3125, so the eye is 20 x 20. The
        // 1.0 floors avoid a division by zero.
        const double scale = std::min(w / std::max(icon->width(), 1.0), h / std::max(icon->height(), 1.0));
        icon->setSize(icon->width() * scale, icon->height() * scale);
        // The eye is a child of the row, not of the button, so the button's own position is added
        // to centre it.
        icon->setPosition(enterButton_->x() + (enterButton_->width() - icon->width()) / 2,
                          enterButton_->y() + (enterButton_->height() - icon->height()) / 2);
        // Touches must reach the enter button underneath.
        icon->setTouchable(false);
        eye_ = &addChild(std::move(icon));
    }
    if (eye_) {
        eye_->setVisible(eye);
    }
}

const std::string& TourneyGameTableItemRenderer::statusText() const {
    return statusLabel_->text();
}

const std::string& TourneyGameTableItemRenderer::statusStyle() const {
    // Reads the first style name, so the label must have at least one.
    return statusLabel_->styleNames().front();
}

PopupTourneyGameTablesView::PopupTourneyGameTablesView(const theme::PopupEnvironment& environment)
    : PopupGameTablesView(environment) {
    // The factory reads amounts_ when a row is made, not here, so setAmounts may come later but
    // must come before the first row.
    addList([this](const lobby::GameTableItemRenderer::Environment& e, double width, double height) {
        return std::make_unique<TourneyGameTableItemRenderer>(e, amounts_, width, height);
    });
}

void PopupTourneyGameTablesView::showNoActualTourneys() {
    showNoResults();
    // The phrase takes the place of the general one; without a locale its key is shown.
    getOrCreateLabel(environment().locale
                         ? environment().locale->getPhrase("popups.quickGame.tables.noActualTourneys")
                         : std::string("popups.quickGame.tables.noActualTourneys"));
}

}  // namespace qx::tourney
