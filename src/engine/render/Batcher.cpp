#include "engine/render/Batcher.h"

namespace fennick::inline engine {
namespace {

/// Up to this many triangles, moving the vertices here is cheaper than a draw call.
constexpr std::size_t MostMergedTriangles = 600;

/// Beyond this many calls in a pass, the lightest groups are merged whatever their size.
constexpr std::size_t MostInstancedGroups = 32;

auto KeyOf(const Surface& surface) {
    return std::tuple(surface.texture ? surface.texture->Id() : ObjectId(), surface.blending, surface.softEdge,
                      surface.isLit, surface.isTwoSided);
}

auto KeyOf(const MeshDraw& draw) {
    return std::pair(draw.mesh ? draw.mesh->Id() : ObjectId(), draw.section.firstIndex);
}

} // namespace

void Batcher::Clear() {
    for (auto* items : {&_casters, &_opaque, &_blended}) {
        items->clear();
    }
    for (auto* batches : {&_list.shadowCasters, &_list.opaque, &_list.blended}) {
        batches->clear();
    }
    _list.instances.assign(1, {});
    _list.vertices.clear();
    _list.indices.clear();
}

void Batcher::Add(const MeshDraw& draw) {
    (draw.surface.blending == Blending::Opaque ? _opaque : _blended).push_back({draw, 0, IsMirroring(draw.toWorld)});
}

void Batcher::Add(std::span<const DrawVertex, 4> quad, const Surface& surface, const SortPlace& place) {
    const Item item{{.section = {0, 6}, .surface = surface, .place = place},
                    static_cast<std::uint32_t>(_list.vertices.size())};
    (surface.blending == Blending::Opaque ? _opaque : _blended).push_back(item);
    _list.vertices.insert(_list.vertices.end(), quad.begin(), quad.end());
}

void Batcher::AddShadowCaster(MeshDraw draw) {
    draw.surface = {.isTwoSided = draw.surface.isTwoSided};
    _casters.push_back({draw, 0, IsMirroring(draw.toWorld)});
}

void Batcher::Finish() {
    BatchSolids(_casters, _list.shadowCasters);
    BatchSolids(_opaque, _list.opaque);
    BatchBlended();
}

void Batcher::BatchSolids(const std::vector<Item>& items, std::vector<DrawBatch>& batches) {
    FindGroups(items);

    // Ties go by the order in which items came, never by their meshes' ids, so that one run gives one picture.
    std::ranges::sort(_groups, std::greater(), [](const Group& g) { return std::pair(g.triangles, g.items.front()); });
    std::size_t instanced = 0;
    for (Group& group : _groups) {
        const Item& first = *group.items.front();
        group.isMerged = !first.mesh || first.isMirrored || group.triangles <= MostMergedTriangles ||
                         ++instanced > MostInstancedGroups;
    }

    _merged.clear();
    for (const Group& group : _groups) {
        for (const Item* item : group.items) {
            group.isMerged ? _merged.push_back(item) : Instance(*item, batches);
        }
    }

    // The ground is large, simple and under all else; drawing the lowest last spares most of its pixels.
    std::ranges::sort(
        _merged, {}, [](const Item* item) { return std::tuple(KeyOf(item->surface), -item->place.rendererTop, item); });
    for (const Item* item : _merged) {
        Merge(*item, batches);
    }
}

void Batcher::FindGroups(const std::vector<Item>& items) {
    _order.clear();
    for (const Item& item : items) {
        _order.push_back(&item);
    }
    const auto key = [](const Item* item) { return std::tuple(KeyOf(*item), item->isMirrored, KeyOf(item->surface)); };
    std::ranges::sort(_order, {}, [&](const Item* item) { return std::tuple(key(item), item->place.depth, item); });

    _groups.clear();
    for (auto first = _order.begin(); first != _order.end();) {
        const auto end = std::find_if(first, _order.end(), [&](const Item* item) { return key(item) != key(*first); });
        _groups.push_back({{first, end}, static_cast<std::size_t>(end - first) * (*first)->section.indexCount / 3});
        first = end;
    }
}

void Batcher::BatchBlended() {
    _order.clear();
    for (const Item& item : _blended) {
        _order.push_back(&item);
    }
    // Effects that overlap would take a call for each particle if theirs were mixed, so each is drawn whole. Light
    // adds up the same in any order, and goes last.
    const auto additive =
        std::ranges::partition(_order, [](const Item* item) { return item->surface.blending != Blending::Additive; });
    std::ranges::sort(_order.begin(), additive.begin(), {}, [](const Item* item) {
        return std::tuple(-item->place.rendererDepth, -item->place.depth, item);
    });
    std::ranges::sort(additive, {}, [](const Item* item) { return std::pair(KeyOf(item->surface), item); });
    for (const Item* item : _order) {
        const bool isLarge = item->section.indexCount / 3 > MostMergedTriangles;
        isLarge && !item->isMirrored ? Instance(*item, _list.blended) : Merge(*item, _list.blended);
    }
}

void Batcher::Instance(const Item& item, std::vector<DrawBatch>& batches) {
    if (!batches.empty() && batches.back().mesh == item.mesh && batches.back().section == item.section &&
        batches.back().surface == item.surface) {
        ++batches.back().instanceCount;
    } else {
        batches.push_back({item.mesh, item.section, item.surface, static_cast<std::uint32_t>(_list.instances.size())});
    }
    _list.instances.push_back({glm::mat3x4(glm::transpose(item.toWorld)), item.color});
}

void Batcher::Merge(const Item& item, std::vector<DrawBatch>& batches) {
    if (batches.empty() || batches.back().mesh || batches.back().surface != item.surface) {
        batches.push_back({nullptr, {static_cast<std::uint32_t>(_list.indices.size()), 0}, item.surface});
    }
    batches.back().section.indexCount += item.section.indexCount;
    if (item.mesh) {
        AppendMesh(item);
    } else {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
            _list.indices.push_back(item.firstVertex + corner);
        }
    }
}

void Batcher::AppendMesh(const Item& item) {
    const Geometry& geometry = item.mesh->GetGeometry();
    const auto indices = geometry.IndicesOf(item.section);
    const auto [lowest, highest] = std::ranges::minmax(indices);
    const auto base = static_cast<std::uint32_t>(_list.vertices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        _list.indices.push_back(base + indices[item.isMirrored ? indices.size() - 1 - i : i] - lowest);
    }
    const glm::mat4x3 toWorld = item.toWorld;
    const glm::mat3 normalToWorld = NormalMatrix(item.toWorld);
    const bool isTinted = item.color != Color::White();
    for (std::uint32_t i = lowest; i <= highest; ++i) {
        _list.vertices.push_back({toWorld * Vector4(geometry.vertices[i], 1), normalToWorld * geometry.normals[i],
                                  geometry.uvs[i],
                                  isTinted ? Pack(Unpack(geometry.colors[i]) * item.color) : geometry.colors[i]});
    }
}

} // namespace fennick::inline engine
