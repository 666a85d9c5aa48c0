#include "chat/view/addToBlackList/PopupAddToBlackListView.h"

#include "chat/service/IChatBlackListService.h"
#include "chat/model/UserChatModel.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/components/ChatPopupData.h"
#include "core/locale/ILocaleUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserService.h"

namespace qx::chat {

namespace {
constexpr const char* kLabelStyle = "theme_style_black_list_description_label";
constexpr double kLabelShare = 0.9;
constexpr double kButtonShp = 25;
constexpr const char* kMainLabel = "popups.addToBlackList.mainLabel";
}  // namespace

PopupAddToBlackListView::PopupAddToBlackListView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    const double w = mainPanelWidth(), h = mainPanelHeight();
    const auto phrase = [&](const char* key) {
        return environment.locale ? environment.locale->getPhrase(key) : std::string(key);
    };
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(kLabelStyle);
    label->setWordWrap(true);
    label->setWidth(w * kLabelShare);
    label->setPosition(w * (1 - kLabelShare) / 2, h * 0.2);
    label_ = &addChildToMain(std::move(label));

    const double buttonWidth = environment.shp(kButtonShp);
    const double side = h / 3;
    auto ok = std::make_unique<ui::Button>();
    ok->setStyleName("theme_style_name_button_action");
    ok->setLabel(phrase("popups.addToBlackList.ok"));
    ok->setWidth(buttonWidth);
    ok->setPosition(side, h - environment.shp(12));
    ok->triggered().connect([this] {
        events::Event e{ON_BUTTON_OK_TRIGGERED};
        dispatchEvent(e);
    });
    ok_ = &addChildToMain(std::move(ok));
    auto cancel = std::make_unique<ui::Button>();
    cancel->setStyleName("theme_style_name_button_action_red");
    cancel->setLabel(phrase("popups.addToBlackList.cancel"));
    cancel->setWidth(buttonWidth);
    cancel->setPosition(w - side - buttonWidth, h - environment.shp(12));
    cancel->triggered().connect([this] {
        events::Event e{theme::HeaderPanel::CLOSE};
        dispatchEvent(e);
    });
    cancel_ = &addChildToMain(std::move(cancel));
}

PopupAddToBlackListView::~PopupAddToBlackListView() = default;

void PopupAddToBlackListView::setNickname(const std::string& nickname) {
    label_->setText(environment().locale ? environment().locale->getPhrase(kMainLabel, nickname)
                                         : std::string(kMainLabel));
}

PopupAddToBlackListViewMediator::PopupAddToBlackListViewMediator(inject::Injector& injector)
    : ViewMediator(injector), services_(injector.getInstance<ChatViewServices>()) {}

void PopupAddToBlackListViewMediator::initialize() {
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { services_->popups->closePopup(&view()); });
    addViewListener(view(), PopupAddToBlackListView::ON_BUTTON_OK_TRIGGERED,
                    [this](events::Event&) { setTimeout(0, [this] { onOk(); }); });
    const auto* data = view().data().get<ChatPopupData>();
    message_ = data ? data->message : nullptr;
    view().setTitle(services_->phrase("popups.addToBlackList.caption"));
    view().setNickname(truncate(message_ ? message_->sender().nickName : std::string(),
                                PopupAddToBlackListView::NICKNAME_CHARS));
}

void PopupAddToBlackListViewMediator::onOk() {
    const auto services = services_;
    const auto message = message_;
    if (message && services->blackList) {
        if (auto user =
                getOrCreateUserChatModelByContract(services->users.get(), message->sender(), std::nullopt)) {
            services->blackList->addUserToBlackList(user);
        }
    }
    services->popups->closePopup(&view());
}

}  // namespace qx::chat
