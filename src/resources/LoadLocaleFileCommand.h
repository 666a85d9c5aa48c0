#pragma once

#include <memory>
#include <string>

#include "platform/async/Promise.h"
#include "platform/inject/Command.h"

namespace qx::inject {
class Injector;
}
namespace qx::locale {
struct LocaleDataPayload;
}

namespace qx::resources {

class FileLoader;
class ResourceService;

// Reads a locale file of the resource folder into the payload's stringLocaleData.
// Fails with AssetsError 3 when the file is missing or cannot be read.
//
// Payloads: the path inside the folder as std::string named "localeFile", and a
// LocaleDataPayload; takes ResourceService from the injector.
class LoadLocaleFileCommand final : public inject::AsyncCommand {
public:
    static constexpr const char* LOCALE_FILE = "localeFile";

    explicit LoadLocaleFileCommand(inject::Injector& injector);
    LoadLocaleFileCommand(ResourceService& service, std::string localeFile,
                          std::shared_ptr<locale::LocaleDataPayload> payload);
    ~LoadLocaleFileCommand() override;

    void execute() override;
    void cancel() override;

    // Reads one file outside a command map; resolves with its text.
    static async::Promise<std::string> run(ResourceService& service, std::string localeFile);

private:
    void fail(const std::string& reason);

    ResourceService& service_;
    std::string localeFile_;
    std::shared_ptr<locale::LocaleDataPayload> payload_;
    std::unique_ptr<FileLoader> loader_;
};

}  // namespace qx::resources
