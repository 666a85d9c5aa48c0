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

// The profile popup of a seat's player, the profile's.
class IUserProfilePopup {
public:
    virtual ~IUserProfilePopup() = default;
    virtual void showUserProfile(const std::shared_ptr<table::IUserBaseModel>& user) = 0;
};

// The market's exchange page, open on a currency.
class IMarketExchange {
public:
    virtual ~IMarketExchange() = default;
    virtual void showExchange(int currencyId) = 0;
};

// The avatar menu's popups through the run's popup manager: the rebuy popup and the
// video complaint; the market screen through the table session's market neighbour, its
// exchange page, the profile popup and the gift shop through their neighbours. A popup
// whose neighbour the run lacks is a wiring fault, logged at error level.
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
    std::shared_ptr<IUserProfilePopup> profile_;
    std::shared_ptr<IMarketExchange> exchange_;
    logging::LoggerPtr logger_;
};

}  // namespace qx::table::scene
