/*
 * Keeps a private copy of the registered table and runs the countdown to its start. init must come
 * before the calls that reach through table_, since nothing else fills it. destroy stops the
 * countdown and drops the table.
 */
#include "tourney/model/SnGTourneyModel.h"

#include <stdexcept>

#include "core/time/CurrentDateTimeUtil.h"
#include "platform/inject/Injector.h"

namespace qx::tourney {

namespace {
constexpr double kMinuteMs = 60000;
}

SnGTourneyModel::SnGTourneyModel(inject::Injector& injector)
    : Model(injector),
      clock_(injector.getInstance<CurrentDateTimeUtil>()),
      countdown_(*injector.getInstance<runtime::IRuntime>()) {}

SnGTourneyModel::~SnGTourneyModel() {
    countdown_.dispose();
}

void SnGTourneyModel::init(const table::ITableModel& table) {
    std::unique_ptr<table::ITableModel> copy = table.clone();
    auto* tourney = dynamic_cast<TourneyTableModel*>(copy.get());
    if (!tourney) {
        throw std::invalid_argument("Invalid tourney table model, id: " + std::to_string(table.id()));
    }
    // Ownership moves only after the cast succeeds; on the throw above, the copy is freed and
    // table_ keeps what it held.
    copy.release();
    table_.reset(tourney);
}

std::shared_ptr<TourneyTableModel> SnGTourneyModel::tableCopy() const {
    std::unique_ptr<table::ITableModel> copy = table_->clone();
    auto* tourney = dynamic_cast<TourneyTableModel*>(copy.get());
    copy.release();
    return std::shared_ptr<TourneyTableModel>(tourney);
}

void SnGTourneyModel::destroy() {
    Model::destroy();
    countdown_.dispose();
    if (table_) {
        table_->destroy();
        table_.reset();
    }
}

void SnGTourneyModel::setTourneyStartedDate(double createDate) {
    // Times are in milliseconds: a createDate of 1000000 gives 1000000 + 2 * 60000 = 1120000.
    startedDateTime_ = createDate + WAITING_PERIOD * kMinuteMs;
    countdown_.setEndDateTime(startedDateTime_);
    // The callback holds its own shared pointer to the clock, so it does not depend on this model.
    countdown_.setCurrentDateTimeCallback([clock = clock_] { return clock->getServerDateTime(); });
    countdown_.start();
}

sigc::connection SnGTourneyModel::addStartTourneyTickListener(DateTimer::Listener listener) {
    return countdown_.addTimerUpdateListener(std::move(listener));
}

}  // namespace qx::tourney
