#pragma once

namespace qx::social {

// The neighbours whose state the logout resets, as far as the logout uses them.

class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;
    // The lack-of-chips analytics event was already sent.
    virtual void setIsAlreadyLog(bool value) = 0;
};

class IRateUsData {
public:
    virtual ~IRateUsData() = default;
    virtual void setIsShowRateUs(bool value) = 0;
};

class IPrivateChatService {
public:
    virtual ~IPrivateChatService() = default;
    virtual void removeAllTopics() = 0;
};

class IMarketService {
public:
    virtual ~IMarketService() = default;
    virtual void dispose() = 0;
};

class IPokerGameModelWrapper {
public:
    virtual ~IPokerGameModelWrapper() = default;
    // Whether there is a current table game.
    virtual bool hasPokerGameModel() const = 0;
};

class ISnGTourneyGameService {
public:
    virtual ~ISnGTourneyGameService() = default;
    virtual bool isTourneyAvailable() const = 0;
};

}  // namespace qx::social
