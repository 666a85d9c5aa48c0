#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/controls/ButtonState.h"
#include "platform/ui/text/TextFormat.h"

namespace qx::ui {

// Draws a text for a label, button or input. Without an explicit width it is as wide
// as its text (up to its maximum width); with one, the text is aligned, wrapped when
// word wrap is on, else cut to fit when truncation is on.
class TextRenderer : public Control {
public:
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormatPtr& textFormat() const { return format_; }
    // Stylable.
    void setTextFormat(TextFormatPtr format);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);

    // Measures the text for a width (NaN: no limit) without changing the renderer.
    virtual scene::Point measureText(double maxWidth = NAN) const = 0;
    // The distance from the top to the first line's baseline.
    virtual double baseline() const = 0;
    // The state of the control that owns it (button states for a button's label).
    virtual void setState(ButtonState state);
    ButtonState state() const { return state_; }

protected:
    void draw() override;
    // Lays the text out into the actual size.
    virtual void layoutText(double width, double height) = 0;

private:
    std::string text_;
    TextFormatPtr format_;
    bool wordWrap_ = false;
    ButtonState state_ = ButtonState::Up;
};

using TextRendererFactory = std::function<std::unique_ptr<TextRenderer>()>;

}  // namespace qx::ui
