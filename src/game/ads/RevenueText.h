#pragma once

#include <string>

namespace numbers {

// A revenue as reports carry it: the shortest text that reads back as the same double, with
// a point whatever the locale, with an exponent only below 0.00001 ("0.0012", "1e-06").
std::string RevenueText(double revenue);

}  // namespace numbers
