/*
 * Builds the notifications about rewards and progress: gifts, achievements, collections, levels,
 * bonuses and fixed notices. registerRewardKinds gives the queue a factory for each of them. Kinds
 * with a remote picture derive from PictureNotification: prepare() asks for the picture, its
 * arrival or failure leads on to prepareComplete(), and draw() places the texture. The others use
 * pictures known by name and start no download. Gifts, achievements and collection items write
 * their texts again at each commit, so these are read anew from the models.
 */
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>

#include "core/events/EventDataOf.h"
#include "core/format/NumberFormatter.h"
#include "core/locale/ILocaleUtil.h"
#include "core/utils/StringUtil.h"
#include "notifications/model/kinds/AvatarPreparation.h"
#include "notifications/model/kinds/NotificationKinds.h"
#include "notifications/service/NotificationService.h"
#include "platform/scene/Image.h"
#include "platform/ui/GUIUtil.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "rewards/service/gifts/GiftsService.h"
#include "rewards/service/level/LevelAndStatusService.h"
#include "users/currency/Currency.h"
#include "users/profile/UserBaseModel.h"
#include "users/records/UserContracts.h"
#include "users/rewards/AchievementsBundle.h"
#include "users/rewards/CollectionModel.h"
#include "users/rewards/UserGiftItemModel.h"

namespace qx::notifications {

namespace {

constexpr const char* BRAND_PICTURE = "giftShop_partitionButton_vantor";
constexpr const char* VIP_CHIP = "vipChip";
constexpr const char* FULL_COLLECTION = "notificationFullCollection";

// A notice with a fixed picture, caption and description and an optional reward.
class NoticeNotification : public Notification {
public:
    // The three strings are kept as bare pointers, so they must outlive the notification, as
    // string literals do. A null picture leaves the icon out.
    NoticeNotification(const char* picture, const char* caption, const char* description,
                       std::vector<Currency> reward = {})
        : picture_(picture), caption_(caption), description_(description), reward_(std::move(reward)) {}
    void draw() override {
        Notification::draw();
        if (picture_) {
            addIconByName(picture_);
        }
        addCaptionTag(caption_);
        addDescriptionTag(description_);
        addReward(reward_);
    }

private:
    const char* picture_;
    const char* caption_;
    const char* description_;
    std::vector<Currency> reward_;
};

// Gift names read in lower case inside the sentence, by the language's own rules.
// No formatter handed in: the rules common to every language.
std::string lowerCase(const format::NumberFormatter* locale, const std::string& text) {
    // ICU works on UTF-16, so the UTF-8 text is converted on the way in and back on the way out.
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    unicode.toLower(locale ? icu::Locale(locale->localeId().c_str()) : icu::Locale::getRoot());
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

// Gives an empty address when no address builder is set or there is no name. The first check is
// needed because calling an empty std::function throws std::bad_function_call.
std::string addressOf(const std::function<std::string(std::string_view)>& address, const std::string& name) {
    return address && !name.empty() ? address(name) : std::string();
}

// A kind shown once its remote picture has arrived; a picture that cannot be had
// drops it. The picture goes into the square when it is drawn.
class PictureNotification : public Notification {
public:
    // Reports the failure after the base has handled it, so the preparation ends and does not wait
    // for a texture that will not come.
    void onLoadImageError(const async::Error& error, const resources::ImageRequestData& data) override {
        Notification::onLoadImageError(error, data);
        prepareComplete(false);
    }

protected:
    // A kind that needs more than the picture overrides this to put another step before the
    // completion, as NotificationGiftReceived does.
    void textureDownloadComplete() override { prepareComplete(true); }
    void addPicture() {
        if (texture()) {
            addIcon(texture());
        }
    }
};

// Prepared in two steps, one after the other: first the gift's picture, then the sender's avatar
// record. A failed picture is reported by the base class and the second step is not started;
// otherwise the avatar's status decides.
class NotificationGiftReceived final : public PictureNotification {
public:
    NotificationGiftReceived(std::shared_ptr<UserBaseModel> sender, std::shared_ptr<UserGiftItemModel> gift)
        : sender_(std::move(sender)), gift_(std::move(gift)) {}
    void prepare(Completion handler) override {
        Notification::prepare(std::move(handler));
        // A missing gift goes on with an empty name, which addressOf turns into an empty address.
        loadPicture(addressOf(context().pictures.bigGift, gift_ ? gift_->iconUrl() : std::string()));
    }
    void draw() override {
        Notification::draw();
        addPicture();
        addTouchHandler([this] {
            // Actions and gift are held in locals during the call, and remove() comes last because
            // nothing of this notification is needed after it.
            auto actions = context().actions;
            auto gift = gift_;
            if (actions) {
                actions->showReceivedGift(gift);
            }
            remove();
        });
        addCaptionTag("notifications.giftReceived.caption");
        describe();
    }
    void onCommitData(INotificationRow& row, double width, double height) override {
        // Written before the base commits the row, so the commit works with the current nickname
        // and gift name.
        describe();
        Notification::onCommitData(row, width, height);
    }
    void remove() override {
        // The avatar callback captures this and may still be pending, so it is stopped ahead of
        // the base's removal.
        avatar_.stop();
        Notification::remove();
    }

protected:
    // The picture is there: the sender's avatar record makes his nickname known.
    void textureDownloadComplete() override {
        avatar_.start(sender_, [this](bool status) { prepareComplete(status); });
    }

private:
    void describe() {
        // The phrase key is built from the gift's caption: a caption of rose looks up
        // common.gifts.rose, and the phrase found is put in lower case.
        const std::string name =
            gift_ ? lowerCase(context().numberLocale, phrase("common.gifts." + gift_->caption()))
                  : std::string();
        const std::string nick = sender_ ? truncate(sender_->nickName(), NICKNAME_CUT) : std::string();
        // Without a gift the public wording is taken, with an empty gift name.
        const int visibility = gift_ ? gift_->visibility : rewards::GiftsService::GIFT_PUBLIC;
        // The visibility picks the phrase. The anonymous one is handed the gift name alone,
        // without the sender's nickname. A value outside these three writes no description.
        if (visibility == rewards::GiftsService::GIFT_PUBLIC) {
            addDescriptionTag("notifications.giftReceived.description", nick, name);
        } else if (visibility == rewards::GiftsService::GIFT_PRIVATE) {
            addDescriptionTag("notifications.giftReceived.descriptionPrivate", nick, name);
        } else if (visibility == rewards::GiftsService::GIFT_ANONYMOUS) {
            addDescriptionTag("notifications.giftReceived.descriptionAnonymous", name);
        }
    }
    std::shared_ptr<UserBaseModel> sender_;
    std::shared_ptr<UserGiftItemModel> gift_;
    AvatarPreparation avatar_;
};

// Shows one step of an achievement. The picture comes from the bundle the step belongs to, found
// by type id among the current user's bundles, while the texts and the reward come from the step
// itself.
class NotificationNewAchievement final : public PictureNotification {
public:
    explicit NotificationNewAchievement(std::shared_ptr<AchievementModel> step) : step_(std::move(step)) {}
    void prepare(Completion handler) override {
        Notification::prepare(std::move(handler));
        // context().me is a function that may be unset, and its result may be null. In both cases,
        // and without a step, bundle_ ends up null and the preparation fails below.
        const auto me = context().me ? context().me() : nullptr;
        bundle_ = me && step_ ? me->getAchievementsBundleById(step_->typeId) : nullptr;
        if (!bundle_) {
            // No bundle of that type: nothing to show the step in.
            prepareComplete(false);
            // Without this return the null bundle_ would be dereferenced for its icon.
            return;
        }
        loadPicture(addressOf(context().pictures.bigAchievement, bundle_->iconURL()));
    }
    void draw() override {
        Notification::draw();
        addPicture();
        addTouchHandler([this] {
            auto actions = context().actions;
            auto step = step_;
            if (actions) {
                actions->showAchievement(step);
            }
            remove();
        });
        describe();
        addReward(step_ ? step_->reward : std::vector<Currency>{});
    }
    void onCommitData(INotificationRow& row, double width, double height) override {
        describe();
        Notification::onCommitData(row, width, height);
    }

private:
    // Writes caption and description together, both in draw() and at each commit. The step's own
    // description serves as the phrase tag, with the title and the goal count as its arguments.
    void describe() {
        addCaptionTag("notifications.newAchievement.caption");
        if (step_) {
            addDescriptionTag(step_->description, title(), step_->goalCount);
        }
    }
    // "<caption with the Roman step>. ", a blank before the full stop taken out.
    std::string title() const {
        // step_ must be set here, which describe() checks before it calls. progressId is signed
        // while the conversion takes an unsigned number, so it is clamped at 0: a -1 would
        // otherwise wrap to 4294967295.
        const std::string numeral =
            ui::GUIUtil::arabicToRoman(static_cast<unsigned>(std::max<std::int32_t>(0, step_->progressId)));
        const auto& texts = context().texts;
        // Without a text source the step's caption is used as it stands, and the numeral is left
        // out.
        std::string text = (texts ? texts->getPhrase(step_->caption, numeral) : step_->caption) + ". ";
        // A phrase that ends in a blank, such as "Winner ", has become "Winner . " by now and
        // turns into "Winner. " with the erase. Just the first such place in the text is changed.
        if (const auto at = text.find(" ."); at != std::string::npos) {
            text.erase(at, 1);
        }
        return text;
    }
    std::shared_ptr<AchievementModel> step_;
    std::shared_ptr<AchievementsBundle> bundle_;
};

// Shows a collection item with its small picture and names both the item and its collection. The
// item may be null: the picture name is then empty and no description is written.
class NotificationOnCollectionItem final : public PictureNotification {
public:
    explicit NotificationOnCollectionItem(std::shared_ptr<CollectionItemModel> item)
        : item_(std::move(item)) {}
    void prepare(Completion handler) override {
        Notification::prepare(std::move(handler));
        loadPicture(
            addressOf(context().pictures.smallCollection, item_ ? item_->itemIconURL() : std::string()));
    }
    void draw() override {
        Notification::draw();
        addPicture();
        addTouchHandler([this] {
            auto actions = context().actions;
            auto item = item_;
            if (actions) {
                actions->showCollectionItem(item);
            }
            remove();
        });
        addCaptionTag("notifications.newCollectionItem.caption");
        describe();
    }
    void onCommitData(INotificationRow& row, double width, double height) override {
        describe();
        Notification::onCommitData(row, width, height);
    }

private:
    void describe() {
        if (item_) {
            // The name key comes from a function in the context that may be unset or return
            // nothing; the description then gets an empty string as the collection's name.
            const auto collection =
                context().collectionNameKey ? context().collectionNameKey(*item_) : std::nullopt;
            addDescriptionTag("notifications.newCollectionItem.description",
                              phrase("common.collectionItems." + item_->name()),
                              collection ? phrase(*collection) : std::string());
        }
    }
    std::shared_ptr<CollectionItemModel> item_;
};

// Its picture is known by name, so it derives from Notification directly and has no prepare() of
// its own.
class NotificationOnCollectionFull final : public Notification {
public:
    explicit NotificationOnCollectionFull(std::shared_ptr<CollectionModel> collection)
        : collection_(std::move(collection)) {}
    void draw() override {
        Notification::draw();
        addIconByName(FULL_COLLECTION);
        addTouchHandler([this] {
            auto actions = context().actions;
            if (actions) {
                actions->showUserProfile(nullptr, std::string("collections.caption"), collection_);
            }
            remove();
        });
        addCaptionTag("notifications.newFullCollection.caption");
        addDescriptionTag("notifications.newFullCollection.description",
                          collection_ ? phrase(collection_->nameLocaleId) : std::string());
        if (collection_ && collection_->currency) {
            addCollectionReward(*collection_->currency);
        }
    }

private:
    // Unlike the other kinds' rewards: the currency's big icon with the plain amount
    // (no "+", no grouping) pulled up onto it, both kept to the right.
    void addCollectionReward(const Currency& currency) {
        // The group is filled and placed while this method still owns it, and handed over at the
        // end. icon_ and amount_ are bare pointers to its children, so they are valid as long as
        // the group keeps them.
        auto group = std::make_unique<scene::Container>();
        group->setTouchable(false);
        // Two currencies have an icon here; another id leaves iconName null and shows the amount
        // alone.
        const char* iconName = currency.id == CHIPS_ID   ? CHIPS_ICON
                               : currency.id == COINS_ID ? COINS_ICON
                                                         : nullptr;
        if (const auto* textures = assets(); textures && iconName) {
            try {
                // When getTexture throws, the assignment does not take place and icon_ stays null,
                // which placeReward() allows for.
                icon_ = &group->addChild(std::make_unique<scene::Image>(textures->getTexture(iconName)));
            } catch (const std::exception&) {
                // No icon picture: the amount alone.
            }
        }
        auto label = std::make_unique<ui::Label>();
        label->setStyleName(AMOUNT_STYLE);
        // llround rounds halves away from zero, so 2.5 shows as 3. An amount of 1500000 is written
        // as 1500000, without separators.
        label->setText(std::to_string(static_cast<long long>(std::llround(currency.amount))));
        // Validated before placing, so that placeReward() reads a width that belongs to this text.
        label->validate();
        amount_ = &group->addChild(std::move(label));
        placeReward();
        // The label's style arrives on stage.
        relayoutWhenResized(*amount_, [this] { placeReward(); });
        addToAdditional(std::move(group));
    }
    // Runs once while the reward is built and again from the resize callback, so it works from the
    // current sizes each time. With an icon 60 wide and a label 40 wide, the icon sits at x 0 and
    // the label at x 20, and both end at 60.
    void placeReward() {
        const double iconWidth = icon_ ? icon_->width() : 0, iconHeight = icon_ ? icon_->height() : 0;
        const double width = std::max(iconWidth, amount_->width());
        if (icon_) {
            icon_->setPosition(width - iconWidth, 0);
        }
        // Pulled up onto the icon, though never past its middle: a small icon keeps its upper half.
        const double lift = std::min(context().stageHeight / 100 * AMOUNT_LIFT_SHP, iconHeight / 2);
        // For an icon 60 high on a stage 1000 high, 7 percent would be 70, but half the icon is
        // 30, so the label starts at y 30. On a stage 300 high the lift is 21 and y is 39. Without
        // an icon the height and the lift are both 0, and the label sits at the origin.
        amount_->setPosition(width - amount_->width(), iconHeight - lift);
    }

    static constexpr int CHIPS_ID = 0;
    static constexpr int COINS_ID = 3;
    static constexpr const char* CHIPS_ICON = "marketPopup_chipsIcon";
    static constexpr const char* COINS_ICON = "marketPopup_coinsIcon";
    static constexpr const char* AMOUNT_STYLE = "theme_style_name_label_large";
    // Measured in hundredths of the stage height.
    static constexpr double AMOUNT_LIFT_SHP = 7;

    std::shared_ptr<CollectionModel> collection_;
    // Null until an icon has been built; a currency without an icon or a failed texture leaves it
    // so.
    scene::Node* icon_ = nullptr;
    ui::Label* amount_ = nullptr;
};

class NotificationNewLevel final : public Notification {
public:
    explicit NotificationNewLevel(std::shared_ptr<const rewards::LevelConfigModel> level)
        : level_(std::move(level)) {}
    void draw() override {
        Notification::draw();
        addIconByName(BRAND_PICTURE);
        addCaptionTag("notifications.nextLevel.caption");
        // A missing level reads as level 0, and the reward below is then empty.
        addDescriptionTag("notifications.nextLevel.description", level_ ? level_->level : 0);
        addReward(level_ ? level_->reward : std::vector<Currency>{});
    }

private:
    std::shared_ptr<const rewards::LevelConfigModel> level_;
};

// The bonus has two forms: with a currency it shows the brand picture and that reward, without one
// the VIP chip and no reward.
class NotificationVisitBonus final : public Notification {
public:
    explicit NotificationVisitBonus(std::shared_ptr<Currency> currency) : currency_(std::move(currency)) {}
    void draw() override {
        Notification::draw();
        addIconByName(currency_ ? BRAND_PICTURE : VIP_CHIP);
        addCaptionTag("notifications.visitBonus.caption");
        addDescriptionTag("notifications.visitBonus.description");
        if (currency_) {
            addReward({*currency_});
        }
    }

private:
    std::shared_ptr<Currency> currency_;
};

class NotificationVIPBonus final : public Notification {
public:
    void draw() override {
        Notification::draw();
        addIconByName(VIP_CHIP);
        addCaptionTag("notifications.vipBonus.caption");
        // Privileges not loaded read 0.
        const VipPrivileges vip = context().vipPrivileges ? context().vipPrivileges() : VipPrivileges{};
        addDescriptionTag("notifications.vipBonus.description", vip.dailyBonusAmount, vip.rotateCount,
                          vip.availableProfileCountInVIPStatus);
    }
};

// Brings the ways of saying "no currency" down to a null pointer: no value at all, an empty any,
// or a stored nullptr. The last needs its own check, because std::any keeps a bare nullptr as
// std::nullptr_t and not as a shared_ptr<Currency>.
std::shared_ptr<Currency> currencyOrNull(const NotificationValues& values) {
    if (values.empty() || !values[0].has_value()) {
        return nullptr;
    }
    if (const auto* null = std::any_cast<std::nullptr_t>(&values[0])) {
        (void)null;
        return nullptr;
    }
    return valueAt<std::shared_ptr<Currency>>(values, 0);
}

}  // namespace

// A gift reads two values, the sender first and the gift second; the other factories that take
// data read the single value at position 0. Whoever queues a kind has to keep to this order.
void registerRewardKinds(NotificationService& queue) {
    queue.registerKind(NotificationKind::GIFT_RECEIVED, [](const NotificationValues& v) {
        return std::make_unique<NotificationGiftReceived>(valueAt<std::shared_ptr<UserBaseModel>>(v, 0),
                                                          valueAt<std::shared_ptr<UserGiftItemModel>>(v, 1));
    });
    queue.registerKind(NotificationKind::NEW_ACHIEVEMENT, [](const NotificationValues& v) {
        return std::make_unique<NotificationNewAchievement>(valueAt<std::shared_ptr<AchievementModel>>(v, 0));
    });
    queue.registerKind(NotificationKind::ON_COLLECTION_ITEM, [](const NotificationValues& v) {
        return std::make_unique<NotificationOnCollectionItem>(
            valueAt<std::shared_ptr<CollectionItemModel>>(v, 0));
    });
    queue.registerKind(NotificationKind::ON_COLLECTION_FULL, [](const NotificationValues& v) {
        return std::make_unique<NotificationOnCollectionFull>(
            valueAt<std::shared_ptr<CollectionModel>>(v, 0));
    });
    queue.registerKind(NotificationKind::NEW_LEVEL, [](const NotificationValues& v) {
        return std::make_unique<NotificationNewLevel>(
            valueAt<std::shared_ptr<const rewards::LevelConfigModel>>(v, 0));
    });
    queue.registerKind(NotificationKind::VISIT_BONUS, [](const NotificationValues& v) {
        return std::make_unique<NotificationVisitBonus>(currencyOrNull(v));
    });
    queue.registerKind(NotificationKind::MOBILE_INSTALL, [](const NotificationValues& v) {
        const auto award = currencyOrNull(v);
        // An award without currency shows no reward.
        std::vector<Currency> reward;
        if (award) {
            reward.push_back(*award);
        }
        return std::make_unique<NoticeNotification>(BRAND_PICTURE, "popups.mobileInstallAward.caption",
                                                    "popups.mobileInstallAward.description",
                                                    std::move(reward));
    });
    queue.registerKind(NotificationKind::OBTAIN_CURRENCY, [](const NotificationValues&) {
        return std::make_unique<NoticeNotification>(BRAND_PICTURE, "notifications.obtainCurrency.caption",
                                                    "notifications.obtainCurrency.description");
    });
    queue.registerKind(NotificationKind::BUY_VIP, [](const NotificationValues& v) {
        (void)valueAt<UserVIPContract>(v, 0);
        return std::make_unique<NoticeNotification>(VIP_CHIP, "notifications.buyVip.caption",
                                                    "notifications.buyVip.description");
    });
    queue.registerKind(NotificationKind::VIP_BONUS,
                       [](const NotificationValues&) { return std::make_unique<NotificationVIPBonus>(); });
    queue.registerKind(NotificationKind::SOCIAL_AUTH_GUEST, [](const NotificationValues&) {
        return std::make_unique<NoticeNotification>(BRAND_PICTURE, "notifications.socialAuthGuest.caption",
                                                    "notifications.socialAuthGuest.description");
    });
}

}  // namespace qx::notifications
