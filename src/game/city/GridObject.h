#pragma once

#include "engine/scene/Component.h"

namespace fennick::game {

/// Whatever the level generator places on a cluster of grid cells.
class GridObject : public Component {
public:
    static void Describe(TypeBuilder<GridObject>& type);
};

/// A piece of street.
class Road : public GridObject {
public:
    static void Describe(TypeBuilder<Road>& type);
};

/// A park, a car park or other props that fill a cell.
class Props : public GridObject {
public:
    static void Describe(TypeBuilder<Props>& type);
};

} // namespace fennick::game
