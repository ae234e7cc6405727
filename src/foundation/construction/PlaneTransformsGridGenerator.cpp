/*
 * Builds a list of cells over a plane and answers questions about which are blocked, filled or hit
 * by something. GenerateGrid fills the list floor by floor, then by row and column, and the later
 * searches, counts and unlocking lean on that order. The generator owns the cells, while their
 * scene objects are held by handle and destroyed on the next generation. Cells refer back to the
 * generator for their size, and whether one is empty follows from the life of the object put in
 * it.
 */
#include "foundation/construction/PlaneTransformsGridGenerator.h"

#include "engine/data/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace fennick::foundation {

using InnerCell = PlaneTransformsGridGenerator::InnerCell;

// Takes the place of any object held before, which is neither moved nor detached. The object
// counts as inside even when the cell object is gone and nothing can be hung under it.
void InnerCell::PutObjectInside(SceneObject& _obj, bool _makeChild) {
    innerObj = _obj;
    if (_makeChild && cellObj) {
        _obj.SetParent(cellObj, KeepPose::World);
    }
}

bool InnerCell::GetIsCollidedWithColliders(std::span<const Handle<Collider>> colliders) {
    if (isCollidedWithSomething) {
        return true;
    }
    if (!cellObj) {
        return false;
    }
    const Vector3 cell = cellObj->GetTransform().Position();
    for (const Handle<Collider>& collider : colliders) {
        if (!collider) {
            continue;
        }
        // With the centre at 0, the surface at 1 and the cell at 3 on one axis, the nearest point
        // is 1. The vectors compared are then 1 and -2, which are 180 degrees apart, so the cell
        // counts as outside.
        const Vector3 nearest = collider->ClosestPoint(cell);
        Vector3 center = collider->WorldBounds().Center();
        if (const Handle<RigidBody> body = collider->Body()) {
            // The centre of mass is given in the body's own frame, so it is rotated and moved into
            // the world before it is compared with world points.
            center = body->Position() + body->Rotation() * body->CenterOfMass();
        }
        // Outside, the nearest point lies beyond the cell as seen from the centre; inside, it is the cell itself.
        if (Angle(nearest - center, nearest - cell) < 90) {
            isCollidedWithSomething = true;
        }
    }
    return isCollidedWithSomething;
}

bool InnerCell::GetIsCollidedWithTrans(const Transform& _otherTrans) {
    if (isCollidedWithSomething) {
        return true;
    }
    if (!cellObj || !Generator) {
        return false;
    }
    const Transform& cell = cellObj->GetTransform();
    // The conjugate of a unit rotation is its inverse, so this turns the world offset into the
    // cell's own axes. Scale is not undone, which is why the limits below are world sizes.
    const Vector3 offset = glm::conjugate(cell.Rotation()) * (_otherTrans.Position() - cell.Position());
    const Vector2 size = Generator->CellSize();
    // The near edges count and the far ones do not, so neighbours laid edge to edge never both
    // claim a point on their border. With cells 2 wide, an offset of 2 belongs to the next column.
    // Height is left out on purpose of the test, so a point on another floor matches too.
    if (offset.x >= 0 && offset.x < size.x && offset.z >= 0 && offset.z < size.y) {
        isCollidedWithSomething = true;
    }
    return isCollidedWithSomething;
}

void PlaneTransformsGridGenerator::Describe(TypeBuilder<PlaneTransformsGridGenerator>& type) {
    type.Namespace("Corvane.Modules.Utils.Grid")
        .Field("targetPlaneTrans", &PlaneTransformsGridGenerator::_targetPlaneTrans)
        .Field("targetCellsTransformsHolder", &PlaneTransformsGridGenerator::_targetCellsTransformsHolder)
        .Field("targetPlaneMeshFilter", &PlaneTransformsGridGenerator::_targetPlaneMeshFilter)
        .Field("targetPlaneMeshRenderer", &PlaneTransformsGridGenerator::_targetPlaneMeshRenderer)
        .Field("isNeedCheckInnerColliders", &PlaneTransformsGridGenerator::_isNeedCheckInnerColliders)
        .Field("collidersHolderTrans", &PlaneTransformsGridGenerator::_collidersHolderTrans)
        .Field("collidersLayerMask", &PlaneTransformsGridGenerator::_collidersLayerMask)
        .Field("cellSpawnOffset", &PlaneTransformsGridGenerator::_cellSpawnOffset)
        .Field("cellsDensityX", &PlaneTransformsGridGenerator::_cellsDensityX)
        .Field("cellsDensityZ", &PlaneTransformsGridGenerator::_cellsDensityZ)
        .Field("floorsCount", &PlaneTransformsGridGenerator::_floorsCount)
        .Field("floorsOffset", &PlaneTransformsGridGenerator::_floorsOffset)
        .Field("isHaveBlockedCells", &PlaneTransformsGridGenerator::_isHaveBlockedCells)
        .Field("initAvailableCellsCount", &PlaneTransformsGridGenerator::_initAvailableCellsCount)
        .Operation("GenerateGrid", &PlaneTransformsGridGenerator::GenerateGrid)
        .Operation("UnlockCellsInCount", &PlaneTransformsGridGenerator::UnlockCellsInCount);
}

void PlaneTransformsGridGenerator::OnCreate() {
    if (_targetPlaneMeshRenderer) {
        _targetPlaneMaterial = _targetPlaneMeshRenderer->GetMaterial();
    }
}

// Needs the plane, its mesh and densities above zero. A mesh 10 wide with 10 columns and a scale
// of 2 gives 2 * 5 / 10 * 2 = 2. The absolute scale keeps the size positive on a mirrored plane,
// and the spacing from _cellSpawnOffset is not part of it.
Vector2 PlaneTransformsGridGenerator::CellSize() const {
    const Vector3 extents = _targetPlaneMeshFilter->GetMesh()->GetBounds().Size() * 0.5f;
    const Vector3 scale = glm::abs(_targetPlaneTrans->Scale());
    return {2 * extents.x / static_cast<float>(_cellsDensityX) * scale.x,
            2 * extents.z / static_cast<float>(_cellsDensityZ) * scale.z};
}

void PlaneTransformsGridGenerator::GenerateGrid() {
    // The cells hold only handles to their objects, so the objects must be destroyed before the
    // list is cleared and the handles are lost.
    for (const auto& cell : _innerCells) {
        Destroy(cell->cellObj);
    }
    _innerCells.clear();
    const Transform& plane = *_targetPlaneTrans;
    const Vector3 extents = _targetPlaneMeshFilter->GetMesh()->GetBounds().Size() * 0.5f;
    const Handle<SceneObject> holder = _targetCellsTransformsHolder ? &_targetCellsTransformsHolder->Owner() : nullptr;
    int made = 0;
    for (int floor = 0; floor < _floorsCount; ++floor) {
        for (int row = 0; row < _cellsDensityZ; ++row) {
            // A cell's position is the low corner of its square, not its middle. With extents of 5
            // and 10 columns, column 0 lies at -5 and column 9 at 4, leaving the last square to
            // reach the edge at 5.
            for (int col = 0; col < _cellsDensityX; ++col) {
                // On the plane wherever it stands; the offsets follow its axes but not its scale.
                const Vector3 onPlane =
                    plane.ToWorld({2 * extents.x / static_cast<float>(_cellsDensityX) * col - extents.x, 0,
                                   2 * extents.z / static_cast<float>(_cellsDensityZ) * row - extents.z});
                // Both floor distances add up: with _floorsOffset at 0.4 and a y offset of 0.1,
                // floor 2 stands 1.0 above the plane.
                const Vector3 offset = {_cellSpawnOffset.x * col, (_floorsOffset + _cellSpawnOffset.y) * floor,
                                        _cellSpawnOffset.z * row};
                const Vector3 point = onPlane + plane.Rotation() * offset;
                // A refused place leaves no cell behind, so an index in the list can't be worked
                // out from row and column; look cells up by their own fields.
                if (!MayStandAt(point)) {
                    continue;
                }
                auto cell = std::make_unique<InnerCell>();
                cell->Generator = this;
                cell->name = fmt::format("InnerCell_floor_{}_col_{}_row_{}", floor, col, row);
                cell->row = row;
                cell->col = col;
                cell->floorNum = floor;
                cell->parentTrans = _targetCellsTransformsHolder;
                SceneObject& object = World::Get().Create(cell->name);
                object.SetParent(holder, KeepPose::World);
                object.GetTransform().SetPosition(point);
                object.GetTransform().SetRotation(plane.Rotation());
                cell->cellObj = object;
                // The count runs on across floors and takes in only cells really made. With 50
                // available, the 50th cell is open and the 51st is blocked.
                cell->isBlocked = _isHaveBlockedCells && ++made > _initAvailableCellsCount;
                _innerCells.push_back(std::move(cell));
            }
        }
    }
    _isGenerated = true;
}

bool PlaneTransformsGridGenerator::MayStandAt(const Vector3& point) const {
    if (!_isNeedCheckInnerColliders) {
        return true;
    }
    const Vector3 up = _targetPlaneTrans->Up();
    // The ray starts 2 above the point and is 3 long, so it finds surfaces from 2 above to 1 below
    // it.
    const auto hit = Physics::Get().CastRay({point + up * 2.0f, -up}, 3, {.layers = _collidersLayerMask});
    const Handle<SceneObject> holder = _collidersHolderTrans ? &_collidersHolderTrans->Owner() : nullptr;
    // The collider's object must be a direct child of the holder; one nested deeper is refused.
    return hit && hit->collider->Owner().Parent() == holder;
}

std::vector<Handle<InnerCell>> PlaneTransformsGridGenerator::GetCellsFromTopInCount(int _count, bool _onlyEmpty) const {
    std::vector<Handle<InnerCell>> cells;
    // Walking backwards starts on the highest floor that has cells, at its last row, so a pile is
    // taken down from the top.
    for (auto cell = _innerCells.rbegin(); cell != _innerCells.rend(); ++cell) {
        if (!(*cell)->GetIsBlocked() && (*cell)->GetIsEmpty() == _onlyEmpty) {
            cells.emplace_back(cell->get());
        }
        if (std::ssize(cells) >= _count) {
            break;
        }
    }
    return cells;
}

std::vector<Handle<InnerCell>> PlaneTransformsGridGenerator::GetCellsWithRow(int _row) const {
    std::vector<Handle<InnerCell>> cells;
    for (const auto& cell : _innerCells) {
        if (cell->row == _row) {
            cells.emplace_back(cell.get());
        }
    }
    return cells;
}

// The row comes first, whatever order the name suggests; both are plain integers, so swapped
// arguments still compile.
Handle<InnerCell> PlaneTransformsGridGenerator::GetCellWithColInRow(int _row, int _col) const {
    for (const auto& cell : _innerCells) {
        if (cell->row == _row && cell->col == _col) {
            return cell.get();
        }
    }
    return {};
}

Handle<InnerCell> PlaneTransformsGridGenerator::GetCellsWithFloor(int _floor) const {
    for (const auto& cell : _innerCells) {
        if (cell->floorNum == _floor) {
            return cell.get();
        }
    }
    return {};
}

int PlaneTransformsGridGenerator::GetFilledCellsCount() const {
    return static_cast<int>(std::ranges::count_if(
        _innerCells, [](const auto& cell) { return !cell->GetIsEmpty() && !cell->GetIsBlocked(); }));
}

int PlaneTransformsGridGenerator::GetUnlockedCellsCount() const {
    return static_cast<int>(std::ranges::count_if(_innerCells, [](const auto& cell) { return !cell->GetIsBlocked(); }));
}

// Relies on the open cells being the first ones in the list, as GenerateGrid leaves them. With 50
// of 100 open, a count of 5 opens indices 50 to 54. A cell blocked by hand among the first ones
// breaks that order and may stay blocked. A count beyond the end stops at the last cell.
void PlaneTransformsGridGenerator::UnlockCellsInCount(int _count) {
    const int unlocked = GetUnlockedCellsCount();
    for (int i = unlocked; i < unlocked + _count && i < std::ssize(_innerCells); ++i) {
        _innerCells[i]->SetIsBlocked(false);
    }
}

// Also true when there are no cells or all are blocked, since no open place is left.
bool PlaneTransformsGridGenerator::GetIsFull() const {
    return std::ranges::none_of(_innerCells,
                                [](const auto& cell) { return !cell->GetIsBlocked() && cell->GetIsEmpty(); });
}

void PlaneTransformsGridGenerator::OnDebugDraw(DebugDraw& draw) {
    if (!_isGenerated) {
        return;
    }
    for (const auto& cell : _innerCells) {
        if (cell->cellObj) {
            const Color color = cell->GetIsBlocked() ? Color{1, 0, 0, 1} : Color::White();
            draw.Sphere(cell->cellObj->GetTransform().Position(), 0.5f, color);
        }
    }
}

} // namespace fennick::foundation
