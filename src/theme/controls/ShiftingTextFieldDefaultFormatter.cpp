/*
 * The zero test comes first, so a hidden zero, -0.0 included, gives an empty string whichever
 * number form is chosen.
 */
#include "theme/controls/ShiftingTextFieldDefaultFormatter.h"

#include "core/format/NumberFormatter.h"
#include "core/utils/StringUtil.h"

namespace qx::theme {

std::string ShiftingTextFieldDefaultFormatter::format(double value) const {
    if (value == 0 && !isShowZero_) {
        return {};
    }
    if (isFormatted_) {
        return format::NumberFormatter::formatWithoutSeparators(value);
    }
    return StringUtil::numberText(value);
}

}  // namespace qx::theme
