#include "users/standin/UsersStandIns.h"

namespace qx {

StandInNotificationService::StandInNotificationService(logging::LoggerPtr log) {
    log->warn("stand-in: {0}", "NotificationService");
}

}  // namespace qx
