#pragma once

#include "engine/data/Codec.h"

#include <fmt/core.h>

// A list laid flat into the members of a record: "items_Count", "items_[0]", "items_[1]" and so on.

namespace fennick::persistence {

template <class T>
void AddListValue(const DataWriter& info, std::string_view name, const std::vector<T>& list) {
    info.Member(fmt::format("{}_Count", name)).Integer(std::ssize(list));
    for (std::size_t i = 0; i < list.size(); ++i) {
        info.Member(fmt::format("{}_[{}]", name, i)).template Write<T>(list[i]);
    }
}

template <class T>
std::vector<T> GetListValue(const DataReader& info, std::string_view name) {
    std::vector<T> list;
    const int count = info.Require(fmt::format("{}_Count", name)).As<int>();
    for (int i = 0; i < count; ++i) {
        list.push_back(info.Require(fmt::format("{}_[{}]", name, i)).template As<T>());
    }
    return list;
}

} // namespace fennick::persistence
