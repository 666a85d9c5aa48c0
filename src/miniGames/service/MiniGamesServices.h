#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "core/locale/LocaleFormatters.h"
#include "core/logging/ILogger.h"
#include "platform/ui/UiFwd.h"

namespace qx {
class UserApplicationModel;
}
namespace qx::motion {
class Juggler;
}
namespace qx::runtime {
class IRuntime;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::miniGames {

class CardsStoredGameData;
class GamesService;
class IMiniGamesMarket;

// The bet and currency the player chose last, shared by the three games for the run (never
// stored), and the table's minimum blind that the next game page to start takes.
struct BetMemory {
    std::uint32_t lastChipsBetIndex = 0;
    std::uint32_t lastCoinsBetIndex = 0;
    bool isChipsLastBetCurrency = true;
    std::uint32_t minBlind = 0;
    // The page the player last chose by a tab.
    std::optional<std::string> lastPage;
    // The cards' round, made at the first opening of that page.
    std::shared_ptr<CardsStoredGameData> cardsRound;
};

// What the popup, the frame and the games use; gathered once for the run.
struct MiniGamesServices {
    std::shared_ptr<IQXEventDispatcher> bus;
    std::shared_ptr<UserApplicationModel> me;
    std::shared_ptr<GamesService> games;
    std::shared_ptr<IMiniGamesMarket> market;  // none: a tap on a red button does nothing
    std::shared_ptr<theme::PopupManager> popups;
    std::shared_ptr<locale::ILocaleUtil> texts;
    // The run's, which follow the language.
    locale::LocaleFormatters formatters;
    // The main textures; outlive the services.
    ui::IAssetManager* assets = nullptr;
    motion::Juggler* juggler = nullptr;
    runtime::IRuntime* runtime = nullptr;
    // Sound effects (none: silent): name, extra loops, overlapping allowed.
    std::function<void(const std::string&, int, bool)> playSound;
    std::function<void(const std::string&)> stopSound;
    // A random integer from min to max, both included (tests pin it).
    std::function<int(int, int)> randomInt;
    std::shared_ptr<BetMemory> bets = std::make_shared<BetMemory>();
    logging::LoggerPtr log;

    template <class... Values>
    std::string phrase(std::string_view key, Values&&... values) const {
        return texts ? texts->getPhrase(key, std::forward<Values>(values)...) : std::string(key);
    }
    void sound(const std::string& name, bool overlap = false) const {
        if (playSound) {
            playSound(name, 0, overlap);
        }
    }
    void stop(const std::string& name) const {
        if (stopSound) {
            stopSound(name);
        }
    }
};

}  // namespace qx::miniGames
