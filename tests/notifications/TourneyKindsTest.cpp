/*
 * Puts tourney invitations and knock-out notifications through a NotificationService whose
 * surroundings are test doubles. An invitation starts as a record, asks the bus for its table by
 * id and enters the queue when answer() dispatches a tourney table with that id; a knock-out waits
 * in the same way for its avatar record. While an invitation shows, TableUpdates::push() reaches
 * its table, and removing it ends that. The first test is separate: it checks the pool and price
 * figures without a queue.
 */
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "NotificationsFixture.h"
#include "core/format/NumberFormatterUtil.h"
#include "support/TableServiceDoubles.h"
#include "table/model/events/TableEvents.h"
#include "table/session/table/GetTableByIdCommand.h"
#include "tourney/model/TourneyEvent.h"
#include "tourney/model/TourneyNotificationContract.h"

namespace qx::notifications::test {

namespace {

using K = NotificationKind;

// The table-update push of the game server: one handler per owner.
class TableUpdates final : public qx::testing::QuietGameService {
public:
    // Keyed by the owner's address, so a second registration by one owner replaces its first. The
    // invitation test reads an empty map as proof that the listener was taken off.
    std::map<const void*, TableUpdateHandler> handlers;
    void push(int id, int users, const std::string& status) {
        table::TableContractWrapper update;
        update.table.emplace();
        update.table->id = id;
        update.table->usersCount = users;
        update.table->tourneyStatus = status;
        // The loop runs over a copy because a handler may remove its own entry while it runs,
        // which would invalidate an iterator into handlers. An owner removed during a push is
        // therefore still called in that round.
        for (auto& [owner, handler] : std::map<const void*, TableUpdateHandler>(handlers)) {
            handler(update);
        }
    }
    void addTableUpdateListener(const void* owner, TableUpdateHandler handler) override {
        handlers[owner] = std::move(handler);
    }
    void removeTableUpdateHandler(const void* owner) override { handlers.erase(owner); }
};

// A cash table's description: not a tourney's.
class CashTable final : public events::EventDispatcher, public table::ITableModel {
public:
    // The id is the one value a test chooses. It has to equal the record's tableId, or the answer
    // would be passed over as another table's instead of being turned down as a cash table.
    explicit CashTable(int id) : id_(id) {}
    int id() const override { return id_; }
    std::string name() const override { return "c"; }
    int minBlind() const override { return 10; }
    double minDeposit() const override { return 100; }
    double maxDeposit() const override { return 1000; }
    std::string pokerType() const override { return "HOLDEM"; }
    std::string gameType() const override { return "REGULAR"; }
    bool fast() const override { return false; }
    bool video() const override { return false; }
    int usersCount() const override { return 0; }
    void setUsersCount(int) override {}
    int placesCount() const override { return 9; }
    int tablePlacesCount() const override { return 9; }
    double averageStack() const override { return 0; }
    void setAverageStack(double) override {}
    bool isTourney() const override { return false; }
    bool isFriendSitting() const override { return false; }
    void setIsFriendSitting(bool) override {}
    std::unique_ptr<table::ITableModel> clone() const override { return nullptr; }
    void destroy() override {}

private:
    int id_;
};

class TourneyKindsTest : public NotificationsFixture {
public:
    std::shared_ptr<TableUpdates> games = std::make_shared<TableUpdates>();
    std::vector<double> lookups;

    TourneyKindsTest() {
        NotificationService::Services services;
        services.context.bus = bus;
        services.context.texts = texts;
        services.context.actions = actions;
        // The deleter does nothing because runtime is a member of the fixture; the service borrows
        // it and must not use it after the fixture is gone.
        services.context.runtime = std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {});
        // Read through this at each call, so a test that replaces games would have the new one
        // handed out.
        services.context.games = [this] { return std::static_pointer_cast<table::IGameService>(games); };
        services.context.numbers = &numbers;
        services.context.numberLocale = &numberLocale;
        services.playSound = [this](const std::string& name) { sounds.push_back(name); };
        services.logger = log;
        queue = std::make_shared<NotificationService>(std::move(services));
        registerTourneyKinds(*queue);
        queue->showDelayingNotifications();
        // Records the lookup and sends no reply, so each test decides when, and with which table,
        // the answer comes. A request without table data is logged as -1.
        bus->addEventListener(std::string(table::GameEvent::GET_TABLE_MODEL_BY_ID), [this](events::Event& e) {
            const auto* data = dataOf<table::TableIdData>(e);
            lookups.push_back(data ? data->tableId : -1);
        });
        // The bare placeholders show the arguments in their order: name, places and pool, as in
        // "Sunday|6|100".
        texts->setStringByTag("notifications.onGameTourney.description", "{0}|{1}|{2}");
        texts->setStringByTag("notifications.knockoutPlayer.description", "{0}");
    }
    // The default shares add up to 100 percent, so the pool equals minDeposit and a test can read
    // the expected figure straight from its own argument.
    static tourney::TourneyNotificationContract record(int tableId, const std::string& type = "KNOCKOUT",
                                                       double minDeposit = 100,
                                                       const std::string& prizes = "50,30,20") {
        tourney::TourneyNotificationContract r;
        r.tableId = tableId;
        r.tableName = "Sunday";
        r.minDeposit = minDeposit;
        r.prizes = prizes;
        r.sngType = type;
        r.placesCount = 6;
        return r;
    }
    // Taking the base pointer matters: a FakeTourneyTable is converted on the way in, so the event
    // carries a shared_ptr to ITableModel whichever table a test passes.
    void answer(const std::shared_ptr<table::ITableModel>& table) {
        bus->dispatchEventClassWith<table::GameEvent>(table::GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT,
                                                      table);
    }
};

// The pool is the deposit times the sum of the shares in percent: "100,50" of 20000 gives 150
// percent, 30000. The price adds 30 percent for KNOCKOUT and 10 percent for the other three types,
// so DOUBLE at 20000 costs 22000.
TEST(TourneyFigures, PoolAndEntryPriceFollowTheSharesAndTheType) {
    struct Case {
        const char* type;
        double minDeposit;
        const char* prizes;
        double pool;
        double price;
    };
    const std::vector<Case> cases = {
        {"KNOCKOUT", 100, "50,30,20", 100, 130},
        {"CLASSIC", 100, "50,30,20", 100, 110},
        {"HEADS_UP", 100, "900", 900, 110},
        {"DOUBLE", 20000, "100,50", 30000, 22000},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(tourneyPrizePool(c.prizes, c.minDeposit), c.pool) << c.prizes;
        EXPECT_DOUBLE_EQ(tourneyEntryPrice(c.type, c.minDeposit), c.price) << c.type;
    }
    // One unreadable share spoils the whole sum; it is not skipped, which would have given 70.
    EXPECT_TRUE(std::isnan(tourneyPrizePool("50,x,20", 100))) << "a share that is no number";
    // More than four digits are shortened; a pool that is no number reads 0.
    auto& format = format::NumberFormatterUtil::shared();
    // The unshortened "30000" has five characters too, so this line alone proves nothing; the
    // comparison after it shows that the text was changed.
    EXPECT_LE(format.formatNumberString(30000, 4).size(), 5u);
    EXPECT_NE(format.formatNumberString(30000, 4), "30000");
}

TEST_F(TourneyKindsTest, AnInvitationShowsOnceItsTableIsFoundAndFollowsThatTable) {
    queue->addNotification(K::ON_GAME_TOURNEY, {record(41)}, true);
    // One lookup, for the record's own table, goes out as soon as the invitation is added.
    ASSERT_EQ(lookups, (std::vector<double>{41}));
    EXPECT_EQ(queue->count(), 0u);
    EXPECT_NE(queue->getNotification(K::ON_GAME_TOURNEY, TourneyTableIdData{41}), nullptr)
        << "a waiting invitation is found, so the service adds no second one";

    answer(std::make_shared<FakeTourneyTable>(99));
    EXPECT_EQ(queue->count(), 0u) << "another lookup's answer is not this table";
    auto table = std::make_shared<FakeTourneyTable>(41);
    answer(table);
    ASSERT_EQ(queue->count(), 1u);
    EXPECT_EQ(sounds.size(), 1u);

    StubRow row;
    drawAt(at(0), row);
    EXPECT_EQ(at(0).descriptionText(), "Sunday|6|100");

    // The first push sets 4 users and the started status. The second names table 7 and must leave
    // this one alone, or users would read 9. The third takes the count to 5 but keeps the old
    // status, since its own is unknown.
    games->push(41, 4, "TOURNEY_STARTED");
    games->push(7, 9, "REGISTRATION");
    games->push(41, 5, "NO_SUCH_STATUS");
    EXPECT_EQ(table->users, 5);
    EXPECT_EQ(table->status(), "TOURNEY_STARTED");

    // The tap opens the information; the first completed registration removes it.
    at(0).tap();
    EXPECT_EQ(actions->done, (std::vector<std::string>{"tourney 41"}));
    EXPECT_EQ(queue->count(), 1u);
    // The event carries no table id, so this removal does not depend on which table was registered
    // for.
    bus->dispatchEventWith(tourney::TourneyEvent::ON_SNG_REGISTER_COMPLETE);
    EXPECT_EQ(queue->count(), 0u);
    EXPECT_TRUE(games->handlers.empty()) << "the table updates stop with it";
    runtime.advance(20);
}

// The pool reads in the formatters handed in, and a language switch reaches the next one.
TEST_F(TourneyKindsTest, ThePoolReadsInTheRunsFormatterAndFollowsItsLanguage) {
    numbers.setLocale("en");
    StubRow row;
    for (const auto& [tableId, language, text] : std::vector<std::tuple<int, const char*, const char*>>{
             {41, "en", "Sunday|6|1,500"}, {42, "de", "Sunday|6|1.500"}}) {
        SCOPED_TRACE(language);
        // The language changes before the invitation is added. The pool is 100 percent of 1500
        // both times, so only the thousands separator differs.
        numbers.setLocale(language);
        queue->addNotification(K::ON_GAME_TOURNEY, {record(tableId, "CLASSIC", 1500)}, true);
        answer(std::make_shared<FakeTourneyTable>(tableId));
        // Looked up by table id because the first invitation is still in the queue during the
        // second round.
        Notification* shown = queue->getNotification(K::ON_GAME_TOURNEY, TourneyTableIdData{tableId});
        ASSERT_NE(shown, nullptr);
        drawAt(*shown, row);
        EXPECT_EQ(shown->descriptionText(), text);
    }
    runtime.advance(20);
}

TEST_F(TourneyKindsTest, AnInvitationWithoutATourneyTableOrTappedEarlyDoesNothing) {
    queue->addNotification(K::ON_GAME_TOURNEY, {record(5)}, true);
    answer(std::make_shared<CashTable>(5));
    EXPECT_EQ(queue->count(), 0u) << "a cash table fails the preparation";
    // A waiting invitation would also leave count() at 0; this second figure shows that it was
    // dropped and no longer waits.
    EXPECT_EQ(queue->preparingCount(), 0u);

    // An unknown type draws an empty frame and still shows.
    queue->addNotification(K::ON_GAME_TOURNEY, {record(6, "FREEROLL")}, true);
    answer(std::make_shared<FakeTourneyTable>(6));
    ASSERT_EQ(queue->count(), 1u);
    StubRow row;
    drawAt(at(0), row);
    EXPECT_EQ(at(0).iconSquare()->numChildren(), 1u);

    // Removed while it waits for its table: a late answer shows nothing.
    queue->addNotification(K::ON_GAME_TOURNEY, {record(8)}, true);
    queue->getNotification(K::ON_GAME_TOURNEY, TourneyTableIdData{8})->remove();
    answer(std::make_shared<FakeTourneyTable>(8));
    // The one left is the invitation to table 6; table 8 has added nothing.
    EXPECT_EQ(queue->count(), 1u);
    runtime.advance(20);
}

TEST_F(TourneyKindsTest, AKnockOutWaitsForTheAvatarRecordAndItsAvatarTapKeepsIt) {
    // The name has 25 letters, and the drawn text keeps the first 20 and adds three dots.
    auto loser = user("lou", "ABCDEFGHIJKLMNOPQRSTUVWXY", false);
    queue->addNotification(K::KNOCK_OUT_PLAYER, {loser, 250.0}, true);
    EXPECT_EQ(queue->count(), 0u);
    avatarLoaded(loser);
    ASSERT_EQ(queue->count(), 1u);
    StubRow row;
    drawAt(at(0), row);
    EXPECT_EQ(at(0).descriptionText(), "ABCDEFGHIJKLMNOPQRST...");
    at(0).tap();
    EXPECT_EQ(actions->done, (std::vector<std::string>{"profile lou"}));
    EXPECT_EQ(queue->count(), 1u);

    auto other = user("zed", "Zed", false);
    queue->addNotification(K::KNOCK_OUT_PLAYER, {other, 100.0}, true);
    avatarFailed(other);
    // The count of 1 is the first player's notification, which its tap did not remove.
    EXPECT_EQ(queue->count(), 1u) << "no avatar record, no notification";
    runtime.advance(20);
}

}  // namespace

}  // namespace qx::notifications::test
