#pragma once

#include <memory>
#include <string>

#include "platform/inject/StageTree.h"
#include "platform/ui/UiFwd.h"
#include "tourney/view/tourneyInfo/TourneyPage.h"

namespace qx::scene {
class Image;
}

namespace qx::tourney {

// The first page: the tourney's kind, five lines about it, and the register button or
// the status line.
class TourneyInfoView final : public TourneyPage {
public:
    static constexpr const char* CAPTION = "tourney";
    static constexpr const char* BUTTON_REGISTER_DEREGISTER_TRIGGERED =
        "button_register_deregister_triggered";
    static constexpr double HEADER_HEIGHT_SHP = 14;
    static constexpr double LINE_HEIGHT_SHP = 6;
    static constexpr double BUTTON_WIDTH_SHP = 40;

    TourneyInfoView(double width, double height, EventData data);
    ~TourneyInfoView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<TourneyInfoView, BaseView>();
    }

    void setModel(const TourneyTableModel& tableModel);
    void setParticipants(int value, int count);
    void setButtonRegisterDeregisterText(const std::string& text);
    void setButtonRegisterDeregisterEnabled();
    void setButtonRegisterDeregisterDisabled();
    void visibleButtonRegisterDeregister(bool visible);
    void setTableStatusLabelText(const std::string& text);
    void visibleTableStatusLabel(bool visible);

    ui::Button* button() const { return button_; }
    ui::Label* statusLabel() const { return status_; }
    // The value text of a line: 0 participants … 4 video.
    const std::string& lineValue(int line) const;
    const std::string& typeName() const;

private:
    void build();

    ui::Label* typeName_ = nullptr;
    scene::Image* typeIcon_ = nullptr;
    ui::Label* values_[5] = {};
    ui::Button* button_ = nullptr;
    ui::Label* status_ = nullptr;
};

}  // namespace qx::tourney
