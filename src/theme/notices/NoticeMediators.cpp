/*
 * Ties the three session notices to the popup manager, the key dispatcher and the sign-out. The
 * base initialize() blocks the keys and routes the notice's button and the frame's exit to virtual
 * handlers, so a derived initialize() has to call it. destroy() releases the keys again.
 */
#include "theme/notices/NoticeMediators.h"

#include "core/format/DateTimeFormatter.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/logging/NullLogger.h"
#include "core/time/TimeUtil.h"
#include "platform/inject/MediatorMap.h"
#include "server/session/AuthContract.h"
#include "theme/notices/GameBanPopupView.h"
#include "theme/notices/IUserLogout.h"
#include "theme/notices/PopupDestroySession.h"
#include "theme/notices/PopupTechnicalWorksView.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/IMarketScreen.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewContainer.h"

namespace qx::theme {

NoticeMediator::NoticeMediator(inject::Injector& injector, NoticePopupView& view)
    : inject::Mediator(injector),
      view_(view),
      popups_(injector.getInstance<PopupManager>()),
      keys_(injector.tryGetInstance<PriorityKeyDownEventDispatcher>()),
      logout_(injector.tryGetInstance<IUserLogout>()),
      log_(injector.tryGetInstance<logging::ILogger>()) {
    // The key dispatcher, sign-out and logger are optional; the null logger lets log() be
    // dereferenced without a check.
    if (!log_) {
        log_ = logging::NullLogger::shared();
    }
}

NoticeMediator::~NoticeMediator() = default;

void NoticeMediator::initialize() {
    if (keys_) {
        keys_->setStopPropagation(true);
    }
    addViewListener(view_, NoticePopupView::BUTTON_OK_TRIGGERED, [this](events::Event&) { onButton(); });
    addViewListener(view_, HeaderPanel::CLOSE, [this](events::Event&) { onExit(); });
}

void NoticeMediator::destroy() {
    // The block is one flag, not a count. If a ban closes under another notice, the keys stay
    // blocked, and the last notice to go releases them.
    if (keys_ && !anotherNoticeShown()) {
        keys_->setStopPropagation(false);
    }
}

bool NoticeMediator::anotherNoticeShown() const {
    const ViewContainer* layer = popups_->root();
    if (!layer) {
        return false;
    }
    for (std::size_t i = 0; i < layer->numChildren(); ++i) {
        const auto* notice = dynamic_cast<const NoticePopupView*>(layer->childAt(i));
        // This notice may still be on the layer while its mediator is destroyed, so it must not
        // count itself.
        if (notice && notice != &view_) {
            return true;
        }
    }
    return false;
}

void NoticeMediator::logout() {
    if (logout_) {
        logout_->logout();
    } else {
        log_->warn("no sign-out to start");
    }
}

// The base keeps a plain reference and view_ holds shared ownership, so both lookups must give the
// same view. The other two mediators are built alike.
PopupDestroySessionMediator::PopupDestroySessionMediator(inject::Injector& injector)
    : NoticeMediator(injector, *injector.getInstance<PopupDestroySession>()),
      view_(injector.getInstance<PopupDestroySession>()),
      market_(injector.tryGetInstance<IMarketScreen>()) {}

void PopupDestroySessionMediator::initialize() {
    NoticeMediator::initialize();
    // The notice is not in the manager's stack yet: this closes only the others.
    popups().leftOnly(PopupClass::of<PopupDestroySession>());
    if (market_ && market_->isShowed()) {
        market_->close();
    }
}

GameBanPopupViewMediator::GameBanPopupViewMediator(inject::Injector& injector)
    : NoticeMediator(injector, *injector.getInstance<GameBanPopupView>()),
      view_(injector.getInstance<GameBanPopupView>()) {}

void GameBanPopupViewMediator::initialize() {
    NoticeMediator::initialize();
    const auto* ban = view_->data().get<server::UserGameBannedContract>();
    // The base has already connected the buttons, so without a record the notice still opens and
    // can sign out, with reason and date blank.
    if (!ban) {
        log().warn("ban notice without its record");
        return;
    }
    auto formatter = injector().tryGetInstance<format::DateTimeFormatter>();
    // The shared formatter stands in when none is mapped; "formatter" keeps an injected one alive
    // until the function ends.
    format::DateTimeFormatter& dates = formatter ? *formatter : format::DateTimeFormatter::shared();
    std::string endDate;
    try {
        endDate = TimeUtil::formatDateFromISO8601(dates, ban->banDate, "short", "short");
    } catch (const std::exception& e) {
        // The date as the server sent it beats no date at all.
        log().warn("ban end date '{0}' unreadable: {1}", ban->banDate, e.what());
        endDate = ban->banDate;
    }
    view_->showBan(ban->banReasonTag, endDate);
}

PopupTechnicalWorksViewMediator::PopupTechnicalWorksViewMediator(inject::Injector& injector)
    : NoticeMediator(injector, *injector.getInstance<PopupTechnicalWorksView>()),
      view_(injector.getInstance<PopupTechnicalWorksView>()) {}

void PopupTechnicalWorksViewMediator::onButton() {
    // Also reached from the frame's exit, because the default onExit() calls onButton().
    popups().closePopup(view_.get());
}

void mapNoticeMediators(inject::MediatorMap& map) {
    map.map<PopupDestroySession>().toMediator<PopupDestroySessionMediator>();
    map.map<GameBanPopupView>().toMediator<GameBanPopupViewMediator>();
    map.map<PopupTechnicalWorksView>().toMediator<PopupTechnicalWorksViewMediator>();
}

}  // namespace qx::theme
