#include "tourney/view/tourneyInfo/TourneyTablesView.h"

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/table/TableModel.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"
#include "theme/popups/ViewEvents.h"
#include "tourney/model/TourneyTableModel.h"
#include "tourney/model/TourneyVocabulary.h"
#include "tourney/service/SnGTourneyGameService.h"
#include "tourney/service/TourneyTableCommands.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::tourney {

namespace {
constexpr double kGapShp = 12;
constexpr double kButtonWidthShp = 20;
}  // namespace

TourneyTablesViewListItemRenderer::TourneyTablesViewListItemRenderer(
    const theme::PopupEnvironment& environment, double width, double height) {
    setSize(width, height);
    if (environment.assets) {
        auto background = environment.assets->getScale9Image("tourneyInfo_bg_item");
        background->setSize(width, height);
        addChild(std::move(background));
    }
    auto row = std::make_unique<ui::LayoutGroup>();
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(environment.shp(kGapShp));
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    row->setLayout(layout);
    row->setSize(width, height);
    auto name = std::make_unique<ui::Label>();
    name->setStyleName("theme_style_name_label_semilarge_centered");
    name->setWidth(width / 2);
    name_ = &row->addChild(std::move(name));
    auto enter = std::make_unique<ui::Button>();
    enter->setStyleName("theme_style_name_button_action_thin");
    enter->setWidth(environment.shp(kButtonWidthShp));
    enter->setLabel(environment.locale ? environment.locale->getPhrase("popups.tourneyInfo.tables.enter")
                                       : std::string("popups.tourneyInfo.tables.enter"));
    enter->triggered().connect([this] {
        if (table_) {
            TourneyTableTriggeredEvent event(table_);
            theme::announce(*this, event);
        }
    });
    enter_ = &row->addChild(std::move(enter));
    addChild(std::move(row));
}

void TourneyTablesViewListItemRenderer::commitData() {
    const auto* row = data().get<TourneyTableRow>();
    table_ = row ? *row : nullptr;
    name_->setText(table_ ? table_->name() : std::string());
}

const std::string& TourneyTablesViewListItemRenderer::nameText() const {
    return name_->text();
}

TourneyTablesView::TourneyTablesView(double width, double height, EventData data)
    : TourneyPage(width, height, std::move(data)) {}

TourneyTablesView::~TourneyTablesView() = default;

void TourneyTablesView::setTablesModel(const std::vector<TourneyTableRow>& tables) {
    if (!list_) {
        addChild(makeCaptionBlock("popups.tourneyInfo.tables.description",
                                  {"popups.tourneyInfo.tables.table"}, 0.5));
        list_ = &addChild(makeList());
        const double rowHeight = shp(ROW_HEIGHT_SHP);
        list_->setItemRendererFactory([this, rowHeight] {
            return std::make_unique<TourneyTablesViewListItemRenderer>(environment(), list_->contentWidth(),
                                                                       rowHeight);
        });
    }
    rows_ = tables;
    list_->setListCollection(ui::ListCollection::of(rows_));
}

TourneyTablesViewMediator::TourneyTablesViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      popups_(injector.getInstance<theme::PopupManager>()),
      tourneys_(injector.getInstance<SnGTourneyGameService>()),
      direct_(injector.tryGetInstance<inject::DirectCommandMap>()),
      seat_{injector.getInstance<IQXEventDispatcher>(), injector.getInstance<table::ITableCriteriaFactory>(),
            injector.tryGetInstance<UserApplicationModel>(), injector.tryGetInstance<theme::IPromptManager>(),
            injector.getInstance<locale::ILocaleUtil>()} {}

void TourneyTablesViewMediator::initialize() {
    view().setEnvironment(popups_->environment());
    model_ = view().model();
    if (!model_) {
        return;
    }
    if (!model_->isMultiTable()) {
        view().setTablesModel(model_->tables());
    } else {
        statusListener_ =
            events::ScopedListener(*model_, tourney_event::UPDATE_STATUS, [this](events::Event&) {
                if (model_->status() == TourneyStatus::TOURNEY_STARTED) {
                    loadTables();
                }
            });
        if (model_->status() == TourneyStatus::TOURNEY_STARTED && !model_->tablesDataAreInit()) {
            view().showLoadingBar();
            loadTables();
        } else {
            view().setTablesModel(model_->tables());
        }
    }
    addViewListener(view(), TourneyTableTriggeredEvent::ON_TABLE_TRIGGERED, [this](events::Event& event) {
        event.stopPropagation();
        onTable(static_cast<TourneyTableTriggeredEvent&>(event).table());
    });
}

void TourneyTablesViewMediator::loadTables() {
    tablesListener_ =
        events::ScopedListener(*model_, tourney_event::TOURNEY_TABLES_INIT, [this](events::Event&) {
            view().hideLoadingBar();
            view().setTablesModel(model_->tables());
        });
    if (direct_) {
        direct_->map<GetTourneyTablesModelCommand>().withPayload<TourneyTableModel>(model_).execute();
    }
}

void TourneyTablesViewMediator::warn() {
    if (seat_.prompts) {
        seat_.prompts->showPrompt(seat_.locale->getPhrase("popups.tourneyInfo.tables.warning"),
                                  theme::PromptIcon::ICON_WARNING);
    }
}

void TourneyTablesViewMediator::onTable(const TourneyTableRow& table) {
    if (!model_) {
        return;
    }
    const bool own = tourneys_->isTourneyAvailable() &&
                     ((model_->isMultiTable() && model_->mainTableId() == tourneys_->tableId()) ||
                      model_->id() == tourneys_->tableId());
    const std::string status = model_->status();
    if (own && status == TourneyStatus::REGISTRATION_FINISH) {
        // Taken first: closing every popup ends this mediator.
        const TourneySeatServices seat = seat_;
        const bool video = model_->video();
        popups_->closeAll();
        takeOwnTourneySeat(seat, video);
        return;
    }
    if (status != TourneyStatus::TOURNEY_STARTED || !table || table->id() == -1) {
        warn();
        return;
    }
    // The tourney's own row lists the model without owning it: the entry owns the model.
    std::shared_ptr<table::TableModel> model = table->id() == model_->id()
                                                   ? std::shared_ptr<table::TableModel>(model_, model_.get())
                                                   : std::dynamic_pointer_cast<table::TableModel>(table);
    if (!model) {
        warn();
        return;
    }
    table::EnterGameEvent enter(table::EnterGameTablePayload::withTableModel(std::move(model)));
    seat_.bus->dispatchEvent(enter);
}

void TourneyTablesViewMediator::destroy() {
    statusListener_.reset();
    tablesListener_.reset();
    model_.reset();
}

}  // namespace qx::tourney
