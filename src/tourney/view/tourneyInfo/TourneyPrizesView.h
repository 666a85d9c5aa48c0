#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/inject/StageTree.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "tourney/view/tourneyInfo/TourneyPage.h"

namespace qx::format {
class NumberFormatterUtil;
}
namespace qx::theme {
class CurrencyContainer;
}

namespace qx::tourney {

// One paid place: its index from 0 and its prize in chips.
struct TourneyPrizeRow {
    int number = 0;
    std::int64_t prize = 0;
};

// The prize of each paid place: each percentage of one entry without the fee, cut toward
// zero; an empty or unreadable part pays 0.
std::vector<TourneyPrizeRow> tourneyPrizeRows(const std::string& prizes, double minDeposit);

class TourneyPrizesListItemRenderer final : public theme::CustomListItemRenderer {
public:
    TourneyPrizesListItemRenderer(const theme::PopupEnvironment& environment,
                                  format::NumberFormatterUtil* amounts, double width, double height);
    const std::string& placeText() const;
    const std::string& prizeText() const;

protected:
    void commitData() override;

private:
    format::NumberFormatterUtil* amounts_ = nullptr;
    ui::Label* place_ = nullptr;
    theme::CurrencyContainer* prize_ = nullptr;
    ui::LayoutGroup* left_ = nullptr;
    ui::LayoutGroup* right_ = nullptr;
};

// The third page: the paid places and their prizes.
class TourneyPrizesView final : public TourneyPage {
public:
    static constexpr const char* CAPTION = "TourneyPrizesView";
    static constexpr int COLUMNS_COUNT = 2;

    TourneyPrizesView(double width, double height, EventData data);
    ~TourneyPrizesView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<TourneyPrizesView, BaseView>();
    }
    void setModel(const TourneyTableModel& tableModel);
    const std::vector<TourneyPrizeRow>& rows() const { return rows_; }
    theme::CustomList* list() const { return list_; }

private:
    theme::CustomList* list_ = nullptr;
    std::vector<TourneyPrizeRow> rows_;
};

}  // namespace qx::tourney
