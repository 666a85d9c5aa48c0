/*
 * Follows a video complaint from the game event to the request that leaves the client. The command
 * mapped to the event has the snapshot encoded by the codec worker, and the claim service sends it
 * through the media provider. The test then decodes the picture from the request to prove that
 * size, colour and transparency survived.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <memory>
#include <string>

#include "core/events/QXEventDispatcher.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/CapturingLogger.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/operations/IRequest.h"
#include "server/providers/MediaProvider.h"
#include "table/model/events/TableEvents.h"
#include "video/service/ClaimVideoUserCommand.h"
#include "video/service/VideoBanService.h"

namespace qx::video {
namespace {

TEST(ClaimVideoUserCommand, SendsTheSnapshotAsBase64Png) {
    runtime::ManualRuntime runtime;
    QXEventDispatcher bus;
    inject::Injector injector;
    inject::CommandKeeper keeper{runtime};
    inject::CommandMap map{bus, injector, keeper};
    server::testing::FakeProviderClient client;
    auto provider = std::make_shared<server::MediaProvider>(runtime);
    client.attach(*provider);
    locale::LocaleUtil texts;
    // Only the bus, the provider and the texts are real, as sending a claim needs none of the
    // other dependencies.
    injector.map<IVideoClaimService>().toValue(std::make_shared<VideoBanService>(
        VideoBanService::Dependencies{bus, *provider, nullptr, nullptr, texts, {}, {}, {}, nullptr}));
    injector.map<media::CodecWorker>().toValue(std::make_shared<media::CodecWorker>(runtime));
    injector.map<logging::ILogger>().toValue(std::make_shared<logging::CapturingLogger>());
    map.map<table::GameEvent>(std::string(table::GameEvent::CLAIM_VIDEO_USER))
        .toCommand<ClaimVideoUserCommand>();

    // One opaque red pixel on a transparent ground: the position shows that rows and columns are
    // not swapped, and the ground that alpha is kept.
    scene::Bitmap snapshot(80, 60, scene::Color::transparent());
    snapshot.setPixel(3, 4, scene::Color::rgb(0xFF0000));
    bus.dispatchEventClassWith<table::GameEvent>(table::GameEvent::CLAIM_VIDEO_USER,
                                                 ClaimVideoUserData{"accused", 77, "spam", snapshot});
    // Waiting ends the worker's encoding, but its result is handed over by the runtime, so nothing
    // is sent until the clock advances.
    injector.getInstance<media::CodecWorker>()->waitIdle();
    EXPECT_TRUE(client.sent.empty());  // the encoding finishes on a later frame
    runtime.advance(16);
    ASSERT_EQ(client.sent.size(), 1u);
    const auto& body = client.sent[0]->message();
    EXPECT_EQ(body["accusedId"], "accused");
    EXPECT_EQ(body["boardId"], 77);
    EXPECT_EQ(body["reason"], "spam");
    // Undoes the two steps in reverse, first the base64 text and then the PNG.
    const QByteArray png =
        QByteArray::fromBase64(QByteArray::fromStdString(body["screenshot"].get<std::string>()));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    EXPECT_EQ(decoded.width(), 80);
    EXPECT_EQ(decoded.height(), 60);
    EXPECT_TRUE(decoded.hasAlphaChannel());
    EXPECT_EQ(qRed(decoded.pixel(3, 4)), 255);
    EXPECT_EQ(qAlpha(decoded.pixel(0, 0)), 0);
}

}  // namespace
}  // namespace qx::video
