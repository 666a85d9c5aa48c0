#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/IRuntime.h"
#include "platform/scene/Container.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "table/scene/chips/Chip.h"
#include "table/scene/common/HeldNode.h"
#include "theme/controls/ShiftingTextField.h"

namespace qx::scene {
class Node;
}

namespace qx::table::scene {

class ChipsFactory;

// One amount on the felt: a small plate with one chip at one end and the amount,
// counting, on the rest of it.
class StackOfChips : public qx::scene::Container {
public:
    static constexpr double WIDTH_TO_HEIGHT = 2.8;
    static constexpr const char* BACKGROUND = "chipCountContainer_bg";
    static constexpr const char* LABEL_STYLE = "theme_style_name_label_semilarge_centered";
    enum class Align { Left, Right };
    using TakeCallback = std::function<void(StackOfChips&)>;

    StackOfChips(ChipsFactory& factory, ui::IAssetManager& assets, runtime::IRuntime& runtime);
    ~StackOfChips() override;

    // Animated: the label counts to the chip's amount, and the chip's flight ends
    // with showChips. Else the chip lies in the stack and the amount shows at once.
    void addChips(Chip* chip, bool animate);
    // Counts down to 0 and hands the chip over (none when there is none).
    Chip* takeChips(TakeCallback complete = {});
    void showChips();
    Chip* getChips();
    bool hasChips() const { return chip_ != nullptr; }
    Chip* chip() const { return chip_; }
    void clear();
    double chipX() const;
    double chipY() const;
    void setChipAlign(Align align) { align_ = align; }
    // "left" or "right"; another text keeps the alignment.
    void setChipAlign(std::string_view align);
    Align chipAlign() const { return align_; }
    int number() const { return number_; }
    void setNumber(int n) { number_ = n; }

    // For tests.
    const ui::Label* amountLabel() const;
    const qx::scene::Node& background() const { return *background_; }
    double shownValue() const { return counter_.value(); }
    // The amount as the label writes it: zero hidden, the compact form.
    static std::string format(double value);

private:
    void placeLabel();
    void countEnded();

    ChipsFactory& factory_;
    ui::IAssetManager& assets_;
    qx::scene::Node* background_ = nullptr;
    double width_ = 0, height_ = 0;
    HeldNode<ui::Label> label_;
    theme::ShiftingTextField counter_;
    events::ScopedListener counted_;
    Chip* chip_ = nullptr;
    Align align_ = Align::Left;
    TakeCallback takeCallback_;
    int number_ = 0;
};

}  // namespace qx::table::scene
