#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "table/scene/seat/SeatNeighbours.h"

namespace qx::theme {
class PopupManager;
}
namespace qx::table {
class IMarketView;
}

namespace qx::table::scene {

// The avatar menu's popups through the run's popup manager: the rebuy popup and the
// video complaint; the market screen through the table session's market neighbour.
// The gift shop through its neighbour where the run has one. The profile popup, the
// market's exchange page, and the gift shop without its neighbour are not built here:
// asking for them logs WARN "stand-in: <class>" and opens nothing.
class SeatPopups final : public ISeatPopups {
public:
    explicit SeatPopups(inject::Injector& injector);
    ~SeatPopups() override;

    void showUserProfile(const std::shared_ptr<table::IUserBaseModel>& user) override;
    void showMarket(const std::string& page, std::optional<int> exchange) override;
    void showRebuy() override;
    void showGiftsShop(const std::shared_ptr<table::IUserBaseModel>& user) override;
    void showClaimVideo(const std::string& globalUserId, int tableId, qx::scene::Bitmap snapshot) override;

private:
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<IMarketView> market_;
    std::shared_ptr<IGiftsShopPopup> giftsShop_;
    logging::LoggerPtr logger_;
};

}  // namespace qx::table::scene
