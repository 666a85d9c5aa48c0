#pragma once

#include <sigc++/signal.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "theme/popups/BaseView.h"

namespace qx::theme {
class CustomList;
}

namespace qx::profile {

struct ProfileServices;

// A heading ({header}) or a player ({globalUserId, nickName}) of the opened-profiles list.
struct OpenedProfileItem {
    std::string header;
    std::string globalUserId;
    std::string nickName;
    friend bool operator==(const OpenedProfileItem&, const OpenedProfileItem&) = default;
};

// The signed-in player's opened social profiles and the players who opened his.
class OpenedProfilesView final : public theme::BaseView {
public:
    static constexpr const char* CAPTION = "openedProfiles.caption";
    static constexpr const char* HEADER_ITEM = "header-item";
    static constexpr const char* REGULAR_ITEM = "regular-item";
    static constexpr double ROW_HEIGHT_SHP = 10;
    static constexpr std::size_t NICKNAME_CHARACTERS = 20;
    using Names = std::map<std::string, std::string>;

    OpenedProfilesView(double width, double height, EventData data);
    ~OpenedProfilesView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<OpenedProfilesView, BaseView>();
    }

    void setServices(std::shared_ptr<const ProfileServices> services) { services_ = std::move(services); }
    void setModel(const Names& openedUsers, const Names& viewers);
    void clear() override;

    sigc::signal<void(const std::string&)>& triggeredSignal() { return triggered_; }
    const std::vector<OpenedProfileItem>& items() const { return items_; }
    theme::CustomList& list() const { return *list_; }

private:
    std::string phrase(const char* key) const;

    std::shared_ptr<const ProfileServices> services_;
    theme::CustomList* list_ = nullptr;
    std::vector<OpenedProfileItem> items_;
    sigc::signal<void(const std::string&)> triggered_;
};

// A player of the list: his nickname on a faint light band (the page hears its taps).
class OpenedProfilesListItemRenderer final : public theme::CustomListItemRenderer {
public:
    OpenedProfilesListItemRenderer(double width, double height);
    void clear();
    const std::string& text() const;

protected:
    void commitData() override;

private:
    ui::Label* label_ = nullptr;
};

// A group's heading, centred; taps do nothing.
class HeaderItemRenderer final : public theme::CustomListItemRenderer {
public:
    HeaderItemRenderer(double width, double height);
    const std::string& text() const;

protected:
    void commitData() override;

private:
    ui::Label* label_ = nullptr;
};

}  // namespace qx::profile
