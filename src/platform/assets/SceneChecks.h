// Checks of a scene's content that modules add to --check-scene (an agent off the
// navigation mesh, say): each looks at the scene as built from the file, before anything
// wakes, and adds its faults.
#pragma once

#include "platform/assets/LoadContext.h"

#include <functional>
#include <string>
#include <vector>

class Scene;

class SceneChecks {
public:
    using Check = std::function<void(Scene& scene, const std::string& file, std::vector<LoadFault>& faults)>;

    void add(Check check) { checks_.push_back(std::move(check)); }
    void run(Scene& scene, const std::string& file, std::vector<LoadFault>& faults) const {
        for (const Check& c : checks_) c(scene, file, faults);
    }

private:
    std::vector<Check> checks_;
};
