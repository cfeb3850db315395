// Registers a component type's reflected fields and public operations:
//
//   void ButtonController::Describe(TypeBuilder<ButtonController>& t) {
//       t.field("isActive", &ButtonController::isActive)
//        .operation("Press", &ButtonController::Press);
//   }
#pragma once

#include "platform/assets/FieldCodec.h"
#include "platform/assets/TypeInfo.h"

#include <sstream>
#include <stdexcept>
#include <string>

// Fills a TypeInfo with closures that read, write or call members of T through a plain Component
// reference. field captures a member pointer and leaves conversion to FieldCodec; operation
// captures a method pointer and converts its argument with convert. Both go through replaceOrAdd,
// so registering a name again replaces the earlier entry. The builder keeps only a reference to
// the TypeInfo, which must outlive it. The closures cast to T unchecked, so they may be used only
// on components that are a T.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F, class C>
    TypeBuilder& field(const std::string& name, F C::*member) {
        // Allows members declared in a base of T, and rejects those of unrelated classes at
        // compile time.
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.typeLabel = FieldCodec<F>::label();
        f.read = [member](Component& c, const Json& v, LoadContext& ctx, const std::string& path) {
            FieldCodec<F>::read(static_cast<T&>(c).*member, v, ctx, path);
        };
        f.write = [member](const Component& c, SaveContext& ctx) { return FieldCodec<F>::write(static_cast<const T&>(c).*member, ctx); };
        replaceOrAdd(info_.fields, std::move(f));
        return *this;
    }

    // A number field that must lie in [min, max]: a value outside is a fault of the file
    // naming the field ("must be from 0 to 500, found -2") and leaves the default.
    template <class F, class C>
    TypeBuilder& field(const std::string& name, F C::*member, F min, F max) {
        static_assert(std::is_arithmetic_v<F>);
        // The plain overload supplies the label and the write closure; only read is replaced
        // below.
        field(name, member);
        // A new field is last in the list, but a replaced one keeps its place: with fields a and
        // b, registering a again leaves b at the back. findField cannot return null here, as the
        // name was just registered.
        FieldInfo& f = info_.fields.back().name == name ? info_.fields.back() : *findField(name);
        f.read = [member, min, max](Component& c, const Json& v, LoadContext& ctx, const std::string& path) {
            // Reads into a copy, so a rejected value never reaches the component.
            F value = static_cast<T&>(c).*member;
            size_t before = ctx.faults().size();
            FieldCodec<F>::read(value, v, ctx, path);
            // The codec returns no result, so a grown fault list is the sign that it failed.
            // Checking the range as well would report the same value twice.
            if (ctx.faults().size() != before) return;
            // Written as a negation so that NaN, for which both comparisons are false, is rejected
            // too. With 0 to 500, -2 fails the first comparison.
            if (!(value >= min && value <= max)) {
                ctx.fault(path, "must be from " + number(min) + " to " + number(max) + ", found " + v.dump());
                return;
            }
            static_cast<T&>(c).*member = value;
        };
        return *this;
    }

    // Fields and operations of a base component class (its own Describe).
    template <class Base>
    TypeBuilder& inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        TypeBuilder<Base> base(info_);
        // The base writes into the same TypeInfo, so a name T registers after this call replaces
        // the base's entry.
        Base::Describe(base);
        return *this;
    }

    template <class C>
    TypeBuilder& operation(const std::string& name, void (C::*fn)()) {
        // The empty label marks an operation without an argument; whatever is passed is ignored.
        OperationInfo op{name, "", [fn](Component& c, const Argument&) { (static_cast<T&>(c).*fn)(); }};
        replaceOrAdd(info_.operations, std::move(op));
        return *this;
    }
    template <class C, class A>
    TypeBuilder& operation(const std::string& name, void (C::*fn)(A)) {
        using Plain = std::remove_cvref_t<A>;
        // Plain drops const and reference, so a method taking const std::string& is labelled and
        // converted as a string.
        OperationInfo op{name, argumentLabel<Plain>(),
                         [fn, name](Component& c, const Argument& arg) { (static_cast<T&>(c).*fn)(convert<Plain>(arg, name)); }};
        replaceOrAdd(info_.operations, std::move(op));
        return *this;
    }

private:
    FieldInfo* findField(const std::string& name) {
        for (auto& f : info_.fields)
            if (f.name == name) return &f;
        return nullptr;
    }
    template <class F>
    static std::string number(F v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }
    template <class V>
    static void replaceOrAdd(std::vector<V>& list, V v) {
        for (auto& e : list)
            if (e.name == v.name) {
                e = std::move(v);
                return;
            }
        list.push_back(std::move(v));
    }
    template <class A>
    static std::string argumentLabel() {
        // An unsupported argument type stops the build. The assertion depends on A, so it fires
        // only when that branch is instantiated.
        if constexpr (std::is_same_v<A, bool>) return "bool";
        else if constexpr (std::is_same_v<A, int>) return "int";
        else if constexpr (std::is_same_v<A, float>) return "float";
        else if constexpr (std::is_same_v<A, std::string>) return "string";
        else if constexpr (std::is_same_v<A, GameObject*> || std::is_same_v<A, Ref<GameObject>>) return "object";
        else static_assert(sizeof(A) == 0, "operation argument must be bool, int, float, string or an object");
    }
    template <class A>
    static A convert(const Argument& arg, const std::string& op) {
        // An empty argument becomes a null pointer for GameObject* only; a Ref<GameObject>
        // parameter needs an object argument.
        if constexpr (std::is_same_v<A, GameObject*>) {
            if (auto* r = std::get_if<Ref<GameObject>>(&arg)) return r->get();
            if (std::holds_alternative<std::monostate>(arg)) return nullptr;
        } else if constexpr (std::is_same_v<A, float>) {
            // An int widens to float, so 2 arrives as 2.0, but a float given to an int operation
            // falls through to the throw.
            if (auto* f = std::get_if<float>(&arg)) return *f;
            if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
        } else {
            if (auto* v = std::get_if<A>(&arg)) return *v;
        }
        throw std::invalid_argument("operation " + op + " called with an argument of the wrong type");
    }

    TypeInfo& info_;
};
