// The black list page and the screenshot and invitation popups.
#include "ProfileFixture.h"
#include "chat/model/UserChatModel.h"
#include "chat/service/IChatBlackListService.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "profile/view/blackList/BlackListView.h"
#include "profile/view/inviteFriend/PopupInviteFriendAfterReceiveLevel.h"
#include "profile/view/screenshot/PopupScreenshotView.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/ImageContainer.h"

namespace qx::profile::test {
namespace {

// The black list as the chat loaded it; removals are noted.
class FakeBlackList final : public chat::IChatBlackListService {
public:
    void getBanReasons(std::shared_ptr<server::IResponder>) override {}
    void setBanReasons(const chat::ReasonsViolationChatContract&) override {}
    const std::vector<std::string>& banReasons() const override { return reasons; }
    void getUserBlackList(std::shared_ptr<server::IResponder>) override {}
    void setUserBlackList(const chat::ChatUsersVectorContract&) override {}
    // Adds without looking for duplicates, so a user added twice is listed twice.
    void addUserToBlackList(const std::shared_ptr<chat::UserChatModel>& user) override {
        list.push_back(user);
    }
    // The id is noted even if no entry matches, so removed records every request and not only
    // those that changed the list.
    void removeUserFromBlackList(const chat::UserChatModel& user) override {
        removed.push_back(user.globalUserId());
        std::erase_if(list, [&](const auto& u) { return u->globalUserId() == user.globalUserId(); });
    }
    std::shared_ptr<chat::UserChatModel> getUserById(const std::string&) const override { return nullptr; }
    // Hands out the list itself and not a copy, so a later read through it sees additions and
    // removals.
    const std::vector<std::shared_ptr<chat::UserChatModel>>& chatBlackList() const override { return list; }
    // A reference has to be returned and the fake has no such model, so a test that reaches this
    // fails with a clear message.
    chat::ChatBlackListModel& chatBlackListModel() override { throw std::logic_error("not in this test"); }
    std::vector<std::shared_ptr<chat::UserChatModel>> list;
    std::vector<std::string> removed;
    std::vector<std::string> reasons;
};

class BlackListAndZoomsTest : public ProfileFixture {
protected:
    // Initialized before the constructor body, which maps it, and kept here so that tests can fill
    // it and inspect it while the page uses the same object.
    std::shared_ptr<FakeBlackList> blackList = std::make_shared<FakeBlackList>();
    // The service and the texts are put in place before a test opens anything, so the views find
    // the fake list and known captions when they are created.
    BlackListAndZoomsTest() {
        injector.map<chat::IChatBlackListService>().toValue(blackList);
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.userProfilePopup.blackList.empty", "Nobody is blocked"},
                 {"popups.userProfilePopup.blackList.removeButton", "Unblock"},
                 {"view.gameSidePanel.screenshot", "Screenshot"},
                 {"popups.userProfilePopup.friends.inviteFriends.caption", "Invite friends"},
                 {"popups.userProfilePopup.friends.inviteFriends.description", "Invite friends for chips"},
             }) {
            texts->setStringByTag(key, text);
        }
    }
    // The nickname goes on the shared user model for this id, and the black list entry wraps that
    // model. The tests call this before opening the profile, so the entry is there when the page
    // first reads the list.
    void block(const std::string& id, const std::string& nick) {
        auto user = users()->getOrCreateUserBaseModel(id);
        user->setNickName(nick);
        blackList->addUserToBlackList(std::make_shared<chat::UserChatModel>(user));
    }
    BlackListView& page() {
        // The view is looked up by its tab's key on each call, so that tab must have been opened
        // first.
        auto* found = dynamic_cast<BlackListView*>(profile()->cachedView("blackList.caption"));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Gives null when the row has no renderer or one of another type, so tests check the result
    // before using it.
    BlackListItemRenderer* row(std::size_t i) {
        return dynamic_cast<BlackListItemRenderer*>(page().list().rendererForIndex(i));
    }
};

TEST_F(BlackListAndZoomsTest, RowsCutLongNicknamesAndTheOnlyRemovalShowsTheEmptyText) {
    block("a", std::string(21, 'a'));
    open(me(), "blackList.caption");
    ASSERT_NE(row(0), nullptr);
    // The limit is 20 characters: 21 are cut to the first 20 plus dots, while the next test shows
    // that exactly 20 stay whole.
    EXPECT_EQ(row(0)->nickName().text(), std::string(20, 'a') + "...");
    tap(row(0)->removeButton());
    frames();
    // The service must have been asked exactly once, with this user's id.
    EXPECT_EQ(blackList->removed, std::vector<std::string>{"a"});
    EXPECT_EQ(page().rowCount(), 0u);
    ASSERT_NE(page().emptyContent(), nullptr);
    EXPECT_TRUE(page().emptyContent()->visible());
    EXPECT_EQ(page().emptyContentLabel()->text(), "Nobody is blocked");
    // The button lies inside a row that opens a profile when tapped. Seven tabs mean that the own
    // profile is still showing; another user's has four.
    EXPECT_EQ(profile()->tabCount(), 7u) << "the removal opens no profile";
    // Leaving for the first tab and returning to the last, index 6 of 7, shows that the removed
    // row does not come back.
    tap(*profile()->sidePanel()->tabBar()->tabAt(0));
    frames();
    tap(*profile()->sidePanel()->tabBar()->tabAt(6));
    frames();
    EXPECT_EQ(page().rowCount(), 0u);
}

TEST_F(BlackListAndZoomsTest, ARowTapOpensThatUsersProfileInPlaceOfTheOwn) {
    block("b", std::string(20, 'b'));
    open(me(), "blackList.caption");
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->nickName().text(), std::string(20, 'b'));
    // The nickname stands for any part of the row outside its button.
    tap(row(0)->nickName());
    frames();
    // The profile is fetched again after the tap, because the rows and page used above belonged to
    // the own profile that was replaced.
    ASSERT_NE(profile(), nullptr);
    EXPECT_EQ(profile()->tabCount(), 4u);
    // Opening the profile must not unblock the user as a side effect.
    EXPECT_TRUE(blackList->removed.empty());
}

TEST_F(BlackListAndZoomsTest, TheScreenshotShowsTheOpenersTextureAndLeavesItTheOpeners) {
    auto texture = scene::Texture::fromBitmap(scene::Bitmap(40, 10), 1);
    w.manager->showPopup(theme::PopupClass::of<PopupScreenshotView>(), ScreenshotData{texture});
    frames();
    auto* popup =
        dynamic_cast<PopupScreenshotView*>(w.manager->getPopup(theme::PopupClass::of<PopupScreenshotView>()));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "Screenshot");
    // The very same texture object is shown, not a copy, so it is shared between this test and the
    // popup.
    EXPECT_EQ(popup->picture().texture(), texture);
    EXPECT_TRUE(popup->isSimple());
    // A touch on the picture itself closes this popup, unlike the invitation in the next test. The
    // popup pointer is not used after this.
    tap(popup->picture());
    frames();
    EXPECT_FALSE(w.manager->isPopupShowing(theme::PopupClass::of<PopupScreenshotView>()));
    EXPECT_EQ(images->held, 0);
    // The test still holds its share, and reading the width shows that closing the popup did not
    // dispose of the texture.
    EXPECT_EQ(texture->width(), 40) << "the opener's texture is still whole";
}

TEST_F(BlackListAndZoomsTest, TheInvitationClosesByItsExitButtonAndNotByATouchInside) {
    // No data is passed: the title and description come from the texts set in the constructor.
    w.manager->showPopup(theme::PopupClass::of<PopupInviteFriendAfterReceiveLevel>(), {});
    frames();
    auto* popup = dynamic_cast<PopupInviteFriendAfterReceiveLevel*>(
        w.manager->getPopup(theme::PopupClass::of<PopupInviteFriendAfterReceiveLevel>()));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "Invite friends");
    EXPECT_EQ(popup->description().text(), "Invite friends for chips");
    // The touch inside comes first, while the popup is open; after the exit button there would be
    // nothing left to test it on.
    tap(popup->description());
    frames();
    EXPECT_TRUE(w.manager->isPopupShowing(theme::PopupClass::of<PopupInviteFriendAfterReceiveLevel>()));
    tap(popup->header().exitButton());
    frames();
    EXPECT_FALSE(w.manager->isPopupShowing(theme::PopupClass::of<PopupInviteFriendAfterReceiveLevel>()));
}

}  // namespace
}  // namespace qx::profile::test
