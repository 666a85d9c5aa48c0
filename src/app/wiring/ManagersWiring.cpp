/*
 * Maps the device-status manager and the analytics and crash trackers, each obtained from a
 * platform factory. Two holder classes own those factories together with the kits and helpers they
 * depend on, and the injector hands out pointers that share ownership of the holder rather than of
 * the service alone. The trackers are built while mapManagers runs, so the runtime and any
 * Firebase kits must be mapped before it. The status holder is built on request, when its network,
 * URL and property services must be available.
 */
#include "app/wiring/ManagersWiring.h"

#include <iostream>
#include <memory>
#include <string>

#include "base/ApplicationProperties.h"
#include "core/utils/Environment.h"
#include "core/utils/SystemUtil.h"
#include "device/Analytics.h"
#include "device/Application.h"
#include "device/KorvelExtension.h"
#include "device/MobileStatusFactory.h"
#include "device/ServerReachability.h"
#include "platform/net/ITcpSocket.h"
#include "platform/runtime/IRuntime.h"
#include "platform/sdk/FirebaseKit.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NativeExtension.h"
#include "platform/sdk/NetworkInformation.h"

namespace qx::app {

namespace {

// A platform without native extensions: every call of the maker's extension answers null.
class NoNativeExtensions final : public sdk::INativeExtensionFactory {
public:
    std::unique_ptr<sdk::INativeExtensionContext> createContext(const std::string&,
                                                                const std::string&) override {
        return nullptr;
    }
};

// The Firebase start of the run and the two tracker factories over the kits the run has.
class Trackers {
public:
    // Only the runtime is required. The three kits are optional, and a missing one is passed on to
    // the factories as a null pointer.
    explicit Trackers(inject::Injector& injector)
        : runtime_(injector.getInstance<runtime::IRuntime>()),
          firebase_(injector.tryGetInstance<sdk::IFirebaseKit>()),
          analyticsKit_(injector.tryGetInstance<sdk::IFirebaseAnalyticsKit>()),
          crashlyticsKit_(injector.tryGetInstance<sdk::ICrashlyticsKit>()) {
        const bool mobile = SystemUtil(*runtime_).isMobile();
        // Without the Firebase kit core_ stays null, and both factories below receive that null.
        if (firebase_) {
            core_ = std::make_unique<device::FirebaseCore>(*runtime_, *firebase_);
        }
        const device::FirebaseKits kits{analyticsKit_.get(), crashlyticsKit_.get()};
        analytics_ = std::make_unique<device::AnalyticsTrackerFactory>(mobile, isProductionEnvironment, kits,
                                                                       core_.get());
        errors_ = std::make_unique<device::ErrorTrackerFactory>(mobile, kits, core_.get(), std::clog);
    }

    device::IAnalyticsTracker& analytics() { return analytics_->getInstance(); }
    device::IErrorTracker& errors() { return errors_->getInstance(); }
    device::FirebaseCore* core() { return core_.get(); }

private:
    // Members are destroyed in reverse order, so the factories go before the core, and the core
    // before the kits and runtime they point to. Keep this order when adding a member.
    std::shared_ptr<runtime::IRuntime> runtime_;
    std::shared_ptr<sdk::IFirebaseKit> firebase_;
    std::shared_ptr<sdk::IFirebaseAnalyticsKit> analyticsKit_;
    std::shared_ptr<sdk::ICrashlyticsKit> crashlyticsKit_;
    std::unique_ptr<device::FirebaseCore> core_;
    std::unique_ptr<device::AnalyticsTrackerFactory> analytics_;
    std::unique_ptr<device::ErrorTrackerFactory> errors_;
};

// The status manager of the platform with everything it is made of; whoever holds the
// manager holds all of it.
class DeviceStatus {
public:
    // system_ is built from *runtime_, which works because runtime_ is declared, and therefore
    // initialised, before it.
    explicit DeviceStatus(inject::Injector& injector)
        : runtime_(injector.getInstance<runtime::IRuntime>()),
          system_(*runtime_),
          network_(injector.getInstance<sdk::INetworkInformation>()),
          urls_(injector.getInstance<sdk::IUrlOpener>()),
          application_(device::Application::buildDescriptor(), device::Application::buildPackagePrefix()) {
        // A provider mapped by the run takes precedence, and natives_ then stays null. Otherwise a
        // provider is built over the mapped native factory, or over the one that creates no
        // contexts.
        extension_ = injector.tryGetInstance<device::KorvelExtensionProvider>();
        if (!extension_) {
            natives_ = injector.tryGetInstance<sdk::INativeExtensionFactory>();
            if (!natives_) {
                natives_ = std::make_shared<NoNativeExtensions>();
            }
            // The provider is given the factory by reference, so natives_ is a member, not a
            // local, to keep the factory alive alongside it.
            extension_ = std::make_shared<device::KorvelExtensionProvider>(*natives_);
        }
        // Only the desktop probes the configured servers (a loopback-only machine has no
        // hardware network).
        if (!system_.isAndroid() && !system_.isIOS()) {
            // The socket factory and the properties are required only in this branch. On Android
            // and iOS servers_ stays null, and that null is what the status factory gets.
            sockets_ = injector.getInstance<net::ITcpSocketFactory>();
            servers_ = std::make_unique<device::ServerReachability>(
                *runtime_, *sockets_,
                device::ServerReachability::fromProperties(*injector.getInstance<ApplicationProperties>()));
        }
        device::StoreSettings store;
        store.desktopPackageName = application_.applicationIDWithPackagePrefix();
        // The dependencies point at this object's own members, so the holder must stay in place
        // once built; it is shared by pointer and not moved.
        factory_ = std::make_unique<device::MobileStatusFactory>(device::MobileStatusDeps{
            system_, *network_, *urls_, *extension_, application_, std::move(store), servers_.get()});
    }

    // The reference is valid only while this holder lives, so callers outside should get it
    // through a pointer that shares the holder, as mapManagers does.
    device::IMobileStatusManager& manager() { return *factory_->getManager(); }

private:
    std::shared_ptr<runtime::IRuntime> runtime_;
    SystemUtil system_;
    std::shared_ptr<sdk::INetworkInformation> network_;
    std::shared_ptr<sdk::IUrlOpener> urls_;
    std::shared_ptr<sdk::INativeExtensionFactory> natives_;
    std::shared_ptr<device::KorvelExtensionProvider> extension_;
    device::Application application_;
    std::shared_ptr<net::ITcpSocketFactory> sockets_;
    std::unique_ptr<device::ServerReachability> servers_;
    // Goes first: the manager refers to everything above.
    std::unique_ptr<device::MobileStatusFactory> factory_;
};

}  // namespace

void mapManagers(inject::Injector& injector) {
    injector.map<DeviceStatus>().toSingleton();
    injector.map<device::IMobileStatusManager>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<device::IMobileStatusManager> {
            // Checked before DeviceStatus is requested, because its constructor demands the
            // network information. Callers must therefore be ready for a null manager.
            if (!i.hasMapping<sdk::INetworkInformation>()) {
                return nullptr;
            }
            auto status = i.getInstance<DeviceStatus>();
            // The aliasing constructor: the pointer addresses the manager but counts as an owner
            // of the whole DeviceStatus, so the manager cannot outlast what it refers to.
            return std::shared_ptr<device::IMobileStatusManager>(status, &status->manager());
        });

    // After this function returns, the holder is kept alive by the aliased pointers mapped below:
    // two of them, or three when there is a Firebase core. Releasing one tracker does not destroy
    // the other.
    auto trackers = std::make_shared<Trackers>(injector);
    injector.map<device::IAnalyticsTracker>().toValue(
        std::shared_ptr<device::IAnalyticsTracker>(trackers, &trackers->analytics()));
    injector.map<device::IErrorTracker>().toValue(
        std::shared_ptr<device::IErrorTracker>(trackers, &trackers->errors()));
    // The push set-up waits for the same start of the Firebase services.
    if (trackers->core() != nullptr) {
        injector.map<device::FirebaseCore>().toValue(
            std::shared_ptr<device::FirebaseCore>(trackers, trackers->core()));
    }
}

}  // namespace qx::app
