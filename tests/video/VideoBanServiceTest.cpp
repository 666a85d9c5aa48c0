/*
 * Pushes ban messages through a real MediaProvider, fed by a fake client, into a VideoBanService
 * and checks what comes out. The results show in four places: the ban model, the recorded prompts,
 * a counter of buy-in closings and a counter of on_leave_place events on the table's bus. A test
 * builds the fixture, seats the own player if leaving matters, calls start() so that the service
 * listens, and then pushes by key: 3 announces a ban, 4 lifts it. The table's video flag decides
 * whether a ban does more than prompt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/locale/LocaleUtil.h"
#include "core/time/Date.h"
#include "core/time/TimeUtil.h"
#include "server/FakeProviderClient.h"
#include "server/providers/MediaProvider.h"
#include "support/RecordingPrompts.h"
#include "table/model/TableFixture.h"
#include "video/service/VideoBanService.h"

namespace qx::video {
namespace {

using table::test::TableFixture;

// Cancelling brings back the values of a new model, 0 and an empty reason, so a test reads a till
// of 0 as no ban stored.
struct BanModel final : IBanVideoModel {
    void setTillDate(std::int64_t epochMs) override { till = epochMs; }
    void setBanReasonTag(const std::string& tag) override { reason = tag; }
    void cancel() override {
        till = 0;
        reason.clear();
    }
    std::int64_t till = 0;
    std::string reason;
};

constexpr const char* OWN_SEATED = R"({"players": [
  {"guid": "me", "index": 0, "status": 4, "balance": 1500, "action": 7, "playerCards": {"count": 0}}]})";

struct Bans {
    // The video flag goes into the table before the service is built, so no test sees it change
    // midway.
    explicit Bans(bool video = true) {
        t.table->isVideo = video;
        client.attach(provider);
        locale.setStringByTag("view.chat.reasonsViolation.nudity", "Nudity");
        // The toasts' texts name their keys.
        locale.setStringByTag("prompt.videoBan.reasonBannedForVideoBoard",
                              "prompt.videoBan.reasonBannedForVideoBoard [{0}] [{1}]");
        for (const char* key :
             {"prompt.videoBan.warningBannedForVideoBoard1", "prompt.videoBan.warningBannedForVideoBoard2"}) {
            locale.setStringByTag(key, key);
        }
        // The date formatter prints the raw milliseconds, so the expected prompt can be put
        // together from the parsed end without depending on a time zone or date format.
        VideoBanService::Dependencies d{*t.bus,
                                        provider,
                                        banModel,
                                        prompts,
                                        locale,
                                        [](std::int64_t ms) { return "at " + std::to_string(ms); },
                                        [this] { ++buyInClosed; },
                                        [this] { return t.model; },
                                        nullptr};
        service = std::make_unique<VideoBanService>(std::move(d));
        t.bus->addEventListener("on_leave_place", [this](events::Event&) { ++left; });
    }
    // Fills the model from the JSON and then runs InitPlayersCommand on it. Tests that expect
    // on_leave_place from a ban call this first; a mere watcher has no seat to give up.
    void seatMe() {
        t.players(OWN_SEATED);
        t.direct.map<table::InitPlayersCommand>().withPayload<table::PokerGameModel>(t.model).execute();
    }
    // Goes in at the provider's onMessage, so the header lookup and the body's decoding are
    // exercised too. The body is passed on as it stands, which lets a test send an empty one.
    void push(int key, const std::string& body) {
        server::MessageProperties p;
        p.headers.addHeader("providerName", "MediaProvider");
        p.headers.addHeader("method_name", key);
        provider.onMessage(p, body, std::nullopt);
    }

    // Members are destroyed in reverse order, so the service goes before the provider, locale and
    // bus it was given by reference.
    TableFixture t{false};
    server::testing::FakeProviderClient client;
    server::MediaProvider provider{t.runtime};
    locale::LocaleUtil locale;
    std::shared_ptr<BanModel> banModel = std::make_shared<BanModel>();
    std::shared_ptr<qx::testing::RecordingPrompts> prompts =
        std::make_shared<qx::testing::RecordingPrompts>();
    std::unique_ptr<VideoBanService> service;
    int buyInClosed = 0;
    int left = 0;
};

TEST(VideoBanService, ABanWithAnEndStoresItAndLeavesTheVideoSeat) {
    Bans b;
    b.seatMe();
    b.service->start();
    b.service->start();       // started again on the same connection: no second handler
    b.provider.disconnect();  // a lost connection drops the provider's listeners
    b.service->start();
    b.push(3, R"({"reason": "r", "banEndDate": "2030-01-02T10:20:00Z", "banReasonTag": "nudity"})");
    // The expected end is parsed with the project's own TimeUtil; the test therefore checks that
    // the value is carried through, not the parser itself.
    const std::int64_t end = toMilliseconds(TimeUtil::parseDateFromISO8601("2030-01-02T10:20:00Z"));
    EXPECT_EQ(b.banModel->till, end);
    EXPECT_EQ(b.banModel->reason, "nudity");
    // Comparing the whole list also proves that three calls of start() led to one prompt. {0}
    // takes the formatted end and {1} the locale text of the tag, so nudity appears as Nudity.
    EXPECT_EQ(b.prompts->shown,
              std::vector<std::string>{"prompt.videoBan.reasonBannedForVideoBoard [at " +
                                       std::to_string(end) + "] [Nudity] prompt_iconWarning"});
    EXPECT_EQ(b.buyInClosed, 1);
    EXPECT_EQ(b.left, 1);
    b.push(4, "{}");  // lifted
    EXPECT_EQ(b.banModel->till, 0);
    EXPECT_EQ(b.banModel->reason, "");
}

TEST(VideoBanService, BansWithoutAReadableEndOnlyWarn) {
    struct Case {
        const char* body;
        const char* prompt;
    };
    // A missing end and an unparsable one both give the first warning, with or without a reason
    // tag; an empty body gives the second.
    const Case cases[] = {
        {R"({"banReasonTag": "nudity"})", "prompt.videoBan.warningBannedForVideoBoard1 prompt_iconWarning"},
        {R"({"banEndDate": "next tuesday"})",
         "prompt.videoBan.warningBannedForVideoBoard1 prompt_iconWarning"},
        {"", "prompt.videoBan.warningBannedForVideoBoard2 prompt_iconWarning"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // A new fixture for each case, so the counters and the prompt list start from nothing.
        Bans b;
        b.service->start();
        b.push(3, c.body);
        EXPECT_EQ(b.prompts->shown, std::vector<std::string>{c.prompt});
        EXPECT_EQ(b.banModel->till, 0);
        EXPECT_EQ(b.buyInClosed, 1);  // a video table is followed
        EXPECT_EQ(b.left, 0);         // watching only: nothing to leave
    }
}

TEST(VideoBanService, AtATableWithoutVideoOnlyThePromptShowsAndAGameBanLeavesAnyTable) {
    Bans b(false);
    b.seatMe();
    b.service->start();
    b.push(3, R"({"banEndDate": "2030-01-02T10:20:00Z", "banReasonTag": "nudity"})");
    EXPECT_EQ(b.prompts->shown.size(), 1u);
    EXPECT_EQ(b.buyInClosed, 0);
    EXPECT_EQ(b.left, 0);
    static_cast<server::IVideoBanService&>(*b.service).bannedForGame();  // the session's game-ban listener
    EXPECT_EQ(b.left, 1);
    b.service->stop();
    b.push(3, "{}");
    EXPECT_EQ(b.prompts->shown.size(), 1u);  // stopped: no handler
}

}  // namespace
}  // namespace qx::video
