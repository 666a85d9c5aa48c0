/*
 * Sets up the services that resource commands take from the application and runs such commands to
 * their end on a hand-driven clock. One Journal stands in for the theme, the table scene
 * descriptor and the card factory, so calls to all three fall into one list in their true order. A
 * test builds a harness over a storage folder, calls run with a command type, then looks at the
 * outcome, the journal, the log or the public members. Nothing happens between calls unless the
 * runtime is advanced.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/ITheme.h"
#include "core/events/QXEventDispatcher.h"
#include "core/locale/DeviceService.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/CapturingLogger.h"
#include "device/IMobileStatusManager.h"
#include "device/SettingsManager.h"
#include "device/SoundService.h"
#include "device/VibrationManager.h"
#include "platform/inject/Context.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/storage/Amf3.h"
#include "platform/storage/MemorySecureStore.h"
#include "platform/ui/Theme.h"
#include "platform/ui/text/FontRegistry.h"
#include "resources/AssetUtil.h"
#include "resources/FileWorker.h"
#include "resources/ResourceService.h"
#include "resources/ResourcesModel.h"
#include "resources/TableSceneServices.h"
#include "support/FakeMobileStatus.h"

namespace qx::resources::testing {

// Writes down what the resource steps ask of the theme and of the table scene.
class Journal final : public ITheme, public IGameObjectDescriptor, public ICardsFactory {
public:
    void initialize() override { calls.push_back("theme.initialize"); }
    void initializeControls(ui::IAssetManager& assets) override {
        // Also records whether the table_half texture could be had at that moment: "theme.controls
        // 1" if so, "theme.controls 0" if not.
        calls.push_back("theme.controls " + std::to_string(assets.getTexture("table_half") != nullptr));
        // Taken at the time of the call, because fonts registered later would hide a wrong order
        // of steps. Stays false while no registry is set.
        mainFontsAtControls = fonts && fonts->has("myriad_pro_semibold");
    }
    void initializeLobby(ui::IAssetManager&) override { calls.push_back("theme.lobby"); }
    void disposeLobbyStyles() override { calls.push_back("theme.disposeLobby"); }
    void initializeMiniGames(ui::IAssetManager&) override { calls.push_back("theme.miniGames"); }
    void disposeMiniGamesStyles() override { calls.push_back("theme.disposeMiniGames"); }
    ui::Theme& styles() override { return styles_; }
    void init() override { calls.push_back("descriptor.init"); }
    void init(IGameObjectDescriptor&) override { calls.push_back("cards.init"); }

    // Matches the whole entry, so controls must be counted with their 0 or 1, as in
    // "theme.controls 1".
    std::size_t count(const std::string& call) const {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }

    std::vector<std::string> calls;
    // The text system's fonts, and whether the main set's were there for the controls.
    const ui::FontRegistry* fonts = nullptr;
    bool mainFontsAtControls = false;

private:
    ui::Theme styles_;
};

// Free of the test framework: the benchmarks use it too.
//
// Everything the resource steps take from the application, wired as the context
// wires it, over a storage folder of the test's own. A new harness over the same
// folder is a new launch.
class ResourceHarness {
public:
    explicit ResourceHarness(const std::filesystem::path& storage, int scale = 1) {
        assets->setScaleFactor(scale);
        assets->setStageSize(569, 320);
        // Built here, not at its declaration, because it needs the storage folder. The function it
        // receives reads the scale at each call, so a later change of the factor is seen; it holds
        // a plain pointer and does not keep the AssetUtil alive.
        service = std::make_shared<ResourceService>(
            runtime, worker, storage, model,
            [a = assets.get()] { return static_cast<int>(a->scaleFactor()); }, log);
        inject::Injector& injector = context.injector();
        injector.map<ResourceService>().toValue(service);
        // The same object under a second type, so that locale lookups and resource commands share
        // one state.
        injector.map<locale::ILocaleResources>().toValue(service);
        injector.map<ResourcesModel>().toValue(model);
        injector.map<AssetUtil>().toValue(assets);
        injector.map<locale::IDeviceService>().toValue(device);
        injector.map<locale::ILocaleUtil>().toValue(texts);
        // One journal under three interfaces is what keeps their calls in a common order.
        injector.map<ITheme>().toValue(journal);
        injector.map<IGameObjectDescriptor>().toValue(journal);
        injector.map<ICardsFactory>().toValue(journal);
        injector.map<logging::ILogger>().toValue(log);
        injector.map<IQXEventDispatcher>().toValue(dispatcher);
        injector.map<storage::ISecureStore>().toValue(store);
        injector.map<storage::Amf3ClassRegistry>().toValue(classes);
        // The only mapping made by type: the injector creates this object itself, so it has no
        // member here.
        injector.map<device::SettingsManager>().toSingleton();
        injector.map<device::VibrationManager>().toValue(vibration);
        injector.map<device::SoundService>().toValue(sound);
        injector.map<ui::FontRegistry>().toValue(fonts);
        // The same registry as the one mapped above; without it the journal would report the fonts
        // as missing.
        journal->fonts = &fonts;
    }

    // Runs a command to its end; its outcome.
    template <class C>
    inject::CommandOutcome run(std::function<void(double)> progress = {}) {
        std::optional<inject::CommandOutcome> outcome;
        auto call = context.directCommandMap().map<C>();
        // An empty function is not passed on, so a command run without progress gets no such
        // payload. The payload is given with both its exact type and its name.
        if (progress) {
            call.template withPayload<std::function<void(double)>>(progress, "onProgressCallback");
        }
        call.withCompleteCallback([&](const inject::CommandOutcome& done) { outcome = done; }).execute();
        // Each turn is 1 ms, so a command gets at most 10 s of simulated time. One that ends
        // inside execute skips the loop.
        for (int turn = 0; turn < 10000 && !outcome; ++turn) {
            runtime.advance(1);
        }
        // Lets work that was queued as the command ended run before the caller looks at the
        // results.
        runtime.runPending();
        // Not ended counts as failed, with no error.
        return outcome.value_or(inject::CommandOutcome{});
    }

    // Later members take earlier ones by reference, so the order of declaration is also the order
    // of construction: the runtime and dispatcher must precede the context, and the runtime the
    // worker, assets and device.
    runtime::ManualRuntime runtime;
    QXEventDispatcher dispatcher;
    ui::FontRegistry fonts;
    inject::Context context{runtime, dispatcher};
    InlineFileWorker worker{runtime};
    std::shared_ptr<ResourcesModel> model = std::make_shared<ResourcesModel>();
    std::shared_ptr<AssetUtil> assets = std::make_shared<AssetUtil>(runtime);
    std::shared_ptr<ResourceService> service;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    locale::LocaleUtil texts;
    locale::DeviceService device{runtime, {"en", "1.0"}};
    storage::MemorySecureStore store;
    storage::Amf3ClassRegistry classes;
    // Must precede the vibration manager, whose DevVibe is given this stream.
    std::ostringstream vibrations;
    std::shared_ptr<device::VibrationManager> vibration =
        std::make_shared<device::VibrationManager>(std::make_unique<device::DevVibe>(vibrations));
    sound::SilentAudioBackend backend{runtime};
    sound::SoundManager manager{backend};
    qx::testing::FakeMobileStatus status{"Dev"};
    // Needs the sound manager, status, vibration and log above to exist already. The sound source
    // is left empty.
    std::shared_ptr<device::SoundService> sound = std::make_shared<device::SoundService>(
        manager, status, *vibration, device::SoundService::SoundSource{}, log);
};

}  // namespace qx::resources::testing
