#pragma once

#include <climits>

#include "theme/controls/INumberFormatter.h"

namespace qx::theme {

// Zero as "" when zeros are hidden; else the short form (1500 -> "2K") when formatted,
// or the number's plain text. maxChars and isSeparationNeeded are kept for callers and
// do not change the text.
class ShiftingTextFieldDefaultFormatter : public INumberFormatter {
public:
    explicit ShiftingTextFieldDefaultFormatter(bool isShowZero = true, bool isFormatted = false,
                                               int maxChars = INT_MAX, bool isSeparationNeeded = true)
        : isShowZero_(isShowZero),
          isFormatted_(isFormatted),
          maxChars_(maxChars),
          isSeparationNeeded_(isSeparationNeeded) {}

    std::string format(double value) const override;

    bool isShowZero() const { return isShowZero_; }
    bool isFormatted() const { return isFormatted_; }
    int maxChars() const { return maxChars_; }
    bool isSeparationNeeded() const { return isSeparationNeeded_; }

private:
    bool isShowZero_, isFormatted_;
    int maxChars_;
    bool isSeparationNeeded_;
};

}  // namespace qx::theme
