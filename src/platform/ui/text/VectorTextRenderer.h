#pragma once

#include "platform/scene/VectorText.h"
#include "platform/ui/text/TextRenderer.h"

namespace qx::ui {

// Text in a vector font of the runtime's font engine (needs the GUI application to
// measure or draw).
class VectorTextRenderer : public TextRenderer {
public:
    VectorTextRenderer();
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    scene::Point measureText(double maxWidth = NAN) const override;
    double baseline() const override;
    const scene::VectorText* textNode() const { return node_; }

protected:
    void layoutText(double width, double height) override;

private:
    scene::VectorText* node_ = nullptr;
};

}  // namespace qx::ui
