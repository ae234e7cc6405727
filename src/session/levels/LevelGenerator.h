#pragma once

#include "engine/core/Errors.h"
#include "engine/data/TypeBuilder.h"
#include "session/levels/LevelGeneratorBase.h"

namespace fennick::session {

/// A generator of one kind of level, which also puts on each level's extensions and takes off the last level's.
template <std::derived_from<LevelDataBase> T>
class LevelGenerator : public LevelGeneratorBase {
public:
    static void Describe(TypeBuilder<LevelGenerator>& type) {
        type.Namespace("Corvane.Core.Runtime.Levels").Abstract().template Base<LevelGeneratorBase>();
    }

    /// Throws an `InvalidOperationError` for a level of another kind, or none.
    void Generate(Asset<LevelDataBase> data) override {
        const Asset<T> level = data.template As<T>();
        if (!level) {
            throw InvalidOperationError("This level has a different type!");
        }
        StartGeneration(level);
        ForEachExtension(_dataset, [](ILevelExtensionData& extension) { extension.Clear(); });
        _dataset = level;
        ForEachExtension(_dataset, [](ILevelExtensionData& extension) { extension.Apply(); });
    }

    /// Leaves the extensions as they are.
    void CleanUp() override { OnCleanUp(); }

protected:
    LevelGenerator() = default;

    virtual void StartGeneration(Asset<T> levelData) = 0;
    virtual void OnCleanUp() = 0;

private:
    /// An extension left unset is skipped.
    template <class Visit>
    static void ForEachExtension(const Asset<LevelDataBase>& level, Visit visit) {
        if (!level) {
            return;
        }
        for (const LevelDataBase::AdditionData& addition : level->AdditionsData()) {
            if (addition.ExtensionData) {
                visit(*addition.ExtensionData);
            }
        }
    }

    /// The level whose extensions were applied last; none before the first.
    Asset<LevelDataBase> _dataset;
};

} // namespace fennick::session
