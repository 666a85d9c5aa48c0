#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lobby/view/quick/TableTypeGroup.h"
#include "platform/events/EventDispatcher.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/CustomListItemRenderer.h"

namespace qx::format {
class NumberFormatterUtil;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::scene {
class Image;
}
namespace qx::table {
class TableModel;
}
namespace qx::ui {
class Button;
class IAssetManager;
class Label;
class LayoutGroup;
}  // namespace qx::ui

namespace qx::lobby {

// The base row: the name and the type strip over a line, the stats at the left and the
// enter button at the right. It follows its table's users count and friend mark.
class GameTableItemRenderer : public theme::CustomListItemRenderer, public events::EventDispatcher {
public:
    struct Environment {
        const ui::IAssetManager* assets = nullptr;
        const locale::ILocaleUtil* locale = nullptr;
        double stageHeight = 320;
        // The run's amount formatter, which follows the language.
        format::NumberFormatterUtil* amounts = nullptr;
    };

    GameTableItemRenderer(const Environment& environment, double width, double height);
    ~GameTableItemRenderer() override;

    void setName(const std::string& name);
    void setDeposit(double minDeposit, double maxDeposit);
    void setParticipants(int usersCount, int placesCount);
    void setTypeIcons();
    void setEnterButtonIcon(std::uint32_t tint = theme::NO_TINT);
    void clearTableModel();
    // The list's rows that live, so the list can let go of every table at once.
    void joinRows(std::shared_ptr<std::vector<GameTableItemRenderer*>> rows);

    table::TableModel* tableModel() const { return tableModel_; }
    const std::string& nameText() const;
    const std::string& participantsText() const;
    const std::string& participantsStyle() const;
    std::uint32_t participantTint() const;
    std::uint32_t arrowTint() const { return arrowTint_; }
    TableTypeGroup& typeGroup() const { return *tableTypeGroup_; }
    ui::Button& enterButton() const { return *enterButton_; }
    const std::string& depositText() const;

protected:
    double shp(double percent) const { return environment_.stageHeight / 100 * percent; }
    std::string text(const char* key) const;
    // An amount of chips as the rows show it: shortened beyond four digits.
    std::string amount(double value) const;
    ui::LayoutGroup& addStatsItem(ui::Label& dataLabel, const std::string& caption = {},
                                  const std::string& style = {});
    ui::Label& makeDataLabel();
    void addDepositLabel();
    std::unique_ptr<ui::LayoutGroup> getParticipantsGroup();
    // Follows the table: its users count and its friend mark.
    void bindTable(table::TableModel* table);

    Environment environment_;
    table::TableModel* tableModel_ = nullptr;
    ui::Label* nameLabel_ = nullptr;
    TableTypeGroup* tableTypeGroup_ = nullptr;
    ui::LayoutGroup* topRightGroup_ = nullptr;
    ui::LayoutGroup* statsGroup_ = nullptr;
    ui::Label* depositLabel_ = nullptr;
    scene::Image* participantIcon_ = nullptr;
    ui::Label* participantsCountLabel_ = nullptr;
    ui::Button* enterButton_ = nullptr;
    scene::Image* enterButtonArrowIcon_ = nullptr;

private:
    double bandHeight_ = 0;
    double statsLineHeight_ = 0;
    std::uint32_t arrowTint_ = theme::NO_TINT;
    std::vector<std::unique_ptr<ui::Label>> spareLabels_;
    events::ListenerId usersListener_ = 0;
    events::ListenerId friendsListener_ = 0;
    std::shared_ptr<std::vector<GameTableItemRenderer*>> rows_;
};

}  // namespace qx::lobby
