/*
 * Shows both ends of the tracker. One component announces its score through `ScoreChanged`, which
 * the tracker follows from `OnEnable` to `OnDisable`; the other listens to `DataChange` over the
 * same span and writes the figures into a text.
 */
#include "persistence/analytics/TrackingSamples.h"

#include "engine/core/Log.h"
#include "persistence/analytics/AnalyticsExtensions.h"
#include "persistence/analytics/VariableTracker.h"

namespace fennick::persistence {

void TrackMaxScoreExample::Describe(TypeBuilder<TrackMaxScoreExample>& type) {
    type.Field("Score", &TrackMaxScoreExample::_score)
        .Operation("UpdateValue", &TrackMaxScoreExample::UpdateValue)
        .Operation("SaveValue", &TrackMaxScoreExample::SaveValue);
}

void TrackMaxScoreExample::SetScore(int score) {
    // Stored before the signal, so that a listener calling `Score` reads the new value.
    _score = score;
    ScoreChanged.Invoke(_score);
}

void TrackMaxScoreExample::SaveValue() {
    // Writes every record that waits, not just this score.
    VariableTracker::SaveAllDirty();
}

// Built from the class and not the object, so while tracking is on only one such component may be
// enabled at a time: a second `StartTrack` on the key throws.
std::string TrackMaxScoreExample::Key() const {
    return GetMemberKey(*this, "Score");
}

void TrackMaxScoreExample::OnEnable() {
    VariableTracker::StartTrack(Key(), _score, ScoreChanged);
}

void TrackMaxScoreExample::OnDisable() {
    VariableTracker::EndTrack(Key());
}

void TrackMaxScoreExample::OnFirstFrame() {
    Log::Info("{}", Key());
}

void TrackVariableVisual::Describe(TypeBuilder<TrackVariableVisual>& type) {
    type.Field("_variable", &TrackVariableVisual::_variable).Field("_text", &TrackVariableVisual::_text);
}

void TrackVariableVisual::OnEnable() {
    VariableTracker::DataChange().Add({this, &TrackVariableVisual::OnDataChange});
}

void TrackVariableVisual::OnDisable() {
    VariableTracker::DataChange().Remove({this, &TrackVariableVisual::OnDataChange});
}

void TrackVariableVisual::OnFirstFrame() {
    VariableData data;
    // Shows what is already recorded, since `DataChange` brings only later changes.
    if (VariableTracker::TryGetData(_variable.Key, data)) {
        Show(data);
    } else {
        Log::Info("data not found!");
    }
}

void TrackVariableVisual::OnDataChange(const VariableData& data) {
    // The signal fires for every key, so the others are dropped here.
    if (data.Key == _variable.Key) {
        Show(data);
    }
}

void TrackVariableVisual::Show(const VariableData& data) {
    _text->SetText(
        fmt::format("current:{} \nmax:{} \nall sum:{}", data.CurrentIntValue, data.MaxIntValue, data.AddIntValue));
}

} // namespace fennick::persistence
