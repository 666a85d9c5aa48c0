#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/IRuntime.h"
#include "platform/scene/BitmapFont.h"
#include "platform/scene/TextureAtlas.h"

namespace qx::scene {

// Textures, atlases and bitmap fonts by name, at one scale factor (the pixel
// density given to textures read from files). Files are queued, read and checked
// ahead on a few threads and added one per turn of the runtime's loop, in queue
// order, reporting progress from 0 to 1. The pictures of whatever is added are then
// inflated on a few idle-priority threads of the manager's own (a load's once it has
// all been added, its atlases and pictures before its font pages): a screen's first
// frame finds them ready instead of decoding them itself. One the loop draws first is
// decoded there, as before.
class AssetManager {
public:
    explicit AssetManager(runtime::IRuntime& runtime, double scaleFactor = 1);
    virtual ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    double scaleFactor() const { return scaleFactor_; }
    virtual void setScaleFactor(double factor);

    // A texture added under the name, else a region of that name in any atlas
    // (atlases in the order they were added); nullptr when none.
    std::shared_ptr<Texture> texture(std::string_view name) const;
    // Every texture and region whose name starts with prefix, in name order.
    std::vector<std::shared_ptr<Texture>> textures(std::string_view prefix) const;
    void addTexture(std::string name, std::shared_ptr<Texture> texture);
    void removeTexture(std::string_view name);
    std::shared_ptr<TextureAtlas> atlas(std::string_view name) const;
    void addAtlas(std::string name, std::shared_ptr<TextureAtlas> atlas);
    void removeAtlas(std::string_view name);
    std::shared_ptr<BitmapFont> font(std::string_view name) const;
    void addFont(std::string name, std::shared_ptr<BitmapFont> font);

    // Queues a file: "x.png" with "x.xml" beside it is an atlas named x; "x.fnt" is a
    // bitmap font (registered under its face name and its file name); another
    // picture is a texture named by its file name without extension. A picture that is
    // both (a font's page queued too) is one texture, read and decoded once.
    void enqueue(std::string path);
    std::size_t queued() const { return queue_.size(); }
    // Reads the queue; progress goes 0..1, onError gets a file that failed and the
    // load goes on with the next. cancel() stops a load under way: its progress
    // never reaches 1.
    void loadQueue(std::function<void(double)> onProgress,
                   std::function<void(const std::string&, const std::string&)> onError = {});
    void cancel();
    bool loading() const { return loading_ != nullptr; }

    // Releases every asset; a load under way is cancelled.
    void dispose();

    // The pictures added and not yet inflated ahead (for tests).
    std::size_t decodesWaiting() const;

protected:
    // Steps of the manager, for subclasses that log them.
    virtual void log(const std::string&) {}

private:
    struct Load;
    class AheadDecoder;
    void loadNext(std::shared_ptr<Load> load);
    void decodeAhead(const std::shared_ptr<Texture>& texture, bool fontPage = false);

    runtime::IRuntime& runtime_;
    double scaleFactor_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::vector<std::pair<std::string, std::shared_ptr<TextureAtlas>>> atlases_;
    std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> fonts_;
    std::vector<std::string> queue_;
    std::shared_ptr<Load> loading_;
    std::unique_ptr<AheadDecoder> ahead_;  // made at the first picture
};

}  // namespace qx::scene
