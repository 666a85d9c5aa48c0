/*
 * Checks that sound, vibration and settings are wired together through the injector and follow the
 * application's activation. The fixture maps one shared instance of each service, the init
 * commands connect them to the settings, and DeviceActivation then reacts to the runtime going
 * inactive and active. Vibration is observed as text in a stream and sound as the muted flags of
 * two groups. The commands have to run before vibration is expected to work, since it is closed
 * until it has the settings.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "SettingsHarness.h"
#include "TestCriteria.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "core/utils/SystemUtil.h"
#include "device/DeviceActivation.h"
#include "device/IMobileStatusManager.h"
#include "device/InitDeviceCommands.h"
#include "device/SettingName.h"
#include "device/SoundName.h"
#include "device/SoundService.h"
#include "device/VibrationManager.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/storage/MemorySecureStore.h"
#include "support/FakeMobileStatus.h"

namespace qx::device {
namespace {

using QuietStatus = qx::testing::FakeMobileStatus;

class WiringFixture : public ::testing::Test {
protected:
    // The body runs after all members below are built, so mapping them here is fine although they
    // are declared further down. Their own order does matter: the harness needs the dispatcher,
    // log and classes, and the sound service needs the manager, status and vibration.
    WiringFixture() {
        inject::Injector& injector = harness.injector();
        injector.map<storage::ISecureStore>().toValue(store);
        // A singleton, so that the setting a test changes is changed on the same manager the init
        // commands were given.
        injector.map<SettingsManager>().toSingleton();
        injector.map<VibrationManager>().toValue(vibration);
        injector.map<SoundService>().toValue(sound);
    }
    bool soundMuted() { return manager.group(SoundName::SOUND_GROUP).muted(); }
    bool musicMuted() { return manager.group(SoundName::MUSIC_GROUP).muted(); }

    runtime::ManualRuntime rt;
    QXEventDispatcher dispatcher;
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    storage::Amf3ClassRegistry classes = testing::criteriaRegistry();
    testing::SettingsHarness harness{dispatcher, log, classes};
    storage::MemorySecureStore store;
    std::ostringstream debug;
    std::shared_ptr<VibrationManager> vibration =
        std::make_shared<VibrationManager>(std::make_unique<DevVibe>(debug));
    sound::SilentAudioBackend backend{rt};
    sound::SoundManager manager{backend};
    QuietStatus status;
    std::shared_ptr<SoundService> sound =
        std::make_shared<SoundService>(manager, status, *vibration, SoundService::SoundSource{}, log);
};

TEST_F(WiringFixture, TheInitCommandsStartSoundAndVibrationWithTheSettings) {
    DeviceActivation activation(rt, *sound, *vibration);
    vibration->vibrate(100);
    EXPECT_EQ(debug.str(), "") << "nothing passes before the settings are given";

    harness.injector().instantiate<InitSoundManagerCommand>()->execute();
    harness.injector().instantiate<InitVibrationManagerCommand>()->execute();
    vibration->vibrate(100);
    // Holds one line although vibrate(100) was called twice: the call made before the commands ran
    // was dropped, not kept for later.
    EXPECT_EQ(debug.str(), "vibrate: 100\n");

    auto settings = harness.injector().getInstance<SettingsManager>();
    settings->setSetting(SettingName::MUSIC_ON, false);
    EXPECT_TRUE(musicMuted()) << "the sound service listens on the application dispatcher";
    EXPECT_FALSE(soundMuted());
}

TEST_F(WiringFixture, ActivationMutesAndGatesUnlessAPromoVideoShows) {
    bool promoShowing = false;
    DeviceActivation activation(rt, *sound, *vibration, [&] { return promoShowing; });
    harness.injector().instantiate<InitSoundManagerCommand>()->execute();
    harness.injector().instantiate<InitVibrationManagerCommand>()->execute();
    // Sound is switched off by its setting beforehand, so that muting for the background and
    // muting by the setting can be told apart after the return.
    harness.injector().getInstance<SettingsManager>()->setSetting(SettingName::SOUND_ON, false);

    rt.setActive(false);
    EXPECT_TRUE(soundMuted());
    EXPECT_TRUE(musicMuted());
    vibration->vibrate(250);
    EXPECT_EQ(debug.str(), "") << "no vibration in the background";

    rt.setActive(true);
    EXPECT_TRUE(soundMuted()) << "its setting is off";
    EXPECT_FALSE(musicMuted());
    vibration->vibrate(250);
    // The 250 asked for in the background is not made up for on return. The stream holds just the
    // one from after activation.
    EXPECT_EQ(debug.str(), "vibrate: 250\n");

    rt.setActive(false);
    // Set while the application is inactive and after DeviceActivation was built: the callback is
    // asked at activation, not once at the start.
    promoShowing = true;
    rt.setActive(true);
    EXPECT_TRUE(musicMuted()) << "the promo video unmutes when it closes";
    vibration->vibrate(50);
    // The promo video holds back the unmuting but not vibration, which opens again. The stream
    // keeps earlier output, so the 250 is still in front of the 50.
    EXPECT_EQ(debug.str(), "vibrate: 250\nvibrate: 50\n");
}

TEST(Vibe, TheDesktopPrintsAndAPhoneUsesItsDevice) {
    const struct {
        runtime::Platform platform;
        bool prints;
    } cases[] = {{runtime::Platform::Desktop, true},
                 {runtime::Platform::Android, false},
                 {runtime::Platform::IOS, false}};
    for (const auto& c : cases) {
        // Built anew for each platform, with the platform set before SystemUtil is made from the
        // runtime.
        runtime::ManualRuntime rt;
        rt.facts().platform = c.platform;
        SystemUtil system(rt);
        std::ostringstream out;
        createVibe(system, out)->vibrate(100);
        EXPECT_EQ(out.str().empty(), !c.prints);
    }
}

}  // namespace
}  // namespace qx::device
