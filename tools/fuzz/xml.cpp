/*
 * Runs the round trip through XML, where values that cannot be written are passed over.
 */
#include "Harness.h"
#include "persistence/serializers/XmlSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fennick::fuzzing::ReadBack(fennick::persistence::XmlSerializer(), fennick::fuzzing::AsText(bytes, size));
    return 0;
}
