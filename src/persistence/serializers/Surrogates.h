#pragma once

#include "engine/data/MathCodecs.h"

namespace fennick::persistence {

/// Takes one of the engine's value types apart into named members, and builds one from them. The layout is the
/// type's `Codec`, which every serializer uses wherever it meets the type, so there is nothing to register.
template <class T>
struct SerializationSurrogate {
    static void GetObjectData(const T& value, const DataWriter& info) { info.Write(value); }
    static T SetObjectData(const DataReader& info) { return info.As<T>(); }
};

using ColorSerializationSurrogate = SerializationSurrogate<Color>;
using QuaternionSerializationSurrogate = SerializationSurrogate<Quaternion>;
using Vector2IntSerializationSurrogate = SerializationSurrogate<Vector2Int>;
using Vector2SerializationSurrogate = SerializationSurrogate<Vector2>;
using Vector3IntSerializationSurrogate = SerializationSurrogate<Vector3Int>;
using Vector3SerializationSurrogate = SerializationSurrogate<Vector3>;
using Vector4SerializationSurrogate = SerializationSurrogate<Vector4>;

} // namespace fennick::persistence
