#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunBinary.h"

// Scripts for the headless program's command protocol, and a run of one.
namespace testing_support::protocol {

inline std::string Press(const std::string& button) {
    return R"({"cmd":"press","button":")" + button + R"("})";
}
inline std::string Tap(int index) {
    return R"({"cmd":"tap","index":)" + std::to_string(index) + "}";
}
inline std::string Advance(double seconds) {
    return R"({"cmd":"advance","seconds":)" + std::to_string(seconds) + "}";
}
inline std::string Drag(const std::vector<int>& path) {
    return nlohmann::json{{"cmd", "drag"}, {"path", path}}.dump();
}
inline const std::string kState = R"({"cmd":"state"})";

struct ScriptRun {
    int status = -1;
    std::vector<nlohmann::json> replies;  // one a line; a line that is not JSON is discarded
};

// Runs `numbers --headless` on the commands, in `dir` (its data folder is dir/data), with the
// stored keys of `prefs` written first when it is not null, and the extra arguments.
inline ScriptRun RunScript(const std::filesystem::path& dir,
                           const std::vector<std::string>& commands,
                           const nlohmann::json& prefs = nullptr,
                           const std::string& extraArguments = "") {
    {
        std::ofstream script(dir / "script.jsonl");
        for (const auto& c : commands) {
            script << c << '\n';
        }
    }
    std::string args = "--headless --seed 3 --now 2026-12-23T10:00:00 --data-dir " +
                       (dir / "data").string() + " --script " + (dir / "script.jsonl").string();
    if (!prefs.is_null()) {
        std::ofstream(dir / "prefs.json") << prefs.dump();
        args += " --prefs " + (dir / "prefs.json").string();
    }
    if (!extraArguments.empty()) {
        args += " " + extraArguments;
    }
    const ProgramRun run = RunNumbers(args, false);
    ScriptRun result;
    result.status = run.status;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        result.replies.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return result;
}

// A saved board as the store keeps it: 0 stands for a cleared cell (printed as 5).
inline std::string SavedBoard(const std::vector<int>& values) {
    nlohmann::json grid = nlohmann::json::array();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int v = values[i];
        grid.push_back({{"_weight", v == 0 ? 5 : v},
                        {"_value", v == 0 ? -1 : v},
                        {"_currentIndex", i},
                        {"_cellView", {{"instanceID", 0}}}});
    }
    return nlohmann::json{{"Grid", grid}}.dump();
}

}  // namespace testing_support::protocol
