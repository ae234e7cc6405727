/*
 * Joins the engine's log and the command registry to a text field and a scrolling list. The log
 * tap calls Hear, perhaps on another thread, which just queues the entry under a lock;
 * ShowNewEntries later takes the queue and turns it into lines, when the console opens and in each
 * late update while it is open. A submitted line goes to the registry, whose output is logged and
 * so comes back through the same tap. OnCreate has to run before any of this, as it declares the
 * commands and connects the tap and the field.
 */
#include "console/overlay/ConsoleWindow.h"

#include "console/commands/ConsoleCommands.h"
#include "engine/canvas/AnchoredRect.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace fennick::console {
namespace {

/// Never typed into the line: it opens and closes the console.
constexpr char ToggleLetter = '`';

/// A log that stands within this of its end follows new lines.
constexpr float FollowReach = 0.02f;

} // namespace

void ConsoleWindow::Describe(TypeBuilder<ConsoleWindow>& type) {
    type.Field("_panel", &ConsoleWindow::_panel)
        .Field("_input", &ConsoleWindow::_input)
        .Field("_log", &ConsoleWindow::_log)
        .Field("_lines", &ConsoleWindow::_lines)
        .Field("_lineTemplate", &ConsoleWindow::_lineTemplate)
        .Field("_warningColor", &ConsoleWindow::_warningColor)
        .Field("_errorColor", &ConsoleWindow::_errorColor)
        .Field("_maxLines", &ConsoleWindow::_maxLines)
        .AfterRead([](ConsoleWindow& window) {
            // The other methods use these handles without a check, so a window that lacks one is
            // refused as it is read.
            Expect(window._panel && window._input && window._log && window._lines && window._lineTemplate,
                   "a _panel, _input, _log, _lines and _lineTemplate");
            // NextLine relies on this: with a limit of 0 it would take the front of an empty list.
            Expect(window._maxLines >= 1, "_maxLines of 1 or more");
        });
}

ConsoleWindow::ConsoleWindow() : _commands(std::make_unique<CommandRegistry>()) {}

ConsoleWindow::~ConsoleWindow() = default;

// The panel's own state is the sole record of whether the console is open.
bool ConsoleWindow::IsOpen() const {
    return _panel->IsActive();
}

void ConsoleWindow::SetOpen(bool isOpen) {
    if (!isOpen) {
        _input->EndEdit();
    }
    // The panel is shown before the field begins its edit and the waiting entries become lines.
    _panel->SetActive(isOpen);
    if (isOpen) {
        _input->BeginEdit();
        ShowNewEntries();
        // Opening goes to the newest entry, wherever the log was scrolled before.
        _log->SetNormalizedPosition(0);
    }
}

void ConsoleWindow::OnCreate() {
    DeclareCommands(*_commands);
    _tap = std::make_unique<LogTap>([this](const LogEntry& entry) { Hear(entry); });
    _input->Submitted.Add({this, &ConsoleWindow::OnSubmitted});
    SetOpen(false);
}

void ConsoleWindow::OnDestroy() {
    // The tap's callback holds a plain pointer to this window, so the tap goes when the component
    // does.
    _tap.reset();
}

void ConsoleWindow::OnUpdate() {
    const Input& input = Input::Get();
    if (input.GetKey(Key::Backquote).wasPressed) {
        SetOpen(!IsOpen());
    } else if (IsOpen() && _input->IsEditing()) {
        if (input.WasTyped(Key::UpArrow)) {
            Recall(-1);
        } else if (input.WasTyped(Key::DownArrow)) {
            Recall(1);
        }
    }
}

void ConsoleWindow::OnLateUpdate() {
    // The field may have typed the key that closed the console before the console heard it.
    if (const std::string& typed = _input->GetText(); typed.find(ToggleLetter) != std::string::npos) {
        std::string line = typed;
        std::erase(line, ToggleLetter);
        _input->SetText(line);
    }
    // Late in the frame, so that what the update hooks logged is laid out and drawn in the same
    // frame.
    if (IsOpen()) {
        ShowNewEntries();
    }
}

void ConsoleWindow::Hear(const LogEntry& entry) {
    const std::scoped_lock lock(_entriesLock);
    _newEntries.push_back(entry);
    // Bounds the queue while the console is closed: with _maxLines at 200, entry 201 pushes out
    // the first.
    if (_newEntries.size() > static_cast<std::size_t>(_maxLines)) {
        _newEntries.pop_front();
    }
}

void ConsoleWindow::OnSubmitted(const std::string& typed) {
    if (!_input->WasCancelled()) {
        std::string line = typed;
        std::erase(line, ToggleLetter);
        if (line.find_first_not_of(" \t") != std::string::npos) {
            // A line repeated directly is kept once; one that fails is kept as well, to be
            // recalled and corrected.
            if (_history.empty() || _history.back() != line) {
                _history.push_back(line);
            }
            _commands->Execute(line);
        }
        _input->SetText({});
    }
    _recalled = _history.size();
    // The command may have closed the console, and then the field must not take the keyboard
    // again.
    if (IsOpen()) {
        _input->BeginEdit();
    }
}

void ConsoleWindow::Recall(int step) {
    if (_history.empty()) {
        return;
    }
    const auto last = static_cast<std::ptrdiff_t>(_history.size());
    // Signed, so that a step up from 0 gives -1 and is held at 0 instead of wrapping round. With
    // three lines kept, the position starts at 3; up gives 2, the newest, and down returns to 3,
    // an empty line.
    _recalled =
        static_cast<std::size_t>(std::clamp(static_cast<std::ptrdiff_t>(_recalled) + step, std::ptrdiff_t{0}, last));
    _input->SetText(_recalled < _history.size() ? _history[_recalled] : std::string());
}

void ConsoleWindow::ShowNewEntries() {
    std::deque<LogEntry> entries;
    {
        const std::scoped_lock lock(_entriesLock);
        // The lock is held for the swap alone, so threads that log need not wait while lines are
        // made.
        entries.swap(_newEntries);
    }
    if (entries.empty()) {
        return;
    }
    // Measured before lines are added, which changes the content's height. Content no taller than
    // the view cannot be scrolled away from its end, so it counts as following.
    const bool followsEnd = _log->NormalizedPosition() <= FollowReach ||
                            _lines->Require<AnchoredRect>().Size().y <= _log->GetRect().Size().y;
    for (const LogEntry& entry : entries) {
        Text& line = NextLine();
        line.SetText(entry.message);
        // Set for plain entries too, because a reused line still has the colour of its last entry.
        line.SetColor(entry.level == LogLevel::Info      ? _lineTemplate->GetColor()
                      : entry.level == LogLevel::Warning ? _warningColor
                                                         : _errorColor);
    }
    if (followsEnd && IsOpen()) {
        _log->SetNormalizedPosition(0);
    }
}

Text& ConsoleWindow::NextLine() {
    std::erase_if(_shownLines, [](const Handle<Text>& line) { return !line; });
    // At the limit the oldest line is reused as the newest: its object moves to the last place
    // among its siblings, and its handle to the back of the list, so both stay in the same order.
    if (_shownLines.size() >= static_cast<std::size_t>(_maxLines)) {
        Handle<Text> oldest = _shownLines.front();
        _shownLines.pop_front();
        oldest->Owner().SetSiblingIndex(_lines->ChildCount() - 1);
        _shownLines.push_back(oldest);
        return *oldest;
    }
    SceneObject& line = Instantiate(_lineTemplate->Owner(), {.parent = _lines});
    // The copy is inactive like its template.
    line.SetActive(true);
    _shownLines.emplace_back(line.Require<Text>());
    return *_shownLines.back();
}

} // namespace fennick::console
