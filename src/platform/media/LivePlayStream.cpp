/*
 * Plays a live stream by queuing its H.264 samples, decoding them in worker jobs and announcing
 * the newest picture. onVideo() queues a sample and submits drain() if no job is under way; a job
 * decodes one sample and may hand back takeDelivery() to publish the result. Both sides share the
 * pipeline under its mutex, while generation_, last_ and decodedFrames_ are not touched by the
 * jobs. A new play(), a close() or an unpublish notice raises generation_, which makes results of
 * earlier samples stale.
 */
#include "platform/media/LivePlayStream.h"

#include <algorithm>

#include "platform/rtmp/NetStatusCode.h"

namespace qx::media {

LivePlayStream::LivePlayStream(runtime::IRuntime& runtime, rtmp::RtmpConnection& connection,
                               CodecWorker::Mode mode)
    : stream_(connection), worker_(runtime, mode) {
    stream_.status().connect(sigc::mem_fun(*this, &LivePlayStream::onStatus));
    stream_.video().connect(sigc::mem_fun(*this, &LivePlayStream::onVideo));
}

LivePlayStream::~LivePlayStream() {
    std::lock_guard lock(pipeline_->mutex);
    pipeline_->stopped = true;  // a running job submits no other
    pipeline_->samples.clear();
}

void LivePlayStream::play(const std::string& name) {
    restart();
    decodedFrames_ = 0;
    stream_.play(name);
}

void LivePlayStream::close() {
    restart();
    stream_.close();
}

void LivePlayStream::restart() {
    // Clearing the queue cannot call back a sample that a job is already decoding. Its picture
    // carries the old number, and takeDelivery() drops it for that.
    ++generation_;
    skipToKeyFrame_ = false;
    std::lock_guard lock(pipeline_->mutex);
    pipeline_->samples.clear();
    pipeline_->bytes = 0;
}

std::uint64_t LivePlayStream::droppedFrames() const {
    std::lock_guard lock(pipeline_->mutex);
    return pipeline_->dropped;
}

std::size_t LivePlayStream::queuedSamples() const {
    std::lock_guard lock(pipeline_->mutex);
    return pipeline_->samples.size();
}

std::size_t LivePlayStream::queuedBytes() const {
    std::lock_guard lock(pipeline_->mutex);
    return pipeline_->bytes;
}

void LivePlayStream::onStatus(const rtmp::Amf0Value& info) {
    if (info.getString("code") == rtmp::NetStatusCode::NS_PLAY_UNPUBLISHNOTIFY) {
        // Comes before the status is passed on, so a listener already finds the queue empty and
        // the frame count at 0.
        restart();
        decodedFrames_ = 0;
    }
    status_.emit(info);
}

// The caller must hold the pipeline's mutex. Frees space for one more sample of the given size,
// and stops when the queue is empty even if that size alone is over the limit.
void LivePlayStream::makeRoom(std::size_t bytes) {
    Pipeline& p = *pipeline_;
    auto erase = [&](std::deque<Sample>::iterator from, std::deque<Sample>::iterator to) {
        for (auto it = from; it != to; ++it) {
            p.bytes -= it->data.size();
            p.dropped += it->isFrame() ? 1 : 0;
        }
        return p.samples.erase(from, to);
    };
    while (!p.samples.empty() &&
           (p.samples.size() >= kMaxQueuedSamples || p.bytes + bytes > kMaxQueuedBytes)) {
        const auto first = std::find_if(p.samples.begin(), p.samples.end(),
                                        [](const Sample& s) { return s.isFrame() && !s.keyFrame; });
        if (first == p.samples.end()) {
            // Key frames and headers only: the oldest key frame, which nothing waiting
            // refers to, else the oldest header.
            auto key =
                std::find_if(p.samples.begin(), p.samples.end(), [](const Sample& s) { return s.isFrame(); });
            if (key == p.samples.end()) {
                key = p.samples.begin();
            }
            erase(key, key + 1);
            continue;
        }
        // The frames after it refer to it, up to the next key frame or header.
        const auto next =
            std::find_if(first, p.samples.end(), [](const Sample& s) { return !s.isFrame() || s.keyFrame; });
        // With header, K1, P1, P2, K2, P3 waiting, where K is a key frame, this removes P1 and P2.
        // K1 still decodes without them, and P3 refers back no further than K2.
        const auto after = erase(first, next);
        if (after == p.samples.end()) {
            skipToKeyFrame_ = true;
        }
    }
}

void LivePlayStream::onVideo(std::uint32_t timestamp, std::span<const std::uint8_t> body) {
    const auto packet = rtmp::parseAvcPacket(body);
    if (!packet || packet->kind == rtmp::AvcPacket::Kind::EndOfSequence) {
        return;  // not H.264, or nothing to decode
    }
    Sample sample;
    sample.kind = packet->kind;
    sample.keyFrame = packet->keyFrame;
    sample.timestamp = timestamp;
    sample.generation = generation_;
    bool start = false;
    {
        std::lock_guard lock(pipeline_->mutex);
        if (sample.isFrame()) {
            if (sample.keyFrame) {
                skipToKeyFrame_ = false;
            } else if (skipToKeyFrame_) {
                ++pipeline_->dropped;
                return;
            }
        }
        makeRoom(packet->data.size());
        if (sample.isFrame() && !sample.keyFrame && skipToKeyFrame_) {
            ++pipeline_->dropped;  // its reference just went
            return;
        }
        // The packet is only a view of the received body, so the bytes are copied for the job that
        // reads them later.
        sample.data.assign(packet->data.begin(), packet->data.end());
        pipeline_->bytes += sample.data.size();
        pipeline_->samples.push_back(std::move(sample));
        // At most one job is under way at a time. That keeps the samples in order and the decoder
        // in use by one job only.
        if (!pipeline_->draining) {
            pipeline_->draining = true;
            start = true;
        }
    }
    // Submitted after the lock is released: the job begins by taking the same mutex, and would
    // block on it if it ran within submit().
    if (start) {
        worker_.submit(drain());
    }
}

// One sample per job, so pictures reach the loop as they decode; the job submits the
// next while samples wait.
CodecWorker::Job LivePlayStream::drain() {
    return [this, pipeline = pipeline_, decoder = decoder_]() -> std::function<void()> {
        Sample sample;
        {
            std::lock_guard lock(pipeline->mutex);
            if (pipeline->stopped || pipeline->samples.empty()) {
                pipeline->draining = false;
                return {};
            }
            sample = std::move(pipeline->samples.front());
            pipeline->samples.pop_front();
            pipeline->bytes -= sample.data.size();
        }
        const bool wasRefused = decoder->refused();
        PicturePtr picture;
        if (sample.isFrame()) {
            // Decoding runs without the lock, so onVideo() can go on queuing samples meanwhile.
            picture = decoder->decode(sample.data, sample.timestamp);
        } else {
            decoder->configure(sample.data);
        }
        const bool refusedNow = !wasRefused && decoder->refused();
        bool deliver = false;
        bool more = false;
        {
            std::lock_guard lock(pipeline->mutex);
            // A picture not yet taken is replaced by the newer one. If three of one generation
            // decode before the loop takes any, decoded is 3, dropped grows by 2 and one picture
            // is shown. The first picture of another generation starts the count again.
            if (picture) {
                if (pipeline->picture && pipeline->pictureGeneration == sample.generation) {
                    ++pipeline->dropped;  // never shown
                } else if (pipeline->pictureGeneration != sample.generation) {
                    pipeline->decoded = 0;
                }
                pipeline->picture = std::move(picture);
                pipeline->pictureGeneration = sample.generation;
                ++pipeline->decoded;
            }
            // Only a refused parameter set becomes a failure for the listeners; a damaged sample
            // just yields no picture, and playing goes on.
            if (refusedNow) {
                pipeline->failure = decoder->lastError();
                pipeline->failureGeneration = sample.generation;
            }
            // One delivery is outstanding at a time and takes whatever is newest when it runs, so
            // a slow loop does not collect a backlog of them.
            if ((pipeline->picture || !pipeline->failure.empty()) && !pipeline->delivering) {
                pipeline->delivering = true;
                deliver = true;
            }
            // Looking for waiting samples and clearing draining must happen under one lock.
            // Otherwise onVideo() could queue a sample in between, see draining still set and
            // submit no job for it.
            more = !pipeline->stopped && !pipeline->samples.empty();
            if (!more) {
                pipeline->draining = false;
            }
        }
        if (more) {
            worker_.submit(drain());
        }
        if (!deliver) {
            return {};
        }
        return [this] { takeDelivery(); };
    };
}

// Everything is moved out under the lock and announced after it, because a listener may call
// play(), close() or queuedBytes(), which take the same mutex.
void LivePlayStream::takeDelivery() {
    PicturePtr picture;
    std::uint64_t pictureGeneration = 0;
    std::uint64_t decoded = 0;
    std::string failure;
    std::uint64_t failureGeneration = 0;
    {
        std::lock_guard lock(pipeline_->mutex);
        // Cleared in the same locked step that takes the picture, so one finished right afterwards
        // gets a delivery of its own.
        pipeline_->delivering = false;
        picture = std::move(pipeline_->picture);
        pipeline_->picture.reset();
        pictureGeneration = pipeline_->pictureGeneration;
        decoded = pipeline_->decoded;
        pipeline_->decoded = 0;
        failure.swap(pipeline_->failure);
        failureGeneration = pipeline_->failureGeneration;
    }
    const bool failed = !failure.empty() && failureGeneration == generation_;
    if (picture && pictureGeneration == generation_) {
        last_ = std::move(picture);
        decodedFrames_ += decoded;
        // A listener may destroy this object during the signal. The weak pointer is a local copy,
        // so it can be tested afterwards without touching a member.
        const std::weak_ptr<bool> alive = alive_;
        pictureChanged_.emit();
        if (alive.expired()) {
            return;  // a listener let the stream go
        }
    }
    if (failed) {
        status_.emit(rtmp::Amf0Value::object(
            {{"level", rtmp::Amf0Value::string("error")},
             {"code", rtmp::Amf0Value::string(std::string(rtmp::NetStatusCode::NS_PLAY_FAILED))},
             {"description", rtmp::Amf0Value::string(failure)}}));
    }
}

}  // namespace qx::media
