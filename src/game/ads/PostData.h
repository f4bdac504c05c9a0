#pragma once

#include <string>

namespace numbers::DefaultNamespace {

// One revenue report, field by field in the order the form carries them.
struct PostData {
    std::string idfa;
    std::string bundle_id;
    std::string revenue;
    std::string ad_type;
    std::string device;
    std::string countryCode;
    std::string network;
};

}  // namespace numbers::DefaultNamespace
