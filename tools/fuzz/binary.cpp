/*
 * Checks that whatever the binary format reads survives being written and read again.
 */
#include "Harness.h"
#include "persistence/serializers/BinarySerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fennick::fuzzing::ReadBack(fennick::persistence::BinarySerializer(), fennick::fuzzing::AsText(bytes, size));
    return 0;
}
