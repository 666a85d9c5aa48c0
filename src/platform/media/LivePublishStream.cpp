/*
 * Encodes camera pictures as H.264 on a worker and sends them over RTMP once the server has
 * accepted the publish. Each picture carries the generation it was taken in; a worker job encodes
 * it, and the function that job returns sends the result only while that generation is current.
 * The encoder sits in a shared state, so a new publish starts with a fresh one while older jobs
 * still hold theirs.
 */
#include "platform/media/LivePublishStream.h"

#include <cmath>

#include "platform/rtmp/Avc.h"
#include "platform/rtmp/NetStatusCode.h"

namespace qx::media {

namespace {
// Pictures waiting for the encoder beyond this are dropped: a live picture late is
// worth less than the next one.
constexpr std::size_t kMaxBacklog = 3;
}  // namespace

LivePublishStream::LivePublishStream(runtime::IRuntime& runtime, rtmp::RtmpConnection& connection,
                                     CodecWorker::Mode mode)
    : runtime_(runtime), stream_(connection), worker_(runtime, mode) {
    stream_.status().connect(sigc::mem_fun(*this, &LivePublishStream::onStatus));
}

LivePublishStream::~LivePublishStream() {
    attachCamera(nullptr);
}

// Connects before attaching, so a picture emitted during attach() is not missed. Passing the
// current camera again does nothing, which keeps attach() and detach() paired.
void LivePublishStream::attachCamera(ICamera* camera) {
    if (camera == camera_) {
        return;
    }
    if (camera_) {
        cameraSlot_.disconnect();
        camera_->detach();
    }
    camera_ = camera;
    if (camera_) {
        cameraSlot_ = camera_->pictures().connect(sigc::mem_fun(*this, &LivePublishStream::onPicture));
        camera_->attach();
    }
}

void LivePublishStream::publish(const std::string& name) {
    ++generation_;
    accepted_ = false;
    headerSent_ = false;
    index_ = 0;
    encoder_.reset();  // a new publish starts with a key frame
    stream_.publish(name);
}

void LivePublishStream::close() {
    ++generation_;
    accepted_ = false;
    encoder_.reset();
    stream_.close();
}

void LivePublishStream::onStatus(const rtmp::Amf0Value& info) {
    if (info.getString("code") == rtmp::NetStatusCode::NS_PUBLISH_START) {
        accepted_ = true;
        startMs_ = runtime_.millisecondsSinceStart();
    }
    status_.emit(info);
}

void LivePublishStream::onPicture(const PicturePtr& picture) {
    // The backlog test is strict: a picture still goes in with three waiting and is dropped with
    // four. Dropped pictures take no index, so indexes stay consecutive while the timestamps show
    // the real gap.
    if (!accepted_ || !camera_ || !picture || worker_.backlog() > kMaxBacklog) {
        return;
    }
    if (!encoder_) {
        encoder_ = std::make_shared<EncoderState>();
    }
    EncoderSettings settings;
    settings.width = picture->width();
    settings.height = picture->height();
    settings.fps = std::max(1, static_cast<int>(std::lround(camera_->fps())));
    settings.keyFrameInterval = std::max(1, camera_->keyFrameInterval());
    // A bandwidth of 16000 gives 128000; below 1000 the floor of 8000 applies.
    settings.bitRate = std::max(8000, camera_->bandwidth() * 8);
    const auto timestamp = static_cast<std::uint32_t>(runtime_.millisecondsSinceStart() - startMs_);
    const std::int64_t index = index_++;
    const std::uint64_t generation = generation_;
    worker_.submit(
        [this, state = encoder_, picture, settings, index, timestamp, generation]() -> std::function<void()> {
            // A failed open sticks to this encoder state, so later pictures do not retry it;
            // publish() and close() drop the state.
            if (state->failed) {
                return {};
            }
            if (!state->encoder.isOpen() && !state->encoder.open(settings)) {
                state->failed = true;
                return {};
            }
            H264Encoder::Output out;
            if (!state->encoder.encode(*picture, index, out) || out.annexB.empty()) {
                return {};
            }
            // Built for every sample, since headerSent_ is read only in the completion.
            std::vector<std::uint8_t> header;
            rtmp::appendAvcPacket(header, true, rtmp::AvcPacket::Kind::SequenceHeader, 0,
                                  rtmp::buildAvcConfig(state->encoder.sps(), state->encoder.pps()));
            std::vector<std::uint8_t> sample;
            rtmp::appendLengthPrefixed(sample, out.annexB);
            std::vector<std::uint8_t> body;
            rtmp::appendAvcPacket(body, out.keyFrame, rtmp::AvcPacket::Kind::Nalu, 0, sample);
            return [this, header = std::move(header), body = std::move(body), timestamp, generation] {
                // A picture taken at generation 1 that finishes after publish() has made it 2 ends
                // here, so it cannot reach the new publish ahead of its header.
                if (generation != generation_ || !accepted_) {
                    return;
                }
                if (!headerSent_) {
                    stream_.sendVideo(timestamp, header);
                    headerSent_ = true;
                }
                stream_.sendVideo(timestamp, body);
                ++sent_;
            };
        });
}

}  // namespace qx::media
