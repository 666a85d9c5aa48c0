// The session's notices as a player sees them on a 1280 x 720 screen.
#include <gtest/gtest.h>

#include "server/session/AuthContract.h"
#include "support/Golden.h"
#include "theme/notices/NoticePopupView.h"
#include "theme/notices/NoticeWorld.h"

namespace qx::theme::testing {
namespace {

// Opens one notice per test through NoticeWorld and compares the whole screen, overlay included,
// with a stored picture. Each test only names the view, its data and the picture; expectPicture
// does the rest.
constexpr const char* kGoldenDir = "tests/theme/notices/golden";

struct NoticePictures : ::testing::Test {
    // Scale set 3 is combined with a viewport of its own, in place of the gallery's page size.
    NoticeWorld w{3, 1280, 720};

    // A light screen behind, so that the half-dark overlay shows.
    NoticePictures() { w.world->stage.setBackground(scene::Color::rgb(0x6a8caf)); }

    void expectPicture(const std::string& viewClass, EventData data, const std::string& name) {
        // ASSERT leaves only this helper, not the calling test, which is why the call is the last
        // statement in each test. The size is checked before the comparison, so a wrong viewport
        // is reported as such.
        ASSERT_NE(w.open<NoticePopupView>(viewClass, std::move(data)), nullptr);
        const scene::Bitmap picture = w.world->snapshot();
        ASSERT_EQ(picture.width(), 1280);
        ASSERT_EQ(picture.height(), 720);
        qx::testing::expectMatchesGolden(picture, kGoldenDir, name);
    }
};

TEST_F(NoticePictures, ParallelLaunch) {
    expectPicture("PopupDestroySession", {}, "notice_destroy_session");
}

TEST_F(NoticePictures, Ban) {
    expectPicture("GameBanPopupView",
                  server::UserGameBannedContract{.banDate = "2027-01-02T10:00:00Z", .banReasonTag = "spam"},
                  "notice_game_ban");
}

TEST_F(NoticePictures, TechnicalWorks) {
    expectPicture("PopupTechnicalWorksView", {}, "notice_technical_works");
}

}  // namespace
}  // namespace qx::theme::testing
