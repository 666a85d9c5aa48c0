#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/controls/Label.h"

namespace qx::theme {

// A label on a stretched, tinted background, with an optional icon before the text. With
// a background and no explicit size it is as large as its content and margins; without
// one it does not size itself.
class Ribbon : public ui::Control {
public:
    Ribbon();
    ~Ribbon() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& textStyleName() const { return textStyleName_; }
    void setTextStyleName(std::string name);
    // Sets all four margins; padding() reads the top one.
    void setPadding(double p);
    double padding() const { return padding_[0]; }
    double paddingTop() const { return padding_[0]; }
    double paddingRight() const { return padding_[1]; }
    double paddingBottom() const { return padding_[2]; }
    double paddingLeft() const { return padding_[3]; }
    void setPaddingTop(double p) { setPaddingAt(0, p); }
    void setPaddingRight(double p) { setPaddingAt(1, p); }
    void setPaddingBottom(double p) { setPaddingAt(2, p); }
    void setPaddingLeft(double p) { setPaddingAt(3, p); }
    double gap() const { return gap_; }
    void setGap(double gap);
    std::uint32_t colorBackGround() const { return colorBackGround_; }
    void setColorBackGround(std::uint32_t rgb);

    // Stylable. Each returns the object it took out (the ribbon does not destroy it).
    std::unique_ptr<scene::Node> setBackGroundImage(std::unique_ptr<scene::Node> background);
    scene::Node* backGroundImage() const { return background_; }
    std::unique_ptr<scene::Node> setIconImage(std::unique_ptr<scene::Node> icon);
    scene::Node* iconImage() const { return icon_; }

    ui::Label* label() const { return label_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void setPaddingAt(int side, double p);
    std::unique_ptr<scene::Node> replace(scene::Node*& slot, std::unique_ptr<scene::Node> next);

    std::string text_, textStyleName_;
    double padding_[4] = {0, 0, 0, 0};  // top right bottom left
    double gap_ = 3;
    std::uint32_t colorBackGround_ = 0xFFFFFF;
    scene::Node* background_ = nullptr;
    scene::Node* icon_ = nullptr;
    ui::Label* label_ = nullptr;
};

}  // namespace qx::theme
