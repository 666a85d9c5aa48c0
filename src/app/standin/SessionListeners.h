#pragma once

namespace qx::app {

// What the start-up starts once the broker connection is up: the parallel-launch,
// game-ban and technical-works listeners and the two video-ban services.
class IDestroySessionListener {
public:
    virtual ~IDestroySessionListener() = default;
    virtual void start() = 0;
};
class IGameBanListener {
public:
    virtual ~IGameBanListener() = default;
    virtual void start() = 0;
};
class ITechnicalWorksListener {
public:
    virtual ~ITechnicalWorksListener() = default;
    virtual void start() = 0;
};
class IVideoBanService {
public:
    virtual ~IVideoBanService() = default;
    virtual void start() = 0;
};
class IWarningVideoBanService {
public:
    virtual ~IWarningVideoBanService() = default;
    virtual void start() = 0;
};

}  // namespace qx::app
