#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/data/References.h"

namespace fennick::ui {

/// A quest's progress as two numbers and a fill, or the collect text and mark once it is complete.
class QuestProgressBar final : public Component {
public:
    static void Describe(TypeBuilder<QuestProgressBar>& type);

    /// Complete when `currentValue` reaches `targetValue`. A target of 0 or less fills the bar only when complete.
    void UpdateView(int currentValue, int targetValue);

private:
    Handle<Text> _progressText;
    /// `{0}` is the current value, `{1}` the target.
    std::string _progressTextFormat = "{0}/{1}";
    std::string _completedText = "Collect!";
    Handle<SceneObject> _completed;
    Handle<Image> _filling;
};

} // namespace fennick::ui
