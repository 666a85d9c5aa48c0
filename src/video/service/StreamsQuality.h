#pragma once

#include <functional>
#include <string>

#include "video/stream/ConnectionsBundle.h"

namespace qx::video {

// What the table video service does on the quality policy's judgements: on a good
// one, up to three idle streams that pass the play guard are told to play and the
// warning flag clears; on a slow one, the slow-connection prompt is shown once per
// slow spell (only while a stream plays), and up to three playing streams of other
// players are stopped. The own published stream is never stopped here.
class StreamsQuality {
public:
    static constexpr int STREAMS_PER_CHECK = 3;
    // key, icon
    using ShowPrompt = std::function<void(const std::string&, const std::string&)>;

    StreamsQuality(ConnectionsBundle& bundle, ShowPrompt showPrompt)
        : bundle_(bundle), showPrompt_(std::move(showPrompt)) {}

    void onStatus();
    void onWarning();
    bool warningShown() const { return warningShown_; }

private:
    ConnectionsBundle& bundle_;
    ShowPrompt showPrompt_;
    bool warningShown_ = false;
};

}  // namespace qx::video
