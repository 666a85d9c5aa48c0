#include "platform/media/LivePlayStream.h"

#include <vector>

#include "platform/rtmp/Avc.h"
#include "platform/rtmp/NetStatusCode.h"

namespace qx::media {

LivePlayStream::LivePlayStream(runtime::IRuntime& runtime, rtmp::RtmpConnection& connection,
                               CodecWorker::Mode mode)
    : stream_(connection), worker_(runtime, mode) {
    stream_.status().connect(sigc::mem_fun(*this, &LivePlayStream::onStatus));
    stream_.video().connect(sigc::mem_fun(*this, &LivePlayStream::onVideo));
}

LivePlayStream::~LivePlayStream() = default;

void LivePlayStream::play(const std::string& name) {
    ++generation_;
    decodedFrames_ = 0;
    stream_.play(name);
}

void LivePlayStream::close() {
    ++generation_;
    stream_.close();
}

void LivePlayStream::onStatus(const rtmp::Amf0Value& info) {
    if (info.getString("code") == rtmp::NetStatusCode::NS_PLAY_UNPUBLISHNOTIFY) {
        ++generation_;
        decodedFrames_ = 0;
    }
    status_.emit(info);
}

void LivePlayStream::onVideo(std::uint32_t timestamp, std::span<const std::uint8_t> body) {
    const auto packet = rtmp::parseAvcPacket(body);
    if (!packet) {
        return;  // not H.264
    }
    std::vector<std::uint8_t> data(packet->data.begin(), packet->data.end());
    const auto kind = packet->kind;
    const std::uint64_t generation = generation_;
    worker_.submit([this, decoder = decoder_, data = std::move(data), kind, timestamp,
                    generation]() -> std::function<void()> {
        if (kind == rtmp::AvcPacket::Kind::SequenceHeader) {
            decoder->configure(data);
            return {};
        }
        if (kind != rtmp::AvcPacket::Kind::Nalu) {
            return {};
        }
        PicturePtr picture = decoder->decode(data, timestamp);
        if (!picture) {
            return {};
        }
        return [this, picture, generation] {
            if (generation != generation_) {
                return;
            }
            last_ = picture;
            ++decodedFrames_;
            pictureChanged_.emit();
        };
    });
}

}  // namespace qx::media
