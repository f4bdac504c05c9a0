#pragma once

#include <string_view>

namespace numbers {

// The lessons of the first game, in the order they run, and the hint display that reuses the
// tutorial's finger afterwards.
enum class Stages {
    None = 0,
    Odinakovie = 1,     // two equal neighbours
    Desyat = 2,         // two neighbours that make ten
    FirstNLast = 3,     // the first and the last live cells
    Repeat = 4,         // practice on four cells, no finger
    FirstNlastRow = 5,  // across a row end; the emptied row goes
    End = 6,            // free play on the rest
    Add = 7,            // add the last digit, clear the last pair
    Tip = 8,            // the finger shows the hint's pair
};

constexpr std::string_view ToString(Stages stage) {
    switch (stage) {
        case Stages::None:
            return "None";
        case Stages::Odinakovie:
            return "Odinakovie";
        case Stages::Desyat:
            return "Desyat";
        case Stages::FirstNLast:
            return "FirstNLast";
        case Stages::Repeat:
            return "Repeat";
        case Stages::FirstNlastRow:
            return "FirstNlastRow";
        case Stages::End:
            return "End";
        case Stages::Add:
            return "Add";
        case Stages::Tip:
            return "Tip";
    }
    return "None";
}

}  // namespace numbers
