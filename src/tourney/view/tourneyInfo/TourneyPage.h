#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "theme/popups/BaseView.h"
#include "theme/popups/PopupEnvironment.h"

namespace qx::format {
class NumberFormatterUtil;
}
namespace qx::theme {
class CustomList;
}

namespace qx::tourney {

class TourneyTableModel;

// A page of the tourney information popup. Pages are made by the popup from a size and
// its data alone, so a page's mediator hands it the popups' environment (textures and
// texts) before it fills it; the parts are made on first use.
class TourneyPage : public theme::BaseView, public events::EventDispatcher {
public:
    static constexpr double CAPTION_HEIGHT_SHP = 20;
    static constexpr double HEADER_HEIGHT_SHP = 7;
    static constexpr double ROW_HEIGHT_SHP = 8;
    static constexpr double ROW_GAP_SHP = 1;

    TourneyPage(double width, double height, EventData data) : BaseView(width, height, std::move(data)) {}

    void setEnvironment(const theme::PopupEnvironment& environment) { environment_ = environment; }
    // The run's amount formatter, which the rows read chips in.
    void setAmounts(format::NumberFormatterUtil* amounts) { amounts_ = amounts; }
    // The model in the page's data, or none.
    std::shared_ptr<TourneyTableModel> model() const;

protected:
    double shp(double percent) const { return environment_.shp(percent); }
    std::string text(const std::string& key) const;
    const theme::PopupEnvironment& environment() const { return environment_; }
    format::NumberFormatterUtil* amounts() const { return amounts_; }
    // The caption, a line and the header bar with its column titles, each of equal width
    // unless a share is given.
    std::unique_ptr<ui::LayoutGroup> makeCaptionBlock(const std::string& captionKey,
                                                      const std::vector<std::string>& columnKeys,
                                                      double columnShare = 0);
    // The rows under the caption block, stacked with a small gap.
    std::unique_ptr<theme::CustomList> makeList();
    // The row's stretchable background.
    void addRowBackground(ui::LayoutGroup& row, double width, double height) const;

private:
    theme::PopupEnvironment environment_;
    format::NumberFormatterUtil* amounts_ = nullptr;
};

}  // namespace qx::tourney
