#include "profile/view/collections/CollectionsView.h"

#include "core/events/EventDataOf.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Callout.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/collections/CollectionInfoContent.h"
#include "profile/view/collections/PopupCollectionItemView.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/ImageContainer.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"
#include "users/UserEvent.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"
#include "users/rewards/CollectionModel.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::profile {

namespace {
constexpr double kCollectionsStageHeight = 320;
constexpr double collectionsShp(double percent) {
    return kCollectionsStageHeight / 100 * percent;
}
constexpr double kFaint = 0.3;
constexpr double kCellPictureShare = 0.95;
constexpr double kDisabledAlpha = 0.5;
}  // namespace

int CollectionItemListCollectionDataDescriptor::indexOf(const ui::ListItem& item) const {
    const auto* sought = item.get<CollectionRecord>();
    if (!sought || !sought->collectionModel) {
        return -1;
    }
    for (std::size_t i = 0; i < items().size(); ++i) {
        if (items()[i].collectionModel && items()[i].collectionModel->id() == sought->collectionModel->id()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CollectionsView::CollectionsView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {}

CollectionsView::~CollectionsView() {
    for (auto* row : rows_) {
        row->setGone(nullptr);
    }
}

void CollectionsView::setServices(std::shared_ptr<const ProfileServices> services) {
    if (services_) {
        return;
    }
    services_ = std::move(services);
    auto list = std::make_unique<theme::CustomList>();
    list->setSize(width(), height());
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Justify);
    layout->setGap(collectionsShp(ROW_GAP_SHP));
    // Rows are made for the ones in view and reused as the list scrolls.
    layout->setUseVirtualLayout(true);
    layout->setTypicalItemSize(width(), collectionsShp(ROW_HEIGHT_SHP));
    list->setLayout(layout);
    list_ = &addChild(std::move(list));
    list_->setItemRendererFactory(theme::CustomListItemRenderer::factoryFor(
        *list_,
        [this] {
            auto row = std::make_unique<CollectionViewListItemRenderer>(services_, list_->contentWidth(),
                                                                        collectionsShp(ROW_HEIGHT_SHP));
            row->setGone([this](CollectionViewListItemRenderer* gone) {
                rows_.erase(std::remove(rows_.begin(), rows_.end(), gone), rows_.end());
            });
            rows_.push_back(row.get());
            return row;
        },
        [this] { return factory_; }));
}

void CollectionsView::setCollections(const std::vector<CollectionPtr>& collections,
                                     const std::shared_ptr<UserBaseModel>& user) {
    std::vector<CollectionRecord> records;
    for (const auto& collection : collections) {
        records.push_back({collection, user});
    }
    collection_ = std::make_shared<ui::ListCollection>(
        std::make_unique<CollectionItemListCollectionDataDescriptor>(std::move(records)));
    list_->setListCollection(collection_);
    list_->scrollToBegin();
}

int CollectionsView::getItemIndex(const CollectionPtr& collection) const {
    if (!collection || !collection_) {
        return -1;
    }
    CollectionRecord sought{collection, nullptr};
    return collection_->indexOf(ui::ListItem(&sought));
}

void CollectionsView::showCollectionById(int index) {
    if (index >= 0) {
        list_->scrollToDisplayIndex(static_cast<std::size_t>(index));
    }
}

void CollectionsView::updateCollection(const CollectionPtr& collection) {
    const int index = getItemIndex(collection);
    if (index < 0) {
        return;
    }
    auto& records = collection_->vector<CollectionRecord>();
    const auto user = records.at(static_cast<std::size_t>(index)).userBaseModel;
    collection_->setItemAt(static_cast<std::size_t>(index), CollectionRecord{collection, user});
}

void CollectionsView::clear() {
    BaseView::clear();
    for (auto* row : rows_) {
        row->hideInfoCallout();
        if (auto* provider = dynamic_cast<CollectionViewListItemRendererDataProvider*>(row->provider())) {
            provider->release();
        }
    }
    collection_.reset();
    if (list_) {
        list_->setListCollection(nullptr);
    }
}

CollectionItemView::CollectionItemView(const ProfileServices& services, double width, double height) {
    setSize(width, height);
    auto background = services.assets->getScale9Image("marketPopup_offerBackground");
    background->setSize(width, height);
    addChild(std::move(background));
    auto picture = std::make_unique<theme::ImageContainer>(*services.assets);
    picture->setSize(width * kCellPictureShare, height * kCellPictureShare);
    picture->setPosition(width * (1 - kCellPictureShare) / 2, height * (1 - kCellPictureShare) / 2);
    picture->setTouchable(false);
    picture_ = &addChild(std::move(picture));
    auto amount = std::make_unique<ui::Label>();
    amount->setStyleName("theme_style_name_label_semilarge");
    auto place = std::make_shared<ui::AnchorLayoutData>();
    place->right = 2;
    place->bottom = 0;
    amount->setLayoutData(place);
    amount->setTouchable(false);
    amount_ = &addChild(std::move(amount));
    setLayout(std::make_shared<ui::AnchorLayout>());
}

void CollectionItemView::setAmount(std::uint32_t amount) {
    amount_->setText(amount > 0 ? "x" + std::to_string(amount) : std::string());
    picture_->setImageAlpha(amount > 0 ? 1 : kFaint);
}

void CollectionItemView::setTexture(const std::shared_ptr<scene::Texture>& texture, bool isCollected) {
    picture_->setTexture(texture, isCollected ? 1 : kFaint);
}

void CollectionItemView::clear() {
    amount_->setText("");
    picture_->removeImage();
}

CollectionViewListItemRenderer::CollectionViewListItemRenderer(
    std::shared_ptr<const ProfileServices> services, double width, double height)
    : services_(std::move(services)), baseHeight_(height) {
    setSize(width, height);
    const double band = height / 3;
    auto info = std::make_unique<theme::ExtendedButton>();
    info->setStyleName("theme_style_name_button_collections_info");
    info->setSize(band, band);
    info->triggered().connect([this] {
        raise(INFO_TRIGGERED);
        showInfoCallout();
    });
    info_ = &addChild(std::move(info));
    auto title = std::make_unique<ui::Label>();
    title->setStyleName("theme_style_name_label_semilarge");
    title->setPosition(band + 4, band / 2 - 7);
    title->setTouchable(false);
    title_ = &addChild(std::move(title));
    const double side = height - band;
    const double gap = (width - ITEMS_IN_COLLECTION * side) / ITEMS_IN_COLLECTION;
    for (int i = 0; i < ITEMS_IN_COLLECTION; ++i) {
        auto cell = std::make_unique<CollectionItemView>(*services_, side, side);
        cell->setPosition(gap / 2 + i * (side + gap), band);
        cells_[i] = &addChild(std::move(cell));
        cells_[i]->touched().connect([this, i](scene::TouchEvent& e) {
            if (e.touch().phase == scene::TouchPhase::Ended) {
                raise(ITEM_TRIGGERED, cells_[i]->name);
            }
        });
    }
}

CollectionViewListItemRenderer::~CollectionViewListItemRenderer() {
    hideInfoCallout();
    if (provider() != nullptr) {
        provider()->dispose();
    }
    if (gone_) {
        gone_(this);
    }
}

void CollectionViewListItemRenderer::raise(const char* type, std::string name) {
    DataEvent event(type, EventData(std::move(name)));
    dispatchEvent(event);
}

void CollectionViewListItemRenderer::commitData() {}

void CollectionViewListItemRenderer::setModel(const CollectionModel& collection) {
    hideInfoCallout();
    reward_ = collection.currency;
    title_->setText(services_->phrase(collection.nameLocaleId));
    const auto& items = collection.items();
    for (int i = 0; i < ITEMS_IN_COLLECTION; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Cells beyond the collection's items stay empty.
        cells_[i]->name = index < items.size() ? items[index]->name() : std::string();
        cells_[i]->clear();
        cells_[i]->picture().loadingBar().hide();
        cells_[i]->setAmount(index < items.size() ? items[index]->amount() : 0);
        if (index < items.size()) {
            cells_[i]->picture().showLoadingBar();
        }
    }
}

void CollectionViewListItemRenderer::setTexture(const std::shared_ptr<scene::Texture>& texture,
                                                const std::string& name, bool isCollected) {
    for (auto* cell : cells_) {
        if (!name.empty() && cell->name == name) {
            cell->setTexture(texture, isCollected);
            return;
        }
    }
}

void CollectionViewListItemRenderer::updateCollectionItems(
    const std::vector<std::shared_ptr<CollectionItemModel>>& items) {
    for (const auto& item : items) {
        for (auto* cell : cells_) {
            if (cell->name == item->name()) {
                cell->setAmount(item->amount());
            }
        }
    }
}

void CollectionViewListItemRenderer::addExchangeButton() {
    if (exchange_) {
        return;
    }
    const double bandHeight = collectionsShp(BUTTON_BAND_SHP);
    auto button = std::make_unique<theme::ExtendedButton>();
    button->setStyleName("theme_style_name_button_action_thin");
    button->setLabel(services_->phrase("popups.userProfilePopup.collections.exchange"));
    const double width = collectionsShp(BUTTON_WIDTH_SHP);
    button->setSize(width, bandHeight * 0.9);
    button->setPosition((this->width() - width) / 2, baseHeight_);
    button->triggered().connect([this] { raise(EXCHANGE_TRIGGERED); });
    exchange_ = &addChild(std::move(button));
    setHeight(baseHeight_ + bandHeight);
}

void CollectionViewListItemRenderer::removeExchangeButton() {
    if (exchange_) {
        (void)removeChild(*exchange_);
        exchange_ = nullptr;
    }
    setHeight(baseHeight_);
}

void CollectionViewListItemRenderer::enableExchangeButton() {
    if (exchange_) {
        exchange_->setAlpha(1);
        exchange_->setEnabled(true);
    }
}

void CollectionViewListItemRenderer::disableExchangeButton() {
    if (exchange_) {
        exchange_->setAlpha(kDisabledAlpha);
        exchange_->setEnabled(false);
    }
}

void CollectionViewListItemRenderer::showInfoCallout() {
    hideInfoCallout();
    ui::Toolkit* toolkit = this->toolkit();
    if (!toolkit || !info_->visible()) {
        return;
    }
    auto content = std::make_unique<CollectionInfoContent>(
        *services_->assets, services_->phrase("popups.userProfilePopup.collections.exchangeCost"));
    content->setExchangeCost(reward_);
    auto& callout = ui::Callout::show(*toolkit, std::move(content), *info_, ui::Callout::kRight);
    callout.setStyleNames({"style_name_callout"});
    callout_ = &callout;
    calloutAlive_ = callout.lifetime();
    touchOutside_ = toolkit->stage().touched().connect([this](scene::TouchEvent& e) {
        if (e.touch().phase != scene::TouchPhase::Began || !callout_ || calloutAlive_.expired()) {
            return;
        }
        for (const scene::Node* n = e.target(); n; n = n->parent()) {
            if (n == callout_) {
                return;
            }
        }
        hideInfoCallout();
    });
}

void CollectionViewListItemRenderer::hideInfoCallout() {
    touchOutside_.disconnect();
    if (callout_ && !calloutAlive_.expired()) {
        callout_->close();
    }
    callout_ = nullptr;
    calloutAlive_.reset();
}

const CollectionInfoContent* CollectionViewListItemRenderer::infoCallout() const {
    if (!callout_ || calloutAlive_.expired()) {
        return nullptr;
    }
    return dynamic_cast<const CollectionInfoContent*>(callout_->content());
}

void CollectionViewListItemRenderer::showInfoButton() {
    info_->setVisible(true);
}

void CollectionViewListItemRenderer::hideInfoButton() {
    hideInfoCallout();
    info_->setVisible(false);
}

CollectionViewListItemRendererDataProvider::CollectionViewListItemRendererDataProvider(
    std::shared_ptr<const ProfileServices> services)
    : services_(std::move(services)) {}

CollectionViewListItemRendererDataProvider::~CollectionViewListItemRendererDataProvider() {
    dispose();
}

void CollectionViewListItemRendererDataProvider::setRenderer(ui::IListItemRenderer& renderer) {
    row_ = dynamic_cast<CollectionViewListItemRenderer*>(&renderer);
    if (!row_) {
        return;
    }
    rowListeners_.add(*row_, CollectionViewListItemRenderer::EXCHANGE_TRIGGERED, [this](events::Event&) {
        // Disabled first: a failure can come back within the call and enable it again.
        row_->disableExchangeButton();
        exchangeCollection();
    });
    rowListeners_.add(*row_, CollectionViewListItemRenderer::ITEM_TRIGGERED, [this](events::Event& e) {
        if (const auto* name = dataOf<std::string>(e)) {
            triggeredItem(*name);
        }
    });
}

bool CollectionViewListItemRendererDataProvider::isOwn() const {
    return record_.userBaseModel &&
           services_->users->isApplicationGlobalUserId(record_.userBaseModel->globalUserId());
}

void CollectionViewListItemRendererDataProvider::release() {
    if (services_->images) {
        for (const auto& [name, url] : urls_) {
            services_->images->cancel(url, *this);
        }
        for (const auto& [name, texture] : textures_) {
            services_->images->releaseTexture(texture);
        }
    }
    urls_.clear();
    textures_.clear();
    userListeners_.clear();
    record_ = {};
}

void CollectionViewListItemRendererDataProvider::commitData(const ui::ListItem& data) {
    const auto* record = data.get<CollectionRecord>();
    if (!record || !record->collectionModel || !row_) {
        return;
    }
    release();
    record_ = *record;
    const CollectionModel& collection = *record_.collectionModel;
    row_->setModel(collection);
    if (services_->images) {
        const auto& items = collection.items();
        for (std::size_t i = 0; i < items.size() && i < CollectionViewListItemRenderer::ITEMS_IN_COLLECTION;
             ++i) {
            const auto& item = items[i];
            const std::string url = services_->pictures.smallCollection
                                        ? services_->pictures.smallCollection(item->itemIconURL())
                                        : item->itemIconURL();
            urls_[item->name()] = url;
            resources::ImageRequestData request;
            request.name = item->name();
            services_->images->load(url, *this, request, 0);
        }
    }
    if (isOwn()) {
        const auto id = collection.id();
        userListeners_.add(*record_.userBaseModel, UserEvent::ON_EXCHANGE_COLLECTIONS_COMPLETE,
                           [this, id](events::Event& e) {
                               const auto* done = dataOf<CollectionIdData>(e);
                               if (done && done->id == id && row_ && record_.collectionModel) {
                                   row_->updateCollectionItems(record_.collectionModel->items());
                                   applyExchangeRule();
                               }
                           });
        userListeners_.add(*record_.userBaseModel, UserEvent::ON_EXCHANGE_COLLECTIONS_ERROR,
                           [this, id](events::Event& e) {
                               const auto* failed = dataOf<CollectionPtr>(e);
                               if (failed && *failed && (*failed)->id() == id && row_) {
                                   row_->enableExchangeButton();
                                   applyExchangeRule();
                               }
                           });
        row_->showInfoButton();
        applyExchangeRule();
    } else {
        row_->hideInfoButton();
        row_->removeExchangeButton();
    }
    row_->updateCollectionItems(collection.items());
}

void CollectionViewListItemRendererDataProvider::applyExchangeRule() {
    if (record_.collectionModel && record_.collectionModel->isAllCollected()) {
        row_->addExchangeButton();
        row_->enableExchangeButton();
    } else {
        row_->removeExchangeButton();
    }
}

void CollectionViewListItemRendererDataProvider::onLoadImageComplete(
    const std::shared_ptr<scene::Texture>& texture, const resources::ImageRequestData& data) {
    urls_.erase(data.name);
    if (auto old = textures_.find(data.name); old != textures_.end() && services_->images) {
        services_->images->releaseTexture(old->second);
    }
    textures_[data.name] = texture;
    if (!row_ || !record_.collectionModel) {
        return;
    }
    const auto item = record_.collectionModel->getCollectionItemByName(data.name);
    row_->setTexture(texture, data.name, item && item->isCollected());
}

void CollectionViewListItemRendererDataProvider::onLoadImageError(const async::Error&,
                                                                  const resources::ImageRequestData& data) {
    // Only this cell is affected: its spinner stops and it stays empty.
    urls_.erase(data.name);
    if (!row_) {
        return;
    }
    for (int i = 0; i < CollectionViewListItemRenderer::ITEMS_IN_COLLECTION; ++i) {
        if (row_->cell(i).name == data.name) {
            row_->cell(i).picture().loadingBar().hide();
        }
    }
}

void CollectionViewListItemRendererDataProvider::exchangeCollection() {
    if (!record_.collectionModel || !isOwn()) {
        return;
    }
    services_->me->exchangeCollection(record_.collectionModel);
}

void CollectionViewListItemRendererDataProvider::triggeredItem(const std::string& name) {
    if (!record_.collectionModel || name.empty()) {
        return;
    }
    const auto item = record_.collectionModel->getCollectionItemByName(name);
    if (!item || item->amount() == 0) {
        return;
    }
    if (isOwn()) {
        services_->popups->showPopup(theme::PopupClass::of<PopupCollectionItemView>(),
                                     CollectionItemZoomData{item});
        return;
    }
    services_->prompts->showPrompt(services_->phrase("prompt.collections.warningTitle"),
                                   theme::PromptIcon::ICON_INFO);
}

void CollectionViewListItemRendererDataProvider::dispose() {
    release();
    rowListeners_.clear();
    row_ = nullptr;
}

CollectionsViewMediator::CollectionsViewMediator(inject::Injector& injector)
    : inject::ViewMediator<CollectionsView>(injector), services_(injector.getInstance<ProfileServices>()) {}

std::unique_ptr<theme::IItemRendererDataProvider> CollectionsViewMediator::createItemRendererDataProvider(
    std::string_view) {
    return std::make_unique<CollectionViewListItemRendererDataProvider>(services_);
}

void CollectionsViewMediator::initialize() {
    view().setServices(services_);
    view().showLoadingBar();
    view().setCollectionItemRendererDataProviderFactory(this);
    const auto* payload = view().data().get<UserProfilePagePayload>();
    user_ = payload ? payload->user : nullptr;
    scrollTo_ = payload ? payload->collectionModel : nullptr;
    if (!user_) {
        return;
    }
    addViewListener(*user_, UserEvent::ON_USER_COLLECTIONS_RESPONSE_COMPLETE, [this](events::Event&) {
        view().hideLoadingBar();
        view().setCollections(user_->collections(), user_);
        view().showCollectionById(view().getItemIndex(scrollTo_));
        if (services_->users->isApplicationUser(user_.get())) {
            addViewListener(*user_, UserEvent::ON_COLLECTION_ITEM_ADDED, [this](events::Event& e) {
                if (const auto* added = dataOf<CollectionItemData>(e); added && added->collectionModel) {
                    view().updateCollection(added->collectionModel);
                }
            });
        }
    });
    addViewListener(*user_, UserEvent::ON_USER_COLLECTIONS_RESPONSE_ERROR, [this](events::Event&) {
        view().hideLoadingBar();
        view().showEmptyContent(services_->phrase("popups.userProfilePopup.loadError"));
    });
    user_->getCollections();
}

void CollectionsViewMediator::destroy() {
    view().clear();
    view().setCollectionItemRendererDataProviderFactory(nullptr);
    view().hideEmptyContent();
    user_.reset();
    scrollTo_.reset();
}

}  // namespace qx::profile
