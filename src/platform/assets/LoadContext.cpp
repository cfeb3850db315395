/*
 * Holds references back until their targets exist, counts what a load makes, and turns live
 * references into text when saving. resolveLater queues a reference with the file and scope
 * current at that moment; resolvePending looks up those of one scope and hands each target to its
 * setter. A reference that finds nothing becomes a fault and its setter is not called.
 */
#include "platform/assets/LoadContext.h"

#include "platform/assets/FieldCodec.h"

void LoadContext::resolveLater(const Json& value, const std::string& path, std::function<void(GameObject*)> set) {
    if (value.is_null()) {
        set(nullptr);
        return;
    }
    if (!value.is_string() || value.get<std::string>().empty() ||
        (value.get<std::string>()[0] != '#' && value.get<std::string>()[0] != '@')) {
        fault(path, "expected a reference \"#id\" or null, found " +
                        (value.is_string() ? "\"" + value.get<std::string>() + "\"" : codec_detail::kindOf(value)));
        return;
    }
    // The prefix check above guarantees a non-empty text, which lookup relies on when it reads the
    // first character.
    refs_.push_back({value.get<std::string>(), path, file_, scope_, std::move(set)});
}

GameObject* LoadContext::lookup(const PendingRef& r) {
    std::string_view text = r.text;
    if (text[0] == '@') {
        // A live object outside a cloned subtree.
        size_t index = 0;
        try {
            index = std::stoul(std::string(text.substr(1)));
        } catch (...) {
            return nullptr;
        }
        return r.scope && index < r.scope->external.size() ? r.scope->external[index].get() : nullptr;
    }
    text.remove_prefix(1);
    size_t slash = text.find('/');
    // "#door/Hinge/Pin" looks up the id "door", then the path "Hinge/Pin" below that object.
    // Without a slash the whole rest is the id.
    std::string id(text.substr(0, slash));
    if (!r.scope) return nullptr;
    auto it = r.scope->ids.find(id);
    if (it == r.scope->ids.end()) return nullptr;
    if (slash == std::string_view::npos) return it->second;
    Transform* t = it->second->transform().find(text.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
}

void LoadContext::resolvePending(const std::shared_ptr<IdScope>& scope) {
    std::vector<PendingRef> refs;
    std::vector<PendingRef> keep;
    // refs_ is rebuilt before any setter runs, so a setter that queues a new reference does not
    // disturb the loop below.
    for (auto& r : refs_) (r.scope == scope ? refs : keep).push_back(std::move(r));
    refs_ = std::move(keep);
    for (auto& r : refs) {
        GameObject* target = lookup(r);
        if (!target) {
            faults_.push_back({r.file, r.path, "no object " + r.text + " in this file"});
            continue;
        }
        std::string saved = file_;
        // Faults reported by the setter must name the file that wrote the reference, not the one
        // being read now.
        file_ = r.file;
        r.set(target);
        file_ = saved;
    }
}

void LoadContext::runJobs() {
    for (size_t i = 0; i < jobs_.size(); ++i) jobs_[i]();
    jobs_.clear();
}

Json SaveContext::reference(const GameObject* target) {
    if (!target) return nullptr;
    if (mode == Mode::Snapshot) return target->path();
    auto it = localIds.find(target);
    if (it != localIds.end()) return "#" + it->second;
    // An outside object referenced twice gets two entries. The third entry is written as "@2".
    external.emplace_back(const_cast<GameObject*>(target));
    return "@" + std::to_string(external.size() - 1);
}

bool LoadContext::overBudget(const std::string& path, const std::string& what) {
    // The first fault told: it explains the ones before it (templates nesting too deep).
    if (!overBudget_) faults_.insert(faults_.begin(), {file_, path, "the load would make more than " + what + "; nothing more is built"});
    overBudget_ = true;
    return false;
}

bool LoadContext::spendObject(const std::string& path) {
    if (overBudget_) return false;
    // Object 200000 is still granted and 200001 refused; from then on both counters refuse.
    if (++objectsMade_ > kMaxObjects) return overBudget(path, std::to_string(kMaxObjects) + " objects");
    return true;
}

bool LoadContext::spendTemplateInstance(const std::string& path) {
    if (overBudget_) return false;
    if (++templatesInstanced_ > kMaxTemplateInstances)
        return overBudget(path, std::to_string(kMaxTemplateInstances) + " template instances");
    return true;
}
