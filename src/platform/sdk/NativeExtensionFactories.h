#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/DesktopDeviceExtension.h"
#include "platform/sdk/NativeExtension.h"

namespace qx::sdk {

// The desktop's extensions: the maker's device extension under its id, answered by
// DesktopDeviceExtension; no other extension is present.
class DesktopNativeExtensionFactory final : public INativeExtensionFactory {
public:
    DesktopNativeExtensionFactory(std::string deviceExtensionId, DesktopDeviceFacts facts, IUrlOpener& urls)
        : deviceExtensionId_(std::move(deviceExtensionId)), facts_(std::move(facts)), urls_(urls) {}

    std::unique_ptr<INativeExtensionContext> createContext(const std::string& extensionId,
                                                           const std::string& contextType) override;

    // The toasts and native log lines of every device context made here.
    sigc::signal<void(const std::string& text, std::int64_t duration)>& toastRequested() { return toast_; }
    sigc::signal<void(const std::string& line)>& nativeLog() { return log_; }

private:
    std::string deviceExtensionId_;
    DesktopDeviceFacts facts_;
    IUrlOpener& urls_;
    sigc::signal<void(const std::string&, std::int64_t)> toast_;
    sigc::signal<void(const std::string&)> log_;
};

// A native side that answers each call name with a set value and keeps every call:
// for tests of the code above an extension. What it kept outlives it.
class ScriptedNativeExtension final : public INativeExtensionContext {
public:
    struct Call {
        std::string name;
        std::vector<NativeValue> arguments;
    };
    struct Record {
        std::vector<Call> calls;
        bool disposed = false;
        ScriptedNativeExtension* live = nullptr;  // null once the context is gone
    };

    explicit ScriptedNativeExtension(std::map<std::string, NativeValue> answers = {});
    ~ScriptedNativeExtension() override;

    NativeValue call(const std::string& functionName, const std::vector<NativeValue>& arguments) override;
    void dispose() override { record_->disposed = true; }

    void raiseStatus(const NativeStatusEvent& event) { status_.emit(event); }
    const std::shared_ptr<Record>& record() const { return record_; }

    std::map<std::string, NativeValue> answers;  // a name without an answer gives null

private:
    std::shared_ptr<Record> record_ = std::make_shared<Record>();
};

// Hands out ScriptedNativeExtension contexts for one extension id and keeps the
// record of each.
class ScriptedNativeExtensionFactory final : public INativeExtensionFactory {
public:
    explicit ScriptedNativeExtensionFactory(std::string extensionId) : extensionId_(std::move(extensionId)) {}

    std::unique_ptr<INativeExtensionContext> createContext(const std::string& extensionId,
                                                           const std::string& contextType) override;

    // The answers every new context starts with.
    std::map<std::string, NativeValue> answers;
    std::vector<std::shared_ptr<ScriptedNativeExtension::Record>> made;
    std::vector<std::string> contextTypes;

private:
    std::string extensionId_;
};

}  // namespace qx::sdk
