/*
 * Sets up a game model on a fake table, the layout for the same number of places, and fakes that
 * record what the seat logic asks for. A test builds a SeatTable on a scene world, gives its seat
 * views their points with placed(), and hands services() to the mediator under test. It then
 * drives the model with sit(), leave() and raise(), and reads the outcome from the public fields.
 * Nearly all services are pointers or lambdas into the SeatTable, so it must outlive the mediators
 * and must not be moved.
 */
#pragma once

// A table fixture's game drawn with its layout, one seat view of it, and recording
// fakes of everything the seat logic asks of other features.

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/RecordingPrompts.h"
#include "table/model/TableFixture.h"
#include "table/scene/common/SeatKit.h"
#include "table/scene/seat/PlaceViewMediator.h"
#include "table/scene/table/MetaTable.h"
#include "table/scene/table/TableLayouts.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/seat/TakePlaceData.h"

namespace qx::table::scene::testing {

// Each call becomes one line of text, in call order, so a test can compare the whole list. A null
// user is written as "none", and an optional number is left out when absent: page "chips" with
// exchange 3 gives "market chips 3", without it "market chips".
struct RecordingPopups : ISeatPopups {
    std::vector<std::string> calls;
    std::optional<qx::scene::Bitmap> snapshot;
    void showUserProfile(const std::shared_ptr<table::IUserBaseModel>& user) override {
        calls.push_back("profile " + (user ? user->globalUserId() : std::string("none")));
    }
    void showMarket(const std::string& page, std::optional<int> exchange) override {
        calls.push_back("market " + page + (exchange ? " " + std::to_string(*exchange) : std::string()));
    }
    void showRebuy() override { calls.push_back("rebuy"); }
    void showGiftsShop(const std::shared_ptr<table::IUserBaseModel>& user) override {
        calls.push_back("gifts " + (user ? user->globalUserId() : std::string("none")));
    }
    void showClaimVideo(const std::string& globalUserId, int tableId, qx::scene::Bitmap picture) override {
        calls.push_back("claim " + globalUserId + " " + std::to_string(tableId));
        // Only the picture of the latest claim is kept, while calls keeps a line for each.
        snapshot = std::move(picture);
    }
};

// Sending a respect only notes who got it. The amount in respects is not lowered, so it stays what
// the test set.
struct FakeOwnUser : ISeatOwnUser {
    std::optional<VideoBoardBan> ban;
    double respects = 0;
    std::vector<std::string> respected;
    std::optional<VideoBoardBan> videoBoardBan() const override { return ban; }
    double availableRespectsAmount() const override { return respects; }
    void sendRespect(const std::shared_ptr<table::IUserBaseModel>& user) override {
        respected.push_back(user ? user->globalUserId() : "none");
    }
};

struct FakeCurrencies : table::IOwnCurrencies {
    double chips = 0;
    sigc::signal<void(int)> updated;
    // Any id other than CHIPS reads as 0. Setting chips tells nobody; a test that wants the
    // listeners to run emits updated itself.
    double getCurrencyAmountById(int id) const override { return id == CHIPS ? chips : 0; }
    sigc::connection addUpdateCurrencyListener(std::function<void(int)> listener) override {
        return updated.connect(std::move(listener));
    }
};

// Permission and camera as set; a request waits for answer().
struct FakeCamera : table::ICameraService {
    std::string status = GRANTED;
    bool available = true;
    std::vector<PermissionAnswer> pending;
    std::string permissionStatus() const override { return status; }
    bool isCameraAvailable() const override { return available; }
    std::string description() const override { return "fake camera"; }
    void requestPermission(PermissionAnswer answer) override { pending.push_back(std::move(answer)); }
    void answer(const std::string& given) {
        // The status changes before the callbacks run, so one that reads permissionStatus()
        // already sees the answer.
        status = given;
        // The waiting requests are moved out first, so a callback may call requestPermission()
        // again without disturbing this loop; the new request waits for the next answer(). The
        // clear() is there because a moved-from vector is not promised to be empty.
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& a : waiting) {
            a(given);
        }
    }
};

// A table kind whose fast flag the test sets.
struct KindTable : table::test::FakeTable {
    bool fastTable = false;
    bool fast() const override { return fastTable; }
};

struct SeatTable {
    struct Kind {
        int places = 5;
        bool video = false;
        bool tourney = false;
        bool fast = false;
    };

    // The initialisers follow the order of the fields, so factory is ready when layout is made by
    // it.
    SeatTable(SceneWorld& world, Kind kind)
        : factory(world.metrics, embeddedTableLayouts()),
          layout(factory.createMetaTable(kind.places, kind.video, false)),
          sounds(world.sounds) {
        auto table = std::make_shared<KindTable>();
        table->places = kind.places;
        table->isVideo = kind.video;
        table->tourney = kind.tourney;
        table->fastTable = kind.fast;
        table->clock = &t.runtime;
        // The table has its places, flags and clock before initGame() receives it, so whatever the
        // model reads there already fits the kind.
        t.table = table;
        t.model = t.injector.instantiate<PokerGameModel>();
        t.model->initGame(t.table, false);
        t.bus->addEventListener(std::string(GameEvent::ON_TAKE_PLACE), [this](events::Event& e) {
            // An event that carries no TakePlaceData gives null here and adds nothing to takes.
            if (const auto* data = dataOf<TakePlaceData>(e)) {
                takes.push_back(data->placeIndex);
            }
        });
    }

    // A seat of this table as the table view hands it over: with its points.
    template <class Seat>
    Seat& placed(Seat& seat) {
        // The index has to be zero or more: the cast would turn -1 into a huge unsigned number.
        seat.setLayoutPoints(layout->seatPointsOf(static_cast<std::size_t>(seat.index())));
        return seat;
    }

    PlaceViewMediator::Services services() {
        PlaceViewMediator::Services s;
        s.users = t.users.get();
        s.bus = t.bus.get();
        s.popupEvents = &popupManager;
        s.popups = &popups;
        s.me = &me;
        s.currencies = &currencies;
        s.camera = &camera;
        s.prompts = &prompts;
        s.texts = &texts;
        s.sounds = &sounds;
        // This lambda and the next read the fields when called, so a test can change comboOn or
        // roundTrip after the mediator has been made.
        s.comboOn = [this] { return comboOn; };
        s.keepAliveMean = [this] { return roundTrip; };
        // The key comes back in brackets, "sit" as "<sit>", so a test sees which text was asked
        // for without a locale file.
        s.text = [](const std::string& key) { return "<" + key + ">"; };
        s.shortDateTime = [](double ms) { return "at " + std::to_string(static_cast<long long>(ms)); };
        s.vibrate = [this](int ms) { vibrations.push_back(ms); };
        s.track = [this](const std::string& name) { tracked.push_back(name); };
        return s;
    }

    // A player record pushed as the server sends it.
    void sit(const std::string& guid, int index, int status = 4, double balance = 1000) {
        // The guid goes into the JSON unescaped, so it must hold no quote or backslash. sit("u1",
        // 2) pushes guid "u1", index 2, status 4 and balance 1000.000000, as std::to_string writes
        // a double with six decimals.
        t.pushPlayer(R"({"player": {"guid": ")" + guid + R"(", "index": )" + std::to_string(index) +
                     R"(, "status": )" + std::to_string(status) + R"(, "balance": )" +
                     std::to_string(balance) + "}}");
    }
    // The seat's record without a user, as the server frees a seat.
    void leave(const std::string& guid) {
        // The index is looked up in the model, so the guid must belong to a player who is still
        // seated.
        t.pushPlayer(R"({"player": {"index": )" + std::to_string(player(guid).index()) + "}}");
    }
    PokerPlayerModel& player(const std::string& guid) { return *t.model->getPlayerByGUID(guid); }
    // The event goes out from the model itself and carries a type but no data, which suits only
    // listeners that need no more than the type.
    void raise(std::string_view type) {
        events::Event event{std::string(type)};
        t.model->dispatchEvent(event);
    }

    // Declared first, so the game is built before the other members and destroyed after them.
    table::test::TableFixture t;
    MetaTableFactory factory;
    std::unique_ptr<MetaTable> layout;
    events::EventDispatcher popupManager;
    RecordingPopups popups;
    FakeOwnUser me;
    FakeCurrencies currencies;
    FakeCamera camera;
    qx::testing::RecordingPrompts prompts;
    qx::testing::KeyTexts texts;
    RecordingSounds& sounds;
    bool comboOn = true;
    // Not a number until a test sets it. Comparisons such as < and == with it are false, so check
    // it with std::isnan.
    double roundTrip = std::numeric_limits<double>::quiet_NaN();
    std::vector<int> vibrations;
    std::vector<std::string> tracked;
    std::vector<int> takes;
};

}  // namespace qx::table::scene::testing
