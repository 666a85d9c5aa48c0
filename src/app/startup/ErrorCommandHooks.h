#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/SequenceCommand.h"

namespace qx::app {

// The end of a failed start-up run: tidies the connection, the social sign-in and
// the user as the failure calls for, each step only where its guard approves, then
// sends "init_application_error" with the message, whatever the steps did.
class ErrorCommandHook : public inject::SequenceCommand {
public:
    enum class Tidy { Disconnect, SocialLogout, DisposeUser };
    enum class Log { Warn, Debug, None };

    struct Spec {
        std::vector<Tidy> steps;
        std::string messageKey;
        bool restartAvailable = false;
        bool visitMarket = false;
        Log log = Log::Warn;
        bool logComplete = false;
    };

    ErrorCommandHook(inject::Injector& injector, Spec spec);
    void execute() override;

protected:
    // The message's values ({0}, {1}); none by default.
    virtual locale::PhraseValues messageValues() { return {}; }
    logging::ILogger& logger() { return *logger_; }

private:
    void finishHook();

    Spec spec_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    logging::LoggerPtr logger_;
};

class ServerConnectionErrorCommandHook final : public ErrorCommandHook {
public:
    explicit ServerConnectionErrorCommandHook(inject::Injector& injector);
};
class TechnicalWorkErrorCommandHook final : public ErrorCommandHook {
public:
    explicit TechnicalWorkErrorCommandHook(inject::Injector& injector);
};
class UserGameBannedErrorCommandHook final : public ErrorCommandHook {
public:
    explicit UserGameBannedErrorCommandHook(inject::Injector& injector);

protected:
    locale::PhraseValues messageValues() override { return values_; }

private:
    locale::PhraseValues values_;
};
class InvalidSessionIdErrorCommandHook final : public ErrorCommandHook {
public:
    explicit InvalidSessionIdErrorCommandHook(inject::Injector& injector);
};
class DefaultErrorCommandHook final : public ErrorCommandHook {
public:
    explicit DefaultErrorCommandHook(inject::Injector& injector);
};
class TimeShiftErrorCommandHook final : public ErrorCommandHook {
public:
    explicit TimeShiftErrorCommandHook(inject::Injector& injector);
};
class CheckAppVersionErrorCommandHook final : public ErrorCommandHook {
public:
    explicit CheckAppVersionErrorCommandHook(inject::Injector& injector);

protected:
    locale::PhraseValues messageValues() override { return {locale::PhraseValue(marketName_)}; }

private:
    std::string marketName_;
};
class GetMyUserErrorCommandHook final : public ErrorCommandHook {
public:
    explicit GetMyUserErrorCommandHook(inject::Injector& injector);
};
class LoadConfigErrorCommandHook final : public ErrorCommandHook {
public:
    explicit LoadConfigErrorCommandHook(inject::Injector& injector);
};
class SocialErrorCommandHook final : public ErrorCommandHook {
public:
    explicit SocialErrorCommandHook(inject::Injector& injector);
};
class PrepareAssetDirectoryErrorCommandHook final : public ErrorCommandHook {
public:
    explicit PrepareAssetDirectoryErrorCommandHook(inject::Injector& injector);
};
class CheckSpaceAvailableErrorCommandHook final : public ErrorCommandHook {
public:
    explicit CheckSpaceAvailableErrorCommandHook(inject::Injector& injector);
};
class AssetsLoadErrorCommandHook final : public ErrorCommandHook {
public:
    explicit AssetsLoadErrorCommandHook(inject::Injector& injector);
};

// Runs the hook that a failed run's error selects (by class and id; none for a
// failure without an error). An error the table does not hold is logged FATAL
// "invalid error id ..." and ends in DefaultErrorCommandHook, so the preloader
// never waits for a message that will not come.
void runStartupErrorHook(const async::Error& error, inject::DirectCommandMap& commands,
                         logging::ILogger& logger);

}  // namespace qx::app
