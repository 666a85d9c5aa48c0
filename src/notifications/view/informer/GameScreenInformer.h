#pragma once

#include <memory>
#include <optional>
#include <string>

#include "table/scene/screen/ScreenNeighbours.h"

namespace qx::theme {
class PopupClass;
class PopupManager;
}  // namespace qx::theme

namespace qx::notifications {

// The game screen's popups with the table informer real: it opens on the page asked
// for (an open one closes and opens again), and the action panel closes it and brings
// it back on the page left last; the other popups go to the inner ones.
class GameScreenInformerPopups final : public table::scene::IGameScreenPopups {
public:
    GameScreenInformerPopups(std::shared_ptr<table::scene::IGameScreenPopups> inner,
                             std::shared_ptr<theme::PopupManager> popups);

    bool isGamePopupShowing() const override { return inner_->isGamePopupShowing(); }
    void closeGamePopup() override { inner_->closeGamePopup(); }
    void showGamePopup(std::optional<int> minBlind) override { inner_->showGamePopup(minBlind); }
    bool isInformerShowing() const override;
    void closeInformer() override;
    void showInformer(std::optional<std::string> openPage) override;
    std::optional<std::string> informerLastOpenPage() const override;
    void showHelp(const std::string& openPage) override { inner_->showHelp(openPage); }
    void showGiftsShop(int tableId) override { inner_->showGiftsShop(tableId); }
    std::size_t popupsCount() const override { return inner_->popupsCount(); }
    bool isMarketShowed() const override { return inner_->isMarketShowed(); }
    sigc::connection addPopupOpenListener(std::function<void()> listener) override {
        return inner_->addPopupOpenListener(std::move(listener));
    }

private:
    static const theme::PopupClass& informer();
    std::shared_ptr<table::scene::IGameScreenPopups> inner_;
    std::shared_ptr<theme::PopupManager> popups_;
};

}  // namespace qx::notifications
