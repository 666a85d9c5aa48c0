/*
 * Builds card lists from the server's text. Each entry goes through cardOf, which yields a known
 * value or -1, so a bad entry becomes a hidden card and keeps its place. The value lists are then
 * used directly or wrapped in card models.
 */
#include <charconv>

#include "core/utils/StringUtil.h"
#include "table/model/cards/BoardCardsModel.h"
#include "table/model/cards/CardVocabulary.h"
#include "table/model/cards/ICardsFactory.h"

namespace qx::table {
namespace {

// A known card value, else -1: an entry that is no card never becomes one.
int cardOf(std::string_view entry) {
    const auto first = entry.find_first_not_of(" \t\r\n");
    const auto last = entry.find_last_not_of(" \t\r\n");
    // An all-blank entry must leave here, since substr would throw on npos.
    if (first == std::string_view::npos) {
        return -1;
    }
    entry = entry.substr(first, last - first + 1);
    int value = -1;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    // The number must fill the whole entry: "12x" stops early and gives -1, as do "52" and a
    // number too large for int.
    return error == std::errc() && end == entry.data() + entry.size() && isKnownCard(value) ? value : -1;
}

}  // namespace

std::vector<int>& CardsFactory::createPlayerCardsFromContract(const CardContract& record,
                                                              std::vector<int>& result) {
    std::vector<std::string_view> entries;
    if (record.values && StringUtil::isTextValid(*record.values)) {
        entries = BoardCardsModel::splitCards(*record.values);
    }
    // A pocket never holds more than a few cards; a huge count is not trusted.
    constexpr std::uint32_t MAX_CARDS = 52;
    const std::uint32_t count = std::min(record.count, MAX_CARDS);
    result.clear();
    for (std::uint32_t k = 0; k < count; ++k) {
        // The count decides the length: "12,x,51" with count 4 gives 12, -1, 51, -1, while entries
        // past the count are dropped.
        result.push_back(k < entries.size() ? cardOf(entries[k]) : -1);
    }
    return result;
}

CardModelList& CardsFactory::createCombinationCards(std::span<const int> values, CardModelList& result) {
    result.clear();
    for (const int value : values) {
        result.push_back(std::make_shared<CardModel>(value));
    }
    return result;
}

CardModelList& CardsFactory::createCombinationCardsFromString(const std::optional<std::string>& text,
                                                              CardModelList& result) {
    if (!text || !StringUtil::isTextValid(*text)) {
        const int hidden[] = {-1, -1, -1, -1, -1};
        return createCombinationCards(hidden, result);
    }
    std::vector<int> values;
    for (const auto entry : BoardCardsModel::splitCards(*text)) {
        // Here the length follows the entries, with no count to pad or cut it.
        values.push_back(cardOf(entry));
    }
    return createCombinationCards(values, result);
}

}  // namespace qx::table
