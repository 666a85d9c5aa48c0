#pragma once

#include <sigc++/signal.h>

#include <string>

#include "platform/media/VideoPicture.h"

namespace qx::media {

// A camera of the device. It delivers pictures on the loop while at least one user
// has it attached; its settings are what the live stream's metadata reports.
class ICamera {
public:
    virtual ~ICamera() = default;

    virtual std::string name() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual double fps() const = 0;
    virtual int keyFrameInterval() const = 0;
    virtual int bandwidth() const = 0;  // bytes per second the encoder may use
    virtual int quality() const = 0;    // 0: bandwidth decides
    // 0..100 from the change between pictures; -1 while there is no measure yet.
    virtual double activityLevel() const = 0;
    virtual double currentFPS() const = 0;
    virtual bool muted() const = 0;

    virtual void setMode(int width, int height, double fps) = 0;
    virtual void setQuality(int bandwidth, int quality) = 0;
    virtual void setKeyFrameInterval(int interval) = 0;

    // Counted: pictures flow from the first attach to the matching last detach.
    virtual void attach() = 0;
    virtual void detach() = 0;
    virtual PicturePtr lastPicture() const = 0;

    sigc::signal<void(const PicturePtr&)>& pictures() { return pictures_; }

protected:
    sigc::signal<void(const PicturePtr&)> pictures_;
};

}  // namespace qx::media
