#pragma once

#include <string>

#include "core/format/AmountFormat.h"
#include "core/locale/LocaleFormatters.h"

namespace qx::format {
class NumberFormatterUtil;
}
namespace qx::inject {
class Injector;
}

namespace qx::lobby {

// The formatters the shell maps for the run, whose locale follows the player's language;
// a run that maps none (the feature's own worlds) formats with the process's.
locale::LocaleFormatters formattersOf(inject::Injector& injector);

// An amount in the formatter handed in; none (a view made on its own) in a fixed format.
std::string amountText(format::NumberFormatterUtil* amounts, double value,
                       int maxDigits = format::AmountFormat::kNoLimit);

}  // namespace qx::lobby
