#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/locale/PhraseValue.h"
#include "notifications/model/INotificationActions.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/scene/Container.h"
#include "resources/ImageService.h"
#include "video/avatar/AvatarEnvironment.h"

namespace qx {
class IQXEventDispatcher;
namespace format {
class NumberFormatter;
class NumberFormatterUtil;
}  // namespace format
class UserBaseModel;
struct Currency;
namespace locale {
class ILocaleUtil;
}
namespace runtime {
class IRuntime;
}
namespace motion {
class Juggler;
}
namespace scene {
class Gesture;
class Texture;
}  // namespace scene
namespace video {
class ExtendedAvatar;
}
namespace table {
class IGameService;
}
namespace ui {
class Control;
class Button;
class IAssetManager;
class Label;
}  // namespace ui
}  // namespace qx

namespace qx::notifications {

class NotificationService;

// The constructor values of a kind, by position; merge gets the same list.
using NotificationValues = std::vector<std::any>;

// What every notification draws and acts with; filled once, with the queue.
struct NotificationContext {
    std::shared_ptr<IQXEventDispatcher> bus;
    std::shared_ptr<locale::ILocaleUtil> texts;
    // The main textures, once loaded; none in headless tests of the queue.
    std::function<const ui::IAssetManager*()> assets;
    std::shared_ptr<INotificationActions> actions;
    std::shared_ptr<runtime::IRuntime> runtime;
    double stageHeight = 320;
    // The application's icon at a scale: the placeholder of an icon without its picture.
    std::function<std::unique_ptr<scene::Node>(double scale)> appIcon;
    // The icons' fade-in; none shows pictures at once.
    motion::Juggler* juggler = nullptr;
    // Read when the daily VIP bonus is drawn.
    std::function<VipPrivileges()> vipPrivileges;
    // The name key of the collection that holds an item (the collections service's), if any.
    std::function<std::optional<std::string>(const CollectionItemModel& item)> collectionNameKey;
    std::function<std::string(double amount)> formatAmount;
    // The run's formatters, handed in, whose locale follows the player's language; none
    // formats in a fixed form.
    format::NumberFormatterUtil* numbers = nullptr;
    format::NumberFormatter* numberLocale = nullptr;
    // What the players' avatars are drawn with; none (no assets) leaves an empty frame.
    video::AvatarEnvironment avatars;
    // Remote pictures and their addresses (the resource service's).
    std::shared_ptr<resources::IImageService> images;
    struct PictureAddresses {
        std::function<std::string(std::string_view)> bigGift, bigAchievement, smallCollection;
    } pictures;
    // The game server's table updates, followed by a tourney invitation; asked for when
    // needed (the game service comes with the server connection).
    std::function<std::shared_ptr<table::IGameService>()> games;
    // The signed-in player, for the bundles and popups that belong to him.
    std::function<std::shared_ptr<UserBaseModel>()> me;
};

// The row that shows a notification: a tap counts only while its swipe is enabled.
class Notification;

class INotificationRow {
public:
    virtual ~INotificationRow() = default;
    virtual bool isSwipeEnabled() const = 0;
    // The notification goes: the row gives its content back and forgets it.
    virtual void releaseNotification(Notification& notification) = 0;
};

// The base of the kinds: at once the queue's item and the content of one list row.
// The queue owns it; a row borrows its content node while it shows it and gives it
// back when it shows another. The content is built on the first draw only.
class Notification : public events::EventDispatcher, public resources::ILoadImageListener {
public:
    static constexpr const char* ON_BUTTON_OK_TRIGGERED = "on_button_ok_triggered";
    static constexpr const char* ON_BUTTON_CANCEL_TRIGGERED = "on_button_cancel_triggered";
    static constexpr const char* BACKGROUND = "marketPopup_offerBackground";
    static constexpr const char* SEPARATOR = "separationLine";
    static constexpr const char* ICON_BACKGROUND = "notificationIconBg";
    static constexpr const char* REMOVE_STYLE = "theme_style_name_button_notification_remove";
    static constexpr const char* OK_STYLE = "theme_style_name_button_notification_ok";
    static constexpr const char* CANCEL_STYLE = "theme_style_name_button_notification_cancel";
    static constexpr const char* CAPTION_STYLE = "theme_style_name_label_large";
    static constexpr const char* DESCRIPTION_STYLE = "theme_style_notification_description_label";
    static constexpr const char* REWARD_STYLE = "theme_style_name_label_semilarge";
    // A nickname in a text is cut to this many characters followed by "...".
    static constexpr std::size_t NICKNAME_CUT = 20;

    using Completion = std::function<void(bool)>;

    Notification();
    ~Notification() override;

    // Called by the queue right after creation.
    void setUp(NotificationService& queue, const NotificationContext& context, std::string kind);
    const std::string& kind() const { return kind_; }

    // Builds the content for a row of that size; kinds call it first, then add theirs.
    virtual void draw();
    virtual void onCommitData(INotificationRow& row, double width, double height);
    virtual void prepare(Completion handler);
    void prepareComplete(bool status);
    bool isPreparing() const { return static_cast<bool>(completion_); }
    // True when the add with these values was absorbed here.
    virtual bool merge(const NotificationValues& values);
    virtual bool compareTo(const std::any& data) const;
    // The row was swiped away.
    virtual void hiden();
    // Releases listeners and a pending preparation, then leaves the queue.
    virtual void remove();
    // The queue's disposal: off the row and every listener gone; the memory goes later.
    virtual void dispose();

    // The display content; a row takes it while showing it, then hands it back.
    scene::Container& content() const { return *content_; }
    std::unique_ptr<scene::Container> takeContent();
    void returnContent(std::unique_ptr<scene::Node> content);
    INotificationRow* row() const { return row_; }
    void forgetRow(const INotificationRow& row) {
        if (row_ == &row) {
            row_ = nullptr;
        }
    }

    bool rendered() const { return rendered_; }
    double gap() const { return gap_; }
    scene::Container* mainGroup() const { return main_; }
    ui::Label* captionLabel() const { return caption_; }
    ui::Label* descriptionLabel() const { return description_; }
    ui::Button* removeButton() const { return removeButton_; }
    ui::Button* okButton() const { return ok_; }
    ui::Button* cancelButton() const { return cancel_; }
    scene::Container* iconSquare() const { return iconSquare_; }
    scene::Container* additional() const { return additional_; }
    const std::string& captionKey() const { return captionKey_; }
    const std::string& descriptionKey() const { return descriptionKey_; }
    // The texts as they read now (key and values through the locale).
    std::string captionText() const;
    std::string descriptionText() const;
    // A tap on the tap target, as the recogniser reports it.
    void tap();
    video::ExtendedAvatar* avatar() const { return avatar_; }
    const std::shared_ptr<scene::Texture>& texture() const { return texture_; }
    // The address of the picture this notification waits for, empty when none.
    const std::string& pendingPicture() const { return pictureUrl_; }

    void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                             const resources::ImageRequestData& data) override;
    void onLoadImageError(const async::Error& error, const resources::ImageRequestData& data) override;

protected:
    void addYesNoButtons();
    void addToAdditional(std::unique_ptr<scene::Node> control);
    // Places the additional area again by the size of its content.
    void layoutAdditional();
    // The area is placed again whenever that control of it changes size.
    void relayoutWhenResized(ui::Control& control, std::function<void()> first = nullptr);
    void addReward(const std::vector<Currency>& rewards);
    // The user's picture square; its mediator shows the photo once it is on stage.
    void addAvatar(const std::shared_ptr<UserBaseModel>& user, std::function<void()> onTap = nullptr);
    void addTouchHandler(std::function<void()> onTap, bool allNotificationTap = false);
    void addIcon(const std::shared_ptr<scene::Texture>& texture);
    // Asks the image service for a picture with this notification as listener; an
    // empty address or no service answers as an error at once.
    void loadPicture(const std::string& url);
    void cancelPicture();
    // The picture arrived (kept in texture()).
    virtual void textureDownloadComplete() {}
    void addIconByName(const std::string& textureName);
    template <class... Values>
    void addCaptionTag(std::string key, Values&&... values) {
        captionKey_ = std::move(key);
        captionValues_ = {locale::PhraseValue(std::forward<Values>(values))...};
        refreshTexts();
    }
    template <class... Values>
    void addDescriptionTag(std::string key, Values&&... values) {
        descriptionKey_ = std::move(key);
        descriptionValues_ = {locale::PhraseValue(std::forward<Values>(values))...};
        refreshTexts();
    }
    void refreshTexts();
    std::string phrase(const std::string& key) const;
    NotificationService& queue() const { return *queue_; }
    const NotificationContext& context() const { return *context_; }
    INotificationRow* itemRender() const { return row_; }

    const ui::IAssetManager* assets() const;

private:
    double iconSize() const;

    NotificationService* queue_ = nullptr;
    const NotificationContext* context_ = nullptr;
    std::string kind_;
    INotificationRow* row_ = nullptr;
    std::unique_ptr<scene::Container> owned_;
    scene::Container* content_ = nullptr;
    double width_ = 0, height_ = 0;
    double vMargin_ = 0, hMargin_ = 0, gap_ = 0;
    bool rendered_ = false;
    bool removed_ = false;
    Completion completion_;
    std::function<void()> onTap_;
    std::unique_ptr<scene::Gesture> tapGesture_;
    scene::Container* main_ = nullptr;
    scene::Container* iconSquare_ = nullptr;
    scene::Container* additional_ = nullptr;
    scene::Node* tapTarget_ = nullptr;
    ui::Label* caption_ = nullptr;
    ui::Label* description_ = nullptr;
    ui::Button* removeButton_ = nullptr;
    ui::Button* ok_ = nullptr;
    ui::Button* cancel_ = nullptr;
    video::ExtendedAvatar* avatar_ = nullptr;
    std::shared_ptr<scene::Texture> texture_;
    std::string pictureUrl_;
    std::vector<scene::Node*> rewardRows_;
    double rightInset_ = 0;
    double bodyWidth_ = 0, bodyHeight_ = 0, bodyX_ = 0, bodyY_ = 0;
    std::string captionKey_, descriptionKey_;
    locale::PhraseValues captionValues_, descriptionValues_;
    // Last: gone before the content whose controls they watch.
    std::vector<inject::ScopedConnection> resized_;
};

}  // namespace qx::notifications
