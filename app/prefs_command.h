#pragma once

#include <string>

namespace CLI {
class App;
}

// "drive-game prefs list | get KEY | set KEY int|float|string VALUE | reset":
// a tester's look into the save data, and a way to edit it.
struct PrefsCommand {
    CLI::App* prefs = nullptr;
    CLI::App* list = nullptr;
    CLI::App* get = nullptr;
    CLI::App* set = nullptr;
    CLI::App* reset = nullptr;
    std::string key;
    std::string type;
    std::string value;

    bool chosen() const;
};

// Adds the "prefs" subcommand to `app`; `command` receives what was parsed and
// must outlive the parse. The data folder comes from the caller's --data-dir.
void addPrefsCommand(CLI::App& app, PrefsCommand& command);

// Runs the parsed command on the save data in `dataDir` (empty: the default
// folder). Exit codes: 0 done; 1 no such key, or the save cannot be read or
// written (another process owns it, say); 2 a bad value, type or subcommand.
int runPrefsCommand(const PrefsCommand& command, const std::string& dataDir);
