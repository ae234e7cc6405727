#pragma once

#include "engine/core/Service.h"

#include <string>

namespace fennick::inline engine {

/// Shows web pages outside the game. This base only writes a log line.
class Browser : public Service<Browser> {
public:
    virtual ~Browser() = default;

    /// Throws an `ArgumentError` for anything but an http or https address: the system would open files and
    /// programs just as readily.
    void Open(const std::string& address);

private:
    virtual void Show(const std::string& address);
};

} // namespace fennick::inline engine
