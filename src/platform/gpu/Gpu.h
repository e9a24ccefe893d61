#pragma once

#include "platform/EventQueue.h"
#include "platform/gpu/DrawList.h"
#include "platform/gpu/ScenePointer.h"

#include <unordered_map>

namespace pelvorn {

struct GpuConfig {
    int viewWidth = 0;
    int viewHeight = 0;
    bool enableDepthAndStencil = false;
    bool useFastMem = true;
    int antiAliasing = 0;

    static const MemberTable& recordMembers();
};

/// An atlas that breaks the rules; nothing of it was built.
struct AtlasError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The 2D scene and its textures. It draws nothing itself: `render` flattens the scene into a list for the host.
class Gpu : public HostObject {
public:
    explicit Gpu(EventQueue& events);

    /// Fires in the frame after `init`.
    Signal<> onInitialized;
    /// The filtering that the textures of a new atlas start with.
    Filtering defaultFiltering = Filtering::Nearest;
    /// Whether every stage frame renders without being asked.
    bool autoRender = true;

    void init(const GpuConfig& config);
    const GpuConfig& config() const { return config_; }
    void setViewSize(int width, int height) { config_.viewWidth = width, config_.viewHeight = height; }

    SceneNode& root() { return root_; }
    ScenePointer& pointer() { return pointer_; }

    /// Builds `id` and, for each child of the XML description, `id` + "_" + its name. Throws `AtlasError`.
    void createAtlas(const std::string& id, std::shared_ptr<const PixelBuffer> picture, std::string_view description);
    /// Null when no such texture is built. Textures and atlases stay until the platform goes.
    Texture* findTexture(std::string_view id) const;
    const std::vector<std::unique_ptr<Atlas>>& atlases() const { return atlases_; }

    /// The platform calls this at the end of every stage frame.
    void endFrame();
    void render();
    /// The frame of the last `render`.
    const DrawList& drawList() const { return drawList_; }

    const MemberTable& members() const override;

private:
    EventQueue& events_;
    EventOwner owner_;
    GpuConfig config_;
    bool ready_ = false;
    std::vector<std::unique_ptr<Atlas>> atlases_;
    /// The keys view the textures' own identifiers.
    std::unordered_map<std::string_view, std::unique_ptr<Texture>> textures_;
    SceneNode root_;
    ScenePointer pointer_{root_};
    DrawList drawList_;
};

} // namespace pelvorn
