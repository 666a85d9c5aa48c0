#pragma once

#include <memory>

#include "platform/inject/Injector.h"
#include "platform/inject/Mediator.h"
#include "table/session/simulator/TestGameView.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::device {
class IStorage;
class EncryptedLocalStorage;
class StorageManager;
}  // namespace qx::device

namespace qx::table {

// The settings popup (settings): the simulator's page lives in it and closes it.
class ISettingsPopup {
public:
    virtual ~ISettingsPopup() = default;
    // closeByClass of PopupSettingsView.
    virtual void close() = 0;
};

// The simulator form's store for the whole run: the encrypted local store in safe mode,
// made the first time a page asks for it.
class SimulatorStorage {
public:
    explicit SimulatorStorage(inject::Injector& injector);
    ~SimulatorStorage();
    device::IStorage& storage();

private:
    inject::Injector& injector_;
    std::unique_ptr<device::EncryptedLocalStorage> encrypted_;
    std::unique_ptr<device::StorageManager> manager_;
};

// The page's logic: the last submitted form shown at start; "Simulate" closes the
// settings popup, stores the form and raises "simulate_game" with it.
class TestGameViewMediator final : public inject::ViewMediator<TestGameView> {
public:
    explicit TestGameViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    void onSimulate();

    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<SimulatorStorage> storage_;
    std::shared_ptr<ISettingsPopup> settings_;
};

}  // namespace qx::table
