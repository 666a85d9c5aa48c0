/*
 * Declares the black list page, its row record and its row renderer. Users travel as shared
 * pointers from setModel into the records, and from a touched row out through the view's signals.
 * Row identity is the user object itself, both in the record's equality and in the descriptor's
 * search.
 */
#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <vector>

#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "theme/popups/BaseView.h"

namespace qx::chat {
class UserChatModel;
}
namespace qx::theme {
class CustomList;
}

namespace qx::profile {

struct ProfileServices;
using ChatUserPtr = std::shared_ptr<chat::UserChatModel>;

// {user}: one row of the black list.
struct BlackListRecord {
    ChatUserPtr user;
    friend bool operator==(const BlackListRecord& a, const BlackListRecord& b) { return a.user == b.user; }
};

// Rows found by their user, as the same object.
class BlackListCollectionDataDescriptor final : public ui::VectorDataDescriptor<BlackListRecord> {
public:
    using VectorDataDescriptor::VectorDataDescriptor;

protected:
    // Lets indexOf find a row from a freshly made record, since the users' addresses are compared
    // and not those of the records.
    bool matches(const BlackListRecord& element, const BlackListRecord& value) const override {
        return element.user.get() == value.user.get();
    }
};

// The signed-in player's chat black list: a row per user, with a remove button.
class BlackListView final : public theme::BaseView {
public:
    static constexpr const char* CAPTION = "blackList.caption";
    static constexpr double ROW_HEIGHT_SHP = 10;
    static constexpr double ROW_GAP_SHP = 2;
    static constexpr double BUTTON_WIDTH_SHP = 18;
    // Limit given to truncate() for the nickname, so a long name is shortened before it reaches
    // the label.
    static constexpr std::size_t NICKNAME_CHARACTERS = 20;

    BlackListView(double width, double height, EventData data);
    ~BlackListView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<BlackListView, BaseView>();
    }

    // Creates the list, so it must precede setModel and list(). Calls after the first have no
    // effect.
    void setServices(std::shared_ptr<const ProfileServices> services);
    void setModel(const std::vector<ChatUserPtr>& blackList);
    // Does nothing while there is no collection, that is before setModel and after clear().
    void removeUser(const ChatUserPtr& user);
    void clear() override;

    // Raised when a touch ends on a row outside its remove button; the button has its own signal
    // below.
    sigc::signal<void(const ChatUserPtr&)>& triggeredSignal() { return triggered_; }
    sigc::signal<void(const ChatUserPtr&)>& buttonTriggeredSignal() { return buttonTriggered_; }
    std::size_t rowCount() const { return collection_ ? collection_->length() : 0; }
    theme::CustomList& list() const { return *list_; }

private:
    void refreshEmpty();

    std::shared_ptr<const ProfileServices> services_;
    // Owned by the view as its child, and null until setServices.
    theme::CustomList* list_ = nullptr;
    std::shared_ptr<ui::ListCollection> collection_;
    sigc::signal<void(const ChatUserPtr&)> triggered_;
    sigc::signal<void(const ChatUserPtr&)> buttonTriggered_;
};

// One black-listed user: his nickname between two lines and the remove button.
class BlackListItemRenderer final : public theme::CustomListItemRenderer {
public:
    // The touch handlers keep references to both signals, so these must live at least as long as
    // the row. The services are used during construction and not stored.
    BlackListItemRenderer(const ProfileServices& services, double width, double height,
                          sigc::signal<void(const ChatUserPtr&)>& triggered,
                          sigc::signal<void(const ChatUserPtr&)>& buttonTriggered);
    ui::Label& nickName() const { return *nick_; }
    ui::Button& removeButton() const { return *button_; }

protected:
    void commitData() override;

private:
    // Both widgets are children of the row, which owns them; the constructor sets the pointers, so
    // they are not null afterwards.
    ui::Label* nick_ = nullptr;
    ui::Button* button_ = nullptr;
};

}  // namespace qx::profile
