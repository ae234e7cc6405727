#include "app/Install.h"

namespace fennick::app {

void Install(Engine&) {}

} // namespace fennick::app
