/*
 * Formats a span of milliseconds as clock text, dropping whole days and, in the shorter form, the
 * hours too.
 */
#include "market/view/products/CardClock.h"

#include <cmath>
#include <cstdio>

#include "base/market/MarketProductModel.h"
#include "core/utils/StringUtil.h"
#include "device/ads/AdsMarketProduct.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Texture.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/ViewUtil.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/AmountBlock.h"
#include "theme/controls/CrossLineLabel.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/Ribbon.h"
#include "theme/controls/SaleItem.h"
#include "theme/popups/ViewEvents.h"

namespace qx::market {

namespace {
constexpr double kDayMs = 86'400'000;
}  // namespace

std::string formatTimeOfDayUTC(double milliseconds) {
    // A span below zero counts as 0, so an ended countdown reads 00:00:00. For example, 90,061,000
    // ms is one day and 3,661 s, which gives 01:01:01.
    const double inDay = std::fmod(std::max(0.0, milliseconds), kDayMs);
    const auto seconds = static_cast<long long>(inDay / 1000);
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string formatMinutesUTC(double milliseconds) {
    // The same 3,661 s give 01:01 here: minutes wrap at 60 and the hour is lost, so the text is
    // exact just for spans under an hour.
    const auto seconds = static_cast<long long>(std::fmod(std::max(0.0, milliseconds), kDayMs) / 1000);
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace qx::market
