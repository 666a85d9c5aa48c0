#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/Mediator.h"

namespace qx {
class PriorityKeyDownEventDispatcher;
}

namespace qx::theme {

class GameBanPopupView;
class IMarketScreen;
class IUserLogout;
class NoticePopupView;
class PopupDestroySession;
class PopupManager;
class PopupTechnicalWorksView;

// What the three session notices share: the device's keys are swallowed while the
// notice is shown (nothing may dismiss it by the back key), and its button and the
// frame's exit button are answered by the notice's mediator.
class NoticeMediator : public inject::Mediator {
public:
    NoticeMediator(inject::Injector& injector, NoticePopupView& view);
    ~NoticeMediator() override;

    void initialize() override;
    void destroy() override;

protected:
    virtual void onButton() = 0;
    // The frame's exit button; the notice's own button by default.
    virtual void onExit() { onButton(); }
    // Asks the application for the sign-out; a warning when nobody is there to do it.
    void logout();

    NoticePopupView& noticeView() const { return view_; }
    PopupManager& popups() const { return *popups_; }
    logging::ILogger& log() const { return *log_; }

private:
    // Notices may stand on one another (the parallel launch opens over a ban): the key
    // stays blocked while any of them is on the layer.
    bool anotherNoticeShown() const;

    NoticePopupView& view_;
    std::shared_ptr<PopupManager> popups_;
    std::shared_ptr<PriorityKeyDownEventDispatcher> keys_;
    std::shared_ptr<IUserLogout> logout_;
    logging::LoggerPtr log_;
};

// Closes every other popup and the market when it opens; both buttons sign out.
class PopupDestroySessionMediator final : public NoticeMediator {
public:
    explicit PopupDestroySessionMediator(inject::Injector& injector);
    void initialize() override;

private:
    void onButton() override { logout(); }

    std::shared_ptr<PopupDestroySession> view_;
    std::shared_ptr<IMarketScreen> market_;  // none until the market is mapped
};

// Writes the reason and the end of the ban; both buttons sign out.
class GameBanPopupViewMediator final : public NoticeMediator {
public:
    explicit GameBanPopupViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    void onButton() override { logout(); }

    std::shared_ptr<GameBanPopupView> view_;
};

// Both buttons only close the notice.
class PopupTechnicalWorksViewMediator final : public NoticeMediator {
public:
    explicit PopupTechnicalWorksViewMediator(inject::Injector& injector);

private:
    void onButton() override;

    std::shared_ptr<PopupTechnicalWorksView> view_;
};

// Maps the three notices to their mediators.
void mapNoticeMediators(inject::MediatorMap& map);

}  // namespace qx::theme
