#pragma once

#include "tourney/model/TourneyRecords.h"

namespace qx::tourney {

// The popups that belong to the life of a registration, as the services open them.
class ITourneyPopups {
public:
    virtual ~ITourneyPopups() = default;
    // PopupSnGGameView, without data.
    virtual void showSnGGame() = 0;
    // PopupSnGGameView or PopupTourneyInfo is showing.
    virtual bool isSnGOrInfoShowing() const = 0;
    // PopupFinishSnGView with the record; a shown one takes the new record.
    virtual void showFinish(const FinishTourneyContract& record) = 0;
    // PopupTourneyComingView, without data.
    virtual void showTourneyComing() = 0;
    // Every open popup, closed for good.
    virtual void closeAllAndDestroy() = 0;
    // Every open popup but the finish popup.
    virtual void closeAllButFinish() = 0;
};

}  // namespace qx::tourney
