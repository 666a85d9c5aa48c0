/*
 * Shows two groups of players, each under a heading, as one flat list and reports the id of a
 * tapped player. setModel flattens both maps into items_, which feeds the list's collection and is
 * also where a tap looks up its index. An entry is a heading if its header is filled and a player
 * otherwise, and that picks the cell class.
 */
#include "profile/view/openedProfiles/OpenedProfilesView.h"

#include "core/utils/StringUtil.h"
#include "platform/scene/Quad.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx::profile {

namespace {
constexpr double kOpenedStageHeight = 320;
constexpr double kOpenedRowGap = 2;
constexpr double kOpenedInset = 6;
constexpr const char* kOpenedLabelStyle = "theme_style_name_label_semilarge";
// The players' band: white at a tenth.
constexpr scene::Color kOpenedBand{255, 255, 255, 26};

// Both cell kinds use this label. In a row 32 high it starts at 9, half the height less 7, and it
// is 12 narrower than the row. It takes no touches, so it can't catch a tap meant for the row.
std::unique_ptr<ui::Label> openedRowLabel(double width, double height) {
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(kOpenedLabelStyle);
    label->setPosition(kOpenedInset, height / 2 - 7);
    label->setWidth(width - 2 * kOpenedInset);
    label->setTouchable(false);
    return label;
}
}  // namespace

OpenedProfilesView::OpenedProfilesView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {
    auto list = std::make_unique<theme::CustomList>();
    list->setSize(this->width() - theme::CustomList::SCROLLER_THICKNESS,
                  this->height() - theme::CustomList::SCROLLER_THICKNESS);
    list->setLayout(theme::rowsLayout(kOpenedRowGap));
    list_ = &addChild(std::move(list));
    // 320 / 100 * 10 gives rows 32 high.
    const double rowHeight = kOpenedStageHeight / 100 * ROW_HEIGHT_SHP;
    list_->setItemRendererFactoryWithID(HEADER_ITEM, [this, rowHeight] {
        return std::make_unique<HeaderItemRenderer>(list_->contentWidth(), rowHeight);
    });
    list_->setItemRendererFactoryWithID(REGULAR_ITEM, [this, rowHeight] {
        return std::make_unique<OpenedProfilesListItemRenderer>(list_->contentWidth(), rowHeight);
    });
    list_->setFactoryIDFunction([](const ui::ListItem& item, std::size_t) {
        const auto* entry = item.get<OpenedProfileItem>();
        return std::string(entry && !entry->header.empty() ? HEADER_ITEM : REGULAR_ITEM);
    });
    // Rows and items_ share their indexes, so a tap is resolved here. The bound covers an index
    // past the end, and a filled header marks a heading, which sends nothing.
    list_->itemTriggered().connect([this](std::size_t index) {
        if (index < items_.size() && items_[index].header.empty()) {
            triggered_.emit(items_[index].globalUserId);
        }
    });
}

OpenedProfilesView::~OpenedProfilesView() = default;

void OpenedProfilesView::setModel(const Names& openedUsers, const Names& viewers) {
    items_.clear();
    const auto group = [this](const char* heading, const Names& names) {
        // An empty group adds no heading either, so two empty maps leave no items at all for
        // checkEmptyContent.
        if (names.empty()) {
            return;
        }
        items_.push_back({phrase(heading), {}, {}});
        // Names is ordered by its key, so players follow the order of their ids, not of their
        // nicknames.
        for (const auto& [id, nickName] : names) {
            items_.push_back({{}, id, nickName});
        }
    };
    group("popups.userProfilePopup.openedProfiles.openedProfilesCaption", openedUsers);
    group("popups.userProfilePopup.openedProfiles.viewersCaption", viewers);
    auto collection = ui::ListCollection::of(items_);
    checkEmptyContent(collection.get(), phrase("popups.userProfilePopup.openedProfiles.empty"));
    list_->setListCollection(collection);
}

void OpenedProfilesView::clear() {
    BaseView::clear();
    // items_ and the collection are dropped together, so no index refers to a player of the last
    // showing.
    items_.clear();
    list_->setListCollection(nullptr);
}

std::string OpenedProfilesView::phrase(const char* key) const {
    // Without services the key itself stands in for the text.
    return services_ ? services_->phrase(key) : std::string(key);
}

OpenedProfilesListItemRenderer::OpenedProfilesListItemRenderer(double width, double height) {
    setSize(width, height);
    setBackgroundSkin(std::make_unique<scene::Quad>(width, height, kOpenedBand));
    label_ = &addChild(openedRowLabel(width, height));
}

void OpenedProfilesListItemRenderer::clear() {
    label_->setText("");
}

const std::string& OpenedProfilesListItemRenderer::text() const {
    return label_->text();
}

void OpenedProfilesListItemRenderer::commitData() {
    const auto* entry = data().get<OpenedProfileItem>();
    // A cell without an entry is emptied, so a reused one keeps no earlier nickname.
    if (!entry) {
        clear();
        return;
    }
    label_->setText(truncate(entry->nickName, OpenedProfilesView::NICKNAME_CHARACTERS));
}

HeaderItemRenderer::HeaderItemRenderer(double width, double height) {
    setSize(width, height);
    label_ = &addChild(openedRowLabel(width, height));
    label_->setStyleName("theme_style_name_label_semilarge_centered");
}

const std::string& HeaderItemRenderer::text() const {
    return label_->text();
}

void HeaderItemRenderer::commitData() {
    const auto* entry = data().get<OpenedProfileItem>();
    label_->setText(entry ? entry->header : std::string());
}

}  // namespace qx::profile
