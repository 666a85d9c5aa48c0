/*
 * Answers each query with a fixed "nothing open" value and turns each open or close request into a
 * said() call. No state links the two, so a show request does not change a later answer.
 */
#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "table/scene/screen/ScreenNeighbours.h"

namespace qx::app {

// No game popups on the desktop yet: none shows, none opens.
class GameScreenPopups final : public StandInNeighbour<table::scene::IGameScreenPopups> {
public:
    explicit GameScreenPopups(inject::Injector& injector) : StandInNeighbour(injector, "IGameScreenPopups") {}
    // Stays false even right after showGamePopup(), so callers must not wait for it to turn true.
    bool isGamePopupShowing() const override { return false; }
    void closeGamePopup() override { said(); }
    void showGamePopup(std::optional<int>) override { said(); }
    bool isInformerShowing() const override { return false; }
    void closeInformer() override { said(); }
    void showInformer(std::optional<std::string>) override { said(); }
    std::optional<std::string> informerLastOpenPage() const override { return std::nullopt; }
    void showHelp(const std::string&) override { said(); }
    void showGiftsShop(int) override { said(); }
    std::size_t popupsCount() const override { return 0; }
    bool isMarketShowed() const override { return false; }
    // The listener is dropped and will not be called; the empty connection can still be
    // disconnected, which does nothing.
    sigc::connection addPopupOpenListener(std::function<void()>) override { return {}; }
};

}  // namespace qx::app
