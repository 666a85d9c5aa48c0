// The tourney list open on 100 rows while 20 status and 20 count pushes a second reach
// its tables' models (as the room applies them): the loop's work per 60 Hz frame (the pushes due, the rows'
// updates, the layout), targeted under 0.5 ms, drawn offscreen on the theme's textures at scale set 1. Run on
// one core: taskset -c <core> bench_tourney --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "TourneyViewsWorld.h"
#include "table/session/rooms/RoomModel.h"
#include "table/session/rooms/RoomService.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/view/gameTables/PopupTourneyGameTablesView.h"

namespace {

using namespace qx;
using tourney::test::TourneyViewsWorld;

constexpr int kRows = 100;
constexpr int kFrameMs = 16;
const std::vector<std::string> kKinds = {"CLASSIC", "KNOCKOUT", "HEADS_UP", "DOUBLE", "TIME_LIMIT"};

table::TableContract rowRecord(int id) {
    table::TableContract r =
        TourneyViewsWorld::record(id, kKinds[static_cast<std::size_t>(id) % kKinds.size()]);
    r.name = "Sit & Go " + std::to_string(id);
    r.minBlind = 50;
    r.minDeposit = 4000;
    r.usersCount = id % 9;
    r.timeLimit = r.sngType == "TIME_LIMIT" ? 30 : 0;
    return r;
}

void BM_ListUnderPushesPerFrame(benchmark::State& state) {
    TourneyViewsWorld w{1};
    auto room = w.rooms->getRoomByName(table::RoomService::ROOM_SNG);
    std::vector<tourney::TourneyTableModel*> models;
    for (int id = 1; id <= kRows; ++id) {
        auto model = std::make_unique<tourney::TourneyTableModel>(w.clockSource());
        model->init(rowRecord(id));
        models.push_back(model.get());
        room->addTableModel(std::move(model));
    }
    tourney::TourneyTablesData data;
    data.roomModel = room;
    data.isActual = false;
    data.roomType = table::RoomType::SMALL;
    data.tourneyTypes = kKinds;
    w.manager->showPopup(theme::PopupClass::of<tourney::PopupTourneyGameTablesView>(), data);
    w.validate();
    auto* list = w.popup<tourney::PopupTourneyGameTablesView>();
    if (list == nullptr || list->shownTables().size() != kRows) {
        state.SkipWithError("the list does not show the 100 tourneys");
        return;
    }
    // A push as the room applies it: the row's model takes the new status or count.
    const auto* first = dynamic_cast<tourney::TourneyGameTableItemRenderer*>(list->rowFor(0));
    const std::string before = first ? first->participantsText() : "";
    list->shownTables()[0]->setUsersCount(list->shownTables()[0]->usersCount() + 1);
    w.validate();
    if (first == nullptr || first->participantsText() == before) {
        state.SkipWithError("a row does not follow its tourney");
        return;
    }
    // At 60 frames a second, a status push on every third frame and a count push on the
    // next: 20 of each a second, over the rows in turn.
    long frame = 0;
    for (auto _ : state) {
        tourney::TourneyTableModel& model = *models[static_cast<std::size_t>((frame / 3) % kRows)];
        if (frame % 3 == 0) {
            model.setStatus(model.status() == "REGISTRATION" ? "REGISTRATION_FINISH" : "REGISTRATION");
        } else if (frame % 3 == 1) {
            model.setUsersCount((model.usersCount() + 1) % 10);
        }
        w.world->runtime.advance(kFrameMs);
        w.world->toolkit->validateNow();
        ++frame;
    }
    state.counters["pushes/s"] = 40;
}

}  // namespace

BENCHMARK(BM_ListUnderPushesPerFrame)->Unit(benchmark::kMicrosecond);
