#include "profile/view/friendship/PopupRemoveFriendView.h"

#include "core/locale/ILocaleUtil.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/friendship/FriendPopupParts.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"
#include "users/friends/UserFriendModel.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"

namespace qx::profile {

namespace {
constexpr double kFriendPopupGapShp = 6;
constexpr double kFriendPopupTextShare = 0.9;
constexpr double kFriendPopupButtonShare = 0.4;

std::string friendPopupPhrase(const theme::PopupEnvironment& environment, const char* key,
                              const std::string& value = {}) {
    if (!environment.locale) {
        return key;
    }
    return value.empty() ? environment.locale->getPhrase(key) : environment.locale->getPhrase(key, value);
}

// The text over the button, centred in the main panel.
template <class Popup>
void buildFriendPopup(Popup& popup, const theme::PopupEnvironment& environment, ui::Label*& text,
                      ui::Button*& button, const char* event) {
    auto column = makeFriendPopupColumn(environment.shp(kFriendPopupGapShp));
    column->setLayoutData(popup.centerLayoutData());
    auto& added = popup.addChildToMain(std::move(column));
    text = &added.addChild(makeFriendPopupText(popup.mainPanelWidth() * kFriendPopupTextShare));
    button = &added.addChild(makeFriendPopupButton(popup.mainPanelWidth() * kFriendPopupButtonShare));
    button->triggered().connect([&popup, event] {
        events::Event e{event};
        popup.dispatchEvent(e);
    });
}
}  // namespace

PopupRemoveFriendView::PopupRemoveFriendView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    buildFriendPopup(*this, environment, text_, button_, REMOVE_BUTTON_TRIGGERED);
}

PopupRemoveFriendView::~PopupRemoveFriendView() = default;

void PopupRemoveFriendView::updateLabels(const std::string& nickName) {
    button_->setLabel(friendPopupPhrase(environment(), "popups.editFriendsList.removeFriend.removeButton"));
    const auto* locale = environment().locale;
    text_->setText(locale ? locale->getPhrase("popups.editFriendsList.removeFriend.removePromo", nickName)
                          : std::string("popups.editFriendsList.removeFriend.removePromo"));
}

PopupRemoveFriendViewMediator::PopupRemoveFriendViewMediator(inject::Injector& injector)
    : inject::ViewMediator<PopupRemoveFriendView>(injector),
      services_(injector.getInstance<ProfileServices>()) {}

void PopupRemoveFriendViewMediator::initialize() {
    const auto* entry = view().data().get<std::shared_ptr<UserFriendModel>>();
    friend_ = entry ? *entry : nullptr;
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { services_->popups->closePopup(&view()); });
    addViewListener(view(), PopupRemoveFriendView::REMOVE_BUTTON_TRIGGERED, [this](events::Event&) {
        // The popup is freed with its button: not inside the button's own tap.
        setTimeout(0, [this] { onRemove(); });
    });
    view().setTitle(services_->phrase("popups.editFriendsList.removeFriend.caption"));
    view().updateLabels(friend_ ? friend_->nickName() : std::string());
}

void PopupRemoveFriendViewMediator::onRemove() {
    // Closing with disposal ends this mediator: keep what the answer needs.
    const auto services = services_;
    const auto entry = friend_;
    services->popups->closePopup(&view(), true);
    if (!entry) {
        return;
    }
    if (entry->isSocial()) {
        services->prompts->showPrompt(services->phrase("Errors.cancelFriendship"),
                                      theme::PromptIcon::ICON_INFO);
        return;
    }
    services->me->cancelFriendship(entry->userModel());
}

PopupAddFriendView::PopupAddFriendView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    buildFriendPopup(*this, environment, text_, button_, ADD_BUTTON_TRIGGERED);
}

PopupAddFriendView::~PopupAddFriendView() = default;

void PopupAddFriendView::updateLabels() {
    button_->setLabel(friendPopupPhrase(environment(), "popups.editFriendsList.addFriend.sendButton"));
    text_->setText(friendPopupPhrase(environment(), "popups.editFriendsList.addFriend.description"));
}

PopupAddFriendViewMediator::PopupAddFriendViewMediator(inject::Injector& injector)
    : inject::ViewMediator<PopupAddFriendView>(injector),
      services_(injector.getInstance<ProfileServices>()) {}

void PopupAddFriendViewMediator::initialize() {
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { services_->popups->closePopup(&view()); });
    addViewListener(view(), PopupAddFriendView::ADD_BUTTON_TRIGGERED,
                    [this](events::Event&) { setTimeout(0, [this] { onAdd(); }); });
    view().setTitle(services_->phrase("popups.editFriendsList.addFriend.caption"));
    view().updateLabels();
}

}  // namespace qx::profile

namespace qx::profile {

void PopupAddFriendViewMediator::onAdd() {
    const auto services = services_;
    const auto* data = view().data().get<std::shared_ptr<UserBaseModel>>();
    const auto user = data ? *data : nullptr;
    services->popups->closePopup(&view(), true);
    if (user) {
        user->askForFriendship();
    }
}

}  // namespace qx::profile
