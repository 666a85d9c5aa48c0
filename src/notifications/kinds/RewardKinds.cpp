/*
 * Builds the cards for gifts, achievements, collections, levels, bonuses and VIP, and registers a
 * maker for each with the queue. A maker unpacks the untyped values by position and hands them to
 * the card's constructor; the card turns them into picture, texts, reward and tap action in
 * draw(). The overrides of draw() call the base first, since it creates the containers and labels
 * that the add calls fill. Models may be null, and the cards then drop or blank the part
 * concerned.
 */
#include <any>
#include <memory>

#include "core/utils/StringUtil.h"
#include "notifications/NotificationService.h"
#include "notifications/kinds/AvatarPreparation.h"
#include "notifications/kinds/NotificationKinds.h"
#include "rewards/gifts/GiftsService.h"
#include "rewards/level/LevelAndStatusService.h"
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
    // The three texts are kept as bare pointers and not copied, so they have to outlive the card;
    // the makers below pass string constants.
    NoticeNotification(const char* picture, const char* caption, const char* description,
                       std::vector<Currency> reward = {})
        : picture_(picture), caption_(caption), description_(description), reward_(std::move(reward)) {}
    void draw() override {
        // Has to come first: before it there is no icon square and no reward area, and
        // addIconByName and addReward would add nothing.
        Notification::draw();
        // The picture may be null, which leaves the square empty. The caption and the description
        // are passed on untested.
        if (picture_) {
            addIconByName(picture_);
        }
        addCaptionTag(caption_);
        addDescriptionTag(description_);
        // An empty list is fine: addReward returns at once and the description keeps its full
        // width.
        addReward(reward_);
    }

private:
    const char* picture_;
    const char* caption_;
    const char* description_;
    std::vector<Currency> reward_;
};

// Waits for the sender's avatar during preparation, though the square itself shows the brand
// picture. A tap opens the gift and removes the card.
class NotificationGiftReceived final : public Notification {
public:
    NotificationGiftReceived(std::shared_ptr<UserBaseModel> sender, std::shared_ptr<UserGiftItemModel> gift)
        : sender_(std::move(sender)), gift_(std::move(gift)) {}
    void prepare(Completion handler) override {
        // Stores the handler before the avatar starts: prepareComplete does nothing without a
        // stored handler, so an answer arriving earlier would be lost.
        Notification::prepare(std::move(handler));
        avatar_.start(sender_, [this](bool status) { prepareComplete(status); });
    }
    void draw() override {
        Notification::draw();
        addIconByName(BRAND_PICTURE);
        addTouchHandler([this] {
            auto actions = context().actions;
            auto gift = gift_;
            if (actions) {
                actions->showReceivedGift(gift);
            }
            // Removes the card even when there are no actions to open the gift with. remove()
            // empties the stored tap handler while this closure runs; that works because
            // Notification::tap calls a copy of it.
            remove();
        });
        addCaptionTag("notifications.giftReceived.caption");
        describe();
    }
    void onCommitData(INotificationRow& row, double width, double height) override {
        // Set again before the base call, which writes the stored texts into the labels. In the
        // other order the labels would get the earlier nickname and gift name.
        describe();
        Notification::onCommitData(row, width, height);
    }
    void remove() override {
        // The avatar callback holds a bare `this`, so it is stopped before the base class reports
        // the card to the queue.
        avatar_.stop();
        Notification::remove();
    }

private:
    // Picks the text by the gift's visibility. An anonymous gift passes only the gift's name, so
    // the sender's nickname never reaches the text; a private one passes nickname and name under
    // its own key; any other value, and a missing gift, use the public key.
    void describe() {
        const std::string name = gift_ ? gift_->caption() : std::string();
        // The nickname is cut to NICKNAME_CUT before it goes into the phrase; a missing sender
        // leaves it empty.
        const std::string nick = sender_ ? truncate(sender_->nickName(), NICKNAME_CUT) : std::string();
        const int visibility = gift_ ? gift_->visibility : GiftsService::GIFT_PUBLIC;
        if (visibility == GiftsService::GIFT_ANONYMOUS) {
            addDescriptionTag("notifications.giftReceived.descriptionAnonymous", name);
        } else if (visibility == GiftsService::GIFT_PRIVATE) {
            addDescriptionTag("notifications.giftReceived.descriptionPrivate", nick, name);
        } else {
            addDescriptionTag("notifications.giftReceived.description", nick, name);
        }
    }
    std::shared_ptr<UserBaseModel> sender_;
    std::shared_ptr<UserGiftItemModel> gift_;
    AvatarPreparation avatar_;
};

// The big pictures of the prepared reward kinds come from the image service, not
// wired here yet: the preparation succeeds on the next turn and the brand picture
// stands in the square.
class NotificationNewAchievement final : public Notification {
public:
    explicit NotificationNewAchievement(std::shared_ptr<AchievementModel> step) : step_(std::move(step)) {}
    void prepare(Completion handler) override {
        Notification::prepare(std::move(handler));
        // The handler runs inside this call, before prepare() returns, with false when there is no
        // step.
        prepareComplete(step_ != nullptr);
    }
    void draw() override {
        Notification::draw();
        addIconByName(BRAND_PICTURE);
        addTouchHandler([this] {
            auto actions = context().actions;
            auto step = step_;
            if (actions) {
                actions->showAchievement(step);
            }
            remove();
        });
        describe();
        // With no step the list is empty and no reward is drawn.
        addReward(step_ ? step_->reward : std::vector<Currency>{});
    }
    void onCommitData(INotificationRow& row, double width, double height) override {
        // The step's caption goes into the text already translated, so refreshing the labels alone
        // would keep the old language. Building the values again picks up the current one.
        describe();
        Notification::onCommitData(row, width, height);
    }

private:
    void describe() {
        addCaptionTag("notifications.newAchievement.caption");
        // The description's key comes from the step itself, with its translated caption and goal
        // count as values. Without a step only the caption is set.
        if (step_) {
            addDescriptionTag(step_->description, phrase(step_->caption), step_->goalCount);
        }
    }
    std::shared_ptr<AchievementModel> step_;
};

// Shows a single collection item, named together with its collection-side phrase; a tap opens the
// item and removes the card.
class NotificationOnCollectionItem final : public Notification {
public:
    explicit NotificationOnCollectionItem(std::shared_ptr<CollectionItemModel> item)
        : item_(std::move(item)) {}
    void prepare(Completion handler) override {
        Notification::prepare(std::move(handler));
        // Answers at once, inside prepare(): true with an item, false without one.
        prepareComplete(item_ != nullptr);
    }
    void draw() override {
        Notification::draw();
        addIconByName(BRAND_PICTURE);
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
        // Both values are translated when they are built, so they are built again before the base
        // class refreshes the labels.
        describe();
        Notification::onCommitData(row, width, height);
    }

private:
    void describe() {
        if (item_) {
            // The first value's key is put together from the item's name: an item named "ring"
            // looks up "common.collectionItems.ring". The second is looked up under the item's own
            // locale key.
            addDescriptionTag("notifications.newCollectionItem.description",
                              phrase("common.collectionItems." + item_->name()),
                              phrase(item_->nameLocaleId()));
        }
    }
    std::shared_ptr<CollectionItemModel> item_;
};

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
                // Only the page to open is passed: no user and not the collection this card is
                // about.
                actions->showUserProfile(nullptr, std::string("collections.caption"));
            }
            remove();
        });
        addCaptionTag("notifications.newFullCollection.caption");
        addDescriptionTag("notifications.newFullCollection.description",
                          collection_ ? phrase(collection_->nameLocaleId) : std::string());
        // Both the collection and its currency may be missing; the card then shows no reward, and
        // without a collection the name in the text is empty.
        if (collection_ && collection_->currency) {
            addReward({*collection_->currency});
        }
    }

private:
    std::shared_ptr<CollectionModel> collection_;
};

class NotificationNewLevel final : public Notification {
public:
    explicit NotificationNewLevel(std::shared_ptr<const LevelConfigModel> level) : level_(std::move(level)) {}
    void draw() override {
        Notification::draw();
        addIconByName(BRAND_PICTURE);
        addCaptionTag("notifications.nextLevel.caption");
        // Without a level the text reads level 0, and the empty list below draws no reward.
        addDescriptionTag("notifications.nextLevel.description", level_ ? level_->level : 0);
        addReward(level_ ? level_->reward : std::vector<Currency>{});
    }

private:
    std::shared_ptr<const LevelConfigModel> level_;
};

// The picture depends on the reward: with a currency it is the brand picture plus the amount,
// without one the VIP chip and no amount.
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
    // The privileges are read once, here. A card already drawn keeps its numbers if the VIP
    // configuration changes later, since a label refresh reuses the stored values.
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

// Accepts three ways of saying "no currency": an empty list, an empty first value, and a first
// value holding a plain nullptr. So {} and {nullptr} both give null, while {shared_ptr<Currency>}
// gives that pointer.
std::shared_ptr<Currency> currencyOrNull(const NotificationValues& values) {
    if (values.empty() || !values[0].has_value()) {
        return nullptr;
    }
    // A plain nullptr is stored in std::any as std::nullptr_t, not as a shared pointer, so it has
    // to be caught before the typed read. The pointer form of any_cast gives null on another type
    // and does not throw.
    if (const auto* null = std::any_cast<std::nullptr_t>(&values[0])) {
        (void)null;
        return nullptr;
    }
    return valueAt<std::shared_ptr<Currency>>(values, 0);
}

}  // namespace

// The index passed to valueAt is the contract with whoever adds the notification: changing a
// position or a type here means changing the senders too.
void registerRewardKinds(NotificationService& queue) {
    // Expects the sender first and the gift second.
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
    // The type includes the const: std::any tells shared_ptr<const LevelConfigModel> from
    // shared_ptr<LevelConfigModel>, so the sender has to store the const form.
    queue.registerKind(NotificationKind::NEW_LEVEL, [](const NotificationValues& v) {
        return std::make_unique<NotificationNewLevel>(valueAt<std::shared_ptr<const LevelConfigModel>>(v, 0));
    });
    // Goes through currencyOrNull because a visit bonus without a currency is a regular case with
    // its own picture.
    queue.registerKind(NotificationKind::VISIT_BONUS, [](const NotificationValues& v) {
        return std::make_unique<NotificationVisitBonus>(currencyOrNull(v));
    });
    queue.registerKind(NotificationKind::MOBILE_INSTALL, [](const NotificationValues& v) {
        const auto award = currencyOrNull(v);
        // An award without currency shows no reward.
        std::vector<Currency> reward;
        // The award is copied into the list, so the card does not depend on the sender's object.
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
    // Expects the VIP contract as its first value, though nothing of it appears on the card.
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
