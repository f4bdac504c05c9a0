#pragma once

#include <string>

namespace Morvane::Modules::CoreModule {

// The base of stored records.
struct Data {
    virtual ~Data() = default;
};

// A named amount.
struct Resource : Data {
    double Value = 0.0;
    std::string Id;

    Resource() = default;
    explicit Resource(std::string id) : Id(std::move(id)) {}
};

}  // namespace Morvane::Modules::CoreModule
