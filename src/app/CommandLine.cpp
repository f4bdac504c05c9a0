/*
 * Turns the argument list into an Options value or an error text. MakeParser ties the options to
 * the fields of the Options it is given; ParseCommandLine runs that parser and then judges the
 * combinations of options, while UsageText builds the same parser just to print its help. Numbers
 * and sizes are read twice by the same helper: first in a check that refuses bad text, then in the
 * callback that stores the value. The callbacks rely on that order, and the Options must outlive
 * the parser, which holds references into it.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <locale>
#include <memory>
#include <sstream>

#include "app/Launch.h"

namespace app {

namespace {

// Bounds each side of --size; the refusal message quotes it as well, so the two stay in step.
constexpr int kMaxSide = 8192;

// The whole text must be one number that fits T. from_chars takes no leading space or plus sign,
// and it reports a value out of range instead of wrapping it.
template <class T>
std::optional<T> WholeNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The empty test comes first because text[0] is read next. A minus is refused by hand, since
    // from_chars accepts it for a signed T; that turns away "-0" too. In "12x" the reading stops
    // at the x, short of end, so the text is refused rather than cut to 12.
    if (text.empty() || text[0] == '-' || result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Seconds from 0 to a million, as digits with at most one decimal point. Read in the classic
// locale: a player's decimal comma must not change what "2.5" means.
std::optional<double> Seconds(const std::string& text) {
    // Letting through only digits and a point keeps out signs, exponents and words the stream
    // might accept: "1e6" is refused, while "1000000" passes. A lone point has no digit to read,
    // so it is excluded by itself.
    const bool digitsAndPoint = !text.empty() &&
                                text.find_first_not_of("0123456789.") == std::string::npos &&
                                std::count(text.begin(), text.end(), '.') <= 1 && text != ".";
    if (!digitsAndPoint) {
        return std::nullopt;
    }
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    // The limit itself is allowed: 1000000 passes and 1000000.5 does not.
    if (in.fail() || value > 1e6) {
        return std::nullopt;
    }
    return value;
}

// WxH with both sides from 1 to kMaxSide.
std::optional<std::pair<int, int>> Size(const std::string& text) {
    // Split at the first x: "540x960" gives 540 and 960. In "540x960x2" the second part is
    // "960x2", which WholeNumber refuses, so a further x needs no test of its own.
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const auto width = WholeNumber<int>(text.substr(0, x));
    const auto height = WholeNumber<int>(text.substr(x + 1));
    // Both optionals are tested before either is dereferenced; the order of this condition
    // matters.
    if (!width || !height || *width < 1 || *height < 1 || *width > kMaxSide || *height > kMaxSide) {
        return std::nullopt;
    }
    return std::pair(*width, *height);
}

// A check whose message says what the option takes. It runs on the text before anything reads
// it, so a value the option's type would wrap or cut (a negative seed, a frame count past the
// int range) is refused, not changed.
CLI::Validator Takes(const std::string& what, std::function<bool(const std::string&)> ok) {
    // CLI11 takes an empty string from a validator as acceptance and any other text as the error,
    // which ends up in ParseResult::error. The option's name is left to CLI11, so what holds only
    // the expected form.
    return CLI::Validator(
        [what, ok = std::move(ok)](std::string& value) {
            return ok(value) ? std::string() : "takes " + what + ", not \"" + value + "\"";
        },
        "");
}

// Our three ways to start in place of CLI11's one-line synopsis.
class UsageFormatter : public CLI::Formatter {
  public:
    std::string make_usage(const CLI::App* /*app*/, std::string /*name*/) const override {
        return "usage: numbers [options]                             play in a window\n"
               "       numbers --screenshot FILE.png [options]       draw offscreen, save a PNG\n"
               "       numbers --headless --script FILE|- [options]  play by commands "
               "(docs/automation.md)\n"
               "       numbers --headless --bot --moves N [options]  soak: random play, checked\n"
               "       numbers --solve FILE|- [--time-limit S]       does a stored board clear?\n"
               "       numbers --measure-levels DIR                  the levels measured\n";
    }
};

// The parser, writing into o. One place knows the options, for parsing and for the usage.
std::unique_ptr<CLI::App> MakeParser(Options& o) {
    // The callbacks added below keep references to o and write to it during parse, not here. The
    // parser must therefore not be used once o is gone or has moved.
    auto app = std::make_unique<CLI::App>("", "numbers");
    auto formatter = std::make_shared<UsageFormatter>();
    formatter->column_width(30);
    app->formatter(formatter);
    // An option given twice means its last value, so a wrapper script can override one.
    app->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app->set_help_flag("-h,--help", "print this help and exit");
    // VersionText is called now and its text handed over, so the flag needs no callback.
    app->set_version_flag("--version", VersionText(), "print the game's name and version and exit");

    // Adds an option whose text is stored as given. The inner callback refers to the field of o
    // itself, so it stays valid after this helper is gone. The option is returned so that a caller
    // can chain a check onto it, as --lang and --now do.
    const auto text = [&](const char* name, std::optional<std::string>& into, const char* type,
                          const char* help) {
        return app
            ->add_option_function<std::string>(
                name, [&into](const std::string& v) { into = v; }, help)
            ->type_name(type);
    };
    text("--data-dir", o.dataDir, "DIR", "where progress is kept (default $XDG_DATA_HOME/numbers)");
    text("--assets", o.assetsDir, "DIR", "the game's assets folder");
    // Read as a string, not as a number, so that the check sees exactly what was typed. The check
    // has already accepted the text when the callback runs, so seed is not left empty by a value
    // that was given.
    app->add_option_function<std::string>(
           "--seed", [&o](const std::string& v) { o.seed = WholeNumber<std::uint64_t>(v); },
           "seeds the random source, so a run can be replayed")
        ->type_name("N")
        ->check(Takes(
            "a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()),
            [](const std::string& v) { return WholeNumber<std::uint64_t>(v).has_value(); }));
    text("--lang", o.lang, "enus|ruru", "the language, instead of the system's")
        ->check(
            Takes("enus or ruru", [](const std::string& v) { return v == "enus" || v == "ruru"; }));
    text("--now", o.now, "YYYY-MM-DDTHH:MM:SS", "the wall clock at start")
        ->check(Takes("a date and time as YYYY-MM-DDTHH:MM:SS",
                      [](const std::string& v) { return ParseIsoLocalTime(v).has_value(); }));
    text("--prefs", o.prefs, "FILE", "a JSON object of stored keys and values to start from");
    app->add_flag("--headless", o.headless, "no window: play by commands");
    text("--script", o.script, "FILE|-", "with --headless: the commands (- for standard input)");
    app->add_flag("--bot", o.bot, "with --headless: a bot plays and checks the game's rules");
    app->add_option_function<std::string>(
           "--moves", [&o](const std::string& v) { o.moves = WholeNumber<long>(v); },
           "with --bot: how many actions it takes (default 1000)")
        ->type_name("N")
        ->check(
            Takes("a whole number from 0 to " + std::to_string(std::numeric_limits<long>::max()),
                  [](const std::string& v) { return WholeNumber<long>(v).has_value(); }));
    text("--screenshot", o.screenshot, "FILE.png", "draw offscreen and save a PNG");
    app->add_option_function<std::string>(
           "--frames", [&o](const std::string& v) { o.frames = WholeNumber<int>(v); },
           "frames to run (a screenshot: before it is taken)")
        ->type_name("N")
        ->check(Takes("a whole number from 0 to " + std::to_string(std::numeric_limits<int>::max()),
                      [](const std::string& v) { return WholeNumber<int>(v).has_value(); }));
    app->add_option_function<std::string>(
           "--size",
           [&o](const std::string& v) {
               // Dereferenced below without a test: the check on this option has run Size on the
               // same text and refused it if nothing came back. Removing that check would make
               // this undefined behaviour.
               const auto size = Size(v);
               o.width = size->first;
               o.height = size->second;
           },
           "the screenshot's size (default 540x960); a taller shape, such as a phone's, lays the "
           "game out taller, and one wider than it is tall puts the bars in panels beside the "
           "board")
        ->type_name("WxH")
        ->check(
            Takes("WxH with sides from 1 to " + std::to_string(kMaxSide) + ", for example 540x960",
                  [](const std::string& v) { return Size(v).has_value(); }));
    text("--solve", o.solve, "FILE|-",
         "whether a board text (as the store keeps it; - for standard input) clears without "
         "adding numbers: exit 0 it clears, 1 it cannot, 3 the time ran out, 2 not a board");
    text("--measure-levels", o.measureLevels, "DIR",
         "deal 1,000 boards of every level from 0 to 100, solve them, and write levels.md and "
         "levels.svg to DIR (docs/ in the source tree)");
    app->add_option_function<std::string>(
           "--time-limit", [&o](const std::string& v) { o.timeLimit = Seconds(v); },
           "with --solve: seconds to search before answering unknown (default 60, 0 for none)")
        ->type_name("SECONDS")
        ->check(Takes("seconds from 0 to 1000000, such as 2.5",
                      [](const std::string& v) { return Seconds(v).has_value(); }));
    return app;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    // The parser writes straight into result.options, so result has to stay where it is until
    // parsing is over.
    auto parser = MakeParser(result.options);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        parser->parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // Unlike the version, help does not return at once: the combination checks below still
        // run.
        result.options.help = true;
    } catch (const CLI::CallForVersion&) {
        // Whatever else the line holds, the answer is the version alone.
        result.options.version = true;
        return result;
    } catch (const CLI::ParseError& e) {
        // Covers unknown options and missing values as well as the messages built by Takes.
        result.error = e.what();
        return result;
    }
    // These rules span several options, so they wait until the whole line is read, and the order
    // of the options on it does not matter. The first rule that matches gives the one error:
    // "--bot --moves 5" is told about --headless, and --moves is not mentioned.
    if (result.options.script && !result.options.headless) {
        result.error = "--script goes with --headless";
    } else if (result.options.bot && !result.options.headless) {
        result.error = "--bot goes with --headless";
    } else if (result.options.bot && result.options.script) {
        result.error = "--bot plays by itself: it takes no --script";
    } else if (result.options.moves && !result.options.bot) {
        // Tests whether a value was given, not what it is, so "--moves 0" without --bot is refused
        // too. The same holds for "--time-limit 0" below.
        result.error = "--moves goes with --bot";
    } else if (result.options.timeLimit && !result.options.solve) {
        result.error = "--time-limit goes with --solve";
    } else if (result.options.solve && (result.options.headless || result.options.screenshot)) {
        result.error = "--solve and --measure-levels take no --headless or --screenshot";
    }
    return result;
}

std::string VersionText() {
    // The two literals are joined at compile time, so NUMBERS_VERSION has to be defined as a
    // string literal.
    return "Numbers " NUMBERS_VERSION;
}

std::string UsageText() {
    // MakeParser needs an Options to refer to, though nothing is parsed. It is declared first, so
    // it outlives the temporary parser.
    Options unused;
    return MakeParser(unused)->help();
}

}  // namespace app
