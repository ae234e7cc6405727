/*
 * Runs the same round trip through JSON; a mismatch aborts, so 0 is returned otherwise.
 */
#include "Harness.h"
#include "persistence/serializers/JsonSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fennick::fuzzing::ReadBack(fennick::persistence::JsonSerializer(), fennick::fuzzing::AsText(bytes, size));
    return 0;
}
