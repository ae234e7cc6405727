#pragma once

#include "console/core/CommandRegistry.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <deque>
#include <mutex>

namespace fennick::inline engine {
class ScrollView;
class Text;
class TextField;
} // namespace fennick::inline engine

namespace fennick::console {

/// The developer console on the canvas: a panel with the log over an input line, which the backquote key opens and
/// closes. Return runs the line, and the up and down arrows walk through the lines run before. Every entry of the
/// engine's log from the console's creation on shows in it, the latest `_maxLines` of them, once it is open.
class ConsoleWindow final : public Component {
public:
    static void Describe(TypeBuilder<ConsoleWindow>& type);

    ConsoleWindow();
    ~ConsoleWindow() override;

    bool IsOpen() const;
    void SetOpen(bool isOpen);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Hear(const LogEntry& entry);
    void OnSubmitted(const std::string& typed);
    void Recall(int step);
    void ShowNewEntries();
    Text& NextLine();

    /// Shown while the console is open.
    Handle<SceneObject> _panel;
    Handle<TextField> _input;
    Handle<ScrollView> _log;
    /// The log's content, where the lines go.
    Handle<SceneObject> _lines;
    /// An inactive line to copy, whose colour is that of plain entries.
    Handle<Text> _lineTemplate;
    Color _warningColor = {1, 0.82f, 0.4f, 1};
    Color _errorColor = {1, 0.42f, 0.42f, 1};
    int _maxLines = 200;

    std::unique_ptr<CommandRegistry> _commands;
    std::vector<std::string> _history;
    /// Where the arrows are in the history; at its end, the line being typed.
    std::size_t _recalled = 0;
    std::deque<Handle<Text>> _shownLines;

    // Entries can come from any thread.
    std::mutex _entriesLock;
    /// Kept while the console is closed, so that a game that never opens it makes no lines.
    std::deque<LogEntry> _newEntries;
    std::unique_ptr<LogTap> _tap;
};

} // namespace fennick::console
