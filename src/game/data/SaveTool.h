// button-rush-save: looks into the record files of the data folder.
//   button-rush-save show FILE    prints save.dat, settings.dat or gamesave.dat as JSON
//   button-rush-save write FILE   reads such JSON on standard input and writes FILE
// Exit status 0 on success, 1 when the file or the JSON is unreadable, 2 on bad usage.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

int runSaveTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
