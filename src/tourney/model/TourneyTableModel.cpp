/*
 * Holds the state of a sit-and-go table and raises an event when its status, blinds, players or
 * sub-tables change. init fills the model from a wire record, and internalClone fills it from
 * another model; both end in setUpTables, which rebuilds the sub-table list. A single-table
 * tourney lists itself there, while a multi-table one lists placeholders until initTablesData
 * brings the loaded tables. The timer is made on first use by clock(), so a model that is only
 * read or copied needs no clock source.
 */
#include "tourney/model/TourneyTableModel.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "tourney/model/TourneyVocabulary.h"

namespace qx::tourney {

namespace {
constexpr double kFeePercent = 10;
constexpr double kKnockoutFeePercent = 20;
}  // namespace

std::string TourneyIconTextureName::getByType(const std::string& type) {
    // A kind added to TourneyType::isValid needs an entry here too, or a table that init accepts
    // will throw when its icon is asked for.
    static const std::unordered_map<std::string, std::string> names{
        {TourneyType::HEADS_UP, "notificationTourney_icon_HeadsUp"},
        {TourneyType::KNOCKOUT, "notificationTourney_icon_Knockout"},
        {TourneyType::CLASSIC, "notificationTourney_icon_Classic"},
        {TourneyType::TIME_LIMIT, "notificationTourney_icon_TimeLimit"},
        {TourneyType::DOUBLE, "notificationTourney_icon_Double"}};
    const auto found = names.find(type);
    if (found == names.end()) {
        throw std::invalid_argument("Invalid tourney type: " + type);
    }
    return found->second;
}

TourneyTableModel::TourneyTableModel(TourneyClockSource clock) : clockSource_(std::move(clock)) {
    setUpTables();
}

TourneyTableModel::~TourneyTableModel() {
    if (clock_) {
        clock_->destroy();
    }
}

void TourneyTableModel::init(const table::TableContract& record) {
    // The kind is tested before anything is stored, so a bad one leaves the model as it was.
    if (!TourneyType::isValid(record.sngType)) {
        throw std::invalid_argument("Tourney type is not valid: " + record.sngType);
    }
    TableModel::init(record);
    setStatus(record.tourneyStatus);
    type_ = record.sngType;
    timeLimit_ = record.timeLimit;
    prizes_ = record.prizes;
    mainTableId_ = record.mainTable;
    // This comes after setStatus, which may put an earlier start blind back into minBlind_; the
    // record's blind has to win.
    minBlind_ = record.minBlind;
    blindsChange_ = record.fast ? TOURNEY_BLINDS_CHANGE_FAST : TOURNEY_BLINDS_CHANGE_NORMAL;
    const double deposit = record.minDeposit;
    // The most a player pays is the deposit plus fees: a deposit of 1000 gives 1100, and a
    // knockout table adds 200 more for 1300.
    maxDeposit_ = deposit + deposit / 100 * kFeePercent;
    if (type_ == TourneyType::KNOCKOUT) {
        maxDeposit_ += deposit / 100 * kKnockoutFeePercent;
    }
    // A positive tourneyTablePlaces marks a multi-table tourney: 45 places at 9 a table give 5
    // tables. Otherwise a single table has all the places.
    if (record.tourneyTablePlaces > 0) {
        tablesCount_ = record.placesCount / record.tourneyTablePlaces;
        tablePlacesCount_ = record.tourneyTablePlaces;
        isMultiTable_ = true;
    } else {
        tablesCount_ = 1;
        tablePlacesCount_ = record.placesCount;
        isMultiTable_ = false;
    }
    setUpTables();
}

void TourneyTableModel::destroy() {
    TableModel::destroy();
    if (clock_) {
        clock_->destroy();
        clock_.reset();
    }
    // The listener ids belonged to the timer just dropped and mean nothing to a new one.
    tickOwners_.clear();
}

void TourneyTableModel::setStatus(const std::string& status) {
    if (!TourneyStatus::isValid(status)) {
        throw std::invalid_argument("Tourney status is not valid: " + status);
    }
    if (status == status_) {
        return;
    }
    // Stored before the event is raised, so listeners that read status() see the new value.
    status_ = status;
    raise(tourney_event::UPDATE_STATUS);
    if (status_ != TourneyStatus::REGISTRATION) {
        return;
    }
    // Registration is open again: the tables and the blind start over.
    for (const auto& table : tables_) {
        if (table.get() == self()) {
            continue;
        }
        if (auto* tourney = dynamic_cast<TourneyTableModel*>(table.get())) {
            tourney->setStatus(TourneyStatus::REGISTRATION);
        }
    }
    // NaN means that setMinBlind has not changed the blind yet, so there is nothing to restore.
    if (!std::isnan(startBlind_)) {
        minBlind_ = static_cast<int>(startBlind_);
    }
}

void TourneyTableModel::setMinBlind(int blind) {
    if (blind <= 0) {
        throw std::invalid_argument("Invalid min blind: " + std::to_string(blind));
    }
    if (blind == minBlind_) {
        return;
    }
    // Only the first change saves the old blind: going 10, 20, 40 keeps 10 as the start blind, and
    // reopened registration returns to it.
    if (std::isnan(startBlind_)) {
        startBlind_ = minBlind_;
    }
    minBlind_ = blind;
    raise(tourney_event::UPDATE_BLINDS);
}

void TourneyTableModel::setStartDateTime(double epochMs) {
    // Stored first, so the start is kept even if the clock refuses it; addTickListener offers it
    // to the timer again.
    startDateTime_ = epochMs;
    clock().setStartDateTime(epochMs);
}

void TourneyTableModel::addTickListener(const void* owner, TickHandler handler) {
    ExtendedTimer& timer = clock();
    // One handler per owner: adding again replaces the earlier one, which would otherwise stay in
    // the timer with its id lost.
    removeTickListener(owner);
    if (timer.isValidEndDateTimeMilliseconds(startDateTime_)) {
        timer.setStartDateTime(startDateTime_);
    }
    tickOwners_[owner] = timer.addTickListener(std::move(handler));
}

void TourneyTableModel::removeTickListener(const void* owner) {
    const auto found = tickOwners_.find(owner);
    if (found == tickOwners_.end()) {
        return;
    }
    const auto id = found->second;
    tickOwners_.erase(found);
    // Tests clock_ itself, because clock() would build a timer just to remove a listener from it.
    if (clock_) {
        clock_->removeTickListener(id);
    }
}

// "50,30,20" gives three items and "50," gives "50" and an empty one, so a trailing comma counts
// as a place. Empty text gives no items.
std::vector<std::string> TourneyTableModel::prizeItems() const {
    std::vector<std::string> items;
    if (prizes_.empty()) {
        return items;
    }
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = prizes_.find(',', from);
        items.push_back(prizes_.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) {
            return items;
        }
        from = comma + 1;
    }
}

void TourneyTableModel::initTablesData(std::optional<Tables> tables) {
    if (!tables) {
        return;
    }
    tables_ = std::move(*tables);
    raise(tourney_event::TOURNEY_TABLES_INIT);
}

bool TourneyTableModel::tablesDataAreInit() const {
    if (!isMultiTable_) {
        return true;
    }
    // Only the first entry is looked at: an id of -1 there, or an empty list, means the tables are
    // still to be loaded.
    return !tables_.empty() && tables_.front()->id() != -1;
}

void TourneyTableModel::initPlayers(const std::vector<TourneyPlayerPrize>& records) {
    players_.clear();
    for (const auto& record : records) {
        // New objects are made on each load, so whoever holds a player from an earlier list keeps
        // the old values.
        players_.push_back(std::make_shared<TourneyPlayer>(record));
    }
    raise(tourney_event::TOURNEY_PLAYERS_UPDATE);
}

void TourneyTableModel::removeTourneyPlayers() {
    players_.clear();
    raise(tourney_event::TOURNEY_PLAYERS_UPDATE);
}

std::vector<std::shared_ptr<TourneyTableModel>> TourneyTableModel::filterByTourneyType(
    const std::vector<std::shared_ptr<TourneyTableModel>>& tables, const std::vector<std::string>& kinds) {
    std::vector<std::shared_ptr<TourneyTableModel>> kept;
    for (const auto& table : tables) {
        if (table && std::find(kinds.begin(), kinds.end(), table->type()) != kinds.end()) {
            kept.push_back(table);
        }
    }
    return kept;
}

std::unique_ptr<table::TableModel> TourneyTableModel::makeEmpty() const {
    return std::make_unique<TourneyTableModel>(clockSource_);
}

// Fields are assigned directly, so copying raises no events from here. The players are shared with
// the source, while its timer and tick listeners stay behind.
void TourneyTableModel::internalClone(const table::TableModel& source) {
    TableModel::internalClone(source);
    const auto* tourney = dynamic_cast<const TourneyTableModel*>(&source);
    if (!tourney) {
        return;
    }
    status_ = tourney->status_;
    type_ = tourney->type_;
    timeLimit_ = tourney->timeLimit_;
    prizes_ = tourney->prizes_;
    mainTableId_ = tourney->mainTableId_;
    blindsChange_ = tourney->blindsChange_;
    tablesCount_ = tourney->tablesCount_;
    tablePlacesCount_ = tourney->tablePlacesCount_;
    isMultiTable_ = tourney->isMultiTable_;
    minBlind_ = tourney->minBlind_;
    maxDeposit_ = tourney->maxDeposit_;
    players_ = tourney->players_;
    // Rebuilt, not copied: the source's list may hold an unowned pointer to the source itself,
    // which would dangle once that model is gone.
    setUpTables();
}

// An owning pointer to itself would keep the model alive for ever. Placeholders are built as
// single tables, so making them does not nest further.
void TourneyTableModel::setUpTables() {
    tables_.clear();
    if (!isMultiTable_) {
        // Not owned: the model lists itself.
        tables_.push_back(std::shared_ptr<table::ITableModel>(std::shared_ptr<void>(), self()));
        return;
    }
    for (int i = 1; i <= tablesCount_; ++i) {
        auto placeholder = std::make_shared<TourneyTableModel>(clockSource_);
        placeholder->setName(name() + "-" + std::to_string(i));
        // Shares ownership of the placeholder but points at the base that self() returns, the same
        // pointer setStatus compares with.
        tables_.push_back(std::shared_ptr<table::ITableModel>(placeholder, placeholder->self()));
    }
}

void TourneyTableModel::raise(const char* type) {
    events::Event event(type);
    dispatchEvent(event);
}

ExtendedTimer& TourneyTableModel::clock() {
    if (!clock_) {
        // Both halves of the source are needed; without them the model still works until something
        // asks for the timer.
        if (!clockSource_.runtime || !clockSource_.serverClock) {
            throw std::logic_error("TourneyTableModel has no clock source");
        }
        clock_ = std::make_unique<ExtendedTimer>(*clockSource_.runtime, clockSource_.serverClock);
    }
    return *clock_;
}

}  // namespace qx::tourney
