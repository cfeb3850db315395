// State of one scene or template build: where in the file we are, the ids of each
// scope (a scene, a template instance), references waiting for their targets, faults.
#pragma once

#include "platform/assets/Json.h"
#include "platform/core/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Engine;
class AssetDatabase;

struct LoadFault {
    std::string file;
    std::string path;
    std::string message;
    std::string text() const { return file + ": " + (path.empty() ? "/" : path) + ": " + message; }
};

struct IdScope {
    std::map<std::string, GameObject*> ids;
    // Live objects a cloned subtree refers to outside itself ("@N").
    std::vector<Ref<GameObject>> external;
};

class LoadContext {
public:
    LoadContext(Engine& engine, AssetDatabase& assets) : engine_(engine), assets_(assets) {}

    Engine& engine() const { return engine_; }
    AssetDatabase& assets() const { return assets_; }

    void fault(const std::string& path, const std::string& message) { faults_.push_back({file_, path, message}); }

    // The work one load may do, whatever its files say: a template that instances
    // itself several times would otherwise grow without end within the nesting limit.
    static constexpr size_t kMaxObjects = 200000;
    static constexpr size_t kMaxTemplateInstances = 20000;
    // Counts one more object (or template instance); false, with one fault, once the
    // load has made as many as it may.
    bool spendObject(const std::string& path);
    bool spendTemplateInstance(const std::string& path);
    bool overBudget() const { return overBudget_; }
    const std::vector<LoadFault>& faults() const { return faults_; }
    bool failed() const { return !faults_.empty(); }

    const std::string& file() const { return file_; }
    void setFile(std::string f) { file_ = std::move(f); }

    std::shared_ptr<IdScope> scope() const { return scope_; }
    void setScope(std::shared_ptr<IdScope> s) { scope_ = std::move(s); }

    // A reference "#id" or "#id/Child/Path" (or "@N" in a clone): resolved after all
    // objects exist. The setter receives null when the value is null.
    void resolveLater(const Json& value, const std::string& path, std::function<void(GameObject*)> set);
    // Runs the waiting reference assignments written in `scope` (ids are local to
    // the file or template instance that wrote them).
    void resolvePending(const std::shared_ptr<IdScope>& scope);

    // Work queued until every object exists (field assignment).
    void later(std::function<void()> job) { jobs_.push_back(std::move(job)); }
    void runJobs();

private:
    bool overBudget(const std::string& path, const std::string& what);

    size_t objectsMade_ = 0;
    size_t templatesInstanced_ = 0;
    bool overBudget_ = false;
    struct PendingRef {
        std::string text;
        std::string path;
        std::string file;
        std::shared_ptr<IdScope> scope;
        std::function<void(GameObject*)> set;
    };
    GameObject* lookup(const PendingRef& r);

    Engine& engine_;
    AssetDatabase& assets_;
    std::string file_;
    std::shared_ptr<IdScope> scope_;
    std::vector<LoadFault> faults_;
    std::vector<PendingRef> refs_;
    std::vector<std::function<void()>> jobs_;
};

// Writing fields back to JSON: references become paths (snapshots) or ids (clones).
class SaveContext {
public:
    enum class Mode { Snapshot, Clone };
    explicit SaveContext(Mode m) : mode(m) {}
    Mode mode;
    // Clone mode: objects inside the cloned subtree and their local ids.
    std::map<const GameObject*, std::string> localIds;
    std::vector<Ref<GameObject>> external;

    Json reference(const GameObject* target);
};
