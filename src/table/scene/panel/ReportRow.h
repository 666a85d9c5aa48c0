#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UiFwd.h"
#include "table/model/results/ResultService.h"
#include "table/scene/table/TableInfoView.h"

namespace qx::locale {
class ILocaleUtil;
}

namespace qx::table::scene {

// What the rows of the reports page are drawn with.
struct ReportRowContext {
    static constexpr const char* CHIP_TEXTURE = "chip_currency";
    static constexpr int AMOUNT_DIGITS = 5;

    PhraseWith phrase;
    // An amount as the rows write it.
    std::function<std::string(double amount)> amount;
    const ui::IAssetManager* assets = nullptr;

    // Over the run's texts and main textures (both outlive the context): amounts by
    // the shared number formatter with at most AMOUNT_DIGITS digits.
    static ReportRowContext of(const locale::ILocaleUtil& texts, const ui::IAssetManager& assets);
};

// One part of a report row, in the order the phrase of the row's language puts them.
struct ReportRowPart {
    enum class Kind { NickName, Text, ChipIcon };
    Kind kind = Kind::Text;
    std::string text;
    friend bool operator==(const ReportRowPart&, const ReportRowPart&) = default;
};

struct ReportRowPhrase {
    static constexpr const char* KICK_OUT = "reports.tourney.kickOut";
    static constexpr const char* TOURNEY_REWARD = "reports.tourney.reward";
    static constexpr const char* REWARD_WITH_COMBINATION = "reports.regular.rewardWithCombination";
    static constexpr const char* REWARD = "reports.regular.reward";
    static constexpr std::size_t NICK_NAME_LENGTH = 20;
};

// The parts of the row of one entry: its elements (nicknames, amount, chip icon, place,
// hand) where the phrase's marks stand, and the phrase's other pieces as texts.
std::vector<ReportRowPart> reportRowParts(const ReportModel& report, const ReportRowContext& context);

}  // namespace qx::table::scene
