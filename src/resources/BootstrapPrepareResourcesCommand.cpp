/*
 * Prepares the game's resources at start-up as a sequence of commands, from making the folder to
 * setting up sound and vibration. The steps share their results through injected objects: the
 * configuration step fills the ResourcesModel, which the space check and the main set then read,
 * and the sets load into the asset managers. The sequence remembers the positions of two steps, so
 * that it can prepare the theme and the texts as soon as these succeed. Only when the whole
 * sequence succeeds are the table metrics and the card factory initialised.
 */
#include "resources/BootstrapPrepareResourcesCommand.h"

#include <pugixml.hpp>
#include <string>

#include "base/ITheme.h"
#include "base/StartupErrors.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILocaleUtil.h"
#include "core/locale/LoadLocaleLanguageCommand.h"
#include "core/locale/LocaleDataPayload.h"
#include "core/logging/NullLogger.h"
#include "device/InitDeviceCommands.h"
#include "device/SoundName.h"
#include "platform/inject/Injector.h"
#include "resources/AssetCommands.h"
#include "resources/AssetUtil.h"
#include "resources/ResPack.h"
#include "resources/ResourceService.h"
#include "resources/ResourcesModel.h"
#include "resources/ScreenAssetSets.h"
#include "resources/TableSceneServices.h"

namespace qx::resources {

namespace {

// The logger is optional in the injector; the shared null logger stands in, so the commands below
// can log without testing for null.
logging::LoggerPtr loggerOf(inject::Injector& injector) {
    logging::LoggerPtr log = injector.tryGetInstance<logging::ILogger>();
    return log ? log : logging::NullLogger::shared();
}

// Wraps the failure as an exception_ptr, the form in which commands carry errors. The id tells the
// start-up which stage failed.
async::Error assetsError(int id, const std::string& message = {}) {
    return std::make_exception_ptr(AssetsError(id, nullptr, message));
}

}  // namespace

PrepareResourceDirectoryCommand::PrepareResourceDirectoryCommand(inject::Injector& injector)
    : service_(injector.getInstance<ResourceService>()), log_(loggerOf(injector)) {}

// Any std::exception thrown while making the folder becomes PREPARE_ASSETS_DIR, with its text both
// logged and put in the error.
void PrepareResourceDirectoryCommand::execute() {
    try {
        service_->prepareResourcesDirectory();
        log_->debug("resources directory: {0}", service_->resourcesNativePath());
        dispatchComplete(true);
    } catch (const std::exception& e) {
        log_->error("prepare resources directory: {0}", e.what());
        dispatchFailure(assetsError(AssetsError::PREPARE_ASSETS_DIR, e.what()));
    }
}

GetResourceConfigCommand::GetResourceConfigCommand(inject::Injector& injector)
    : model_(injector.getInstance<ResourcesModel>()),
      assets_(injector.getInstance<AssetUtil>()),
      text_(injector.tryGetInstance<std::string>(CONFIG_TEXT)),
      log_(loggerOf(injector)) {}

void GetResourceConfigCommand::execute() {
    try {
        // A text given through the injector replaces the embedded configuration entirely; the two
        // are not merged.
        const std::vector<ResourceConfig> all =
            parseResourceConfigs(text_ ? std::string_view(*text_) : ResConfig::config);
        // The cast drops any fraction, so a factor of 1.5 selects the entries of scale 1.
        const int scale = static_cast<int>(assets_->scaleFactor());
        model_->setResourceConfig(ResourcesModel::filterAssetsVector(all, patterns::device(scale)));
    } catch (const std::exception& e) {
        log_->fatal("Get res config fatal error: {0}", e.what());
        dispatchFailure(assetsError(AssetsError::ASSETS_LOAD_ERROR, e.what()));
        return;
    }
    // Stands outside the try block, so an exception thrown by whoever handles the completion is
    // not reported as a configuration failure. The return above keeps a failed read from also
    // completing with success.
    dispatchComplete(true);
}

CheckSpaceAvailableCommand::CheckSpaceAvailableCommand(inject::Injector& injector)
    : service_(injector.getInstance<ResourceService>()),
      model_(injector.getInstance<ResourcesModel>()),
      log_(loggerOf(injector)) {}

void CheckSpaceAvailableCommand::execute() {
    const double free = service_->resourcesPathSpaceAvailable();
    // What storage already holds needs no room: a full cache starts on a nearly full disk.
    const double missing = model_->getMissingResourcesSize(
        [this](const ResourceConfig& config) { return service_->isInvalidResourceFile(config); });
    log_->debug("space available: {0}, to write: {1}", free, missing);
    if (ResourcesModel::isSpaceAvailableFor(missing, free, RESERVE_BYTES)) {
        dispatchComplete(true);
        return;
    }
    log_->warn("check space available fail, free: {0}, to write: {1}, reserve: {2}", free, missing,
               RESERVE_BYTES);
    // The doubles are cast to integers because std::to_string would print six decimals,
    // "3000000.000000" instead of "3000000".
    dispatchFailure(assetsError(AssetsError::CHECK_SPACE_AVAILABLE,
                                "free space " + std::to_string(static_cast<long long>(free)) +
                                    " bytes, to write " + std::to_string(static_cast<long long>(missing)) +
                                    " bytes and a reserve of " +
                                    std::to_string(static_cast<long long>(RESERVE_BYTES))));
}

// The bundle is built here in the constructor from the model's configuration, so this command must
// be created after GetResourceConfigCommand has run. RunEveryStep lets the load go ahead even when
// a copy has failed.
LoadMainAssetsCommand::LoadMainAssetsCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::RunEveryStep) {
    auto assets = injector.getInstance<AssetUtil>();
    auto model = injector.getInstance<ResourcesModel>();
    const int scale = static_cast<int>(assets->scaleFactor());
    ResourcesBundle bundle(ResourcesModel::filterAssetsVector(model->config(), patterns::mainSet(scale)));
    addStep<UpdateResourcesCommand>().withPayload<ResourcesBundle>(bundle);
    // The manager is passed under its base type, because payloads are looked up by type and the
    // loading command asks for a DefaultAssetManager. The pointer still shares ownership with the
    // AssetUtil.
    addStep<LoadAssetsQueueCommand>().withPayload<ResourcesBundle>(bundle).withPayload<DefaultAssetManager>(
        std::shared_ptr<DefaultAssetManager>(assets));
}

AddEmbedSoundsCommand::AddEmbedSoundsCommand(inject::Injector& injector)
    : assets_(injector.getInstance<AssetUtil>()) {}

// The pack stores a sound under its name plus "$wav", while the manager keeps it under the bare
// name. Sounds already held are left alone, so running this again changes nothing for them, and a
// name absent from the pack is passed over without an error.
void AddEmbedSoundsCommand::execute() {
    std::vector<const char*> names(device::SoundName::EFFECTS.begin(), device::SoundName::EFFECTS.end());
    names.push_back(device::SoundName::MUSIC);
    for (const char* name : names) {
        if (assets_->getSound(name)) {
            continue;
        }
        if (const auto wav = ResEmbedded::get(std::string(name) + "$wav")) {
            assets_->addSound(name, *wav);
        }
    }
}

BootstrapPrepareResourcesCommand::BootstrapPrepareResourcesCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure),
      assets_(injector.getInstance<AssetUtil>()),
      theme_(injector.tryGetInstance<ITheme>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      descriptor_(injector.getInstance<IGameObjectDescriptor>()),
      cards_(injector.getInstance<ICardsFactory>()),
      payload_(std::make_shared<locale::LocaleDataPayload>()),
      log_(loggerOf(injector)) {
    const std::string code = injector.getInstance<locale::IDeviceService>()->currentLocaleCode();
    addStep<PrepareResourceDirectoryCommand>();
    addStep<GetResourceConfigCommand>();
    addStep<CheckSpaceAvailableCommand>();
    // Read just before the step is added, the count is that step's index: three steps are queued,
    // so this is 3, and localeStep_ below becomes 7. A step inserted earlier shifts both values
    // correctly, but nothing may come between the count and its addStep.
    mainStep_ = stepCount();
    addStep<LoadMainAssetsCommand>();
    addStep<PrepareLobbyAssetsCommand>();
    addStep<PrepareMarketAssetsCommand>();
    addStep<AddEmbedSoundsCommand>();
    localeStep_ = stepCount();
    addStep<locale::LoadLocaleLanguageCommand>()
        .withPayload<std::string>(code, locale::LoadLocaleLanguageCommand::LOCALE_CODE)
        .withPayload<locale::LocaleDataPayload>(payload_);
    addStep<device::InitSoundManagerCommand>();
    addStep<device::InitVibrationManagerCommand>();
}

void BootstrapPrepareResourcesCommand::execute() {
    // Registered before the sequence starts, so that a run which ends at once still reaches it.
    // The descriptor is initialised first because the card factory takes it as input.
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        log_->debug("complete, success: {0}", outcome.success);
        if (outcome.success) {
            descriptor_->init();
            cards_->init(*descriptor_);
        }
    });
    SequenceCommand::execute();
}

// Keeps the index for dispatchComplete, which uses it to decide whether the error is passed on.
void BootstrapPrepareResourcesCommand::stepFailed(std::size_t index, const inject::CommandOutcome&) {
    failedStep_ = index;
}

void BootstrapPrepareResourcesCommand::dispatchComplete(bool success, std::any data, async::Error error) {
    // A failed space check is step 2 and keeps its AssetsError; a failure at step 3, the main set,
    // or later has its error removed. With no failed step recorded the index is 0, so the error
    // stays.
    if (!success && failedStep_ >= mainStep_) {
        error = nullptr;
    }
    SequenceCommand::dispatchComplete(success, std::move(data), std::move(error));
}

void BootstrapPrepareResourcesCommand::stepSucceeded(std::size_t index, bool skipped) {
    if (skipped) {
        return;
    }
    // Both run before the next step starts.
    if (index == mainStep_ && theme_) {
        // The theme gets its controls from the main manager, so this waits for the main set and
        // still comes before the lobby and market sets.
        theme_->initializeControls(*assets_);
    } else if (index == localeStep_) {
        pugi::xml_document document;
        // Text that cannot be parsed is logged but does not stop the start-up: the language data
        // is left out, the words tag is still set and the sequence goes on. The document lives
        // only until the end of this block.
        if (document.load_string(payload_->stringLocaleData.c_str())) {
            locale_->addLocaleData(document);
        } else {
            log_->error("locale data is not XML");
        }
        locale_->setGlobalVolatileWordsTag(COMMON_WORDS_TAG);
    }
}

}  // namespace qx::resources
