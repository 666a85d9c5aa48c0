#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Container.h"
#include "platform/scene/Geometry.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Callout.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/chips/IPlaceView.h"
#include "theme/controls/ShiftingTextField.h"

namespace qx::table::scene {

class ChipsFactory;
class StackOfChips;

// One pot on the plate: its number in the hand (0 for the first) and its chips.
struct BankItem {
    int number = 0;
    double amount = 0;
};

// A row of the call-out: "<number + 1>: <short amount>" and the chip picture.
class BankItemRenderer final : public ui::LayoutGroup {
public:
    BankItemRenderer(const ui::IAssetManager& assets, double minWidth);
    void setAmount(double amount, int number);
    const std::string& text() const;

protected:
    void draw() override;

private:
    ui::Label* label_ = nullptr;
    qx::scene::Image* chip_ = nullptr;
};

// The call-out's content: the pots in order, one column, or half as many columns as
// pots (rounded up) when there are more than two.
class InfoBanksLayoutGroup final : public ui::LayoutGroup {
public:
    InfoBanksLayoutGroup(const ui::IAssetManager& assets, double minRowWidth);
    void setTables(const std::vector<BankItem>& banks);
    static int columnsFor(std::size_t pots);
    int columns() const { return columns_; }

private:
    const ui::IAssetManager& assets_;
    double minRowWidth_;
    int columns_ = 1;
};

// The plate before the croupier: the total of the hand's pots, counting to each change,
// and on a tap a call-out listing the pots. Hidden while it holds no pot.
class CroupierBanksView final : public qx::scene::Container, public IBankView {
public:
    struct Services {
        ui::Toolkit& toolkit;
        runtime::IRuntime& runtime;
        ITweenFactory& tweens;
        const ui::IAssetManager& assets;
        // The market set's picture "market_chips_4".
        std::shared_ptr<qx::scene::Texture> chipsPicture;
        ChipsFactory* chips = nullptr;
    };
    static constexpr double FADE_SECONDS = 0.5;

    CroupierBanksView(Services services, double bankHeight, qx::scene::Point croupierPoint);
    ~CroupierBanksView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<CroupierBanksView>();
    }

    void updateBank(int number, double amount);
    void removeBank(int number);
    void takeChips(int number) override { removeBank(number); }
    void refundPotToCroupier(int number, double /*delay*/) { removeBank(number); }
    void clear();
    void hideCallOut();
    // A new stack at the croupier point, shown nowhere: where award flights start. It
    // lives until the next call.
    StackOfChips* getChips() override;
    static std::unique_ptr<qx::scene::Node> defaultOverlayFactory();
    void dispose();

    const std::vector<BankItem>& banks() const { return banks_; }
    double shownTotal() const { return counter_->value(); }
    const std::string& totalText() const { return total_->text(); }
    ui::Button& infoButton() { return *info_; }
    const InfoBanksLayoutGroup* callOutContent() const;
    // Opens the call-out as a tap on the plate does.
    void openCallOut();

private:
    void updateTotal();
    void fadeTo(double alpha);

    Services services_;
    double h_;
    qx::scene::Point croupierPoint_;
    std::vector<BankItem> banks_;
    ui::Label* total_ = nullptr;
    ui::Button* info_ = nullptr;
    std::unique_ptr<theme::ShiftingTextField> counter_;
    events::ScopedListener counterDone_;
    ui::Callout* callout_ = nullptr;
    std::weak_ptr<void> calloutAlive_;
    sigc::connection tap_;
    std::unique_ptr<StackOfChips> stack_;
};

}  // namespace qx::table::scene
