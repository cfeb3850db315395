// Test components that write every hook they receive into one shared journal.
#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/Event.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Engine.h"

#include <string>
#include <vector>

// Keeps what test components do as plain text lines in one journal, so a test can check which
// hooks ran, in what order and how often. A recorder starts each line with its own name, as in
// "A.Wake", and searches compare whole lines. Nothing here empties the journal, so lines from
// earlier tests in the same process stay until a test clears them.
struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    // Gives the first match. A missing line gives SIZE_MAX, so indexOf(a) < indexOf(b) also holds
    // when a was written and b never was.
    size_t indexOf(const std::string& s) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == s) return i;
        return SIZE_MAX;
    }
    size_t count(const std::string& s) const {
        size_t n = 0;
        for (auto& l : lines) n += l == s;
        return n;
    }
};

// A static inside an inline function is one object for the whole program, so recorders and tests
// in different source files share it.
inline Journal& journal() {
    static Journal j;
    return j;
}

enum class Mood { Calm, Busy, Asleep };
template <>
struct EnumNames<Mood> {
    static constexpr std::pair<Mood, const char*> values[] = {{Mood::Calm, "Calm"}, {Mood::Busy, "Busy"}, {Mood::Asleep, "Asleep"}};
};

class HookRecorder : public Component {
public:
    Mood mood = Mood::Calm;
    std::string label;
    int counter = 0;
    float speed = 1.5f;
    Vec3 offset{0};
    Color tint{1, 1, 1, 1};
    Ref<GameObject> other;
    Ref<HookRecorder> partner;
    std::vector<Ref<GameObject>> targets;
    TemplateRef spawn;
    Event onPing;

    // Worked out afresh for each line, so a label set later changes only the lines that follow.
    std::string who() const { return label.empty() ? gameObject().name() : label; }
    void OnWake() override { journal().add(who() + ".Wake"); }
    void OnEnable() override { journal().add(who() + ".Enable"); }
    void OnStart() override { journal().add(who() + ".Start"); }
    void OnUpdate() override { journal().add(who() + ".Update"); }
    void OnPhysicsStep() override { journal().add(who() + ".PhysicsStep"); }
    void OnLateUpdate() override { journal().add(who() + ".LateUpdate"); }
    void OnDisable() override { journal().add(who() + ".Disable"); }
    void OnDestroy() override { journal().add(who() + ".Destroy"); }

    void Ping() { journal().add(who() + ".Ping"); }
    // Changes the counter without a journal line, so a test has to read the field.
    void Add(int n) { counter += n; }
    void Say(std::string s) { journal().add(who() + ".Say " + s); }

    // The quoted names are independent of the C++ ones: renaming a member leaves its described
    // name as it was.
    static void Describe(TypeBuilder<HookRecorder>& t) {
        t.field("label", &HookRecorder::label)
            .field("mood", &HookRecorder::mood)
            .field("counter", &HookRecorder::counter)
            .field("speed", &HookRecorder::speed)
            .field("offset", &HookRecorder::offset)
            .field("tint", &HookRecorder::tint)
            .field("other", &HookRecorder::other)
            .field("partner", &HookRecorder::partner)
            .field("targets", &HookRecorder::targets)
            .field("spawn", &HookRecorder::spawn)
            .field("onPing", &HookRecorder::onPing)
            .operation("Ping", &HookRecorder::Ping)
            .operation("Add", &HookRecorder::Add)
            .operation("Say", &HookRecorder::Say);
    }
};

// Fails in every frame hook, to show that a failure ends only that hook.
class FailingComponent : public Component {
public:
    void OnUpdate() override { throw std::runtime_error("broken on purpose"); }
};

inline void registerTestComponents(ComponentRegistry& r) {
    r.add<HookRecorder>("HookRecorder");
    r.add<FailingComponent>("FailingComponent");
}
