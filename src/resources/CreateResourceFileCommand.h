#pragma once

#include <memory>

#include "base/ExecuteLimitCommand.h"
#include "platform/async/Promise.h"
#include "resources/ResourceConfig.h"

namespace qx::inject {
class Injector;
}

namespace qx::resources {

class FileSaver;
class ResourceService;

// Copies one entry's file from the pack of the current scale set into the resource
// folder, replacing what is there; one failed attempt is tried again. Fails with
// AssetsError 3.
//
// Payloads: the ResourceConfig; takes ResourceService from the injector.
class CreateResourceFileCommand final : public ExecuteLimitCommand {
public:
    static constexpr int ATTEMPTS = 2;

    explicit CreateResourceFileCommand(inject::Injector& injector);
    CreateResourceFileCommand(ResourceService& service, ResourceConfig config);
    ~CreateResourceFileCommand() override;

    void execute() override;
    void executeInternal() override;
    void cancel() override;

    // Runs one copy outside a command map; the promise settles as the command ends.
    static async::Promise<void> run(ResourceService& service, ResourceConfig config);

private:
    void finish(bool success, async::Error error = {});

    ResourceService& service_;
    ResourceConfig config_;
    std::unique_ptr<FileSaver> saver_;
};

}  // namespace qx::resources
