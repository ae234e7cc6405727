#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace fennick::foundation {

/// Lays a grid of empty cell objects over a plane, floor above floor, for things to be put in. Cells may stand only
/// where a ray finds one of the given colliders, and all after the first few may start blocked.
class PlaneTransformsGridGenerator final : public Component {
public:
    /// One place of the grid and what it holds.
    class InnerCell final : public Object {
    public:
        Handle<PlaneTransformsGridGenerator> Generator;
        std::string name = "Unknown Cell";
        int row = 0;
        int col = 0;
        int floorNum = 0;
        Handle<SceneObject> cellObj;
        Handle<Transform> parentTrans;
        /// Once set, it stays.
        bool isCollidedWithSomething = false;
        bool isBlocked = false;
        Handle<SceneObject> innerObj;

        /// Takes the object in; `_makeChild` also hangs it under the cell object, where it keeps its world pose.
        void PutObjectInside(SceneObject& _obj, bool _makeChild = false);

        /// Forgets the object, which stays where it is.
        void RemoveInnerObj() { innerObj = nullptr; }

        void SetIsBlocked(bool blocked) { isBlocked = blocked; }
        bool GetIsBlocked() const { return isBlocked; }

        /// Nothing inside, or what was inside is destroyed.
        bool GetIsEmpty() const { return !innerObj; }

        /// Whether the cell's position lies inside any of the colliders, or the cell was found collided before.
        bool GetIsCollidedWithColliders(std::span<const Handle<Collider>> colliders);

        /// Whether the other's position stands over or under the cell's square on the plane (one cell across, from
        /// the cell's position along the plane's right and forward), or the cell was found collided before.
        bool GetIsCollidedWithTrans(const Transform& _otherTrans);
    };

    static void Describe(TypeBuilder<PlaneTransformsGridGenerator>& type);

    /// Replaces the cells, and destroys the objects of those it made before, with whatever was hung under them.
    void GenerateGrid();

    bool IsGenerated() const { return _isGenerated; }

    /// From the first made, floor by floor, row by row, column by column.
    const std::vector<std::unique_ptr<InnerCell>>& InnerCells() const { return _innerCells; }

    /// The plane's material, as it was when this was created.
    const Asset<Material>& TargetPlaneMaterial() const { return _targetPlaneMaterial; }

    /// One cell's width and depth in the world.
    Vector2 CellSize() const;

    /// From the last made back: unblocked cells whose emptiness equals `_onlyEmpty`, so by default only filled ones.
    /// It stops once it holds `_count`, after examining at least the last cell.
    std::vector<Handle<InnerCell>> GetCellsFromTopInCount(int _count, bool _onlyEmpty = false) const;
    std::vector<Handle<InnerCell>> GetCellsWithRow(int _row) const;

    /// The one on the lowest floor.
    Handle<InnerCell> GetCellWithColInRow(int _row, int _col) const;

    /// The first cell of that floor.
    Handle<InnerCell> GetCellsWithFloor(int _floor) const;

    int GetFilledCellsCount() const;
    int GetUnlockedCellsCount() const;

    /// Unblocks the `_count` cells that follow as many cells as are unblocked now.
    void UnlockCellsInCount(int _count);

    /// No unblocked cell is empty.
    bool GetIsFull() const;

private:
    void OnCreate() override;
    void OnDestroy() override { _innerCells.clear(); }
    void OnDebugDraw(DebugDraw& draw) override;

    /// Where a ray down the plane's up direction finds a collider under the holder, or anywhere without a check.
    bool MayStandAt(const Vector3& point) const;

    Handle<Transform> _targetPlaneTrans;
    Handle<Transform> _targetCellsTransformsHolder;
    Handle<MeshRenderer> _targetPlaneMeshFilter;
    Handle<MeshRenderer> _targetPlaneMeshRenderer;
    bool _isNeedCheckInnerColliders = false;
    Handle<Transform> _collidersHolderTrans;
    LayerMask _collidersLayerMask;
    /// Along the plane's axes: per column (x), per floor (y) and per row (z).
    Vector3 _cellSpawnOffset;
    int _cellsDensityX = 10;
    int _cellsDensityZ = 10;
    int _floorsCount = 1;
    float _floorsOffset = 0.4f;
    bool _isHaveBlockedCells = false;
    int _initAvailableCellsCount = 50;

    Asset<Material> _targetPlaneMaterial;
    bool _isGenerated = false;
    std::vector<std::unique_ptr<InnerCell>> _innerCells;
};

} // namespace fennick::foundation
