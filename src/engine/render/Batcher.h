#pragma once

#include "engine/render/DrawList.h"

namespace fennick::inline engine {

/// Where something stands, as far as the order of drawing goes.
struct SortPlace {
    float depth = 0;
    /// The depth and the highest y of its renderer as a whole.
    float rendererDepth = 0;
    float rendererTop = 0;
};

/// One section of a mesh, somewhere in the world.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    MeshSection section;
    Surface surface;
    Matrix4 toWorld;
    Color color;
    SortPlace place;
};

/// Orders what a frame shows and packs it into few draw calls: copies of a mesh become instances, and meshes too
/// small or rare to be worth a call are merged into the list's own vertices.
class Batcher {
public:
    explicit Batcher(DrawList& list) : _list(list) {}

    void Clear();
    void Add(const MeshDraw& draw);
    void Add(std::span<const DrawVertex, 4> quad, const Surface& surface, const SortPlace& place);
    void AddShadowCaster(MeshDraw draw);
    void Finish();

private:
    /// A mesh or, where it names none, the quad that starts at `firstVertex`.
    struct Item : MeshDraw {
        std::uint32_t firstVertex = 0;
        bool isMirrored = false;
    };

    /// Items that one instanced call could draw.
    struct Group {
        std::span<const Item* const> items;
        std::size_t triangles = 0;
        bool isMerged = false;
    };

    void BatchSolids(const std::vector<Item>& items, std::vector<DrawBatch>& batches);
    void BatchBlended();
    void FindGroups(const std::vector<Item>& items);
    void Instance(const Item& item, std::vector<DrawBatch>& batches);
    void Merge(const Item& item, std::vector<DrawBatch>& batches);
    void AppendMesh(const Item& item);

    DrawList& _list;
    std::vector<Item> _casters;
    std::vector<Item> _opaque;
    std::vector<Item> _blended;

    // Kept between frames only for their memory.
    std::vector<const Item*> _order;
    std::vector<const Item*> _merged;
    std::vector<Group> _groups;
};

} // namespace fennick::inline engine
