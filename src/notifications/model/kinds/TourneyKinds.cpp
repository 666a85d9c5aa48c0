/*
 * Builds the two tourney notifications and works out the money figures for the invitation. The
 * invitation to a sit-and-go tourney asks over the event bus for its table and is ready once a
 * tourney table with the right id has come back. From then on it follows the table's updates
 * through the game service, opens the tourney info on a tap, and after a tap also removes itself
 * when a registration completes. The knock-out notice is a player notification with a chip reward.
 * Prize pool and entry price are free functions outside the unnamed namespaces, so other code can
 * call them too.
 */
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/utils/StringUtil.h"
#include "notifications/model/kinds/NotificationKinds.h"
#include "notifications/model/kinds/PlayerNotification.h"
#include "notifications/service/NotificationService.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "table/model/events/TableEvents.h"
#include "table/model/table/ITableModel.h"
#include "table/session/game/IGameService.h"
#include "table/session/table/GetTableByIdCommand.h"
#include "tourney/model/TourneyEvent.h"
#include "tourney/model/TourneyNotificationContract.h"
#include "tourney/model/TourneyVocabulary.h"
#include "users/currency/Currency.h"

namespace qx::notifications {

namespace {

constexpr const char* CHIPS_ICON = "marketPopup_chipsIcon";
constexpr const char* PRICE_STYLE = "theme_style_name_label_large";
constexpr double kChipFill = 0.7;
// The chips a registration costs beyond the entry: more for a knock-out tourney.
constexpr double kKnockoutSurcharge = 0.3;
constexpr double kSurcharge = 0.1;

// A NaN, which the prize pool gives for a broken list, shows as 0. Without a shared formatter a
// temporary one does the work.
std::string shortNumber(format::NumberFormatterUtil* numbers, double value) {
    const double shown = std::isnan(value) ? 0 : value;
    return numbers ? numbers->formatNumberString(shown, 4)
                   : format::NumberFormatterUtil().formatNumberString(shown, 4);
}

// The picture of a tourney type; none for a type outside the five.
const char* tourneyIcon(const std::string& type) {
    using tourney::TourneyType::CLASSIC;
    using tourney::TourneyType::DOUBLE;
    using tourney::TourneyType::HEADS_UP;
    using tourney::TourneyType::KNOCKOUT;
    using tourney::TourneyType::TIME_LIMIT;
    if (type == HEADS_UP) {
        return "notificationTourney_icon_HeadsUp";
    }
    if (type == KNOCKOUT) {
        return "notificationTourney_icon_Knockout";
    }
    if (type == CLASSIC) {
        return "notificationTourney_icon_Classic";
    }
    if (type == TIME_LIMIT) {
        return "notificationTourney_icon_TimeLimit";
    }
    if (type == DOUBLE) {
        return "notificationTourney_icon_Double";
    }
    return nullptr;
}

}  // namespace

// The prize shares in percent of the entry, summed; a share that is no number makes
// the whole pool none.
double tourneyPrizePool(const std::string& prizes, double minDeposit) {
    // With prizes of 180,120 and a deposit of 1000 the shares add up to 300 percent, so the pool
    // is 3000. A list without entries skips the loop and gives 0.
    double sum = 0;
    std::stringstream pieces(prizes);
    std::string piece;
    while (std::getline(pieces, piece, ',')) {
        // stod stores here how many characters it read; the value stays 0 when stod throws.
        std::size_t used = 0;
        double share = std::nan("");
        try {
            share = std::stod(piece, &used);
        } catch (const std::exception&) {
            share = std::nan("");
        }
        // stod stops without an error at the first character it cannot read, so the rest of the
        // piece is checked here: 50 followed by blanks passes, 50x does not.
        if (used == 0 || piece.find_first_not_of(" \t", used) != std::string::npos) {
            share = std::nan("");
        }
        // NaN carries through the addition, so one bad share makes the sum NaN whatever follows.
        sum += share;
    }
    return sum / 100 * minDeposit;
}

// With a deposit of 1000 a knock-out tourney costs 1300 and another type 1100.
double tourneyEntryPrice(const std::string& sngType, double minDeposit) {
    return minDeposit +
           minDeposit * (sngType == tourney::TourneyType::KNOCKOUT ? kKnockoutSurcharge : kSurcharge);
}

namespace {

// A sit-and-go tourney gathering players, shown once its table description is known.
class NotificationOnGameTourney final : public Notification {
public:
    explicit NotificationOnGameTourney(tourney::TourneyNotificationContract record)
        : record_(std::move(record)) {}
    // Covers a notification destroyed without remove() or dispose(): the listeners capture this
    // and must not outlive it.
    ~NotificationOnGameTourney() override { stopListening(); }

    void prepare(Completion handler) override {
        Notification::prepare(std::move(handler));
        const auto& bus = context().bus;
        if (!bus) {
            return;
        }
        // The listener is in place and its id stored before the question goes out, so an answer
        // that comes during the dispatch is heard and can be unhooked.
        lookup_ = bus->addEventListener(std::string(table::GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT),
                                        [this](events::Event& e) { onTable(e); });
        bus->dispatchEventClassWith<table::GameEvent>(table::GameEvent::GET_TABLE_MODEL_BY_ID,
                                                      table::TableIdData{record_.tableId});
    }
    void draw() override {
        Notification::draw();
        if (const char* icon = tourneyIcon(record_.sngType.value_or(""))) {
            addIconByName(icon);
        } else {
            // Another type has no picture: the frame stays empty.
            addIcon(nullptr);
        }
        addCaptionTag("notifications.onGameTourney.caption");
        addDescriptionTag("notifications.onGameTourney.description", record_.tableName.value_or(""),
                          record_.placesCount, shortNumber(context().numbers, prizePool()));
        addPrice();
        addTouchHandler([this] { onTap(); }, true);
    }
    // Matches by a bare table id or by a whole tourney record, whose id is cut to int just as in
    // tableId().
    bool compareTo(const std::any& data) const override {
        if (const auto* id = std::any_cast<TourneyTableIdData>(&data)) {
            return id->tableId == tableId();
        }
        if (const auto* record = std::any_cast<tourney::TourneyNotificationContract>(&data)) {
            return static_cast<int>(record->tableId) == tableId();
        }
        return false;
    }
    void remove() override {
        stopListening();
        table_.reset();
        Notification::remove();
    }
    void dispose() override {
        stopListening();
        table_.reset();
        Notification::dispose();
    }

    double prizePool() const { return tourneyPrizePool(record_.prizes.value_or(""), record_.minDeposit); }
    double entryPrice() const { return tourneyEntryPrice(record_.sngType.value_or(""), record_.minDeposit); }

private:
    // Converting NaN to int is undefined in C++, so a NaN id becomes 0.
    int tableId() const { return std::isnan(record_.tableId) ? 0 : static_cast<int>(record_.tableId); }

    void onTable(events::Event& e) {
        const auto* found = dataOf<std::shared_ptr<table::ITableModel>>(e);
        if (!found || !*found || (*found)->id() != tableId()) {
            return;  // another lookup's answer
        }
        // The answer for this table has come, so the lookup ends here whether or not the table
        // turns out to be a tourney's.
        stopLookup();
        auto tourneyTable = std::dynamic_pointer_cast<table::ITourneyTableModel>(*found);
        if (!tourneyTable) {
            // Not a tourney's table: nothing to invite to.
            prepareComplete(false);
            return;
        }
        // Table and update listener are set up before prepareComplete(true), so whatever the
        // completion starts already finds them.
        table_ = std::move(tourneyTable);
        games_ = context().games ? context().games() : nullptr;
        if (games_) {
            // Registered with this as the key, by which stopListening() takes it off again.
            games_->addTableUpdateListener(
                this, [this](const table::TableContractWrapper& update) { onTableUpdate(update); });
        }
        prepareComplete(true);
    }
    void onTableUpdate(const table::TableContractWrapper& update) {
        if (!table_ || !update.table || update.table->id != table_->id()) {
            return;
        }
        try {
            table_->setStatus(update.table->tourneyStatus);
        } catch (const std::exception&) {
            // A status the tourney does not know leaves the one it had.
        }
        // Stands outside the try block, so an unknown status does not keep the new count from
        // being taken over.
        table_->setUsersCount(update.table->usersCount);
    }
    void onTap() {
        if (!table_) {
            return;
        }
        const auto& bus = context().bus;
        // The zero id lets one registration through; further taps open the info again without
        // adding another listener.
        if (bus && registered_ == 0) {
            registered_ = bus->addEventListener(tourney::TourneyEvent::ON_SNG_REGISTER_COMPLETE,
                                                [this](events::Event&) { remove(); });
        }
        if (const auto& actions = context().actions) {
            auto shown = table_;
            actions->showTourneyInfo(shown);
        }
    }
    void addPrice() {
        const auto* textures = assets();
        auto group = std::make_unique<scene::Container>();
        double w = 0, h = 0;
        if (textures) {
            try {
                auto chip = std::make_unique<scene::Image>(textures->getTexture(CHIPS_ICON));
                const double cw = chip->width(), ch = chip->height();
                // Guards the divisions below against a picture without size; w and h then stay 0.
                if (cw > 0 && ch > 0) {
                    // Fitted into 70 % of the notification's width and height.
                    const double boxW = mainGroup() ? mainGroup()->width() * kChipFill : cw;
                    const double boxH = mainGroup() ? mainGroup()->height() * kChipFill : ch;
                    // The smaller ratio makes both sides fit and keeps the proportions: a group of
                    // 200 by 100 gives a box of 140 by 70, so a chip of 140 by 140 is scaled by
                    // 0.5 to 70 by 70.
                    const double scale = std::min(boxW / cw, boxH / ch);
                    chip->setScale(scale);
                    w = cw * scale;
                    h = ch * scale;
                }
                group->addChild(std::move(chip));
            } catch (const std::exception&) {
                // No chip picture: the price alone.
            }
        }
        auto label = std::make_unique<ui::Label>();
        label->setStyleName(PRICE_STYLE);
        label->setText(shortNumber(context().numbers, entryPrice()));
        label->validate();
        // Kept as members because placePrice() runs again from the resize callback, when the
        // locals are gone.
        chipWidth_ = w;
        chipHeight_ = h;
        price_ = &group->addChild(std::move(label));
        placePrice();
        // The label's style arrives on stage: it keeps to the chip's lower right corner.
        relayoutWhenResized(*price_, [this] { placePrice(); });
        addToAdditional(std::move(group));
    }
    // Anchored a gap inside the chip's right and bottom edges.
    void placePrice() {
        if (!price_) {
            return;
        }
        // With a chip of 70 by 70, a label of 40 by 20 and a gap of 2, the label goes to x 28 and
        // y 48. When the label plus gap exceeds the chip, or there is no chip, that sum becomes
        // the area and the position comes out as 0, not negative.
        const double w = std::max(chipWidth_, price_->width() + gap());
        const double h = std::max(chipHeight_, price_->height() + gap());
        price_->setPosition(w - gap() - price_->width(), h - gap() - price_->height());
    }
    void stopLookup() {
        if (lookup_ != 0 && context().bus) {
            context().bus->removeEventListener(std::string(table::GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT),
                                               lookup_);
        }
        lookup_ = 0;
    }
    // May run more than once, as remove(), dispose() and the destructor all call it: ids and
    // service are cleared after use, so a second run finds nothing to undo.
    void stopListening() {
        stopLookup();
        if (registered_ != 0 && context().bus) {
            context().bus->removeEventListener(tourney::TourneyEvent::ON_SNG_REGISTER_COMPLETE, registered_);
        }
        registered_ = 0;
        if (games_) {
            games_->removeTableUpdateHandler(this);
        }
        games_.reset();
    }

    tourney::TourneyNotificationContract record_;
    std::shared_ptr<table::ITourneyTableModel> table_;
    events::ListenerId lookup_ = 0, registered_ = 0;
    std::shared_ptr<table::IGameService> games_;
    // Points to a label owned by the group that addPrice() hands over; null until then.
    ui::Label* price_ = nullptr;
    double chipWidth_ = 0, chipHeight_ = 0;
};

// The player knocked another one out of a tourney and won the bonus.
class NotificationKnockOutPlayer final : public PlayerNotification {
public:
    NotificationKnockOutPlayer(std::shared_ptr<UserBaseModel> loser, double bonus)
        : PlayerNotification(std::move(loser)), bonus_(bonus) {}
    void draw() override {
        Notification::draw();
        addAvatar(user(), [this] { openProfile(); });
        addCaptionTag("notifications.knockoutPlayer.caption");
        addDescriptionTag("notifications.knockoutPlayer.description", cutNickName());
        addReward({Currency{CurrencyType::CHIPS, bonus_}});
    }
    // No data matches, not even the id of the knocked-out player, which the base would accept.
    bool compareTo(const std::any&) const override { return false; }

private:
    double bonus_;
};

}  // namespace

// A tourney invitation reads its record at position 0; a knock-out reads the loser first and the
// bonus second, as a double.
void registerTourneyKinds(NotificationService& queue) {
    queue.registerKind(NotificationKind::ON_GAME_TOURNEY, [](const NotificationValues& v) {
        return std::make_unique<NotificationOnGameTourney>(
            valueAt<tourney::TourneyNotificationContract>(v, 0));
    });
    queue.registerKind(NotificationKind::KNOCK_OUT_PLAYER, [](const NotificationValues& v) {
        return std::make_unique<NotificationKnockOutPlayer>(valueAt<std::shared_ptr<UserBaseModel>>(v, 0),
                                                            valueAt<double>(v, 1));
    });
}

}  // namespace qx::notifications
