/*
 * Converts record files to JSON text and back for a command line. Showing reads the file's bytes
 * and prints them as JSON. Writing parses standard input and builds the whole stream before FILE
 * is touched, so bad JSON leaves it as it was. Failures travel as exceptions to one handler, which
 * prints them and returns 1.
 */
#include "game/data/SaveTool.h"

#include "game/data/RecordJson.h"
#include "game/data/RecordFiles.h"
#include "game/data/RecordStreams.h"
#include "platform/assets/JsonText.h"
#include "platform/storage/CheckedFiles.h"
#include "platform/storage/Files.h"

#include <iostream>
#include <iterator>

namespace {

constexpr const char* kUsage =
    "usage: button-rush-save show [FILE]   print a save.dat, settings.dat or gamesave.dat as JSON\n"
    "                                      (without FILE: the player's save.dat)\n"
    "       button-rush-save write FILE    write FILE from JSON read on standard input\n";

}  // namespace

int runSaveTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                const std::function<std::string()>& playerSave) {
    const bool show = !args.empty() && args[0] == "show";
    const bool write = !args.empty() && args[0] == "write";
    // Past this check one argument means show, so write cannot fall back to the player's save
    // below.
    if (!(show && (args.size() == 1 || args.size() == 2)) && !(write && args.size() == 2)) {
        err << kUsage;
        return 2;
    }
    try {
        const std::string path = args.size() == 2 ? args[1] : playerSave();
        if (args[0] == "show") {
            const auto bytes = readFileBytes(path);
            // The converter is given bytes without a name, so the path is added to its message
            // here.
            try {
                // Text that is not valid UTF-8 prints with replacement characters instead of
                // making dump throw.
                out << recordStreamToJson(bytes).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
            } catch (const std::exception& e) {
                throw std::runtime_error(path + ": " + e.what());
            }
            return 0;
        }
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        nlohmann::ordered_json json;
        if (auto line = jsonTooDeepAt(text))
            throw std::runtime_error("standard input nests deeper than " + std::to_string(kMaxJsonDepth) + " levels (line " +
                                     std::to_string(*line) + ")");
        try {
            json = nlohmann::ordered_json::parse(text);
        } catch (const nlohmann::json::parse_error& e) {
            throw std::runtime_error(std::string("standard input is not JSON: ") + e.what());
        }
        const auto bytes = recordStreamFromJson(json);
        // Progress is decoded again and goes through the writer that keeps a backup; other records
        // are written as the bytes stand.
        if (json.at("class") == "GameData") writeGameDataWithBackup(path, readGameData(bytes));
        else writeFileChecked(path, bytes);
        return 0;
    } catch (const std::exception& e) {
        err << "button-rush-save: " << e.what() << "\n";
        return 1;
    }
}
