#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "social/accounts/IAccountManager.h"

namespace qx::device {
class KorvelExtensionProvider;
}

namespace qx::social {

// Android: the device id is the MD5 of the IMEI (below API level 23) or else of
// the Android id; the user name is the account identity up to its "@".
class AndroidAccountManager final : public IAccountManager {
public:
    static constexpr std::int64_t NO_IMEI_API_LEVEL = 23;

    explicit AndroidAccountManager(inject::Injector& injector);

    std::optional<std::string> getUserName() override;
    // None without an IMEI and an Android id: the digest of nothing would give every
    // such device one shared account.
    std::optional<std::string> getDeviceId() override;

private:
    logging::LoggerPtr logger_;
    std::shared_ptr<device::KorvelExtensionProvider> extension_;
};

}  // namespace qx::social
