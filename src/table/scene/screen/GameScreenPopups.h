#pragma once

#include <sigc++/signal.h>

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/Injector.h"
#include "table/scene/screen/ScreenNeighbours.h"
#include "table/scene/seat/SeatNeighbours.h"

namespace qx::theme {
class PopupManager;
}

namespace qx::table::scene {

// The game screen's popups over the run's popup manager: its count and its "open"
// notice, the in-game informer through the run's IGameInformer and the gift shop through
// its neighbour. The mini-games popup and help are the wirings' that wrap this one (the
// mini-games', the lobby's); one asked of this class, or a popup whose neighbour the
// run lacks, is a wiring fault, logged at error level.
class GameScreenPopups final : public IGameScreenPopups {
public:
    explicit GameScreenPopups(inject::Injector& injector);
    GameScreenPopups(std::shared_ptr<theme::PopupManager> popups, logging::LoggerPtr logger,
                     std::shared_ptr<IGameInformer> informer = nullptr);
    ~GameScreenPopups() override;

    bool isGamePopupShowing() const override { return false; }
    void closeGamePopup() override {}
    void showGamePopup(std::optional<int> minBlind) override;
    bool isInformerShowing() const override;
    void closeInformer() override;
    void showInformer(std::optional<std::string> openPage) override;
    std::optional<std::string> informerLastOpenPage() const override;
    void showHelp(const std::string& openPage) override;
    void showGiftsShop(int tableId) override;
    std::size_t popupsCount() const override;
    bool isMarketShowed() const override { return false; }
    sigc::connection addPopupOpenListener(std::function<void()> listener) override;

private:
    void unowned(const char* popupClass) const;

    std::shared_ptr<theme::PopupManager> popups_;
    logging::LoggerPtr logger_;
    std::shared_ptr<IGiftsShopPopup> giftsShop_;
    std::shared_ptr<IGameInformer> informer_;
    sigc::signal<void()> opened_;
    events::ScopedListener openListener_;
};

}  // namespace qx::table::scene
