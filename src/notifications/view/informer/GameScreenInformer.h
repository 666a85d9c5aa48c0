#pragma once

#include <memory>
#include <optional>
#include <string>

#include "table/scene/screen/ForwardingGameScreenPopups.h"
#include "table/scene/screen/ScreenNeighbours.h"

namespace qx::theme {
class PopupClass;
class PopupManager;
}  // namespace qx::theme

namespace qx::notifications {

// The game screen's popups with the table informer real: it opens on the page asked
// for (an open one closes and opens again), and the action panel closes it and brings
// it back on the page left last; the other popups go to the inner ones.
class GameScreenInformerPopups final : public table::scene::ForwardingGameScreenPopups {
public:
    GameScreenInformerPopups(std::shared_ptr<table::scene::IGameScreenPopups> inner,
                             std::shared_ptr<theme::PopupManager> popups);

    bool isInformerShowing() const override;
    void closeInformer() override;
    void showInformer(std::optional<std::string> openPage) override;
    std::optional<std::string> informerLastOpenPage() const override;

private:
    static const theme::PopupClass& informer();
    std::shared_ptr<theme::PopupManager> popups_;
};

}  // namespace qx::notifications
