/*
 * Runs the video commands as the application would: events go out on the table's bus and the
 * command map builds the commands from the injector. The fake media service keeps each request's
 * responder, so a test decides when and how it is answered, and the outcome is read from the
 * service's streams, the recorded bus events or the prompts. Announcing a stream is checked one
 * step further, down to the message that reaches the fake provider client.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server/FakeProviderClient.h"
#include "server/operations/IRequest.h"
#include "server/providers/MediaProvider.h"
#include "support/RecordingPrompts.h"
#include "video/VideoTable.h"
#include "video/service/MediaService.h"
#include "video/service/VideoCommands.h"

namespace qx::video {
namespace {

using testing::record;
using testing::VideoTable;

// Keeps each seat-stream request's responder for the test to answer.
struct FakeMedia final : IMediaService {
    struct Call {
        int index;
        int tableId;
        std::shared_ptr<server::IResponder> responder;
    };
    // Nothing is answered here. The responder moves into the call list, and the test may use it at
    // once, after the game is gone, or not at all; the time limit is ignored.
    void getStreamByPlayerIndex(std::int32_t placeNumber, std::int32_t gameTableId,
                                std::shared_ptr<server::IResponder> responder, double) override {
        calls.push_back({placeNumber, gameTableId, std::move(responder)});
    }
    std::vector<Call> calls;
};

// Writes the wrapper out and decodes it again, so the responder gets a decoded result instead of a
// hand-made one. The report is a temporary that lives until the end of the full expression, long
// enough for decode() to use it.
server::Result streams(const StreamContractWrapper& wrapper) {
    return server::ResultType::of<StreamContractWrapper>().decode(
        server::records::writeValue(wrapper), *std::make_unique<server::records::DecodeReport>());
}

// Adds the injector and command mappings to the video table. They must stand before an event is
// dispatched, since the commands get their collaborators from them.
struct Commands : VideoTable {
    Commands() {
        t.injector.map<IMediaService>().toValue(media);
        t.injector.map<TableVideoService>().toValue(service);
        t.injector.map<theme::IPromptManager>().toValue(prompts);
        t.injector.map<locale::ILocaleUtil>().toValue(std::make_shared<qx::testing::KeyTexts>());
        t.commandMap.map<table::GameEvent>(std::string(table::GameEvent::GET_STREAM_BY_PLAYER_INDEX))
            .toCommand<GetStreamByPlayerIndexCommand>()
            .withGuards<GetStreamByPlayerIndexAwayGuard>();
        t.commandMap.map<table::GameEvent>(std::string(table::GameEvent::CAMERA_ERROR))
            .toCommand<CameraErrorCommand>();
        // Seating comes before prepare(), and in this order no stream is requested for the seats.
        // The media fake is still empty when a test makes its own request, which the call counts
        // below rely on.
        seatPlayers();
        service->prepare(t.model);
        take();
    }
    void request(int index) {
        t.bus->dispatchEventClassWith<table::GameEvent>(table::GameEvent::GET_STREAM_BY_PLAYER_INDEX,
                                                        SeatStreamRequest{t.model, index});
    }
    std::shared_ptr<FakeMedia> media = std::make_shared<FakeMedia>();
    std::shared_ptr<qx::testing::RecordingPrompts> prompts =
        std::make_shared<qx::testing::RecordingPrompts>();
};

TEST(GetStreamByPlayerIndexCommand, AddsTheFirstRecordOfThisTableSeatAndPlayer) {
    Commands c;
    c.request(2);
    ASSERT_EQ(c.media->calls.size(), 1u);
    EXPECT_EQ(c.media->calls[0].index, 2);
    // 77 is the table id that record() writes as well, so the default records match this table.
    EXPECT_EQ(c.media->calls[0].tableId, 77);
    StreamContractWrapper reply;
    reply.streams = {record(2, "a", "s2"), record(2, "a", "second")};
    c.media->calls[0].responder->resultHandler(streams(reply));
    ASSERT_NE(c.stream(2), nullptr);
    EXPECT_EQ(*c.stream(2)->name(), "s2");  // only the first counts

    struct Case {
        const char* name;
        StreamContract record;
    };
    StreamContract otherTable = record(4, "b", "x");
    otherTable.tableId = 5;
    // Each record is wrong in one respect: table 5 instead of 77, player z where b sits, or seat
    // 3, where nobody sits. Seat 3 is checked too, so a record may not end up at the seat it names
    // either.
    const Case ignored[] = {{"another table", otherTable},
                            {"another player", record(4, "z", "x")},
                            {"a free seat", record(3, "b", "x")}};
    for (const auto& i : ignored) {
        SCOPED_TRACE(i.name);
        c.media->calls.clear();
        c.request(4);
        ASSERT_EQ(c.media->calls.size(), 1u);
        StreamContractWrapper w;
        w.streams = {i.record};
        c.media->calls[0].responder->resultHandler(streams(w));
        EXPECT_EQ(c.stream(4), nullptr);
        EXPECT_EQ(c.stream(3), nullptr);
    }
}

TEST(GetStreamByPlayerIndexCommand, TriesThreeTimesAndStopsWhenTheGameGoes) {
    Commands c;
    c.request(2);
    // Errors and timeouts count towards the same three attempts: one error and two timeouts use
    // them up. Each new attempt is made inside the handler, so the call list grows at once.
    c.media->calls[0].responder->errorHandler(server::OperationError(2, "Service not connected"));
    ASSERT_EQ(c.media->calls.size(), 2u);
    c.media->calls[1].responder->timeOutHandler();
    ASSERT_EQ(c.media->calls.size(), 3u);
    c.media->calls[2].responder->timeOutHandler();
    EXPECT_EQ(c.media->calls.size(), 3u);  // the third failure ends it

    // No record: failure at once, no other attempt.
    c.media->calls.clear();
    c.request(4);
    // An empty list is a valid answer, not a failed call, and so does not lead to a retry.
    c.media->calls[0].responder->resultHandler(streams(StreamContractWrapper{}));
    EXPECT_EQ(c.media->calls.size(), 1u);

    // An away player gets no request; a destroyed game cancels a waiting one.
    c.media->calls.clear();
    c.t.model->getPlayerByIndex(4)->setIsAway(true);
    // Drops the events caused by the player going away.
    c.take();
    c.request(4);
    EXPECT_TRUE(c.media->calls.empty());
    c.request(2);
    ASSERT_EQ(c.media->calls.size(), 1u);
    auto responder = c.media->calls[0].responder;
    // Makes sure that seat 2 is empty, so the last check speaks only of the late answer. That
    // answer matches in table, seat and player; just the destroyed game keeps it out.
    c.service->bundle().removeStreamByIndex(2);
    c.t.model->destroy();
    StreamContractWrapper late;
    late.streams = {record(2, "a", "late")};
    responder->resultHandler(streams(late));
    EXPECT_EQ(c.stream(2), nullptr);
}

TEST(CameraErrorCommand, PromptsAndLeavesTheSeatOnlyAtACashTable) {
    for (bool tourney : {false, true}) {
        SCOPED_TRACE(tourney ? "tourney" : "cash");
        Commands c;
        c.t.table->tourney = tourney;
        c.t.bus->dispatchEventClassWith<table::GameEvent>(table::GameEvent::CAMERA_ERROR, c.t.model);
        EXPECT_EQ(c.prompts->shown, std::vector<std::string>{"Errors.errorCameraBusy prompt_iconError"});
        // The first entry is the dispatched event itself, recorded by the fixture's listener;
        // on_leave_place is what the command adds at a cash table.
        const std::vector<std::string> left{"camera_error", "on_leave_place"};
        EXPECT_EQ(c.take(), tourney ? std::vector<std::string>{"camera_error"} : left);
    }
}

TEST(AnnounceStreamPlayer, SendsTheRecordOnce) {
    Commands c;
    server::testing::FakeProviderClient client;
    auto provider = std::make_shared<server::MediaProvider>(c.t.runtime);
    client.attach(*provider);
    c.t.injector.map<server::IMediaProvider>().toValue(provider);
    c.t.commandMap.map<table::GameEvent>(std::string(table::GameEvent::ANONSE_STREAM_PLAY))
        .toCommand<AnnounceStreamPlayer>();
    c.t.bus->dispatchEventClassWith<table::GameEvent>(table::GameEvent::ANONSE_STREAM_PLAY,
                                                      record(0, "me", "own"));
    // The runtime's pending work is run before the client's list is read.
    c.t.runtime.runPending();
    ASSERT_EQ(client.sent.size(), 1u);
    const auto& body = client.sent[0]->message();
    EXPECT_EQ(body["stream"]["name"], "own");
    EXPECT_EQ(body["stream"]["token"], "tk");
    EXPECT_EQ(client.sent[0]->timeOutSeconds(), 30);
}

}  // namespace
}  // namespace qx::video
