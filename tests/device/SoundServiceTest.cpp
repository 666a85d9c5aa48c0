/*
 * Runs SoundService and VibrationManager against an in-memory store, a silent audio backend and a
 * clock that the tests move by hand. The fixture's start() builds the settings first, then the
 * vibration and sound managers, then the service, which is initialised last from those settings.
 * The store outlives each start(), so a second call acts as a relaunch that finds what the first
 * run saved. Tests act through the service or the settings and read the result from the groups'
 * mute flags, the backend's voices, the log or the recorded vibration lengths.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "SettingsHarness.h"
#include "TestCriteria.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "device/IClickFeedback.h"
#include "device/IMobileStatusManager.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "device/SoundName.h"
#include "device/SoundService.h"
#include "device/VibrationManager.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/ToneWav.h"
#include "platform/storage/MemorySecureStore.h"
#include "support/FakeMobileStatus.h"

namespace qx::device {
namespace {

using FakeStatus = qx::testing::FakeMobileStatus;

// Records each vibration length instead of vibrating. It writes to a list owned by the caller,
// because VibrationManager takes ownership of the vibe itself; the list must outlive that manager.
class CountingVibe final : public IVibe {
public:
    explicit CountingVibe(std::vector<int>& log) : log_(log) {}
    void vibrate(int ms) override { log_.push_back(ms); }

private:
    std::vector<int>& log_;
};

class SoundFixture : public ::testing::Test {
protected:
    // One run of the application over the same store.
    void start() {
        settings = harness.start(store);
        vibration = std::make_unique<VibrationManager>(std::make_unique<CountingVibe>(vibrations));
        vibration->initialize(*settings);
        // VibrationManager drops vibrations while the application is inactive, so the fixture
        // makes it active for the tests that expect one.
        vibration->setActiveApplication(true);
        manager = std::make_unique<sound::SoundManager>(backend);
        service = std::make_unique<SoundService>(
            *manager, status, *vibration,
            [](const std::string& name) -> std::optional<storage::Bytes> {
                // One sound has no data, which lets a test check that the service logs the gap and
                // still registers the others.
                if (name == SoundName::TOURNEY) {
                    return std::nullopt;
                }
                // The lengths matter: the notification test relies on a 200 ms tone having ended
                // after two advances of 100 ms.
                return sound::makeToneWav(name == SoundName::MUSIC ? 5000 : 200);
            },
            log);
        service->initialize(dispatcher, *settings);
    }
    bool soundMuted() { return manager->group(SoundName::SOUND_GROUP).muted(); }
    bool musicMuted() { return manager->group(SoundName::MUSIC_GROUP).muted(); }

    // Members are destroyed from the bottom up, so the service goes before the managers it was
    // given, and those go before the backend, the status and the store. Keep that order when
    // adding a member.
    runtime::ManualRuntime rt;
    QXEventDispatcher dispatcher;
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    storage::Amf3ClassRegistry classes = testing::criteriaRegistry();
    storage::MemorySecureStore store;
    // Built from the dispatcher, the log and the class registry, so it must be declared after
    // them.
    testing::SettingsHarness harness{dispatcher, log, classes};
    FakeStatus status;
    std::vector<int> vibrations;
    sound::SilentAudioBackend backend{rt};
    std::unique_ptr<SettingsManager> settings;
    std::unique_ptr<VibrationManager> vibration;
    std::unique_ptr<sound::SoundManager> manager;
    std::unique_ptr<SoundService> service;
};

// The latest change wins for each group separately. In the override case MuteOn mutes both groups,
// then SoundOff and SoundOn leave the sound group unmuted while music stays muted. MuteOff, in
// contrast, goes back to what the settings say rather than unmuting everything.
TEST_F(SoundFixture, MuteFollowsTheSettingsAndTheApplicationsMuteFlag) {
    enum Step { MuteOn, MuteOff, SoundOff, SoundOn, MusicOff, MusicOn };
    const struct {
        const char* name;
        bool soundSetting;
        bool musicSetting;
        std::vector<Step> steps;
        bool soundMuted;
        bool musicMuted;
    } cases[] = {
        {"both on", true, true, {}, false, false},
        {"sound off", false, true, {}, true, false},
        {"music off", true, false, {}, false, true},
        {"deactivated", true, true, {MuteOn}, true, true},
        {"activated again keeps sound off", false, true, {MuteOn, MuteOff}, true, false},
        {"activated again keeps music off", true, false, {MuteOn, MuteOff}, false, true},
        {"sound switched on at once", false, true, {SoundOn}, false, false},
        {"a setting change overrides the mute", true, true, {MuteOn, SoundOff, SoundOn}, false, true},
        {"music switched off", true, true, {MusicOff}, false, true},
        {"music back on", true, false, {MusicOn}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storage::MemorySecureStore fresh;
        // Empties the store in place, so no case starts with the settings saved by the one before
        // it.
        store = fresh;
        start();
        // Written after start(), so the service has to take these values as changes and not only
        // at initialisation.
        settings->setSetting(SettingName::SOUND_ON, c.soundSetting);
        settings->setSetting(SettingName::MUSIC_ON, c.musicSetting);
        for (const Step step : c.steps) {
            switch (step) {
                case MuteOn:
                    service->setMute(true);
                    break;
                case MuteOff:
                    service->setMute(false);
                    break;
                case SoundOff:
                case SoundOn:
                    // Both steps share this line: SoundOff compares unequal to SoundOn and so
                    // writes false.
                    settings->setSetting(SettingName::SOUND_ON, step == SoundOn);
                    break;
                case MusicOff:
                case MusicOn:
                    settings->setSetting(SettingName::MUSIC_ON, step == MusicOn);
                    break;
            }
        }
        EXPECT_EQ(soundMuted(), c.soundMuted);
        EXPECT_EQ(musicMuted(), c.musicMuted);
    }
}

TEST_F(SoundFixture, OtherMusicAtStartSwitchesBothSettingsOffForGood) {
    status.musicActive = true;
    start();
    EXPECT_TRUE(soundMuted());
    EXPECT_TRUE(musicMuted());
    EXPECT_EQ(settings->getSettingValue(SettingName::SOUND_ON), false);
    // With the other music gone, the second start has no new reason to switch anything off, so the
    // false values checked below must come from the store.
    status.musicActive = false;
    start();
    EXPECT_EQ(settings->getSettingValue(SettingName::SOUND_ON), false);
    EXPECT_EQ(settings->getSettingValue(SettingName::MUSIC_ON), false);
    EXPECT_TRUE(soundMuted());
    EXPECT_TRUE(musicMuted());
}

TEST_F(SoundFixture, PlaysWithTheCallValuesAndRegistersWhatIsPacked) {
    start();
    service->playMusic();
    // The largest 32-bit loop count has to reach the backend unchanged.
    service->playSound(SoundName::TIK_TAK, 2147483647);
    auto voices = backend.playingVoices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].volume, 0.5);
    EXPECT_EQ(voices[0].loops, -1);
    EXPECT_EQ(voices[1].volume, 1.0);
    EXPECT_EQ(voices[1].loops, 2147483647);

    service->stopSound(SoundName::TIK_TAK);
    // This sound was never started; stopping it must not touch the music, the one voice left.
    service->stopSound(SoundName::WIN);
    EXPECT_EQ(backend.playingVoices().size(), 1u);

    // The first call would end at 200 ms. The second comes at 100 ms, and a restart would keep the
    // sound playing until 300 ms, so silence at 200 ms shows that the running sound was left
    // alone.
    service->playSound(SoundName::NOTIFICATION, 0, false, false);
    rt.advance(100);
    service->playSound(SoundName::NOTIFICATION, 0, false, false);
    rt.advance(100);
    EXPECT_FALSE(manager->group(SoundName::SOUND_GROUP).isPlaying(SoundName::NOTIFICATION))
        << "not restarted";

    service->stopAll();
    EXPECT_TRUE(backend.playingVoices().empty());
    EXPECT_TRUE(log->contains(logging::LogLevel::Warn, "sound Sound_Tourney is missing"));
    EXPECT_TRUE(manager->group(SoundName::SOUND_GROUP).hasSound(SoundName::CHIP_FALL));
    EXPECT_TRUE(manager->group(SoundName::MUSIC_GROUP).hasSound(SoundName::MUSIC));
}

TEST_F(SoundFixture, VibrationPassesOnlyWhileActiveAndAllowed) {
    // Active but never initialised, so the missing initialize() is what holds the vibration back.
    // It shares the fixture's list, which must still be empty when start() runs.
    VibrationManager early(std::make_unique<CountingVibe>(vibrations));
    early.setActiveApplication(true);
    early.vibrate(250);
    EXPECT_TRUE(vibrations.empty()) << "nothing before initialize";

    start();
    service->vibroClick();
    vibration->setActiveApplication(false);
    vibration->vibrate(VibrationSignal::TURN);
    vibration->setActiveApplication(true);
    settings->setSetting(SettingName::VIBRATION_ON, false);
    vibration->vibrate(VibrationSignal::TIME_ALERT);
    settings->setSetting(SettingName::VIBRATION_ON, true);
    vibration->vibrate(VibrationSignal::TIME_ALERT);
    // The click gives 50 and the last alert 100. The turn signal was dropped while inactive, and
    // the first alert while the setting was off.
    EXPECT_EQ(vibrations, (std::vector<int>{50, 100}));

    std::ostringstream debug;
    DevVibe dev(debug);
    dev.vibrate(100);
    EXPECT_EQ(debug.str(), "vibrate: 100\n");
}

TEST_F(SoundFixture, EachTapFeedbackPlaysItsSoundWithTheClickVibration) {
    struct Case {
        // A pointer to a member of the interface, so the call below goes through IClickFeedback as
        // it does for a caller that knows nothing of SoundService.
        void (IClickFeedback::*tap)();
        const char* sound;
    };
    for (const auto& [tap, sound] : {Case{&IClickFeedback::vibroClick, SoundName::CLICK},
                                     Case{&IClickFeedback::vibroMarket, SoundName::MARKET}}) {
        SCOPED_TRACE(sound);
        start();
        // start() does not clear this list; without this line the second pass would find two
        // entries of 50.
        vibrations.clear();
        IClickFeedback& feedback = *service;
        (feedback.*tap)();
        EXPECT_TRUE(manager->group(SoundName::SOUND_GROUP).isPlaying(sound));
        EXPECT_EQ(backend.playingVoices().size(), 1u) << "that sound alone";
        EXPECT_EQ(vibrations, (std::vector<int>{50}));
        // The backend is shared by both passes, so the sound is ended here and the next pass can
        // expect exactly one voice.
        service->stopAll();
    }
}

TEST_F(SoundFixture, MuteBeforeInitialisationDoesNothing) {
    sound::SoundManager bare(backend);
    VibrationManager vib(std::make_unique<MobileVibe>());
    // The loader is left empty and initialize() is never called, so the calls below must return
    // without needing a sound or a group, and must not create one.
    SoundService idle(bare, status, vib, {}, log);
    idle.setMute(true);
    idle.playSound(SoundName::WIN);
    idle.stopAll();
    EXPECT_EQ(bare.findGroup(SoundName::SOUND_GROUP), nullptr);
}

}  // namespace
}  // namespace qx::device
