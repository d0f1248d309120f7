/*
 * Checks which folder resolveDataFolder picks when several sources could name one. Each row gives
 * an option string and a map that plays the process environment; a lambda turns that map into the
 * lookup function the resolver takes, so no row has to change real variables.
 */
#include "runtime/preferences/data_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace engine {
namespace {

TEST(DataFolder, TheOptionThenTheVariableThenXdgThenHomeDecide) {
    using Environment = std::map<std::string, std::string>;
    const struct {
        const char* option;
        Environment environment;
        const char* expected;
    } cases[] = {
        {"/opt/saves", {{"DRIVE_GAME_DATA_DIR", "/env"}, {"HOME", "/home/p"}}, "/opt/saves"},
        {"", {{"DRIVE_GAME_DATA_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}}, "/env"},
        {"", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/drive-game"},
        {"", {{"HOME", "/home/p"}}, "/home/p/.local/share/drive-game"},
        // Empty counts as unset; a relative XDG_DATA_HOME is invalid and skipped.
        {"",
         {{"DRIVE_GAME_DATA_DIR", ""}, {"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
         "/h/.local/share/drive-game"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        // An absent variable gives null and a blank one an empty string, so the rows can test
        // both.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(resolveDataFolder(c.option, lookup), std::filesystem::path(c.expected))
            << c.expected;
    }
}

}  // namespace
}  // namespace engine
