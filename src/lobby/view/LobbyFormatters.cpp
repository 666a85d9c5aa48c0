/*
 * Supplies lobby views with formatters and amount texts, falling back to the process's shared
 * formatters when the injector maps none and to a default-constructed formatter when the view
 * holds none.
 */
#include "lobby/view/LobbyFormatters.h"

#include "core/format/NumberFormatterUtil.h"
#include "platform/inject/Injector.h"

namespace qx::lobby {

locale::LocaleFormatters formattersOf(inject::Injector& injector) {
    const auto mapped = injector.tryGetInstance<locale::LocaleFormatters>();
    return mapped ? *mapped : locale::LocaleFormatters::shared();
}

std::string amountText(format::NumberFormatterUtil* amounts, double value, int maxDigits) {
    if (amounts) {
        return amounts->formatNumberString(value, maxDigits);
    }
    return format::NumberFormatterUtil().formatNumberString(value, maxDigits);
}

}  // namespace qx::lobby
