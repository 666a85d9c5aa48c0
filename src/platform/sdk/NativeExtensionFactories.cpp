/*
 * Creates contexts for one configured extension id each and returns null for other ids. The
 * desktop factory relays a context's toasts and log lines through its own signals, while the
 * scripted one keeps a shared record of each context that tests can read after it is destroyed.
 */
#include "platform/sdk/NativeExtensionFactories.h"

#include <stdexcept>

namespace qx::sdk {

std::unique_ptr<INativeExtensionContext> DesktopNativeExtensionFactory::createContext(
    const std::string& extensionId, const std::string&) {
    if (extensionId != deviceExtensionId_) {
        return nullptr;
    }
    auto context = std::make_unique<DesktopDeviceExtension>(facts_, urls_);
    // Signals are trackable: the forwarding ends with whichever side goes first.
    context->toastRequested().connect(toast_.make_slot());
    context->nativeLog().connect(log_.make_slot());
    return context;
}

ScriptedNativeExtension::ScriptedNativeExtension(std::map<std::string, NativeValue> scripted)
    : answers(std::move(scripted)) {
    record_->live = this;
}

ScriptedNativeExtension::~ScriptedNativeExtension() {
    // The record may be held elsewhere, so its raw pointer must not outlive the context.
    record_->live = nullptr;
}

NativeValue ScriptedNativeExtension::call(const std::string& functionName,
                                          const std::vector<NativeValue>& arguments) {
    // Checked before recording, so a refused call leaves no entry.
    if (record_->disposed) {
        throw std::logic_error("native call after dispose: " + functionName);
    }
    record_->calls.push_back({functionName, arguments});
    const auto it = answers.find(functionName);
    return it == answers.end() ? NativeValue() : it->second;
}

std::unique_ptr<INativeExtensionContext> ScriptedNativeExtensionFactory::createContext(
    const std::string& extensionId, const std::string& contextType) {
    if (extensionId != extensionId_) {
        return nullptr;
    }
    // The answers are copied: changing the factory's map later affects only contexts made
    // afterwards.
    auto context = std::make_unique<ScriptedNativeExtension>(answers);
    made.push_back(context->record());
    contextTypes.push_back(contextType);
    return context;
}

}  // namespace qx::sdk
