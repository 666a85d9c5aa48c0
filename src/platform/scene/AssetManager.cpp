#include "platform/scene/AssetManager.h"

#include <algorithm>
#include <filesystem>

namespace qx::scene {

struct AssetManager::Load {
    std::vector<std::string> files;
    std::size_t next = 0;
    std::function<void(double)> onProgress;
    std::function<void(const std::string&, const std::string&)> onError;
    bool cancelled = false;
};

AssetManager::AssetManager(runtime::IRuntime& runtime, double scaleFactor)
    : runtime_(runtime), scaleFactor_(scaleFactor) {}

AssetManager::~AssetManager() {
    cancel();
}

void AssetManager::setScaleFactor(double factor) {
    if (!(factor > 0)) {
        throw std::invalid_argument("AssetManager: scale factor must be positive");
    }
    scaleFactor_ = factor;
}

std::shared_ptr<Texture> AssetManager::texture(std::string_view name) const {
    if (auto it = textures_.find(name); it != textures_.end()) {
        return it->second;
    }
    for (const auto& [atlasName, atlas] : atlases_) {
        if (auto region = atlas->region(name)) {
            return region;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Texture>> AssetManager::textures(std::string_view prefix) const {
    std::map<std::string, std::shared_ptr<Texture>> found;
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix);
         ++it) {
        found.emplace(it->first, it->second);
    }
    for (const auto& [atlasName, atlas] : atlases_) {
        for (const auto& name : atlas->names(prefix)) {
            found.emplace(name, atlas->region(name));
        }
    }
    std::vector<std::shared_ptr<Texture>> out;
    for (auto& [name, t] : found) {
        out.push_back(std::move(t));
    }
    return out;
}

void AssetManager::addTexture(std::string name, std::shared_ptr<Texture> texture) {
    log("add texture " + name);
    textures_[std::move(name)] = std::move(texture);
}

void AssetManager::removeTexture(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) {
        textures_.erase(it);
    }
}

std::shared_ptr<TextureAtlas> AssetManager::atlas(std::string_view name) const {
    for (const auto& [n, a] : atlases_) {
        if (n == name) {
            return a;
        }
    }
    return nullptr;
}

void AssetManager::addAtlas(std::string name, std::shared_ptr<TextureAtlas> atlas) {
    log("add atlas " + name);
    removeAtlas(name);
    atlases_.emplace_back(std::move(name), std::move(atlas));
}

void AssetManager::removeAtlas(std::string_view name) {
    std::erase_if(atlases_, [&](const auto& entry) { return entry.first == name; });
}

std::shared_ptr<BitmapFont> AssetManager::font(std::string_view name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

void AssetManager::addFont(std::string name, std::shared_ptr<BitmapFont> font) {
    log("add bitmap font " + name);
    fonts_[std::move(name)] = std::move(font);
}

void AssetManager::enqueue(std::string path) {
    queue_.push_back(std::move(path));
}

void AssetManager::loadQueue(std::function<void(double)> onProgress,
                             std::function<void(const std::string&, const std::string&)> onError) {
    cancel();
    auto load = std::make_shared<Load>();
    // An atlas description goes with its picture; it is not a file of its own.
    for (const auto& f : queue_) {
        const auto p = std::filesystem::path(f);
        const bool description =
            p.extension() == ".xml" &&
            std::any_of(queue_.begin(), queue_.end(), [&](const std::string& other) {
                const auto o = std::filesystem::path(other);
                return o.extension() != ".xml" && std::filesystem::path(o).replace_extension() ==
                                                      std::filesystem::path(p).replace_extension();
            });
        if (!description) {
            load->files.push_back(f);
        }
    }
    queue_.clear();
    load->onProgress = std::move(onProgress);
    load->onError = std::move(onError);
    loading_ = load;
    runtime_.post([this, load] {
        if (!load->cancelled) {
            loadNext(load);
        }
    });
}

void AssetManager::loadNext(std::shared_ptr<Load> load) {
    if (load->cancelled) {
        return;
    }
    if (load->next < load->files.size()) {
        const std::string file = load->files[load->next++];
        try {
            loadFile(file);
        } catch (const std::exception& e) {
            log("failed " + file + ": " + e.what());
            if (load->onError) {
                load->onError(file, e.what());
            }
        }
        if (load->cancelled) {
            return;
        }
    }
    const bool done = load->next >= load->files.size();
    if (done) {
        loading_.reset();
    }
    if (load->onProgress) {
        load->onProgress(load->files.empty() ? 1.0 : static_cast<double>(load->next) / load->files.size());
    }
    if (!done && !load->cancelled) {
        runtime_.post([this, load] {
            if (!load->cancelled) {
                loadNext(load);
            }
        });
    }
}

void AssetManager::loadFile(const std::string& path) {
    const std::filesystem::path p(path);
    const std::string stem = p.stem().string();
    const std::string ext = p.extension().string();
    log("load " + path);
    if (ext == ".fnt") {
        auto font = BitmapFont::fromFile(path, scaleFactor_);
        if (!font->name().empty()) {
            addFont(font->name(), font);
        }
        addFont(stem, std::move(font));
        return;
    }
    auto xml = std::filesystem::path(path).replace_extension(".xml");
    if (std::filesystem::exists(xml)) {
        addAtlas(stem, TextureAtlas::fromFiles(path, xml.string(), scaleFactor_));
        return;
    }
    addTexture(stem, Texture::fromFile(path, scaleFactor_));
}

void AssetManager::cancel() {
    if (loading_) {
        loading_->cancelled = true;
        loading_.reset();
    }
}

void AssetManager::dispose() {
    log("dispose");
    cancel();
    textures_.clear();
    atlases_.clear();
    fonts_.clear();
    queue_.clear();
}

}  // namespace qx::scene
