// The top ratings popup in the desktop run: opened as the lobby's bottom bar opens it
// (through the popup manager, with no data), mediated at every opening, closed by its
// exit button.
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "core/locale/ILocaleUtil.h"
#include "support/NoServerClient.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/top/PopupTopView.h"

namespace qx::app {
namespace {

class TopRatingsPopupTest : public testing::NoServerLobbyTest {
protected:
    // With a top service that never asks the server.
    void SetUp() override {
        NoServerLobbyTest::SetUp();
        mapTopServiceWithoutServer();
        context->dispatcher().addEventListener(ApplicationEvent::GET_USER_TOP, [this](events::Event& e) {
            const auto* type = dataOf<std::int32_t>(e);
            asked.push_back(type ? *type : -1);
        });
    }
    PopupTopView* shown() {
        return dynamic_cast<PopupTopView*>(popups()->getPopup(theme::PopupClass::of<PopupTopView>()));
    }
    void open() {
        popups()->showPopup(theme::PopupClass::of<PopupTopView>());
        runtime.advance(100);
    }
    void exit() {
        events::Event close{IPopupTopView::CLOSE};
        shown()->dispatchEvent(close);
        runtime.advance(100);
    }

    std::vector<int> asked;
};

TEST_F(TopRatingsPopupTest, EachOpeningIsMediatedAndTheExitButtonClosesThePopup) {
    open();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->title(),
              injector().getInstance<locale::ILocaleUtil>()->getPhrase("popups.topDate.caption"));
    EXPECT_EQ(asked, std::vector<int>{2}) << "a new popup asks for the monthly chips top";

    exit();
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(popups()->popupsCount(), 0u);
    ASSERT_EQ(asked.size(), 2u) << "stopping returns the period to day while the mediator still hears it";
    EXPECT_EQ(asked[1], 0);

    // From the pool: a fresh mediator asks again, for the day top the popup now shows.
    asked.clear();
    open();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(asked, std::vector<int>{0});
    exit();
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(context->dispatcher().hasEventListener(ApplicationEvent::ON_USER_TOP_RESPONSE))
        << "the mediator's listeners went with it";
}

}  // namespace
}  // namespace qx::app
