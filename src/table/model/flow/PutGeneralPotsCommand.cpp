/*
 * Hands the current pots to a placer picked by the "animate" payload and completes the step when
 * that placer reports back.
 */
#include "table/model/flow/PutGeneralPotsCommand.h"

#include "table/model/pots/PutPotsModel.h"

namespace qx::table {

PutGeneralPotsCommand::PutGeneralPotsCommand(inject::Injector& injector)
    : AsyncTableStep(injector),
      animate_(*injector.getInstance<bool>("animate")),
      factory_(injector.getInstance<IPotsFactory>()),
      injector_(injector) {}

void PutGeneralPotsCommand::execute() {
    // A copy of the list: GameModel empties and refills its one list object in place, so a later
    // record can't change the pots handed to the placer.
    const PotContractList pots = *model_->game().pots();
    log_->debug("execute: {0}", pots.size());
    auto placerLog = injector_.getInstanceFor<logging::ILogger>(
        inject::InjectionTarget(animate_ ? typeid(PutPotsQueueModel) : typeid(PutPotsModel)));
    std::unique_ptr<IPutPotsModel> placer;
    if (animate_) {
        placer = std::make_unique<PutPotsQueueModel>(*model_, model_->potsModel(), *factory_, placerLog);
    } else {
        placer = std::make_unique<PutPotsModel>(*model_, model_->potsModel(), *factory_, placerLog);
    }
    placer->run(pots, guarded([this] {
                    log_->debug("complete");
                    dispatchComplete(true);
                }));
}

}  // namespace qx::table
