#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/data/WiredEvent.h"

namespace fennick::inline engine {

class Text;

/// One line that the player types into. A press begins an edit. Return submits it; Escape puts the old text back and
/// submits it as cancelled; a press elsewhere just ends it.
class TextField final : public Control {
public:
    static void Describe(TypeBuilder<TextField>& type);

    TextField() : Control(1, Color::White()) {}

    const std::string& GetText() const { return _text; }

    /// Also puts the caret at the end.
    void SetText(const std::string& text);

    bool IsEditing() const { return _isEditing; }

    /// The keys of the frame in which it is called are not typed, so a key can open the field. While it edits, the
    /// field has the keyboard (`Input::IsKeyboardClaimed`).
    void BeginEdit();
    void EndEdit();

    /// What Return and Escape do.
    void Submit() { Finish(false); }
    void Cancel();

    /// Whether the last edit was cancelled; it holds until the next begins.
    bool WasCancelled() const { return _wasCancelled; }

    WiredEvent<std::string> ValueChanged;
    WiredEvent<std::string> Submitted;

private:
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void Arrange() override;
    void Paint(CanvasPainter& painter) const override;

    void ReadKeys();
    void Replace(std::size_t from, std::size_t to, std::string_view text);
    void MoveCaret(std::size_t offset);
    void Finish(bool isCancelled);
    std::size_t After(std::size_t offset) const;

    /// The width, in the label, of the text between two offsets.
    float Width(std::size_t from, std::size_t to) const;

    std::string _text;
    /// Aligned to the left. It is given as much of the text as it has room for.
    Handle<Text> _label;
    /// Shown while there is no text.
    Handle<Text> _placeholder;

    std::string _textBeforeEdit;
    std::string _shown;
    // Offsets in bytes.
    std::size_t _caret = 0;
    std::size_t _firstShown = 0;
    double _caretMovedAt = 0;
    std::uint64_t _beganInFrame = 0;
    bool _isEditing = false;
    bool _wasCancelled = false;
};

} // namespace fennick::inline engine
