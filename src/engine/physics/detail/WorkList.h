#pragma once

#include <utility>
#include <vector>

namespace fennick::inline engine::detail {

/// Things that need attention, each once, in the order they came to. Each holds its place in the list, or -1.
template <class T>
class WorkList {
public:
    explicit WorkList(int T::* place) : _place(place) {}

    void Add(T& item) {
        if (item.*_place < 0) {
            item.*_place = static_cast<int>(_items.size());
            _items.push_back(&item);
            ++_count;
        }
    }

    void Remove(T& item) {
        if (item.*_place >= 0) {
            _items[std::exchange(item.*_place, -1)] = nullptr;
            if (--_count == 0) {
                _items.clear();
            }
        }
    }

    /// Also reaches those that `visit` adds.
    template <class Visit>
    void ForEach(Visit visit) {
        // NOLINTNEXTLINE(modernize-loop-convert): the list may change meanwhile.
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i]) {
                visit(*_items[i]);
            }
        }
    }

    /// The same, taking each off the list first.
    template <class Visit>
    void Drain(Visit visit) {
        // Counted as one more, so that the list is not cleared under the walk.
        ++_count;
        ForEach([&](T& item) {
            Remove(item);
            visit(item);
        });
        _items.clear();
        _count = 0;
    }

private:
    int T::* _place;
    std::vector<T*> _items;
    int _count = 0;
};

} // namespace fennick::inline engine::detail
