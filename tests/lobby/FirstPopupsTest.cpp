// The first lobby popups: the preparation (the first entry's date, the rate-us setting)
// and the three steps, each run whatever the one before did, the daily bonus only while
// it is due.
#include <gmock/gmock.h>

#include "base/RateUsData.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "device/SettingName.h"
#include "device/SettingsHarness.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/service/FirstPopupSteps.h"
#include "lobby/service/ShowFirstLobbyPopupsCommand.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/storage/MemorySecureStore.h"

namespace qx::lobby::test {
namespace {

using ::testing::ElementsAre;

// One object plays the bonus service and all three steps, so every call lands in a single list and
// its order can be checked across interfaces. Each step calls done before it returns, so no test
// has to wait for a step.
class Steps final : public IBonusService,
                    public IShowDailyBonusCommand,
                    public IShowPopupBenefitOfferWallCommand,
                    public IShowPopupBenefitCommand {
public:
    bool dailyDue = true;
    // Alters only the outcome handed to done; the call is recorded either way.
    bool dailyFails = false;
    std::vector<std::string> calls;
    bool isDailyBonusAvailable() const override { return dailyDue; }
    void showDailyBonus(StepDone done) override {
        // Recorded before done, because done may start the next step inside this very call, and
        // the list would then come out in reverse.
        calls.push_back("daily");
        done(!dailyFails);
    }
    void showPopupBenefitOfferWall(StepDone done) override {
        calls.push_back("offerWall");
        done(true);
    }
    void showPopupBenefit(StepDone done) override {
        calls.push_back("benefit");
        done(true);
    }
};

class FirstPopupsTest : public ::testing::Test {
protected:
    FirstPopupsTest() {
        injector.map<IQXEventDispatcher>().toValue(bus);
        injector.map<logging::ILogger>().toValue(log);
        // The runtime is a plain member, so the shared pointer gets a deleter that does nothing;
        // the default one would delete a member of the fixture.
        injector.map<runtime::IRuntime>().toValue(std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<CurrentDateTimeUtil>().toValue(clock);
        injector.map<RateUsData>().toValue(rateUs);
        // The same object goes in under all four interfaces; separate ones would split the call
        // list and the flags.
        injector.map<IBonusService>().toValue(steps);
        injector.map<IShowDailyBonusCommand>().toValue(steps);
        injector.map<IShowPopupBenefitOfferWallCommand>().toValue(steps);
        injector.map<IShowPopupBenefitCommand>().toValue(steps);
    }
    // One run of the application over the device's store.
    bool run() {
        // Settings are started anew from the one store, which outlives the run. That is how a
        // second call of run() plays a later start of the application.
        settings = harness.start(store);
        // Remapped and not mapped, since a second run has to replace the settings of the first.
        injector.remap<device::SettingsManager>().toValue(settings);
        bool outcome = false;
        commands.map<ShowFirstLobbyPopupsCommand>()
            .withCompleteCallback([&outcome](const inject::CommandOutcome& o) { outcome = o.success; })
            .execute();
        // The callback writes into a local, so the command has to finish within this advance. One
        // that does not complete leaves the outcome false.
        runtime.advance(100);
        return outcome;
    }
    double lastEntry() const {
        return settings->getSettingValue(device::SettingName::LAST_ENTRY_DATE).asNumber();
    }

    // Runtime, injector and keeper stand before the members built on references to them. The
    // harness likewise follows the bus, the log and the class registry it is given.
    runtime::ManualRuntime runtime{16};
    inject::Injector injector;
    inject::CommandKeeper keeper{runtime};
    inject::DirectCommandMap commands{injector, keeper};
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<CurrentDateTimeUtil> clock =
        std::make_shared<CurrentDateTimeUtil>(runtime, [](std::string_view) {});
    std::shared_ptr<RateUsData> rateUs = std::make_shared<RateUsData>();
    std::shared_ptr<Steps> steps = std::make_shared<Steps>();
    storage::Amf3ClassRegistry classes;
    storage::MemorySecureStore store;
    device::testing::SettingsHarness harness{*bus, log, classes};
    std::shared_ptr<device::SettingsManager> settings;
};

TEST_F(FirstPopupsTest, TheFirstEntryIsDatedOnceAndTheRateUsSettingIsCopied) {
    clock->setServerUTCDateTime(1'700'000'000'000);
    EXPECT_TRUE(run());
    EXPECT_THAT(steps->calls, ElementsAre("daily", "offerWall", "benefit"));
    const double first = lastEntry();
    // A lower bound only: the date is taken during the run, at or after the moment the clock was
    // set.
    EXPECT_GE(first, 1'700'000'000'000);
    EXPECT_TRUE(rateUs->settingsShowRateUs());
    // A later run keeps the first date; a stored "no" reaches the rate-us state.
    runtime.advance(5000);
    settings->setSetting(device::SettingName::SHOW_RATE_US, device::SettingValue(false));
    EXPECT_TRUE(run());
    // Exact equality is meaningful because the runtime moved on by 5000 in between, so an entry
    // dated again would differ.
    EXPECT_EQ(lastEntry(), first);
    EXPECT_FALSE(rateUs->settingsShowRateUs());
}

TEST_F(FirstPopupsTest, TheDailyBonusOnlyWhenDueAndAFailedStepStopsNoLaterOne) {
    clock->setServerUTCDateTime(1'700'000'000'000);
    steps->dailyDue = false;
    // A daily bonus that is not due is left out without counting as a failure.
    EXPECT_TRUE(run());
    EXPECT_THAT(steps->calls, ElementsAre("offerWall", "benefit"));
    // The steps object is shared by both runs, so the first run's calls would otherwise head the
    // second list.
    steps->calls.clear();
    steps->dailyDue = true;
    steps->dailyFails = true;
    // The failure shows in the outcome alone; the list below proves that both later steps still
    // ran.
    EXPECT_FALSE(run());
    EXPECT_THAT(steps->calls, ElementsAre("daily", "offerWall", "benefit"));
}

TEST_F(FirstPopupsTest, WithoutServerTimeTheEntryDateWaitsForALaterRun) {
    // The clock is never set here. The missing date is logged as a warning, and the run still
    // succeeds.
    EXPECT_TRUE(run());
    EXPECT_EQ(lastEntry(), 0);
    EXPECT_TRUE(log->contains(logging::LogLevel::Warn, "no server time for last_entry_date"));
}

}  // namespace
}  // namespace qx::lobby::test
