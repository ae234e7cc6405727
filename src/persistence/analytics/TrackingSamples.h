#pragma once

#include "engine/canvas/Text.h"
#include "engine/core/Signal.h"
#include "engine/data/References.h"
#include "persistence/analytics/VariableData.h"

// Two small components that show how the tracker is fed and read.

namespace fennick::persistence {

/// Tracks its own score, as an owner of a value does, while it is enabled.
class TrackMaxScoreExample final : public Component {
public:
    static void Describe(TypeBuilder<TrackMaxScoreExample>& type);

    int Score() const { return _score; }
    void SetScore(int score);

    /// Announces the score again, as if it had changed.
    void UpdateValue() { SetScore(_score); }
    void SaveValue();

    Signal<int> ScoreChanged;

private:
    std::string Key() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    int _score = 0;
};

/// Shows a tracked variable's figures in a text, and keeps them up to date while it is enabled.
class TrackVariableVisual final : public Component {
public:
    static void Describe(TypeBuilder<TrackVariableVisual>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDataChange(const VariableData& data);
    void Show(const VariableData& data);

    TrackingVariable _variable;
    Handle<Text> _text;
};

} // namespace fennick::persistence
