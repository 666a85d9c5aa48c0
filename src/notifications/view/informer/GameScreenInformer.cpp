#include "notifications/view/informer/GameScreenInformer.h"

#include "notifications/view/informer/BaseNotificationPopupView.h"
#include "notifications/view/informer/PopupOnGameInformerView.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::notifications {

GameScreenInformerPopups::GameScreenInformerPopups(std::shared_ptr<table::scene::IGameScreenPopups> inner,
                                                   std::shared_ptr<theme::PopupManager> popups)
    : ForwardingGameScreenPopups(std::move(inner)), popups_(std::move(popups)) {}

const theme::PopupClass& GameScreenInformerPopups::informer() {
    return theme::PopupClass::of<PopupOnGameInformerView>();
}

bool GameScreenInformerPopups::isInformerShowing() const {
    return popups_->isPopupShowing(informer());
}

void GameScreenInformerPopups::closeInformer() {
    popups_->closeByClass(informer());
}

void GameScreenInformerPopups::showInformer(std::optional<std::string> openPage) {
    popups_->closeByClass(informer());
    popups_->showPopup(informer(), InformerPopupData{std::move(openPage), {}});
}

std::optional<std::string> GameScreenInformerPopups::informerLastOpenPage() const {
    return PopupOnGameInformerView::lastOpenPage();
}

}  // namespace qx::notifications
