/*
 * Keeps the textures by identifier and flattens the scene tree into the draw list. `createAtlas`
 * has the description read, checks the identifiers and only then stores the textures. `render`
 * walks the tree from the root, combining each node's placement and tint with its parent's, and
 * adds an item for each visible node that has a texture. `endFrame` does this by itself once the
 * event posted by `init` has been delivered; a direct call to `render` does not wait for that.
 */
#include "platform/gpu/Gpu.h"

#include "platform/gpu/AtlasDescription.h"
#include "platform/gpu/Placement.h"
#include "platform/script/Members.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace pelvorn {

namespace {

/// More sprites than any page shows, so that a frame never grows the list.
constexpr std::size_t DRAW_LIST_CAPACITY = 512;
/// Anything this far out is a script's slip; leaving it out keeps NaN and infinity away from the renderers.
constexpr double FARTHEST = 1e7;
constexpr double BRIGHTEST = 255;

struct Tint {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    // The products are not limited on the way down, only in `addSprite`, so a parent's red of 2
    // and a child's of 0.5 still give exactly 1.
    Tint of(const SceneNode& child) const {
        return {red * child.red, green * child.green, blue * child.blue, alpha * child.alpha};
    }
};

/// NaN counts as 0.
float limited(double value, double most) {
    return static_cast<float>(value > 0 ? std::min(value, most) : 0);
}

void addSprite(DrawList& list, const Texture& texture, const Placement& place, const Tint& tint) {
    const double x = place.centerX(texture);
    const double y = place.centerY(texture);
    const double width = texture.width * place.scaleX;
    const double height = texture.height * place.scaleY;
    // The absolute values keep opposite signs from cancelling out. If any term is NaN or infinite
    // the comparison is false, and the sprite is left out.
    if (std::abs(x) + std::abs(y) + std::abs(width) + std::abs(height) < FARTHEST) {
        list.push_back({&texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                        static_cast<float>(height), limited(tint.red, BRIGHTEST), limited(tint.green, BRIGHTEST),
                        limited(tint.blue, BRIGHTEST), limited(tint.alpha, 1)});
    }
}

// A node goes into the list before its children, and siblings go from first to last, so later ones
// are drawn on top. A hidden child takes its whole subtree with it. The node's own `visible` is
// the caller's to check, as `render` does for the root.
void flatten(DrawList& list, const SceneNode& node, const Placement& parentPlace, const Tint& parentTint) {
    const Placement place = parentPlace.of(node);
    const Tint tint = parentTint.of(node);
    if (const Texture* texture = node.texture()) {
        addSprite(list, *texture, place, tint);
    }
    for (const SceneNode* child = node.firstChild(); child; child = child->nextSibling()) {
        if (child->visible) {
            flatten(list, *child, place, tint);
        }
    }
}

} // namespace

const MemberTable& GpuConfig::recordMembers() {
    static const MemberTable table = Members<GpuConfig>("GpuConfig")
                                         .field("viewWidth", &GpuConfig::viewWidth)
                                         .field("viewHeight", &GpuConfig::viewHeight)
                                         .field("enableDepthAndStencil", &GpuConfig::enableDepthAndStencil)
                                         .field("useFastMem", &GpuConfig::useFastMem)
                                         .field("antiAliasing", &GpuConfig::antiAliasing);
    return table;
}

Gpu::Gpu(EventQueue& events) : events_(events) {
    drawList_.reserve(DRAW_LIST_CAPACITY);
}

void Gpu::init(const GpuConfig& config) {
    config_ = config;
    // `Platform::frame` delivers events before it calls `endFrame`, so the first automatic render
    // can come in the same frame as `onInitialized`.
    events_.post(owner_, [this] {
        ready_ = true;
        onInitialized.emit();
    });
}

void Gpu::createAtlas(const std::string& id, std::shared_ptr<const PixelBuffer> picture, std::string_view description) {
    // The atlas is on the heap from the start because its textures point to it; moving the
    // `unique_ptr` into `atlases_` later does not change its address.
    auto atlas = std::make_unique<Atlas>(Atlas{id, std::move(picture)});
    auto textures = readAtlasDescription(*atlas, description);

    std::unordered_set<std::string_view> ids;
    for (const auto& texture : textures) {
        // `findTexture` catches a clash with earlier atlases, the set one within this atlas.
        // Joined names can clash across atlases: "a" with child "b_c" and "a_b" with child "c"
        // both give "a_b_c". Throwing here, before the first `emplace`, leaves the stored textures
        // untouched.
        if (findTexture(texture->id) || !ids.insert(texture->id).second) {
            throw AtlasError("Duplicate textures id");
        }
    }
    for (auto& texture : textures) {
        texture->filtering = defaultFiltering;
        // The view is of the string inside the texture, which stays put when its `unique_ptr`
        // moves into the map. Changing the id of a stored texture would break the map.
        const std::string_view key = texture->id;
        textures_.emplace(key, std::move(texture));
    }
    atlases_.push_back(std::move(atlas));
}

Texture* Gpu::findTexture(std::string_view id) const {
    const auto found = textures_.find(id);
    return found == textures_.end() ? nullptr : found->second.get();
}

void Gpu::endFrame() {
    if (ready_ && autoRender) {
        render();
    }
}

void Gpu::render() {
    // Clearing keeps the reserved memory for the next frame.
    drawList_.clear();
    if (root_.visible) {
        flatten(drawList_, root_, {}, {});
    }
}

const MemberTable& Gpu::members() const {
    static const MemberTable table =
        Members<Gpu>("Gpu").readOnly("root", &Gpu::root).method("findTexture", &Gpu::findTexture);
    return table;
}

} // namespace pelvorn
