#include "table/model/cards/BoardCardsModel.h"

#include <charconv>
#include <string>

#include "core/errors/ArgumentError.h"
#include "core/utils/StringUtil.h"
#include "table/model/cards/CardVocabulary.h"

namespace qx::table {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool parseCard(std::string_view text, int& value) {
    text = trimmed(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && isKnownCard(value);
}

}  // namespace

std::vector<std::string_view> BoardCardsModel::splitCards(std::string_view text) {
    std::vector<std::string_view> parts;
    if (!StringUtil::isTextValid(text)) {
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        parts.push_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return parts;
}

void BoardCardsModel::updateCards(std::string_view text) {
    const auto parts = splitCards(text);
    for (std::size_t i = cards_.size(); i < parts.size(); ++i) {
        int value = 0;
        if (!parseCard(parts[i], value)) {
            return;
        }
        cards_.push_back(value);
    }
}

bool BoardCardsModel::updateCardsRequired(std::string_view text) const {
    return splitCards(text).size() > cards_.size();
}

int BoardCardsModel::getCard(int index) const {
    if (index < 0 || index >= cardsCount()) {
        throw ArgumentError("Invalid card index: " + std::to_string(index));
    }
    return cards_[static_cast<std::size_t>(index)];
}

}  // namespace qx::table
