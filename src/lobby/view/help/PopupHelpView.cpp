/*
 * Shows the help popup: side tabs for the topics and a scrolled column built from XML. setXMLModel
 * replaces the whole column at each call and turns every known element into a label, a picture or
 * a row of both, with textLabel, picture and CardPicture making the parts. An image, imaged
 * paragraph or combination that cannot be built is skipped, with a warning if there is a logger,
 * and the rest of the topic still appears. The version label lies outside the scrolled content and
 * survives a change of topic.
 */
#include "lobby/view/help/PopupHelpView.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "core/utils/StringUtil.h"
#include "core/utils/SystemUtil.h"
#include "device/IMobileStatusManager.h"
#include "lobby/view/help/PopupHelpViewMediator.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/Scroller.h"
#include "table/scene/cards/CardsUtil.h"
#include "theme/ThemeConstants.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"
#include "theme/popups/TabItem.h"

namespace qx::lobby {

namespace {
constexpr const char* kHeaderStyle = "theme_style_name_label_giant_bold_centered";
constexpr const char* kTextStyle = "theme_style_name_label_semilarge";
constexpr const char* kScrollStyle = "theme_style_name_scroll_container";
constexpr double kTextGapShp = 2;
constexpr double kCardGapShp = 1;

std::string trim(std::string text) {
    // The unsigned char parameter matters: std::isspace is undefined for negative values, which
    // the bytes of UTF-8 text can be where char is signed.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // base() of the reverse iterator points just past the last non-blank character. A text of
    // blanks only is already empty here, and the erased range is empty too.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

// Cuts at commas and trims each part, keeping empty ones: "a, b" gives "a" and "b", "a," gives "a"
// and "". The result is never empty, as an empty text gives one empty part.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(
            trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

// A whole number, or nullopt for anything else.
std::optional<double> number(const std::string& text) {
    try {
        // stod stops at the first character it can't read, so the used length is compared with the
        // whole: "12px" uses 2 of 4 and is refused, while "12.5" passes. An empty text makes stod
        // throw, which ends in nullopt as well.
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        return used == text.size() ? std::optional<double>(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string normalised(const pugi::xml_node& node) {
    return StringUtil::cutLineBreaksAndExtraSpaces(node.text().as_string());
}

}  // namespace

// Draws a card from its number, 0 to 51, as a background with the rank on the left and the suit on
// the right. Cards outside the combination differ only in the background's tint. The range is
// checked first because rankName and suitName index their tables with it unchecked. A bad value or
// a missing texture throws, and setXMLModel then drops the whole item.
CardPicture::CardPicture(const ui::IAssetManager& assets, double stageHeight, int value, bool isCombo) {
    if (value < 0 || value > 51) {
        throw std::out_of_range("card value " + std::to_string(value));
    }
    const double w = stageHeight / 100 * WIDTH_SHP;
    const double h = stageHeight / 100 * HEIGHT_SHP;
    setSize(w, h);
    auto background = assets.getScale9Image("cards_bg");
    background->setSize(w, h);
    background->setTint(scene::Color::rgb(isCombo ? theme::NO_TINT : theme::HELP_CARD_OUT_OF_COMBO_TINT));
    background_ = &addChild(std::move(background));

    const auto fitted = [&](std::string_view name, double centreX, std::uint32_t tint) -> scene::Image& {
        auto texture = assets.getTexture(name);
        if (!texture) {
            throw std::runtime_error(std::string(name) + " -- no such texture");
        }
        auto picture = std::make_unique<scene::Image>(texture);
        picture->readjustSize();
        // The picture takes 60% of the card's height and keeps its proportions: on a card 100
        // high, a 40 x 80 texture becomes 30 x 60. A texture without height falls back to a
        // square, which avoids dividing by zero.
        const double height = h * 0.6;
        const double width = picture->height() > 0 ? picture->width() * height / picture->height() : height;
        picture->setSize(width, height);
        picture->setPosition(w * centreX - width / 2, (h - height) / 2);
        picture->setTint(scene::Color::rgb(tint));
        picture->setTouchable(false);
        return addChild(std::move(picture));
    };
    // Values run in blocks of 13 per suit, so 13 to 38 are the diamonds and hearts. Only the rank
    // glyph is coloured here; the suit picture keeps its own colours.
    const bool red = value >= 13 && value <= 38;
    glyph_ = &fitted("cards_font_" + rankName(value), 0.3,
                     red ? table::scene::CardsUtil::RED : table::scene::CardsUtil::BLACK);
    suit_ = &fitted("cards_" + suitName(value), 0.7, theme::NO_TINT);
}

CardPicture::~CardPicture() = default;

std::string CardPicture::rankName(int value) {
    static const char* const kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
    // The remainder gives the rank and the quotient the suit: 27 is 27 % 13 = 1, "3", and 27 / 13
    // = 2, "hearts". The order of both tables is therefore part of the numbering the XML uses.
    return kRanks[value % 13];
}

std::string CardPicture::suitName(int value) {
    static const char* const kSuits[] = {"clubs", "diamonds", "hearts", "peaks"};
    return kSuits[value / 13];
}

PopupHelpView::PopupHelpView(const theme::PopupEnvironment& environment) : BasePopupView(environment) {
    addSidePanel(false);
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    std::vector<theme::TabItem> tabs;
    // The tabs follow the order of HELP_TOPICS, each carrying its topic's type.
    for (const HelpTopic& topic : HELP_TOPICS) {
        tabs.push_back({.type = topic.type, .labelLocaleTag = topic.label});
    }
    addSideButtons(theme::TabButtonsCollectionDataDescriptor::collection(std::move(tabs)));
}

PopupHelpView::~PopupHelpView() = default;

void PopupHelpView::showVersion(const std::string& version) {
    // The label is made on the first call and later calls only change its text. It is a child of
    // the popup itself and not of the main area, so setXMLModel doesn't remove it.
    if (!version_) {
        auto label = std::make_unique<ui::Label>();
        label->setStyleName("theme_style_name_label_small");
        label->setTouchable(false);
        label->setPosition(mainPadding(), mainPadding());
        version_ = label.get();
        addChild(std::move(label));
    }
    version_->setText(version);
}

std::unique_ptr<scene::Node> PopupHelpView::textLabel(const char* style, const std::string& text,
                                                      double width) const {
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(style);
    label->setWordWrap(true);
    label->setWidth(width);
    label->setText(text);
    return label;
}

// Expects "texture, width, height" with the sizes in shp, so "chips, 20, 10" is 20 wide and 10
// high. Another count of parts, a size that isn't a number, no assets or an unknown texture gives
// null, with one warning here; callers needn't log it again.
std::unique_ptr<scene::Node> PopupHelpView::picture(const std::string& spec, logging::ILogger* log) const {
    const auto parts = split(spec);
    const auto* assets = environment().assets;
    const auto width = parts.size() == 3 ? number(parts[1]) : std::nullopt;
    const auto height = parts.size() == 3 ? number(parts[2]) : std::nullopt;
    auto texture = assets && width && height ? assets->getTexture(parts[0]) : nullptr;
    if (!texture) {
        if (log) {
            log->warn("help picture skipped: {0}", spec);
        }
        return nullptr;
    }
    auto image = std::make_unique<scene::Image>(texture);
    image->setSize(environment().shp(*width), environment().shp(*height));
    image->setTouchable(false);
    return image;
}

void PopupHelpView::setXMLModel(const std::vector<pugi::xml_node>& contents, logging::ILogger* log) {
    if (scroll_) {
        removeChildFromMain(*scroll_, true);
        // The column lives inside the scroll container, so both pointers are reset together.
        scroll_ = nullptr;
        column_ = nullptr;
    }
    const double panelWidth = mainPanelWidth();
    const double width = mainContentWidth();
    auto scroll = std::make_unique<ui::ScrollContainer>();
    scroll->setStyleName(kScrollStyle);
    scroll->setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
    scroll->setSize(panelWidth, mainPanelHeight());
    scroll->setLayout(std::make_shared<ui::VerticalLayout>());
    auto column = std::make_unique<ui::LayoutGroup>();
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setGap(environment().shp(COLUMN_GAP_SHP));
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    // The column spans the whole panel and its padding makes the margins, while the labels below
    // are given the narrower content width.
    layout->setPadding(viewPadding());
    column->setLayout(layout);
    column->setWidth(panelWidth);
    column_ = &scroll->addChild(std::move(column));
    scroll_ = &addChildToMain(std::move(scroll));

    const double textGap = environment().shp(kTextGapShp);
    for (const pugi::xml_node& content : contents) {
        for (const pugi::xml_node& item : content.children()) {
            // Comments and stray text between the elements are passed over. An element with an
            // unknown name matches no branch and is left out without a warning.
            if (item.type() != pugi::node_element) {
                continue;
            }
            const std::string name = item.name();
            if (name == XML_ITEM_TYPE_HEADER) {
                column_->addChild(textLabel(kHeaderStyle, normalised(item), width));
            } else if (name == XML_ITEM_TYPE_PARAGRAPH) {
                column_->addChild(textLabel(kTextStyle, normalised(item), width));
            } else if (name == XML_ITEM_TYPE_IMAGE) {
                if (auto image = picture(item.text().as_string(), log)) {
                    column_->addChild(std::move(image));
                }
            } else if (name == XML_ITEM_TYPE_IMAGED_PARAGRAPH) {
                auto image = picture(item.child("picture").text().as_string(), log);
                if (!image || !item.child("text")) {
                    // Without an image, picture has already warned, so only the missing text is
                    // reported here.
                    if (log && image) {
                        log->warn("help item skipped: {0} without text", name);
                    }
                    continue;
                }
                auto line = theme::makePopupRow(textGap);
                // The text gets what the picture and the gap leave: with a width of 100, a picture
                // of 18 and a gap of 2, it wraps at 80.
                const double used = image->width() + textGap;
                line->addChild(std::move(image));
                line->addChild(textLabel(kTextStyle, normalised(item.child("text")), width - used));
                column_->addChild(std::move(line));
            } else if (name == XML_ITEM_TYPE_COMBINATION_PARAGRAPH) {
                if (!item.child("comboCards") || !item.child("text") || !environment().assets) {
                    if (log) {
                        log->warn("help item skipped: {0} without cards or text", name);
                    }
                    continue;
                }
                // The row joins the column only once it is complete, so an exception from a bad
                // card leaves no half-built line behind.
                try {
                    auto cards = theme::makePopupRow(environment().shp(kCardGapShp));
                    const auto add = [&](const pugi::xml_node& list, bool combo) {
                        for (const std::string& piece : split(list.text().as_string())) {
                            const auto value = number(piece);
                            // A fraction such as 12.5 is refused, because the cast gives 12. An
                            // empty list also fails, since split returns one empty piece for it.
                            if (!value || *value != static_cast<int>(*value)) {
                                throw std::out_of_range("card value " + piece);
                            }
                            cards->addChild(std::make_unique<CardPicture>(*environment().assets,
                                                                          environment().stageHeight,
                                                                          static_cast<int>(*value), combo));
                        }
                    };
                    add(item.child("comboCards"), true);
                    if (item.child("noComboCards")) {
                        add(item.child("noComboCards"), false);
                    }
                    // The width of the cards is known only after layout, so the row is laid out
                    // now, before it is measured for the text's share.
                    cards->validate();
                    const double used = cards->actualWidth() + textGap;
                    auto line = theme::makePopupRow(textGap);
                    line->addChild(std::move(cards));
                    line->addChild(textLabel(kTextStyle, normalised(item.child("text")), width - used));
                    column_->addChild(std::move(line));
                } catch (const std::exception& e) {
                    if (log) {
                        log->warn("help item skipped: {0}", e.what());
                    }
                }
            }
        }
    }
}

}  // namespace qx::lobby
