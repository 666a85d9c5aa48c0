// Reads arbitrary bytes as a PNG the way a downloaded or packed picture is read:
// nothing may crash, leak or allocate beyond the reader's limit, and a picture the
// check takes decodes to the size the check gave, or to a null picture.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/scene/qt/PngDecoder.h"

using namespace qx::scene;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span bytes(data, size);
    const std::optional<QSize> checked = checkPng(bytes);
    const std::optional<QImage> image = decodePng(bytes);
    if (checked && image && !image->isNull() && image->size() != *checked) {
        std::abort();
    }
    return 0;
}
