/*
 * Spreads a load over several calls of Advance: the first builds the whole hierarchy, and the
 * later ones read the components' fields in shares.
 */
#include "engine/scene/SceneLoad.h"

#include "engine/data/Assets.h"

namespace fennick::inline engine {
namespace {

constexpr std::size_t ReadingSteps = 8;

} // namespace

float SceneLoad::Progress() const {
    if (_isDone || !_holder) {
        return _isDone ? 1 : 0;
    }
    const auto total = static_cast<float>(_reader.TotalCount());
    // Building counts as the first tenth: with 20 of 40 components read, this gives 0.1 + 0.9 *
    // 0.5 = 0.55.
    return Lerp(0.1f, 1, InverseLerp(0, total, static_cast<float>(_reader.ReadCount())));
}

Scene& SceneLoad::Result() const {
    if (_error) {
        std::rethrow_exception(_error);
    }
    return *_scene;
}

bool SceneLoad::Advance() {
    if (!_holder) {
        const Document* document = Assets::Get().FindDocument(_path);
        if (!document) {
            throw DataError(_path + ": there is no such scene");
        }
        _holder = _reader.BuildScene(DataReader(*document, ReadMode::Authored));
        return false;
    }
    // The 1 keeps the share above zero and the number of calls at 8 or fewer: 20 components are
    // read 3 at a time, in 7 calls.
    _reader.ReadFields(_reader.TotalCount() / ReadingSteps + 1);
    return _reader.ReadCount() == _reader.TotalCount();
}

} // namespace fennick::inline engine
