#pragma once

#include <sigc++/connection.h>
#include <sigc++/functors/mem_fun.h>
#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <concepts>
#include <type_traits>

#include "platform/runtime/IRuntime.h"

namespace qx {

// The platform questions and the application's active state. The answers come
// from the runtime's platform facts, worked out once at construction; a derived
// class may answer differently. Android and iOS devices give isMobile, the
// desktop build gives isDesktop (isDesktopEmulator too when it runs on Windows),
// and a device build never gives isDesktop.
class SystemUtil : public sigc::trackable {
public:
    explicit SystemUtil(runtime::IRuntime& runtime);
    virtual ~SystemUtil() = default;
    SystemUtil(const SystemUtil&) = delete;
    SystemUtil& operator=(const SystemUtil&) = delete;

    virtual bool isWindowsOS() const { return windows_; }
    virtual bool isDesktopRuntime() const { return platform_ == runtime::Platform::Desktop; }
    // An installed application, never a page in a browser.
    virtual bool isInstalledApplication() const { return true; }
    virtual bool isLocalDesktopRuntime() const { return isDesktopRuntime(); }
    // The development build on a Windows desktop.
    virtual bool isDesktopEmulator() const {
        return isInstalledApplication() && isWindowsOS() && isDesktopRuntime();
    }
    virtual bool isDesktop() const { return isDesktopRuntime() || isDesktopEmulator(); }
    virtual bool isAndroid() const { return platform_ == runtime::Platform::Android && !isDesktopEmulator(); }
    virtual bool isIOS() const { return platform_ == runtime::Platform::IOS && !isDesktopEmulator(); }
    bool isMobile() const { return isAndroid() || isIOS(); }
    bool isWebLaunch() const { return isDesktopRuntime() && !isLocalDesktopRuntime(); }
    bool isEmulator() const { return isDesktopEmulator(); }
    bool isNativeApp() const { return isInstalledApplication(); }

    // True at start; false from deactivation to activation.
    bool isAppActive() const { return active_; }

    // Called at each change of the active state, with the new state when the
    // listener takes it. The connection removes the listener.
    template <class F>
    requires std::invocable<F&, bool> || std::invocable<F&> sigc::connection addChangeActiveListener(
        F listener) {
        if constexpr (std::is_invocable_v<F&, bool>) {
            return changed_.connect(std::move(listener));
        } else {
            return changed_.connect([f = std::move(listener)](bool) mutable { f(); });
        }
    }
    void removeChangeActiveListener(sigc::connection& connection) { connection.disconnect(); }

private:
    void setActive(bool active);
    void onActivated() { setActive(true); }
    void onDeactivated() { setActive(false); }

    runtime::Platform platform_;
    bool windows_;
    bool active_ = true;
    sigc::signal<void(bool)> changed_;
};

namespace application {

// The application's small test by the operating system, for the sign-in realms.
// On this desktop build Linux is the development launch, never Android.
class SystemUtil {
public:
    static constexpr const char* OS_WINDOWS = "windows";
    static constexpr const char* OS_ANDROID = "android";
    static constexpr const char* OS_IOS = "ios";

    explicit SystemUtil(const runtime::PlatformFacts& facts) : platform_(facts.platform) {}

    bool isDevelopLaunch() const { return platform_ == runtime::Platform::Desktop; }
    bool isAndroid() const { return platform_ == runtime::Platform::Android; }
    bool isIOs() const { return platform_ == runtime::Platform::IOS; }

private:
    runtime::Platform platform_;
};

}  // namespace application

}  // namespace qx
