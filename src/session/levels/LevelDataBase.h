#pragma once

#include "engine/data/DataAsset.h"
#include "engine/scene/Template.h"
#include "session/levels/LevelSegments.h"

#include <memory>
#include <vector>

namespace fennick::session {

/// A change to the scene's look that lasts while its level is shown. Generators apply and clear it.
class ILevelExtensionData {
public:
    static void Describe(TypeBuilder<ILevelExtensionData>& type);

    virtual ~ILevelExtensionData() = default;

    virtual void Apply() = 0;
    virtual void Clear() = 0;
};

/// What a level is made of, for whichever generators of the scene build its kind.
class LevelDataBase : public DataAsset {
public:
    static void Describe(TypeBuilder<LevelDataBase>& type);

    struct AdditionData {
        static void Describe(TypeBuilder<AdditionData>& type);

        std::unique_ptr<ILevelExtensionData> ExtensionData;
    };

    const std::vector<AdditionData>& AdditionsData() const { return _additionsData; }

protected:
    LevelDataBase() = default;

private:
    std::vector<AdditionData> _additionsData;
};

/// A level copied whole from a template.
class TemplateLevelData final : public LevelDataBase {
public:
    static void Describe(TypeBuilder<TemplateLevelData>& type);

    Asset<Template> GetTemplate() const { return _template; }

private:
    Asset<Template> _template;
};

/// A level that is a scene of the build.
class SceneLevelData final : public LevelDataBase {
public:
    static void Describe(TypeBuilder<SceneLevelData>& type);

    int BuildIndex() const { return _buildIndex; }

private:
    int _buildIndex = 0;
};

/// A runner level that needs nothing built.
class RunnerLevelData final : public LevelDataBase {
public:
    static void Describe(TypeBuilder<RunnerLevelData>& type);
};

/// An endless track of segments, which ends with a finish once it is this long.
class LegacyRunnerLevelData final : public LevelDataBase {
public:
    static void Describe(TypeBuilder<LegacyRunnerLevelData>& type);

    float Distance() const { return _distance; }
    const LevelSegmentsData& Segments() const { return _segments; }

private:
    float _distance = 50;
    LevelSegmentsData _segments;
};

} // namespace fennick::session
