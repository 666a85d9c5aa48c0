/*
 * Exercises the request, listener and push handling that the providers share, with a fake client
 * in place of the broker and time moved by hand. A request leaves through the client, and the test
 * hands the reply to the provider's onMessage, where it is matched by correlation id; what matches
 * no request is treated as a push and goes to a listener or into a bounded store. Results, errors
 * and time-outs are gathered in an Outcome, which lets a test check that a request ended once.
 * Failures are also followed through the provider-wide error listener and the captured log.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/errors/ArgumentError.h"
#include "core/logging/CapturingLogger.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/provider/ProviderManager.h"
#include "server/providers/GameProvider.h"
#include "server/providers/PokerUserProvider.h"

namespace qx::server {
namespace {

using nlohmann::json;
using testing::FakeProviderClient;
using testing::push;
using testing::replyTo;

// A record for the typed reading tests. Each member's initial value is what remains when the reply
// lacks the field or has the wrong type for it.
struct Seat {
    std::int32_t index = 0;
    std::string name;
    // NaN tells "not sent" apart from a real balance of 0. It never equals itself, so tests have
    // to use isnan.
    double balance = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::int32_t> cards;
    std::optional<std::string> avatar;
    // Ties the names used in the JSON to the members. They may differ, as "placeIndex" and index
    // do, so renaming a member does not change the wire format.
    static constexpr auto fields() {
        using R = Seat;
        return std::tuple{records::field("placeIndex", &R::index), records::field("name", &R::name),
                          records::field("balance", &R::balance), records::field("cards", &R::cards),
                          records::field("avatar", &R::avatar)};
    }
};

// Holds a list of other records, so that the reading of nested fields and the paths in its
// warnings can be checked.
struct Table {
    std::int32_t id = 0;
    std::vector<Seat> seats;
    static constexpr auto fields() {
        using R = Table;
        return std::tuple{records::field("gameTableId", &R::id), records::field("seats", &R::seats)};
    }
};

// A provider on a fake client, on manual time.
class Framework : public ::testing::Test {
protected:
    // The client is attached before any request is built, since the provider reaches it through
    // the factory set here. The shared headers belong to the client and are returned by value, so
    // what a request adds to them stays its own.
    Framework() {
        client.shared.messageType(2);
        client.attach(game);
        game.setLogger(logger);
        game.setOperationErrorListener(&errors);
    }

    // Hears the errors of every operation of the provider, next to the handlers that a single
    // request has.
    struct ErrorSink : IProviderErrorListener {
        std::vector<int> ids;
        void onOperationError(const OperationError& e) override { ids.push_back(e.errorID()); }
    };
    // Collects whatever one request reports. Its handlers keep a pointer to it, so it must stay at
    // the same address until the request has ended.
    struct Outcome {
        std::vector<Result> results;
        std::vector<OperationError> errors;
        int timeOuts = 0;
        // All three kinds together, so that "exactly one outcome" and "nothing at all" can each be
        // checked with one number.
        std::size_t total() const {
            return results.size() + errors.size() + static_cast<std::size_t>(timeOuts);
        }
        // Returns a reference to the builder it was given, not a new one. The call has to be
        // chained on, or its result moved into a variable, within the same statement.
        RequestBuilder&& on(RequestBuilder&& b) {
            return std::move(b)
                .addResultHandler([this](const Result& r) { results.push_back(r); })
                .addErrorHandler([this](const OperationError& e) { errors.push_back(e); })
                .addTimeOutHandler([this] { ++timeOuts; });
        }
    };

    // Copies the correlation id from the request, which is how the provider finds it again. There
    // is no destination, as only topic pushes carry one.
    void reply(const IRequest& request, std::string_view body, std::optional<std::string> status = "ok") {
        game.onMessage(replyTo(request, std::move(status)), body, std::nullopt);
    }

    runtime::ManualRuntime runtime;
    FakeProviderClient client;
    GameProvider game{runtime};
    std::shared_ptr<logging::CapturingLogger> logger = std::make_shared<logging::CapturingLogger>();
    ErrorSink errors;
};

TEST_F(Framework, ReplyBodiesAreReadByTheirLengthStatusAndType) {
    struct Case {
        const char* body;
        std::optional<std::string> status;
        bool typed;
        int error;  // 0: a result
        // Null stands for a result that carries no value, which differs from an error.
        json plain;
    };
    // Very short bodies count as empty: "42" is valid JSON but gives no value, while "[1]", one
    // character longer, does. The status is compared without regard to case; any other status, or
    // none, is error 5 even when the body reads well. A body that cannot be read is error 3, and
    // so is an array where a record was asked for.
    const std::vector<Case> cases = {
        {"{}", "ok", false, 0, nullptr},
        {"[1]", "ok", false, 0, json::array({1})},
        {"42", "ok", false, 0, nullptr},
        {"", "ok", false, 0, nullptr},
        {R"({"a":"Ёлка"})", "OK", false, 0, {{"a", "Ёлка"}}},
        {R"({"a":1})", "Error", false, 5, nullptr},
        {R"({"a":1})", std::nullopt, false, 5, nullptr},
        {"{not json", "ok", false, 3, nullptr},
        {"\xff\xfe{}x", "ok", false, 3, nullptr},
        {R"([1,2,3])", "ok", true, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Outcome o;
        RequestBuilder b = o.on(game.getCurrentGame(1));
        if (c.typed) {
            b.setResultClassType<Table>();
        }
        auto request = b.execute();
        reply(*request, c.body, c.status);
        ASSERT_EQ(o.total(), 1u);
        if (c.error != 0) {
            ASSERT_EQ(o.errors.size(), 1u);
            EXPECT_EQ(o.errors[0].errorID(), c.error);
            // An error that came from a reply carries the reply's headers.
            EXPECT_TRUE(o.errors[0].headers().has_value());
        } else if (c.plain.is_null()) {
            EXPECT_FALSE(o.results[0].hasValue());
        } else {
            EXPECT_EQ(o.results[0].as<json>(), c.plain);
        }
        // One reply ends an ordinary request, be it a result or an error, and takes it off the
        // pending list. Otherwise the list checked after the loop would grow with each case.
        EXPECT_TRUE(request->isDisposed());
    }
    EXPECT_EQ(game.pending().size(), 0u);
}

TEST_F(Framework, RecordsKeepTheirDefaultsForBadFieldsAndLogThem) {
    Outcome o;
    auto request = o.on(game.getCurrentGame(1)).setResultClassType<Table>().execute();
    // The reply mixes good and bad fields on purpose. A bad field costs only that field and a bad
    // list element only that element; the rest of the record still arrives as a result, not as an
    // error.
    reply(*request,
          R"({"gameTableId":"seven","seats":[{"placeIndex":2,"name":"Иван","balance":10.5,"cards":[1,"x"]},
                        {"placeIndex":3.0,"name":5}, 7]})");
    ASSERT_EQ(o.results.size(), 1u);
    const Table& table = o.results[0].as<Table>();
    EXPECT_EQ(table.id, 0);
    // An element has no default: the card "x" and the seat 7 are left out.
    ASSERT_EQ(table.seats.size(), 2u);
    EXPECT_EQ(table.seats[0].name, "Иван");
    EXPECT_EQ(table.seats[0].cards, (std::vector<std::int32_t>{1}));
    // Sent as 3.0, which is accepted for an integer because nothing is lost.
    EXPECT_EQ(table.seats[1].index, 3);
    EXPECT_EQ(table.seats[1].name, "");
    EXPECT_TRUE(std::isnan(table.seats[1].balance));
    EXPECT_FALSE(table.seats[0].avatar.has_value());
    // The warning names the path within the reply, with the element's index for lists, so a bad
    // field can be found without the body at hand.
    EXPECT_TRUE(logger->contains(logging::LogLevel::Warn, "gameTableId: expected an integer, got string"));
    EXPECT_TRUE(logger->contains(logging::LogLevel::Warn, "seats[2]: left out"));
    // Writing skips an optional that is empty: "avatar" is left out and not sent as null.
    EXPECT_EQ(records::toJson(table.seats[0]),
              (json{{"placeIndex", 2}, {"name", "Иван"}, {"balance", 10.5}, {"cards", {1}}}));
}

TEST_F(Framework, TimeOutsCountWholeSecondsFromSendingAndLateRepliesGoThePushWay) {
    Outcome timed, delayed, never;
    auto first = timed.on(game.getCurrentGame(1)).timeOut(5).execute();
    // Made while the request is still pending. replyTo() copies "method_name" only from a request
    // that has its headers, and those are gone once it has ended.
    const MessageProperties lateReply = replyTo(*first);
    delayed.on(game.getCurrentGame(2)).delay(1).timeOut(2).execute();
    never.on(game.getCurrentGame(3)).timeOut(0.5).execute();
    EXPECT_EQ(client.sent.size(), 2u) << "the delayed one waits a second";
    runtime.advance(1000);
    EXPECT_EQ(client.sent.size(), 3u);
    // The clock now stands at 3,000 ms. The delayed request left at 1,000 and runs out two seconds
    // later, at 3,000; counted from execute() it would have ended at 2,000. The first one has
    // until 5,000.
    runtime.advance(2000);
    EXPECT_EQ(delayed.timeOuts, 1) << "two seconds after it was sent";
    EXPECT_EQ(timed.timeOuts, 0);
    runtime.advance(2000);
    EXPECT_EQ(timed.timeOuts, 1);
    // Its request is no longer pending, so the reply matches nothing. It is logged, then stored
    // like a push that nobody listens for, and the request's handlers are not called a second
    // time.
    game.onMessage(lateReply, R"({"late":true})", std::nullopt);
    EXPECT_EQ(timed.total(), 1u);
    EXPECT_TRUE(logger->contains(logging::LogLevel::Warn, "operation not found"));
    EXPECT_EQ(game.storedPushes().countOf(0), 1u) << "its \"method_name\" is a name: key 0";
    runtime.advance(60000);
    EXPECT_EQ(never.total(), 0u) << "below one second never runs out";
}

TEST_F(Framework, ANonDisposableRequestGetsItsLateReplyAndRunsAgain) {
    Outcome o;
    // Such a request stays registered after its time-out, so the reply below still finds it. One
    // run can therefore report both a time-out and a result.
    auto keepAlive = o.on(game.send("keepAlive")).isDisposable(false).timeOut(1).execute();
    runtime.advance(1000);
    EXPECT_EQ(o.timeOuts, 1);
    reply(*keepAlive, "{}");
    EXPECT_EQ(o.results.size(), 1u);
    // It may be executed again because the first run is over. The next line tries it while the
    // second run is still waiting, which is refused with an exception and sends nothing: two
    // requests left, not three.
    EXPECT_NO_THROW(keepAlive->execute());
    EXPECT_THROW(keepAlive->execute(), Error);
    EXPECT_EQ(client.sent.size(), 2u);
    EXPECT_EQ(client.sent[1]->correlationID(), keepAlive->correlationID());
}

TEST_F(Framework, WithoutAConnectionARequestFailsInsideExecute) {
    client.connected = false;
    Outcome o;
    // The error handler has run by the time execute() returns, so handlers must be added before
    // it, and code after the call cannot assume that the request is still waiting.
    o.on(game.getCurrentGame(1)).execute();
    ASSERT_EQ(o.errors.size(), 1u);
    EXPECT_EQ(o.errors[0].errorID(), 2);
    EXPECT_EQ(o.errors[0].message(), "Service not connected");
    // Twice the default time-out of 30 seconds. A timer left behind by the failed request would
    // add a second outcome here.
    runtime.advance(60000);
    EXPECT_EQ(o.total(), 1u);
    EXPECT_EQ(errors.ids, std::vector<int>{2}) << "the provider-wide listener hears it too";
}

class Failing : public IResultProcessor {
public:
    // Throws a standard exception and not the framework's own Error, to show that foreign
    // exceptions are caught as well.
    Result apply(const Result&) override { throw std::runtime_error("bad record"); }
};

TEST_F(Framework, AFailingProcessorOrHandlerStaysInsideItsDelivery) {
    Outcome processed;
    auto request =
        processed.on(game.getCurrentGame(1)).setResultProcessor(std::make_shared<Failing>()).execute();
    // The processor runs before the result handlers. When it throws, the request ends with error 6
    // and the exception's text, and no result is delivered.
    reply(*request, R"({"a":1})");
    ASSERT_EQ(processed.errors.size(), 1u);
    EXPECT_EQ(processed.errors[0].errorID(), 6);
    EXPECT_EQ(processed.errors[0].message(), "bad record");
    EXPECT_TRUE(processed.results.empty());
    EXPECT_TRUE(request->isDisposed());

    int second = 0;
    Outcome handled;
    auto other =
        handled
            .on(game.getCurrentGame(2)
                    .addResultHandler([](const Result&) { throw std::runtime_error("handler broke"); })
                    .addResultHandler([&](const Result&) { ++second; }))
            .execute();
    // Forgets what the first half reported, so that the check below sees the broken handler alone.
    errors.ids.clear();
    reply(*other, "{}");
    EXPECT_EQ(second, 1) << "the other handlers still run";
    EXPECT_TRUE(handled.errors.empty()) << "one outcome only";
    // The result was already being delivered when the handler threw, so the request gets no error
    // of its own. The failure goes to the provider-wide listener and the log, where it would
    // otherwise be lost.
    EXPECT_EQ(errors.ids, std::vector<int>{6});
    EXPECT_TRUE(logger->contains(logging::LogLevel::Error, "handler broke"));
}

TEST_F(Framework, ListenersShareTypesAndHandlersByIdentity) {
    int calls = 0;
    // Kept in one named object because handlers are recognised by identity. Two lambdas with the
    // same text would be two handlers, and the second could not be used to remove the first.
    ResultHandler handler([&](const Result&) { ++calls; });
    game.gameUpdateListener(7).setResultClassType<Table>().addResultHandler(handler).execute();
    game.gameUpdateListener(7).setResultClassType<Table>().addResultHandler(handler).execute();
    // Listeners for the same push and table are one registration with one result type. Asking for
    // Seat after Table throws at once, before execute().
    EXPECT_THROW(game.gameUpdateListener(7).setResultClassType<Seat>(), Error);
    game.onMessage(push(3), R"({"gameTableId":7})", std::string("GameTable_7"));
    // Added by two builders, yet called once for one push.
    EXPECT_EQ(calls, 1);
    // Takes effect without execute(), as the builder works on the listener that is already
    // registered.
    game.gameUpdateListener(7).removeResultHandler(handler);
    game.onMessage(push("3"), R"({"gameTableId":7})", std::string("GameTable_7"));
    EXPECT_EQ(calls, 1);
    // The id is made of the push's key and its destination. A listener that has lost its last
    // handler keeps its place until destroy() is called.
    EXPECT_NE(game.pending().getListenerById("listener.3.GameTable_7"), nullptr) << "still registered";
    game.gameUpdateListener(7).destroy();
    EXPECT_EQ(game.pending().size(), 0u);
}

TEST_F(Framework, StoredPushesAreReplayedOnceInOrderAndBounded) {
    PokerUserProvider user(runtime);
    client.attach(user);
    user.setLogger(logger);
    // Nobody listens yet, so all of these go to the store. It holds 50 for a key: of 0 to 54 the
    // five oldest, 0 to 4, are dropped, and the replay starts at 5.
    for (int i = 0; i < 55; ++i) {
        user.onMessage(push(19), json{{"n", i}}.dump(), std::nullopt);
    }
    user.onMessage(push(28), "{}", std::nullopt);
    EXPECT_EQ(user.storedPushes().countOf(19), 50u);
    EXPECT_TRUE(logger->contains(logging::LogLevel::Warn, "stored pushes of key 19 are full"));

    std::vector<int> plain;
    user.sngUserFinishTourneyListener()
        .addResultHandler([&](const Result&) { plain.push_back(1); })
        .execute();
    EXPECT_TRUE(plain.empty()) << "no replay without fromCache";
    std::vector<int> got;
    user.onNotificationBonusListener()
        .addResultHandler([&](const Result& r) { got.push_back(r.as<json>().at("n").get<int>()); })
        .fromCache(true)
        .execute();
    ASSERT_EQ(got.size(), 50u);
    EXPECT_EQ(got.front(), 5);
    EXPECT_EQ(got.back(), 54);
    // The stored pushes were handed over once; executing the listener again does not repeat them.
    user.onNotificationBonusListener().execute();
    EXPECT_EQ(got.size(), 50u);
    // Stored for want of a listener, so that the disconnect has something to clear. Pushes of an
    // ended session must not be replayed in the next one.
    user.onMessage(push(40), "{}", std::nullopt);
    user.disconnect();
    EXPECT_EQ(user.storedPushes().size(), 0u);
}

TEST_F(Framework, AFloodOfUnclaimedPushesKeepsOnlyTheNewestAndSaysHowManyWent) {
    using Store = ListenerMessageStorage;
    PokerUserProvider user(runtime);
    client.attach(user);
    user.setLogger(logger);
    user.onMessage(push(19), json{{"n", -1}}.dump(), std::nullopt);
    // Each with a key of its own, as a flood of unknown methods comes.
    constexpr int flood = 10000;
    // A new key every time means that the bound of 50 for a key never applies. Only the bound on
    // the whole store can stop this flood.
    for (int i = 0; i < flood; ++i) {
        user.onMessage(push(100000 + i), "{}", std::nullopt);
    }
    for (int i = 0; i < 3; ++i) {
        user.onMessage(push(19), json{{"n", i}}.dump(), std::nullopt);
    }
    const Store& store = user.storedPushes();
    EXPECT_EQ(store.size(), Store::MAX_MESSAGES);
    // One push came before the flood and three after it, so 10,000 + 4 were stored in all, and
    // whatever exceeds the maximum was dropped.
    EXPECT_EQ(store.dropped(), flood + 4 - Store::MAX_MESSAGES);
    EXPECT_EQ(store.countOf(100000), 0u) << "the oldest went";
    EXPECT_EQ(store.countOf(100000 + flood - 1), 1u) << "the newest stayed";
    std::size_t lines = 0;
    for (const auto& entry : logger->entries()) {
        lines += entry.text.find("stored pushes are full, the oldest go") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(lines, 1u);
    // At most one line for the first drop and one for each full DROPS_PER_LOG_LINE after it, so a
    // flood of pushes does not become a flood in the log.
    EXPECT_LE(lines, 1 + store.dropped() / Store::DROPS_PER_LOG_LINE) << "counted, not told one by one";
    EXPECT_TRUE(logger->contains(logging::LogLevel::Warn, "9000 dropped so far"));

    std::vector<int> got;
    user.onNotificationBonusListener()
        .addResultHandler([&](const Result& r) { got.push_back(r.as<json>().at("n").get<int>()); })
        .fromCache(true)
        .execute();
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2})) << "the one stored before the flood went with it";
    // Replayed pushes leave the store, which makes room for three more.
    EXPECT_EQ(store.size(), Store::MAX_MESSAGES - 3);

    user.disconnect();
    EXPECT_TRUE(logger->contains(logging::LogLevel::Info, "had been dropped for room"));
    // The count belongs to one session: disconnect logs it and starts again from zero.
    EXPECT_EQ(store.dropped(), 0u);

    // Large bodies: the bytes are bounded too, and the newest stays even when alone over the cap.
    const std::string big(Store::MAX_BODY_BYTES / 3, 'x');
    // Each body is a third of the byte cap plus its JSON wrapping, so two fit and three do not.
    // Each push from the third on drives out the oldest.
    for (int i = 0; i < 5; ++i) {
        user.onMessage(push(28), json{{"n", i}, {"pad", big}}.dump(), std::nullopt);
    }
    EXPECT_EQ(store.size(), 2u);
    EXPECT_LE(store.bodyBytes(), Store::MAX_BODY_BYTES);
    // One byte over the cap by itself. All the others are dropped for it, but the newest is never
    // dropped, so here the store holds more than the cap.
    user.onMessage(push(40), std::string(Store::MAX_BODY_BYTES + 1, ' '), std::nullopt);
    EXPECT_EQ(store.size(), 1u);
    EXPECT_EQ(store.countOf(40), 1u);
    EXPECT_EQ(store.countOf(28), 0u);
}

TEST_F(Framework, DisconnectTellsEachPendingOperationOnceEvenWhenCallbacksMeddle) {
    // Sized once and never grown, because the handlers point at its elements and a reallocation
    // would leave them dangling.
    std::vector<Outcome> o(3);
    std::vector<std::shared_ptr<IRequest>> requests;
    for (auto& outcome : o) {
        // A time-out of 0 means none, so only the disconnect can end these requests.
        requests.push_back(outcome.on(game.getCurrentGame(1)).timeOut(0).execute());
    }
    game.gameUpdateListener(1).addResultHandler([](const Result&) {}).execute();
    // The first one's error destroys the second and sends a new request.
    Outcome fresh;
    // Changes the pending list while disconnect() is going through it: one request vanishes before
    // its turn and a new one appears. Code that walked the live list could touch a destroyed entry
    // or end the new request as well.
    requests[0]->addErrorHandler([&](const OperationError&) {
        requests[1]->destroy();
        fresh.on(game.getCurrentGame(9)).execute();
    });
    game.disconnect();
    EXPECT_EQ(o[0].errors.size(), 1u);
    EXPECT_EQ(o[0].errors[0].message(), "Disconnect from server");
    EXPECT_EQ(o[1].total(), 0u) << "destroyed before its turn";
    EXPECT_EQ(o[2].errors.size(), 1u);
    for (const auto& r : requests) {
        EXPECT_TRUE(r->isDisposed());
    }
    // Listeners go with the disconnect too, so they have to be registered again for the next
    // session.
    EXPECT_EQ(game.pending().getListenerById("listener.3.GameTable_1"), nullptr);
    EXPECT_EQ(game.pending().size(), 1u) << "only the request sent meanwhile";
}

TEST_F(Framework, EveryCallBuildsAnOperationOfItsOwn) {
    // Built before either is executed: both go out, each as it was configured.
    Outcome tables, current;
    RequestBuilder a = tables.on(game.getTables("TEXAS", "CASH", "LOW"));
    RequestBuilder b = current.on(game.getCurrentGame(7)).timeOut(5);
    EXPECT_TRUE(client.sent.empty());
    // Executed in the reverse of the order they were built in, which would mix up the two if the
    // provider kept a single operation under construction.
    auto second = b.execute();
    auto first = a.execute();
    ASSERT_EQ(client.sent.size(), 2u);
    EXPECT_EQ(client.sent[0]->headers()->getText("method_name"), "getCurrentGame");
    EXPECT_EQ(client.sent[1]->headers()->getText("method_name"), "getTables");
    EXPECT_EQ(first->message().at("pokerType"), "TEXAS");
    EXPECT_EQ(second->timeOutSeconds(), 5);
    EXPECT_EQ(first->timeOutSeconds(), 30) << "the other builder's time-out is not its";
    // Only the request whose correlation id the reply carries gets the result; the other one goes
    // on waiting.
    reply(*first, R"({"t":1})");
    EXPECT_EQ(tables.results.size(), 1u);
    EXPECT_EQ(current.total(), 0u);
    // After execute() the builder is empty, and both another execute() and a late setting throw. A
    // setting that was quietly ignored would be harder to notice.
    EXPECT_THROW(a.execute(), std::logic_error) << "a builder hands its request over once";
    EXPECT_THROW(a.timeOut(1), std::logic_error);

    std::vector<std::string> heard;
    // Two listeners under construction at once must not share handlers: each push below reaches
    // its own one only.
    ListenerBuilder onGame = game.gameUpdateListener(7);
    ListenerBuilder onTips = game.chipsTipListener();
    onGame.addResultHandler([&](const Result&) { heard.push_back("game"); });
    onTips.addResultHandler([&](const Result&) { heard.push_back("tips"); });
    onTips.execute();
    onGame.execute();
    game.onMessage(push(3), "{}", std::string("GameTable_7"));
    game.onMessage(push(17), "{}", std::nullopt);
    EXPECT_EQ(heard, (std::vector<std::string>{"game", "tips"}));

    SubscribeBuilder bind = game.subscribeOnGameTableTopic(7);
    UnSubscribeBuilder unbind = game.unSubscribeOnGameTopic(8);
    // Again in the reverse order. Both kinds of builder form the destination from "GameTable_" and
    // the table's id, so an unsubscribe names the same topic as its subscribe.
    unbind.execute();
    bind.execute();
    ASSERT_EQ(client.subscribed.size(), 1u);
    ASSERT_EQ(client.unsubscribed.size(), 1u);
    EXPECT_EQ(client.subscribed[0]->destination(), "GameTable_7");
    EXPECT_EQ(client.unsubscribed[0]->destination(), "GameTable_8");
}

TEST_F(Framework, CorrelationIdsAreUniqueAmongPendingRequests) {
    std::set<std::string> ids;
    for (int i = 0; i < 3000; ++i) {
        // Without a time-out all 3,000 stay pending together. A repeated id would be swallowed by
        // the set and make it smaller, and in use it would hand a reply to the wrong request.
        ids.insert(game.getCurrentGame(i).timeOut(0).execute()->correlationID());
    }
    EXPECT_EQ(ids.size(), 3000u);
}

TEST_F(Framework, HeadersAndErrorsRefuseWhatTheyCannotTake) {
    Headers extra;
    extra.addHeader("method_name", "forged");
    extra.addHeader("correlation_id", "forged");
    extra.addHeader("x", 1);
    // The caller's headers may add to the request but not replace the ones it is matched by: "x"
    // passes, while the name and the correlation id keep the framework's values.
    auto request = game.send("real", nullptr, &extra).execute();
    EXPECT_EQ(request->headers()->getText("method_name"), "real");
    EXPECT_EQ(request->headers()->getText("correlation_id"), request->correlationID());
    EXPECT_EQ(*request->headers()->getHeader("x"), 1);
    // The extra header went into this request's copy and did not leak into the headers that later
    // requests start from.
    EXPECT_FALSE(client.shared.has("x"));

    SendHeaders headers;
    EXPECT_THROW(headers.messageType(3), ArgumentError);
    // Headers can be added in bulk only from a JSON object; null and an array are refused, not
    // taken as empty.
    EXPECT_THROW(headers.addHeaders(json(nullptr)), ArgumentError);
    EXPECT_THROW(headers.addHeaders(json::array()), ArgumentError);
    for (int bad : {0, 9}) {
        try {
            // The constructor has to throw, so the next line is reached only when the bad id was
            // accepted.
            OperationError error(bad);
            ADD_FAILURE() << bad;
        } catch (const ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid error id: " + std::to_string(bad));
        }
    }
    // Ids 2 and 4 count as connection errors, while 5, the one for a reply with a bad status, does
    // not: there the server did answer.
    EXPECT_TRUE(OperationError(2).isConnectionError());
    EXPECT_TRUE(OperationError(4).isConnectionError());
    EXPECT_FALSE(OperationError(5).isConnectionError());
    // Missing headers are printed as "null", so the text keeps the same four parts.
    EXPECT_EQ(OperationError(3, "m", std::nullopt, "b").toString(),
              "errorID: 3, message: m, headers: null, body: b");
}

TEST(ProviderRegistry, RefusesDoublesAndWrongInterfaces) {
    runtime::ManualRuntime runtime;
    inject::Injector injector;
    InjectionProviderManager registry(injector);
    auto game = std::make_shared<GameProvider>(runtime);
    // Registering also makes the provider available from the injector under the given interface,
    // as the same object and not a copy.
    registry.addProvider(game, &ProviderType::of<IGameProvider>());
    EXPECT_EQ(injector.getInstance<IGameProvider>().get(), static_cast<IGameProvider*>(game.get()));
    try {
        // A different object of the same class is still refused, because providers are told apart
        // by name.
        registry.addProvider(std::make_shared<GameProvider>(runtime), &ProviderType::of<IGameProvider>());
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Provider 'GameProvider', already added.");
    }
    try {
        // The type handed over is checked against the object. Without this check the injector
        // would offer this provider as an IGameProvider, which it is not.
        registry.addProvider(std::make_shared<PokerUserProvider>(runtime),
                             &ProviderType::of<IGameProvider>());
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("not implements a type"), std::string::npos);
    }
    // An unknown name gives a null pointer and no exception, so callers have to check the result.
    EXPECT_EQ(registry.getProvider("nobody"), nullptr);
}

}  // namespace
}  // namespace qx::server
