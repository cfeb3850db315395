// button-rush-save: looks into the record files of the data folder.
//   button-rush-save show [FILE]  prints save.dat, settings.dat or gamesave.dat as JSON
//                                 (without FILE: the player's save.dat)
//   button-rush-save write FILE   reads such JSON on standard input and writes FILE
// Exit status 0 on success, 1 when the file or the JSON is unreadable, 2 on bad usage.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// `playerSave` gives the path of the player's save.dat, asked only when FILE is left out.
int runSaveTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                const std::function<std::string()>& playerSave);
