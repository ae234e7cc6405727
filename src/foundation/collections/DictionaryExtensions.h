#pragma once

namespace fennick::foundation {

/// The same map, not a copy.
template <class Map>
const Map& AsReadOnly(Map& dictionary) {
    return dictionary;
}

/// Unlike `operator[]`, it adds nothing to the map.
template <class Map>
typename Map::mapped_type GetValueOrDefault(const Map& dictionary, const typename Map::key_type& key,
                                            typename Map::mapped_type defaultValue = {}) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() ? found->second : defaultValue;
}

} // namespace fennick::foundation
