#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Container.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "table/scene/chips/RewardBehaviour.h"
#include "table/scene/seat/PlaceView.h"
#include "table/scene/table/BoardCardsComponent.h"
#include "table/scene/table/CroupierBanksView.h"
#include "table/scene/table/MetaTable.h"
#include "table/scene/table/TableInfoView.h"

namespace qx::table::scene {

// What the drawn table is made with beyond what its seats use.
struct TableViewServices {
    PlaceViewServices& seats;
    runtime::IRuntime& runtime;
    // A table picture (the asset service's two mirrored halves).
    std::function<std::unique_ptr<qx::scene::Container>()> tablePicture;
    // The market set's chips picture of the pot plate.
    std::shared_ptr<qx::scene::Texture> plateChips;
    PhraseWith phrase;
    // Speeches show only while the application is in front.
    std::function<bool()> isApplicationActive;
};

// The drawn table of one game: felt, croupier with his menu and speech, pot plate,
// board, seats, and the layers the seats draw their chairs, chips, cards and dealer
// chips into. Everything works in table units.
class NewTableView final : public qx::scene::Container, public events::EventDispatcher {
public:
    static constexpr const char* CROUPIER_BUTTON_TRIGGERED = "croupier_button_triggered";
    // After init: the table has its layout, seats, board and plate.
    static constexpr const char* INITIALIZED = "table_initialized";
    static constexpr double CROUPIER_HEIGHT_SHP = 32;
    static constexpr double SPEECH_SECONDS = 4;

    explicit NewTableView(TableViewServices services);
    ~NewTableView() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<NewTableView>(); }

    // Once per view: the layout of the game's table kind (kept) and its name.
    void init(const MetaTable& layout, const std::string& tableName);
    bool initialised() const { return initialised_; }
    // The layout of init; none before.
    const MetaTable* layout() const { return layout_.get(); }

    void reward(const std::vector<RewardModelPtr>& rewards, std::function<void()> complete);
    void refund(const PotContract& refund, qx::scene::Point seatPoint, int potsLength);
    void afterEndGame();
    void setName(const std::string& name) { info_->setName(name); }
    void setBlinds(long long minBlind, long long bigBlind) { info_->setBlinds(minBlind, bigBlind); }
    void showWaiting(const std::string& promoTag, std::vector<std::string> params) {
        info_->showWaiting(promoTag, std::move(params));
    }
    void hideWaiting() { info_->hideWaiting(); }
    // At a video table: every seat takes the VIP size, a seat showing a user at once.
    void changeVipStatus(bool isVip);
    void croupierAvatarMenu(std::vector<video::AvatarMenuItem> items);
    void showCroupierSpeech(const std::string& message);
    void hideCroupierSpeech();
    void hideCroupierButton();
    void hideCroupierBanksCallOut();
    void dispose();

    const std::vector<PlaceView*>& places() const { return places_; }
    TableInfoView& info() { return *info_; }
    CroupierBanksView* croupierBanks() { return banks_; }
    BoardCardsComponent* board() { return board_; }
    qx::scene::Container& flyingChips() { return *flyingChips_; }
    const ui::Label* speech() const;
    // After init.
    const video::AvatarMenu* croupierMenu() const { return croupierMenu_.get(); }

private:
    TableViewServices services_;
    double unit_;
    std::unique_ptr<const MetaTable> layout_;
    qx::scene::Container* chairs_ = nullptr;
    TableInfoView* info_ = nullptr;
    qx::scene::Container* boardLayer_ = nullptr;
    qx::scene::Container* flyingChips_ = nullptr;
    qx::scene::Container* placesLayer_ = nullptr;
    qx::scene::Container* pocketCards_ = nullptr;
    qx::scene::Container* dealerChips_ = nullptr;
    qx::scene::Image* croupier_ = nullptr;
    CroupierBanksView* banks_ = nullptr;
    BoardCardsComponent* board_ = nullptr;
    std::unique_ptr<ui::Label> speechOff_;
    ui::Label* speechOn_ = nullptr;
    std::unique_ptr<video::AvatarMenu> croupierMenu_;
    std::unique_ptr<RewardBehaviour> reward_;
    std::unique_ptr<RefundChipsBehaviour> refund_;
    std::vector<PlaceView*> places_;
    std::vector<events::ScopedListener> listeners_;
    runtime::ScopedTimer speechTimer_;
    bool initialised_ = false;
};

}  // namespace qx::table::scene
