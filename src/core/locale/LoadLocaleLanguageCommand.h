#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"

namespace qx::locale {

class IDeviceService;
class ILocaleResources;
struct LocaleDataPayload;

// Loads a language's locale file into the payload's stringLocaleData: copies the
// packed file into storage first when it is missing there or of another size,
// then reads it. Both steps run even when the copy failed; the load succeeds only
// when both did.
//
// Payloads: the code as std::string named "localeCode", and a LocaleDataPayload.
// Takes from the injector: IDeviceService, ILocaleResources, its logger.
// An unregistered code or a language without a resource entry fails the load
// with its error ("Invalid locale code: ", "Locale file '…' not found in remote config").
class LoadLocaleLanguageCommand final : public inject::AsyncCommand {
public:
    static constexpr const char* LOCALE_CODE = "localeCode";

    explicit LoadLocaleLanguageCommand(inject::Injector& injector);

    void execute() override;

private:
    void read(const std::string& path, async::Error copyError);

    std::string code_;
    std::shared_ptr<LocaleDataPayload> payload_;
    std::shared_ptr<IDeviceService> device_;
    std::shared_ptr<ILocaleResources> resources_;
    std::shared_ptr<runtime::IRuntime> runtime_;
    logging::LoggerPtr log_;
};

}  // namespace qx::locale
