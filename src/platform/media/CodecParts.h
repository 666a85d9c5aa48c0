#pragma once

struct AVCodec;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace qx::media {

// A codec's context with the one frame and the one packet it works through: all
// three or none.
class CodecParts {
public:
    CodecParts() = default;
    ~CodecParts();
    CodecParts(const CodecParts&) = delete;
    CodecParts& operator=(const CodecParts&) = delete;

    // Frees what is held, then allocates the three for codec; false, with none held,
    // when memory runs out.
    bool allocate(const AVCodec* codec);
    void release();

    AVCodecContext* context() const { return context_; }
    AVFrame* frame() const { return frame_; }
    AVPacket* packet() const { return packet_; }

private:
    AVCodecContext* context_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
};

}  // namespace qx::media
