#pragma once

namespace qx::device {

// The feedback of a tap: "Sound_Click" and a 50 ms vibration; the market buttons'
// "Sound_Market" with the same vibration.
class IClickFeedback {
public:
    virtual ~IClickFeedback() = default;
    virtual void vibroClick() = 0;
    virtual void vibroMarket() = 0;
};

}  // namespace qx::device
