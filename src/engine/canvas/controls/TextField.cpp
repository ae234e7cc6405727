/*
 * Edits one line of text in place. A press or BeginEdit claims the keyboard, OnUpdate reads keys
 * while the edit lasts, and edits go through Replace, which moves the caret and raises
 * ValueChanged. Arrange picks the slice of text that fits the label, and Paint places the caret by
 * the same widths. Offsets are bytes that must stand between whole characters, so steps are taken
 * with PreviousUtf8 and After.
 */
#include "engine/canvas/controls/TextField.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/paint/CanvasPainter.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void TextField::Describe(TypeBuilder<TextField>& type) {
    type.Base<Control>()
        .Field("text", &TextField::_text)
        .Field("label", &TextField::_label)
        .Field("placeholder", &TextField::_placeholder)
        .Field("ValueChanged", &TextField::ValueChanged)
        .Field("Submitted", &TextField::Submitted)
        .Operation("SetText", &TextField::SetText)
        .Operation("BeginEdit", &TextField::BeginEdit)
        .Operation("Submit", &TextField::Submit);
}

void TextField::SetText(const std::string& text) {
    _firstShown = 0;
    // The copy lives until Replace returns, so a caller may pass the reference from GetText(),
    // whose characters are being overwritten.
    Replace(0, _text.size(), std::string(text));
}

void TextField::BeginEdit() {
    // Stamped even when an edit is already running. OnUpdate then skips this frame, and a press
    // inside the field isn't taken for one elsewhere, which would end the edit.
    _beganInFrame = Time::Get().Frame();
    if (!_isEditing && IsUsable()) {
        _isEditing = true;
        _wasCancelled = false;
        _textBeforeEdit = _text;
        MoveCaret(_text.size());
        Input::Get().ClaimKeyboard(*this);
    }
}

// Raises no Submitted and leaves the typed text as it is. OnDisable calls it whether or not an
// edit is running.
void TextField::EndEdit() {
    _isEditing = false;
    Input::Get().ReleaseKeyboard(*this);
}

void TextField::Cancel() {
    if (_isEditing) {
        // Listeners may hear ValueChanged with the old text first, then Submitted with that same
        // text.
        SetText(_textBeforeEdit);
        Finish(true);
    }
}

void TextField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void TextField::OnUpdate() {
    if (!_isEditing || _beganInFrame == Time::Get().Frame()) {
        return;
    }
    if (Input::Get().Pointer().wasPressed || !IsUsable()) {
        EndEdit();
    } else {
        ReadKeys();
    }
}

void TextField::OnPointerDown(const PointerEvent& event) {
    BeginEdit();
    const auto point = _label ? _label->GetRect().FromScreen(event.position) : std::nullopt;
    if (_isEditing && point) {
        std::size_t offset = _firstShown;
        // Walks the shown characters and stops at the first whose middle lies right of the
        // pointer. With characters 10 wide and a press at 14, the first is passed, 4 is left, and
        // 4 < 5 puts the caret between the first and the second.
        for (float left = point->x - _label->GetRect().Area().min.x; offset < _text.size(); offset = After(offset)) {
            const float width = Width(offset, After(offset));
            if (left < width / 2) {
                break;
            }
            left -= width;
        }
        MoveCaret(offset);
    }
}

void TextField::Arrange() {
    if (_placeholder) {
        _placeholder->SetEnabled(_text.empty());
    }
    if (!_label) {
        return;
    }
    const float room = _label->GetRect().Size().x;
    _firstShown = _isEditing ? std::min(_firstShown, _caret) : 0;
    // Pulls hidden text back in while the whole tail still fits, so that deleting at the end
    // leaves no gap on the right. With room for 50 and characters 10 wide, a text cut from ten to
    // eight characters goes from starting at 5 to starting at 3.
    while (_firstShown > 0 && Width(PreviousUtf8(_text, _firstShown), _text.size()) <= room) {
        _firstShown = PreviousUtf8(_text, _firstShown);
    }
    // Then scrolls forward until the caret is in view: with the caret after ten such characters,
    // the slice starts at 5.
    while (_isEditing && Width(_firstShown, _caret) > room) {
        _firstShown = After(_firstShown);
    }
    std::size_t end = _firstShown;
    while (end < _text.size() && Width(_firstShown, After(end)) <= room) {
        end = After(end);
    }
    _label->SetText(_shown.assign(_text, _firstShown, end - _firstShown));
}

void TextField::Paint(CanvasPainter& painter) const {
    // Lit for the first 0.6 of each second since the caret last moved, so it stays visible during
    // typing.
    const bool isLit = std::fmod(Time::Get().UnscaledNow() - _caretMovedAt, 1.0) < 0.6;
    if (_isEditing && isLit && _label) {
        const Vector2 inLabel = PointIn(_label->GetRect().Area(), {0, 0.5f}) + Vector2(Width(_firstShown, _caret), 0);
        // The label has its own transform, so the point goes through world space to reach this
        // part's.
        const Vector2 center = GetTransform().ToLocal(_label->GetTransform().ToWorld({inLabel, 0}));
        painter.DrawBox({Grown({center, center}, Vector2(0.05f, 0.6f) * _label->Style().size)}, _label->GetColor());
    }
}

void TextField::ReadKeys() {
    const Input& input = Input::Get();
    if (input.WasTyped(Key::Backspace)) {
        Replace(PreviousUtf8(_text, _caret), _caret, {});
    }
    if (input.WasTyped(Key::Delete)) {
        Replace(_caret, After(_caret), {});
    }
    if (input.WasTyped(Key::LeftArrow) || input.WasTyped(Key::Home)) {
        MoveCaret(input.WasTyped(Key::Home) ? 0 : PreviousUtf8(_text, _caret));
    }
    if (input.WasTyped(Key::RightArrow) || input.WasTyped(Key::End)) {
        MoveCaret(input.WasTyped(Key::End) ? _text.size() : After(_caret));
    }
    if (input.GetKey(Key::Escape).wasPressed) {
        Cancel();
    } else if (input.GetKey(Key::Return).wasPressed) {
        Submit();
    }
    // Asked again because Escape or Return above may have ended the edit, and text typed in the
    // same frame must not be added after the submission.
    if (_isEditing && !input.TypedText().empty()) {
        Replace(_caret, _caret, input.TypedText());
    }
}

// Puts `text` in place of the bytes from `from` up to `to`, where `from` is at most `to` and
// within the text. The comparison has to come before the replacement. ValueChanged is raised last,
// so a listener finds the text and the caret already in step.
void TextField::Replace(std::size_t from, std::size_t to, std::string_view text) {
    const bool isChange = _text.compare(from, to - from, text) != 0;
    _text.replace(from, to - from, text);
    // Only the text before `from` is sure to keep its character boundaries, so the first shown
    // offset may not lie beyond it.
    _firstShown = std::min(_firstShown, from);
    MoveCaret(from + text.size());
    if (isChange) {
        ValueChanged.Invoke(_text);
    }
}

void TextField::MoveCaret(std::size_t offset) {
    _caret = offset;
    _caretMovedAt = Time::Get().UnscaledNow();
}

void TextField::Finish(bool isCancelled) {
    // The edit is closed and its outcome recorded before listeners run, so they can read
    // WasCancelled() or begin a new edit at once.
    EndEdit();
    _wasCancelled = isCancelled;
    Submitted.Invoke(_text);
}

// At the end of the text it returns the offset unchanged, so Delete there replaces nothing with
// nothing.
std::size_t TextField::After(std::size_t offset) const {
    if (offset < _text.size()) {
        ReadUtf8(_text, offset);
    }
    return offset;
}

// Needs a label, which its callers check for. Advances are in ems: 0.5 and 0.6 at size 20 make 22.
float TextField::Width(std::size_t from, std::size_t to) const {
    const TextStyle style = _label->Style();
    float ems = 0;
    while (from < to) {
        ems += Fonts::Get().Advance(style.font, ReadUtf8(_text, from));
    }
    return ems * style.size;
}

} // namespace fennick::inline engine
