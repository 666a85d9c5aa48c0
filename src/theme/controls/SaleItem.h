#pragma once

#include <string>

#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace qx::theme {

// The sale badge: the "sale_icon" picture with a text centred over it; the text stays
// centred when it or its size changes. Without a size the badge is square, as large
// as its picture or, for a longer text, as the text and a margin.
class SaleItem : public ui::LayoutGroup {
public:
    static constexpr const char* TEXTURE_NAME = "sale_icon";
    static constexpr const char* LABEL_STYLE_NAME = "theme_style_name_label_large_centered";
    static constexpr double TEXT_MARGIN = 4;

    explicit SaleItem(const ui::IAssetManager& mainAssets);
    ~SaleItem() override;

    const std::string& text() const { return label_->text(); }
    void setText(std::string text) { label_->setText(std::move(text)); }
    ui::Label& label() const { return *label_; }

protected:
    void draw() override;

private:
    ui::Label* label_ = nullptr;
    double naturalSide_ = 0;
};

}  // namespace qx::theme
