#pragma once

namespace qx::social {

// The native stage's automatic-orientation flag, which a sign-in dialog turns off
// while it is up so that the screen does not rotate under it.
class IStageOrientation {
public:
    virtual ~IStageOrientation() = default;
    virtual bool autoOrients() const = 0;
    virtual void setAutoOrients(bool value) = 0;
};

// The desktop's: the window never rotates, so the flag is only kept.
class KeptStageOrientation final : public IStageOrientation {
public:
    bool autoOrients() const override { return autoOrients_; }
    void setAutoOrients(bool value) override { autoOrients_ = value; }

private:
    bool autoOrients_ = true;
};

}  // namespace qx::social
