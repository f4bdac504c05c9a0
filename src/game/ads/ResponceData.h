#pragma once

#include <string>
#include <tuple>

#include "engine/io/Json.h"

namespace numbers::DefaultNamespace {

// What the collection endpoint answers to a report.
struct ResponceData {
    std::string message;
    std::string status;

    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("message", &ResponceData::message),
                          engine::JsonField("status", &ResponceData::status)};
    }
};

}  // namespace numbers::DefaultNamespace
