#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "theme/popups/BasePopupView.h"

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::scene {
class Image;
}
namespace qx::table {
class TableModel;
}
namespace qx::theme {
class CustomList;
}
namespace qx::ui {
class Button;
class IAssetManager;
class Label;
class LayoutGroup;
class ListCollection;
}  // namespace qx::ui

namespace qx::lobby {

// "on_enter_game_triggered" of a row, bubbling, with the row's table.
class EnterTableEvent final : public events::Event {
public:
    static constexpr const char* ON_ENTER_GAME_TRIGGERED = "on_enter_game_triggered";
    explicit EnterTableEvent(table::TableModel* table)
        : events::Event(ON_ENTER_GAME_TRIGGERED, true), table_(table) {}
    table::TableModel* table() const { return table_; }
    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<EnterTableEvent>(table_);
    }

private:
    table::TableModel* table_;
};

// A row's strip of type pictures; each picture made once and reused.
class TableTypeGroup final : public ui::LayoutGroup {
public:
    static constexpr const char* FRIEND_ICON = "tourneyInfo_icon_placesCount";
    static constexpr const char* VIDEO_ICON = "tourneyInfo_icon_video";
    static constexpr const char* FAST_ICON = "tourneyInfo_icon_speed";
    static constexpr double GAP_SHP = 0.5;

    TableTypeGroup(const ui::IAssetManager& assets, double stageHeight, double iconSize);
    ~TableTypeGroup() override;
    // At the position (the end by default), limited to the pictures shown; a shown one moves.
    void showIcon(const std::string& texture, int position = -1);
    void hideIcon(const std::string& texture);
    void clearAll();
    std::vector<std::string> shownIcons() const;

private:
    const ui::IAssetManager& assets_;
    double iconSize_;
    std::map<std::string, std::unique_ptr<scene::Node>> spare_;
    std::vector<std::pair<std::string, scene::Node*>> shown_;
};

// The base row: the name and the type strip over a line, the stats at the left and the
// enter button at the right. It follows its table's users count and friend mark.
class GameTableItemRenderer : public theme::CustomListItemRenderer, public events::EventDispatcher {
public:
    struct Environment {
        const ui::IAssetManager* assets = nullptr;
        const locale::ILocaleUtil* locale = nullptr;
        double stageHeight = 320;
    };

    GameTableItemRenderer(const Environment& environment, double width, double height);
    ~GameTableItemRenderer() override;

    void setName(const std::string& name);
    void setDeposit(double minDeposit, double maxDeposit);
    void setParticipants(int usersCount, int placesCount);
    void setTypeIcons();
    void setEnterButtonIcon(std::uint32_t tint = 0xFFFFFF);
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
    std::uint32_t arrowTint_ = 0xFFFFFF;
    std::vector<std::unique_ptr<ui::Label>> spareLabels_;
    events::ListenerId usersListener_ = 0;
    events::ListenerId friendsListener_ = 0;
    std::shared_ptr<std::vector<GameTableItemRenderer*>> rows_;
};

// The base list popup: the tables two to a line, four lines at once.
class PopupGameTablesView : public theme::BasePopupView {
public:
    static constexpr double WIDTH_SHP = 132;
    static constexpr double HEIGHT_SHP = 95;
    static constexpr int COLUMNS_AMOUNT = 2;
    static constexpr int ROWS_AMOUNT = 4;
    static constexpr double GAP_SHP = 2;
    static constexpr int ROOM_MIN_BLIND = 50;

    explicit PopupGameTablesView(const theme::PopupEnvironment& environment);
    ~PopupGameTablesView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupGameTablesView, theme::BasePopupView, theme::BasePopup>();
    }

    void setTables(const std::vector<table::TableModel*>& tables);
    void removeTable(const table::TableModel& table);
    void removeAllTables();
    void showList();
    void showNoResults();
    void hideNoResults();
    ui::Label& getOrCreateLabel(const std::string& text);

    theme::CustomList& list() const { return *list_; }
    std::vector<table::TableModel*> shownTables() const;
    bool listShown() const;
    GameTableItemRenderer* rowFor(std::size_t index) const;

protected:
    using RowFactory = std::function<std::unique_ptr<GameTableItemRenderer>(
        const GameTableItemRenderer::Environment&, double width, double height)>;
    void addList(RowFactory makeRow);

private:
    theme::CustomList* list_ = nullptr;
    std::unique_ptr<scene::Node> spareList_;
    std::shared_ptr<ui::ListCollection> tables_;
    ui::Label* noResults_ = nullptr;
    std::shared_ptr<std::vector<GameTableItemRenderer*>> rows_ =
        std::make_shared<std::vector<GameTableItemRenderer*>>();
};

// The cash row: participants beside the strip, then the blinds and the deposit.
class QuickGameTableItemRenderer final : public GameTableItemRenderer {
public:
    QuickGameTableItemRenderer(const Environment& environment, double width, double height);
    ~QuickGameTableItemRenderer() override;
    void setBlinds(int minBlind);
    const std::string& blindsText() const;

protected:
    void commitData() override;

private:
    ui::Label* blindsLabel_ = nullptr;
};

// The cash tables of a room by criteria; data: EntryPointValues {room, tableCriteria}.
class PopupQuickGameTablesView final : public PopupGameTablesView {
public:
    explicit PopupQuickGameTablesView(const theme::PopupEnvironment& environment);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupQuickGameTablesView, PopupGameTablesView, theme::BasePopupView,
                                   theme::BasePopup>();
    }
};

}  // namespace qx::lobby
