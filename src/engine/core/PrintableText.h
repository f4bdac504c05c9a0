#pragma once

#include <string>
#include <string_view>

namespace engine {

// How a line break in outside text is shown. Escape writes it as "\n", for text that must stay
// on one line; Continue keeps it and indents the line after it, so a multi-line message (a board
// printed as a grid) stays readable while no line of it can pass for a line of the log's own.
enum class LineBreaks { Escape, Continue };

// Text made safe for the log: control characters (and DEL) are written as escapes ("\r",
// "\x1b"), so outside text can neither start a line of its own nor reach a terminal as a
// command. Backslashes are kept as they are, so filtered text passes again unchanged: a line
// its writer escaped is not escaped a second time by the log. With Continue, tabs are kept.
std::string PrintableText(std::string_view text, LineBreaks breaks = LineBreaks::Escape);

// Whether PrintableText would return text unchanged.
bool IsPrintableText(std::string_view text, LineBreaks breaks = LineBreaks::Escape);

}  // namespace engine
