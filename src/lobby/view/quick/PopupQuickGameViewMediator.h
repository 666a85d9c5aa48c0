/*
 * Links the quick-game popup's form to the injected services that it holds as shared pointers.
 * Between calls it keeps the chosen room level, a signal connection, a liveness flag and a note of
 * whether a camera request is pending.
 */
#pragma once

#include <sigc++/connection.h>

#include <memory>

#include "lobby/view/quick/PopupQuickGameView.h"
#include "platform/inject/Mediator.h"

namespace qx::lobby {

class PopupQuickGameViewMediator final : public inject::ViewMediator<PopupQuickGameView> {
public:
    static constexpr int CHIPS = 0;
    static constexpr const char* NO_CAMERA = "Errors.errorMsgNoCamera";
    static constexpr const char* CAMERA_REFUSED = "Errors.errorCameraPermission";
    static constexpr const char* VIDEO_BAN = "prompt.videoBan.warningBannedForVideoBoard2";

    explicit PopupQuickGameViewMediator(inject::Injector& injector);
    ~PopupQuickGameViewMediator() override;
    void initialize() override;
    void destroy() override;

    // The criteria of the form, made afresh.
    table::TableCriteria getCriteria() const;

private:
    void updateLevel();
    void updatePlayButton();
    void preset();
    void play();
    void enterGame();
    void selectTable();
    double chips() const;
    double minDeposit() const;
    bool videoRoom() const;

    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<theme::IPromptManager> prompts_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<device::SettingsManager> settings_;
    std::shared_ptr<table::ITableCriteriaFactory> criteria_;
    std::shared_ptr<table::IGameInfoService> blinds_;
    std::shared_ptr<ICurrencyService> currencies_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<table::IMarketView> market_;
    std::shared_ptr<table::ICameraService> camera_;
    std::shared_ptr<table::RoomModel> room_;
    // Has a value from construction, so code that reads the level before the first update gets
    // SMALL.
    table::RoomType level_ = table::RoomType::SMALL;
    // A sigc::connection does not disconnect when it is destroyed, so a slot that captures this
    // object must be disconnected explicitly before the object goes.
    sigc::connection currency_;
    // Lives on the heap apart from the mediator: a callback holding its own copy of the pointer
    // can still read the flag after this object is gone, which a plain bool member would not
    // allow.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool askingCamera_ = false;
};

}  // namespace qx::lobby
