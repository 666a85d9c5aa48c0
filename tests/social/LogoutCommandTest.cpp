#include <gtest/gtest.h>

#include <fstream>

#include "SocialHarness.h"
#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "device/ads/AdsMarketProduct.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "device/ads/OfferWall.h"
#include "social/commands/LogoutCommand.h"
#include "social/commands/LogoutNeighbours.h"
#include "social/commands/SocialCommands.h"
#include "theme/popups/IMarketScreen.h"
#include "theme/popups/PopupManager.h"

namespace qx::social {
namespace {

using testing::EventRecorder;
using testing::SocialHarness;
using Calls = std::vector<std::string>;

// One object answers for seven interfaces, so their calls reach the same list and one pointer can
// be mapped for all of them.
struct Neighbours final : ICurrencyService,
                          IRateUsData,
                          IPrivateChatService,
                          IMarketService,
                          IPokerGameModelWrapper,
                          ISnGTourneyGameService,
                          theme::IMarketScreen {
    explicit Neighbours(Calls& log) : calls(log) {}
    // A reference, so the list has to outlive this object; the fixture owns both.
    Calls& calls;
    // These two answers decide whether the poker game step and the tourney step run at all.
    bool game = true;
    bool tourney = true;
    void setIsAlreadyLog(bool value) override {
        calls.push_back("CurrencyService.isAlreadyLog = " + b(value));
    }
    void setIsShowRateUs(bool value) override { calls.push_back("RateUsData.isShowRateUs = " + b(value)); }
    void removeAllTopics() override { calls.push_back("PrivateChatService.removeAllTopics"); }
    void dispose() override { calls.push_back("MarketService.dispose"); }
    bool hasPokerGameModel() const override { return game; }
    bool isTourneyAvailable() const override { return tourney; }
    void close() override { calls.push_back("MarketScreen.close"); }
    bool isShowed() const override { return true; }
    static std::string b(bool value) { return value ? "true" : "false"; }
};

// Records its dispose; the rest of the service is never asked by the logout.
class RecordingRewardedVideo final : public device::IRewardedVideoAdsService {
public:
    explicit RecordingRewardedVideo(Calls& calls) : calls_(calls) {}
    void dispose() override { calls_.push_back("RewardedVideoAdsService.dispose"); }

    void init(std::unique_ptr<device::AdsMarketProduct>) override {}
    // The two video requests throw because there is no meaningful promise to give back.
    async::Promise<void> loadVideo() override { throw std::logic_error("not asked at logout"); }
    async::Promise<device::RewardItem> showVideo() override { throw std::logic_error("not asked at logout"); }
    void startTimer() override {}
    void stopTimer() override {}
    void setLogger(logging::LoggerPtr) override {}
    void setSdksFactory(device::RewardedVideoSdksFactory) override {}
    double showAdDelaySeconds() const override { return 0; }
    void setShowAdDelaySeconds(double) override {}
    bool isSupported() const override { return false; }
    bool isShowed() const override { return false; }
    bool isAvailable() const override { return false; }
    void setIsAvailable(bool) override {}
    bool isEnabled() const override { return false; }
    void setIsEnabled(bool) override {}
    std::int32_t rewardAmount() const override { return 0; }
    double rewardTimeLeft() const override { return 0; }
    double lastAdsViewDateTime() const override { return 0; }
    void setLastAdsViewDateTime(double) override {}
    double adsViews() const override { return 0; }
    void setAdsViews(double) override {}
    device::AdsMarketProduct* adsMarketProduct() const override { return nullptr; }
    bool loadVideoAfterAdsView() const override { return false; }
    void setLoadVideoAfterAdsView(bool) override {}
    bool isLastAdsTimeLeft() const override { return false; }
    // Returned by reference, so the signal has to be a member that lives as long as the service.
    sigc::signal<void()>& initSignal() override { return signal_; }
    const std::optional<std::string>& currentSdkID() const override { return sdk_; }
    void setCurrentSdkID(std::optional<std::string>) override {}

private:
    Calls& calls_;
    sigc::signal<void()> signal_;
    std::optional<std::string> sdk_;
};

// A step of a folder above: records its run and completes, or fails, later or at once.
class RecordingStep final : public inject::AsyncCommand {
public:
    RecordingStep(Calls& calls, std::string name, bool fails)
        : calls_(calls), name_(std::move(name)), fails_(fails) {}
    // The name is recorded before the outcome is sent, so a failing step shows in the list too.
    // Completion is sent from within execute(), so no turn of the runtime is needed.
    void execute() override {
        calls_.push_back(name_);
        dispatchComplete(!fails_);
    }

private:
    Calls& calls_;
    std::string name_;
    bool fails_;
};

class LogoutCommandTest : public ::testing::Test {
protected:
    // Maps everything the logout asks for, with the steps registered by name. The command is built
    // later, in logout(), so a test can still change the neighbours' flags and the failing step.
    LogoutCommandTest() {
        h.injector.map<ICurrencyService>().toValue(neighbours);
        h.injector.map<IRateUsData>().toValue(neighbours);
        h.injector.map<IPrivateChatService>().toValue(neighbours);
        h.injector.map<IMarketService>().toValue(neighbours);
        h.injector.map<IPokerGameModelWrapper>().toValue(neighbours);
        h.injector.map<ISnGTourneyGameService>().toValue(neighbours);
        h.injector.map<theme::IMarketScreen>().toValue(neighbours);
        h.injector.map<theme::PopupManager>().toValue(std::make_shared<theme::PopupManager>());
        h.injector.map<device::IRewardedVideoAdsService>().toValue(
            std::make_shared<RecordingRewardedVideo>(calls));
        h.injector.map<device::IOfferWallAdsService>().toValue(offerWall);
        for (const char* name :
             {DestroyCurrentPokerGameStep::name, DeregisterTourneyAfterLogoutStep::name,
              ServerDisconnectStep::name, DisposeUserApplicationStep::name, ClearNotificationsStep::name}) {
            // The factory keeps its own std::string copy of the name, because it runs long after
            // the loop has ended.
            h.injector.map<inject::CommandFactory>(name).toValue(
                std::make_shared<inject::CommandFactory>([this, name = std::string(name)](inject::Injector&) {
                    // failing is read when the step is made, not when it is mapped, so a test may
                    // set it after the constructor has run.
                    return std::make_unique<RecordingStep>(calls, name, name == failing);
                }));
        }
        // Puts the restart event in the same list as the calls, which shows that it comes after
        // the steps. An event without the expected data is written as "false", so it cannot pass
        // for a proper restart.
        initListener = events::ScopedListener(
            h.dispatcher, ApplicationEvent::INIT_APPLICATION, [this](events::Event& e) {
                const auto* data = dataOf<InitApplicationData>(e);
                calls.push_back(std::string("init_application afterLogoutInitialize: ") +
                                (data && data->afterLogoutInitialize ? "true" : "false"));
            });
    }

    // Builds a new command for each call. The assertion leaves only this helper when it fails, so
    // the test that called it goes on.
    void logout() {
        auto command = h.injector.instantiate<LogoutCommand>();
        command->execute();
        ASSERT_TRUE(command->isCompleted());
    }

    SocialHarness h;
    // Declared before neighbours, which is built with a reference to it. Members are destroyed in
    // reverse order, so the listener at the end goes before the list it writes to.
    Calls calls;
    std::string failing;
    std::shared_ptr<Neighbours> neighbours = std::make_shared<Neighbours>(calls);
    std::shared_ptr<device::MockOfferWallAdsService> offerWall =
        std::make_shared<device::MockOfferWallAdsService>(h.runtime);
    events::ScopedListener initListener;
};

// Puts each call on its own line and ends the last one with a newline too, so the golden text must
// end in the same way.
std::string joined(const Calls& calls) {
    std::string text;
    for (const std::string& call : calls) {
        text += call + "\n";
    }
    return text;
}

TEST_F(LogoutCommandTest, ResetsRunsEveryStepInOrderAndRestarts) {
    // Signs in first so that the social logout has a session and a stored record to remove.
    h.service().auth("LOCAL_MOBILE");
    logout();
    // The expected list is kept as a text file in the source tree; a change in the order of the
    // logout has to be made there as well.
    const std::string golden = testing::readSourceFile("tests/social/golden/logout_calls.txt");
    EXPECT_EQ(joined(calls), golden);
    // The offer wall writes nothing to the shared list, so its state is checked directly.
    EXPECT_FALSE(offerWall->isAvailable());
    EXPECT_FALSE(h.service().isAuthorized());
    EXPECT_EQ(h.storedText(), "") << "the record goes with the social logout";

    // The after-logout start-up's step 5 finds no record and shows the panel.
    EventRecorder panel(h.dispatcher, {ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL});
    // Runs the start-up step by hand in the same harness, since the restart event above is only
    // recorded and starts nothing here.
    auto step = h.injector.instantiate<BootstrapSocialAuthCommand>();
    step->execute();
    EXPECT_EQ(panel.types, std::vector<std::string>{ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL});
    EXPECT_FALSE(h.logHolds(SocialHarness::LOCAL_KEY));
}

TEST_F(LogoutCommandTest, AFailingStepStopsNothingAndSkippedStepsDoNotRun) {
    // Without a game the poker game step must be missing from the list. The tourney stays
    // available, so its step runs and is the one made to fail.
    neighbours->game = false;
    neighbours->tourney = true;
    failing = DeregisterTourneyAfterLogoutStep::name;
    logout();  // not signed in: the social logout is skipped too
    // Compares from the sixth record on and leaves out the calls made before the steps. The list
    // must hold at least five records for this iterator to be valid.
    const Calls steps(calls.begin() + 5, calls.end());
    // The failed tourney step comes first and the rest still follows, up to the restart event.
    EXPECT_EQ(steps, (Calls{"DeregisterTourneyAfterLogoutCommand", "ServerDisconnectCommand",
                            "DisposeUserApplicationCommand", "MarketScreen.close",
                            "ClearNotificationsCommand", "init_application afterLogoutInitialize: true"}));
}

}  // namespace
}  // namespace qx::social
