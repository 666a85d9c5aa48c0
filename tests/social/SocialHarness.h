/*
 * Wires a social service to in-memory and manual parts, so that a test can steer time, settings
 * and storage and read back the log and the stored record. SocialHarness owns these parts and maps
 * them in its injector, from which service() takes the service; the tests change mappings before
 * they first call it. EventRecorder listens on a dispatcher, such as the service, and keeps the
 * types in order of arrival, so it has to exist before the call whose events are checked.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/ApplicationProperties.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/Random.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/storage/MemorySecureStore.h"
#include "social/accounts/DevAccountManager.h"
#include "social/accounts/IAccountManager.h"
#include "social/model/LocalStorageService.h"
#include "social/model/SocialModel.h"
#include "social/realms/SocialService.h"
#include "support/TestProperties.h"

namespace qx::social::testing {

// The path is relative to QX_SOURCE_DIR. A file that cannot be opened gives an empty string and no
// error, so a caller that depends on the text has to check for that.
inline std::string readSourceFile(const std::string& path) {
    std::ifstream in(std::string(QX_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The social service of one desktop run, with the test properties, an in-memory
// store, a manual clock and one capturing logger for every class.
struct SocialHarness {
    // storedText() and storeText() go straight to the store under this key, so it must equal the
    // key the service uses for its record.
    static constexpr const char* STORAGE_KEY = "QXVAuthData_com.qxpoker.client";
    static constexpr const char* LOCAL_KEY = "Desk test key, ok";

    runtime::ManualRuntime runtime;
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    QXEventDispatcher dispatcher;
    std::shared_ptr<storage::MemorySecureStore> store = std::make_shared<storage::MemorySecureStore>();
    ApplicationProperties properties;
    std::unique_ptr<CurrentDateTimeUtil> clock;
    // Declared last so that it is destroyed first, while the runtime, dispatcher, properties and
    // clock handed to it still exist.
    inject::Injector injector;

    SocialHarness() {
        runtime.facts().platform = runtime::Platform::Desktop;
        runtime.facts().language = "en";
        runtime.facts().preferredLanguages = {"en"};
        properties.prepareConfigs(qx::testing::testPropertiesText());
        clock = std::make_unique<CurrentDateTimeUtil>(runtime, [](std::string_view) {});
        clock->updateTimeTick();
        injector.map<runtime::IRuntime>().toValue(runtime);
        injector.map<logging::ILogger>().toValue(log);
        injector.map<IQXEventDispatcher>().toValue(dispatcher);
        injector.map<storage::ISecureStore>().toValue(store);
        injector.map<ApplicationProperties>().toValue(properties);
        injector.map<CurrentDateTimeUtil>().toValue(*clock);
        // The fixed seed makes the draws from this generator repeat from run to run.
        injector.map<Random>().toValue(std::make_shared<Random>(7));
        injector.map<IAccountManager>().toSingleton<DevAccountManager>();
        injector.map<LocalStorageService>().toSingleton();
        injector.map<SocialService>().toSingleton();
        injector.map<SocialModel>().toSingleton();
    }

    // The clock moves by frames: one tick per second of the step.
    void advanceSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The runtime moves first and the tick then picks up the new time; in the other order
            // the clock would lag one second behind.
            runtime.advance(1000);
            clock->updateTimeTick();
        }
    }

    // The mapping is a singleton, so repeated calls reach the same service and its state carries
    // over between them.
    SocialService& service() { return *injector.getInstance<SocialService>(); }

    // Gives "" when there is no record, which is how the tests check that one was removed.
    std::string storedText() {
        const auto bytes = store->read(STORAGE_KEY);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    // Writes the bytes unchanged and past the service, so a test can plant a record that is broken
    // or belongs to somebody else.
    void storeText(const std::string& text) {
        store->write(STORAGE_KEY, storage::Bytes(text.begin(), text.end()));
    }

    // No line of the log holds the text.
    bool logHolds(const std::string& text) const {
        // A substring search, so a value inside a longer message is found as well.
        for (const auto& entry : log->entries()) {
            if (entry.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// Counts the social events sent on a dispatcher, in order.
struct EventRecorder {
    std::vector<std::string> types;
    // Declared after types and so destroyed before it, which leaves no listener that could write
    // into a list already gone.
    std::vector<events::ScopedListener> listeners;

    EventRecorder(events::EventDispatcher& dispatcher, std::initializer_list<const char*> watched) {
        for (const char* type : watched) {
            // The lambda holds this, so a recorder has to stay where it was built: listeners taken
            // along by a move would still write to the old object.
            listeners.emplace_back(dispatcher, type,
                                   [this](events::Event& event) { types.push_back(event.type()); });
        }
    }
};

}  // namespace qx::social::testing
