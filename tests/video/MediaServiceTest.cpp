/*
 * Sends one stream request through the service and its provider, with a fake client standing for
 * the server and a clock moved by hand. The request leaves only when the clock reaches one second;
 * the reply is then handed to the provider, which passes typed records to the success handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/operations/IRequest.h"
#include "server/providers/MediaProvider.h"
#include "video/service/MediaService.h"
#include "video/service/StreamContract.h"

namespace qx::video {
namespace {

TEST(MediaService, AsksForASeatsStreamOneSecondLaterAndReadsTheRecords) {
    runtime::ManualRuntime runtime;
    server::testing::FakeProviderClient client;
    server::MediaProvider provider(runtime);
    client.attach(provider);
    MediaService service(provider);
    std::vector<StreamContractWrapper> replies;
    int timeOuts = 0;
    service.getStreamByPlayerIndex(4, 77,
                                   server::Responder::make(
                                       [&](const server::Result& r) {
                                           // The pointer is null when the result holds another
                                           // type, so an unparsed reply would leave the list empty
                                           // and fail the size check below.
                                           if (const auto* w = r.get<StreamContractWrapper>()) {
                                               replies.push_back(*w);
                                           }
                                       },
                                       {}, [&] { ++timeOuts; }),
                                   30);
    // 999 ms and then 1 ms pin the delay to exactly 1000 ms from both sides.
    runtime.advance(999);
    EXPECT_TRUE(client.sent.empty());
    runtime.advance(1);
    ASSERT_EQ(client.sent.size(), 1u);
    const auto& request = *client.sent[0];
    EXPECT_EQ(request.message(), (nlohmann::json{{"index", 4}, {"gameTableId", 77}}));
    EXPECT_EQ(request.destination(), "media_provider");
    EXPECT_EQ(request.timeOutSeconds(), 30);
    // Built from the request that was sent, so this has to follow the size check on the sent list.
    auto reply = server::testing::replyTo(request);
    provider.onMessage(reply,
                       R"({"streams":[{"url":"rtmp://m/video","name":"s4","guid":"g","tableId":77,"index":4,
        "token":"t","isMobile":true},{"name":"second"}]})",
                       std::nullopt);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].streams.size(), 2u);
    const StreamContract& first = replies[0].streams[0];
    EXPECT_EQ(first.url, "rtmp://m/video");
    EXPECT_EQ(first.name, "s4");
    EXPECT_EQ(first.tableId, 77);
    EXPECT_EQ(first.index, 4);
    EXPECT_TRUE(first.isMobile);
    EXPECT_EQ(replies[0].streams[1].url, "");  // absent: empty
    EXPECT_EQ(timeOuts, 0);
}

}  // namespace
}  // namespace qx::video
