#pragma once

namespace qx {

// Whether the rate-us prompt is due after a table is left: the run's one instance, owned
// by the context and shared by the sign-in, the level service, the first lobby popups,
// the logout and the table session.
class RateUsData {
public:
    // Due from a level that is a multiple of 5 (0 included) until it is reset.
    void setPokerLevel(int pokerLevel) {
        if (!isShowRateUs_ && pokerLevel % 5 == 0) {
            isShowRateUs_ = true;
        }
    }
    bool checkShowByPokerLevel() const { return isShowRateUs_ && settingsShowRateUs_; }

    bool isShowRateUs() const { return isShowRateUs_; }
    void setIsShowRateUs(bool value) { isShowRateUs_ = value; }
    // The run's copy of the setting "show_rate_us"; off until the first lobby popups take it.
    bool settingsShowRateUs() const { return settingsShowRateUs_; }
    void setSettingsShowRateUs(bool value) { settingsShowRateUs_ = value; }

private:
    bool isShowRateUs_ = false;
    bool settingsShowRateUs_ = false;
};

}  // namespace qx
