/*
 * Loads a route file into a list of waypoints. loadRoute opens and parses the document, then
 * passes each entry of its list in order to readWaypoint, which checks and converts it. The first
 * fault throws, so a caller gets the whole route or nothing.
 */
#include "game/autoplay/Route.h"

#include "platform/assets/Json.h"

#include <fstream>
#include <stdexcept>

namespace {

Waypoint readWaypoint(const Json& w, const std::string& path, size_t index) {
    // Counts from 1 for the reader: entry 0 is reported as waypoint 1.
    auto fault = [&](const std::string& what) { return std::runtime_error(path + ": waypoint " + std::to_string(index + 1) + " " + what); };
    if (!w.is_object()) throw fault("is not an object");
    auto a = w.find("at");
    if (a == w.end() || !a->is_array() || a->size() != 3 || !(*a)[0].is_number() || !(*a)[1].is_number() || !(*a)[2].is_number())
        throw fault("has no \"at\": [x, y, z]");
    Waypoint p;
    p.at = {(*a)[0].get<float>(), (*a)[1].get<float>(), (*a)[2].get<float>()};
    try {
        // A default stands in only for a missing key; a key with a value of the wrong type throws,
        // and the catch below adds the file and the waypoint.
        p.jump = w.value("jump", false);
        p.tolerance = w.value("tolerance", 0.4f);
        p.settle = w.value("settle", false);
        p.waitFor = w.value("waitFor", std::string());
        p.below = w.value("below", 0.0f);
        p.axis = w.value("axis", 1);
        p.wait = w.value("wait", 0.0f);
    } catch (const Json::exception& e) {
        throw fault(std::string("has a field of the wrong type: ") + e.what());
    }
    if (p.axis < 0 || p.axis > 2) throw std::runtime_error(path + ": a waypoint's axis is 0, 1 or 2");
    // The route player tests distance < tolerance, which no distance can pass at 0.
    if (!(p.tolerance > 0)) throw fault("has a tolerance that is not above 0");
    return p;
}

}  // namespace

std::vector<Waypoint> loadRoute(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": no route file");
    // With exceptions off, a syntax error comes back as a discarded value.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded()) throw std::runtime_error(path + ": not a JSON file");
    // A document that is no object gets the same end mark as a missing key, so one test covers
    // both.
    auto list = doc.is_object() ? doc.find("waypoints") : doc.end();
    if (list == doc.end() || !list->is_array()) throw std::runtime_error(path + ": no \"waypoints\" list");
    std::vector<Waypoint> route;
    // An empty list is accepted and gives an empty route.
    for (size_t i = 0; i < list->size(); ++i) route.push_back(readWaypoint((*list)[i], path, i));
    return route;
}
