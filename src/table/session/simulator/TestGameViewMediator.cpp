/*
 * Fills the form from the store when the page starts and, on the view's event, saves the submitted
 * form and sends it out on the bus.
 */
#include "table/session/simulator/TestGameViewMediator.h"

#include "core/events/IQXEventDispatcher.h"
#include "device/EncryptedLocalStorage.h"
#include "table/model/events/TableEvents.h"
#include "table/session/simulator/SimulateGameCommand.h"

namespace qx::table {

SimulatorStorage::SimulatorStorage(inject::Injector& injector) : injector_(injector) {}

SimulatorStorage::~SimulatorStorage() = default;

device::IStorage& SimulatorStorage::storage() {
    // manager_ is assigned last, so if either construction throws, the next call tries again.
    if (!manager_) {
        // The manager is built on *encrypted_, which must therefore exist first; being declared
        // first, it is also destroyed last.
        encrypted_ =
            std::make_unique<device::EncryptedLocalStorage>(*injector_.getInstance<storage::ISecureStore>());
        manager_ = std::make_unique<device::StorageManager>(*encrypted_, true);
    }
    return *manager_;
}

TestGameViewMediator::TestGameViewMediator(inject::Injector& injector)
    : inject::ViewMediator<TestGameView>(injector),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      storage_(injector.getInstance<SimulatorStorage>()),
      settings_(injector.getInstance<ISettingsPopup>()) {}

void TestGameViewMediator::initialize() {
    addViewListener(view(), TestGameView::ON_SIMULATE_TRIGGERED, [this](events::Event&) { onSimulate(); });
    view().setForm(restoreSimulateGame(storage_->storage()));
}

void TestGameViewMediator::onSimulate() {
    // The record is taken before close(), because the view being read lives in that popup.
    const SimulateGameVO record = view().form().toRecord();
    settings_->close();
    storeSimulateGame(storage_->storage(), record);
    bus_->dispatchEventClassWith<GameEvent>(SimulateGameCommand::SIMULATE_GAME, record);
}

}  // namespace qx::table
