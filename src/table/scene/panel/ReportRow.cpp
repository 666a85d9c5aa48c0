/*
 * Turns a report into the ordered parts of a row. The type of report selects a phrase key and a
 * list of elements; the phrase is then filled with numbered marks instead of real values and split
 * at them, so each language sets its own word order. Names and amounts are put in after the split,
 * so an '@' in a nickname cannot disturb it.
 */
#include "table/scene/panel/ReportRow.h"

#include "core/format/NumberFormatterUtil.h"
#include "core/locale/ILocaleUtil.h"
#include "core/utils/StringUtil.h"

namespace qx::table::scene {

ReportRowContext ReportRowContext::of(const locale::ILocaleUtil& texts, const ui::IAssetManager& assets) {
    ReportRowContext context;
    // Holds the text service by reference, so calling phrase after that service is gone is
    // invalid.
    context.phrase = [&texts](const std::string& key, const std::vector<std::string>& params) {
        locale::PhraseValues values(params.begin(), params.end());
        return texts.getPhraseWith(key, values);
    };
    context.amount = [](double amount) {
        return format::NumberFormatterUtil::shared().formatNumberString(amount, AMOUNT_DIGITS);
    };
    context.assets = &assets;
    return context;
}

std::vector<ReportRowPart> reportRowParts(const ReportModel& report, const ReportRowContext& context) {
    using Kind = ReportRowPart::Kind;
    auto nick = [](const std::string& name) {
        return ReportRowPart{Kind::NickName, truncate(name, ReportRowPhrase::NICK_NAME_LENGTH)};
    };
    auto text = [](std::string value) { return ReportRowPart{Kind::Text, std::move(value)}; };
    auto phrase = [&context](const std::string& key, const std::vector<std::string>& params) {
        // Without a phrase function the key stands in for the text; it then holds no marks, and
        // the row becomes a single text part.
        return context.phrase ? context.phrase(key, params) : key;
    };
    const ReportRowPart amount =
        text(context.amount ? context.amount(report.rewardAmount()) : std::to_string(report.rewardAmount()));
    const ReportRowPart chip{Kind::ChipIcon, {}};

    std::vector<ReportRowPart> elements;
    std::string key;
    // The tourney test comes first, so a tourney report's hand is not shown. A missing or empty
    // lost nickname selects the place phrase instead of the knock-out one. Mark 1 is the lost
    // player in the one and the place in the other, so a phrase must follow the numbering of its
    // own key.
    if (const auto* tourney = dynamic_cast<const TourneyReportModel*>(&report)) {
        const auto& lost = tourney->lostNickName();
        if (lost && !lost->empty()) {
            elements = {nick(report.nickName()), nick(*lost), amount, chip};
            key = ReportRowPhrase::KICK_OUT;
        } else {
            elements = {nick(report.nickName()), text(std::to_string(tourney->place())), amount, chip};
            key = ReportRowPhrase::TOURNEY_REWARD;
        }
    } else if (!report.comboNameTag().empty()) {
        elements = {nick(report.nickName()), amount, chip, text(phrase(report.comboNameTag(), {}))};
        key = ReportRowPhrase::REWARD_WITH_COMBINATION;
    } else {
        elements = {nick(report.nickName()), amount, chip};
        key = ReportRowPhrase::REWARD;
    }

    std::vector<std::string> marks;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        marks.push_back("@" + std::to_string(i) + "@");
    }
    // The phrase decides the order: a piece between two '@' that is an element's
    // index stands for the element, every other piece is shown as it is.
    std::vector<ReportRowPart> parts;
    const std::string filled = phrase(key, marks);
    std::size_t start = 0;
    while (true) {
        const std::size_t at = filled.find('@', start);
        const std::string piece =
            filled.substr(start, at == std::string::npos ? std::string::npos : at - start);
        // One digit from 0 to 3 is enough because no list above has more than four elements; a
        // fifth would need a wider test. A mark beyond the list, such as 3 in a plain reward row,
        // is dropped.
        if (piece.size() == 1 && piece[0] >= '0' && piece[0] <= '3') {
            const auto index = static_cast<std::size_t>(piece[0] - '0');
            if (index < elements.size()) {
                parts.push_back(elements[index]);
            }
        } else {
            // Text between marks is kept even when empty: "@0@ won @1@@2@" gives an empty text,
            // the nickname, " won ", the amount, an empty text, the chip and an empty text.
            parts.push_back(text(piece));
        }
        if (at == std::string::npos) {
            break;
        }
        start = at + 1;
    }
    return parts;
}

}  // namespace qx::table::scene
