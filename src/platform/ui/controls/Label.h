#pragma once

#include <memory>
#include <string>

#include "platform/ui/PaddedControl.h"
#include "platform/ui/text/TextRenderer.h"

namespace qx::ui {

// A text with an optional background skin and padding. Its text renderer is made by
// the factory (a bitmap-font renderer with the label's format when there is none).
class Label : public PaddedControl {
public:
    Label();
    ~Label() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    const std::string& text() const { return text_; }
    void setText(std::string text);

    // Stylable.
    void setTextRendererFactory(TextRendererFactory factory);
    void setTextFormat(TextFormatPtr format);
    const TextFormatPtr& textFormat() const { return format_; }
    void setWordWrap(bool wrap);
    bool wordWrap() const { return wordWrap_; }
    void setBackgroundSkin(std::unique_ptr<scene::Node> skin);
    scene::Node* backgroundSkin() const { return background_; }

    TextRenderer* textRenderer() const { return renderer_; }
    double baseline() const;

protected:
    void draw() override;

private:
    void makeRenderer();

    std::string text_;
    TextRendererFactory factory_;
    TextFormatPtr format_;
    bool wordWrap_ = false;
    scene::Node* background_ = nullptr;
    TextRenderer* renderer_ = nullptr;
    double backgroundWidth_ = 0, backgroundHeight_ = 0;
};

}  // namespace qx::ui
