/*
 * Shows the black list as rows with a nickname and a remove button, and reports touches without
 * acting on them itself. setServices builds the list, setModel fills it with a new collection, and
 * removeUser takes single rows out of that collection. Each row renderer emits the view's own two
 * signals, one for the row and one for its button, with the row's user as argument. setServices
 * has to come first, because the other steps use the list and the phrases.
 */
#include "profile/view/blackList/BlackListView.h"

#include "chat/model/UserChatModel.h"
#include "chat/service/IChatBlackListService.h"
#include "core/utils/StringUtil.h"
#include "platform/scene/Image.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::profile {

namespace {
constexpr double kBlackListStageHeight = 320;
constexpr double kBlackListInset = 6;
// Converts a percentage of the stage height into units: a row height of 10 gives 32, and a gap of
// 2 gives 6.4.
constexpr double blackListShp(double percent) {
    return kBlackListStageHeight / 100 * percent;
}
}  // namespace

BlackListView::BlackListView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {}

BlackListView::~BlackListView() = default;

void BlackListView::setServices(std::shared_ptr<const ProfileServices> services) {
    // The list is built once. A later call returns here and keeps the first services, so no second
    // list is added.
    if (services_) {
        return;
    }
    services_ = std::move(services);
    auto list = std::make_unique<theme::CustomList>();
    list->setSize(width(), height());
    list->setLayout(theme::rowsLayout(blackListShp(ROW_GAP_SHP)));
    list_ = &addChild(std::move(list));
    // The factory runs when the list needs a row, so the content width is read then and not now.
    // Rows receive references to the view's signals, so the view must outlive them.
    list_->setItemRendererFactory([this] {
        return std::make_unique<BlackListItemRenderer>(
            *services_, list_->contentWidth(), blackListShp(ROW_HEIGHT_SHP), triggered_, buttonTriggered_);
    });
}

void BlackListView::setModel(const std::vector<ChatUserPtr>& blackList) {
    std::vector<BlackListRecord> records;
    for (const auto& user : blackList) {
        records.push_back({user});
    }
    collection_ = std::make_shared<ui::ListCollection>(
        std::make_unique<BlackListCollectionDataDescriptor>(std::move(records)));
    refreshEmpty();
    list_->setListCollection(collection_);
}

void BlackListView::removeUser(const ChatUserPtr& user) {
    if (!collection_) {
        return;
    }
    // A temporary record is enough for the search, since rows are matched by the address of their
    // user. Another object with the same nickname is not found, and a negative index leaves the
    // rows alone.
    BlackListRecord sought{user};
    const int index = collection_->indexOf(ui::ListItem(&sought));
    if (index >= 0) {
        collection_->removeItemAt(static_cast<std::size_t>(index));
    }
    // Checked again after the removal, so that taking out the last row brings up the empty text.
    refreshEmpty();
}

void BlackListView::clear() {
    BaseView::clear();
    // The rows go but the list widget and the services stay, so the view can be filled again with
    // setModel.
    collection_.reset();
    if (list_) {
        list_->setListCollection(nullptr);
    }
}

void BlackListView::refreshEmpty() {
    checkEmptyContent(collection_.get(), services_->phrase("popups.userProfilePopup.blackList.empty"));
}

BlackListItemRenderer::BlackListItemRenderer(const ProfileServices& services, double width, double height,
                                             sigc::signal<void(const ChatUserPtr&)>& triggered,
                                             sigc::signal<void(const ChatUserPtr&)>& buttonTriggered) {
    setSize(width, height);
    // Separator lines at the top and bottom edge; a row 32 high gets them at y = 0 and y = 31.
    for (double y : {0.0, height - 1}) {
        auto line = std::make_unique<scene::Image>(services.assets->getTexture("separationLine_black"));
        line->setPosition(0, y);
        line->setWidth(width);
        line->setTouchable(false);
        addChild(std::move(line));
    }
    auto nick = std::make_unique<ui::Label>();
    nick->setStyleName("theme_style_avatar_nick_name_label");
    nick->setPosition(kBlackListInset, height / 2 - 7);
    nick->setTouchable(false);
    nick_ = &addChild(std::move(nick));
    const double buttonWidth = blackListShp(BlackListView::BUTTON_WIDTH_SHP);
    auto button = std::make_unique<theme::ExtendedButton>();
    button->setStyleName("theme_style_name_button_action_green");
    button->setLabel(services.phrase("popups.userProfilePopup.blackList.removeButton"));
    // At 70% of the height with 15% above, the button is centered: a row 32 high gives a button of
    // 22.4 with 4.8 above and below.
    button->setSize(buttonWidth, height * 0.7);
    button->setPosition(width - buttonWidth - kBlackListInset, height * 0.15);
    button_ = &addChild(std::move(button));
    button_->triggered().connect([this, &buttonTriggered] {
        // The record is looked up at the moment of the touch and not captured, so the signal
        // carries the user the row holds now.
        if (const auto* record = data().get<BlackListRecord>(); record && record->user) {
            buttonTriggered.emit(record->user);
        }
    });
    touched().connect([this, &triggered](scene::TouchEvent& e) {
        // A touch on the button is the button's alone.
        if (e.touch().phase != scene::TouchPhase::Ended) {
            return;
        }
        // The target may be a node inside the button, such as its label, so the parents are
        // climbed until the button or the root is reached.
        for (const scene::Node* n = e.target(); n; n = n->parent()) {
            if (n == button_) {
                return;
            }
        }
        if (const auto* record = data().get<BlackListRecord>(); record && record->user) {
            triggered.emit(record->user);
        }
    });
}

void BlackListItemRenderer::commitData() {
    const auto* record = data().get<BlackListRecord>();
    // A row without a record or user gets an empty text, so the name of an earlier user does not
    // linger.
    nick_->setText(record && record->user
                       ? truncate(record->user->nickName(), BlackListView::NICKNAME_CHARACTERS)
                       : std::string());
}

}  // namespace qx::profile
