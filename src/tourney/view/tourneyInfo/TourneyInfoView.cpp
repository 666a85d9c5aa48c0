#include "tourney/view/tourneyInfo/TourneyInfoView.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "table/session/table/TableModel.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/model/TourneyVocabulary.h"
#include "tourney/service/SnGTourneyGameService.h"

namespace qx::tourney {

namespace {
constexpr const char* kTypeStyle = "theme_style_name_label_large_centered";
constexpr const char* kLineStyle = "theme_style_name_label_semilarge";
constexpr const char* kStatusStyle = "theme_style_name_label_large";
constexpr const char* kButtonStyle = "theme_style_name_button_action";
struct Line {
    const char* title;
    const char* icon;
};
constexpr Line kLines[] = {
    {"popups.tourneyInfo.tourney.participants.titleLabel", "tourneyInfo_icon_placesCount"},
    {"popups.tourneyInfo.tourney.tablesAndPlaces.titleLabel", "tourneyInfo_icon_tableCount"},
    {"popups.tourneyInfo.tourney.blindsChange.titleLabel", "tourneyInfo_icon_speed"},
    {"popups.tourneyInfo.tourney.timeLimit.titleLabel", "tourneyInfo_icon_timeLimit"},
    {"popups.tourneyInfo.tourney.video.titleLabel", "tourneyInfo_icon_video"},
};

std::string number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}
}  // namespace

TourneyInfoView::TourneyInfoView(double width, double height, EventData data)
    : TourneyPage(width, height, std::move(data)) {}

TourneyInfoView::~TourneyInfoView() = default;

void TourneyInfoView::build() {
    if (typeName_) {
        return;
    }
    const double w = width();
    const double headerHeight = shp(HEADER_HEIGHT_SHP);
    const double lineHeight = shp(LINE_HEIGHT_SHP);
    const ui::IAssetManager* assets = environment().assets;
    const auto fit = [](scene::Image& image, double side) {
        const double scale =
            std::min(side / std::max(image.width(), 1.0), side / std::max(image.height(), 1.0));
        image.setSize(image.width() * scale, image.height() * scale);
    };
    if (assets) {
        auto icon = std::make_unique<scene::Image>(
            assets->getTexture(TourneyIconTextureName::getByType(TourneyType::HEADS_UP)));
        fit(*icon, headerHeight * 0.8);
        icon->setPosition(w - icon->width(), (headerHeight - icon->height()) / 2);
        typeIcon_ = &addChild(std::move(icon));
    }
    auto name = std::make_unique<ui::Label>();
    name->setStyleName(kTypeStyle);
    name->setWordWrap(true);
    name->setWidth(w - headerHeight);
    name->setPosition(0, headerHeight / 3);
    typeName_ = &addChild(std::move(name));
    if (assets) {
        auto line = std::make_unique<scene::Image>(assets->getTexture("separationLine"));
        line->setSize(w, shp(0.5));
        line->setPosition(0, headerHeight);
        addChild(std::move(line));
    }
    for (int i = 0; i < 5; ++i) {
        const double y = headerHeight + shp(1.5) + i * lineHeight;
        auto title = std::make_unique<ui::Label>();
        title->setStyleName(kLineStyle);
        title->setText(text(kLines[i].title));
        title->setPosition(0, y + lineHeight / 4);
        addChild(std::move(title));
        double iconWidth = 0;
        if (assets) {
            auto icon = std::make_unique<scene::Image>(assets->getTexture(kLines[i].icon));
            fit(*icon, lineHeight * 0.8);
            iconWidth = icon->width();
            icon->setPosition(w - iconWidth, y + (lineHeight - icon->height()) / 2);
            addChild(std::move(icon));
        }
        auto value = std::make_unique<ui::Label>();
        value->setStyleName(kLineStyle);
        auto right = std::make_shared<ui::AnchorLayoutData>();
        right->right = iconWidth + shp(2);
        right->top = y + lineHeight / 4;
        value->setLayoutData(right);
        values_[i] = &addChild(std::move(value));
    }
    auto bottom = std::make_shared<ui::AnchorLayoutData>();
    bottom->horizontalCenter = 0;
    bottom->bottom = shp(1);
    auto button = std::make_unique<ui::Button>();
    button->setStyleName(kButtonStyle);
    button->setWidth(shp(BUTTON_WIDTH_SHP));
    button->setLayoutData(bottom);
    button->triggered().connect([this] { theme::announce(*this, BUTTON_REGISTER_DEREGISTER_TRIGGERED); });
    button_ = &addChild(std::move(button));
    auto status = std::make_unique<ui::Label>();
    status->setStyleName(kStatusStyle);
    auto statusAt = std::make_shared<ui::AnchorLayoutData>();
    statusAt->horizontalCenter = 0;
    statusAt->bottom = shp(3);
    status->setLayoutData(statusAt);
    status->setVisible(false);
    status_ = &addChild(std::move(status));
}

void TourneyInfoView::setModel(const TourneyTableModel& tableModel) {
    build();
    if (typeIcon_ && environment().assets) {
        typeIcon_->setTexture(
            environment().assets->getTexture(TourneyIconTextureName::getByType(tableModel.type())));
    }
    const locale::ILocaleUtil* locale = environment().locale;
    typeName_->setText(text("popups.tourneySitnGoName." + tableModel.type()));
    values_[1]->setText(std::to_string(tableModel.tablesCount()) + "/" +
                        std::to_string(tableModel.tablePlacesCount()));
    const std::string minutes = number(tableModel.blindsChange());
    values_[2]->setText(locale ? locale->getPhrase("popups.tourneyInfo.tourney.blindsChange.min", minutes)
                               : minutes);
    values_[3]->setText(text(std::string("popups.tourneyInfo.tourney.timeLimit.") +
                             (tableModel.timeLimit() > 0 ? "limited" : "unlimited")));
    values_[4]->setText(text(std::string("popups.tourneyInfo.tourney.video.") +
                             (tableModel.video() ? "isVideo" : "notVideo")));
}

void TourneyInfoView::setParticipants(int value, int count) {
    build();
    values_[0]->setText(std::to_string(value) + "/" + std::to_string(count));
}

void TourneyInfoView::setButtonRegisterDeregisterText(const std::string& label) {
    build();
    button_->setLabel(label);
}

void TourneyInfoView::setButtonRegisterDeregisterEnabled() {
    build();
    button_->setEnabled(true);
}

void TourneyInfoView::setButtonRegisterDeregisterDisabled() {
    build();
    button_->setEnabled(false);
}

void TourneyInfoView::visibleButtonRegisterDeregister(bool visible) {
    build();
    button_->setVisible(visible);
}

void TourneyInfoView::setTableStatusLabelText(const std::string& label) {
    build();
    status_->setText(label);
}

void TourneyInfoView::visibleTableStatusLabel(bool visible) {
    build();
    status_->setVisible(visible);
}

const std::string& TourneyInfoView::lineValue(int line) const {
    static const std::string none;
    return values_[line] ? values_[line]->text() : none;
}

const std::string& TourneyInfoView::typeName() const {
    static const std::string none;
    return typeName_ ? typeName_->text() : none;
}

}  // namespace qx::tourney
