// Graphs the writer must refuse rather than emit a stream no reader accepts.
#include "platform/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace nrbf;

// Builds small graphs whose values do not match their declared types or lengths, and expects
// write() to throw WriteError for each. Every row pairs a label with a function that fills a fresh
// Graph and returns the root to write. The class rows share one shape, an Int32 member followed by
// a string member.
TEST(NrbfWriter, RefusesGraphsThatDoNotFitTheirTypes) {
    auto shape = std::make_shared<const ClassShape>(
        ClassShape{"Sample", "Lib", {{"count", TypeRef::ofPrimitive(PrimitiveType::Int32)}, {"name", TypeRef::ofString()}}});
    struct Case {
        const char* what;
        std::function<Value(Graph&)> build;
    };
    const Case cases[] = {
        {"a primitive root", [](Graph&) { return Value(7); }},
        {"a null root", [](Graph&) { return Value(); }},
        {"Int64 in an Int32 member",
         [&](Graph& g) {
             ClassObject& c = g.addClass(shape);
             // The number 7 would fit; it is the type of the value that is refused.
             c.values[0] = std::int64_t{7};
             return Value(&c);
         }},
        {"a class in a string member",
         [&](Graph& g) {
             ClassObject& c = g.addClass(shape);
             c.values[1] = &c;
             return Value(&c);
         }},
        {"fewer values than members",
         [&](Graph& g) {
             ClassObject& c = g.addClass(shape);
             c.values.pop_back();
             return Value(&c);
         }},
        {"an array shorter than its length",
         [](Graph& g) {
             ArrayObject& a = g.addArray(TypeRef::ofObject(), 3);
             // Only three elements exist, so a length of 4 promises one too many.
             a.lengths = {4};
             return Value(&a);
         }},
        {"a string in an Int32 array",
         [](Graph& g) {
             ArrayObject& a = g.addArray(TypeRef::ofPrimitive(PrimitiveType::Int32), 1);
             a.elements[0] = "seven";
             return Value(&a);
         }},
        {"a surrogate Char",
         [](Graph& g) {
             ArrayObject& a = g.addArray(TypeRef::ofPrimitive(PrimitiveType::Char), 1);
             // Half of a UTF-16 pair, with no valid UTF-8 form of its own.
             a.elements[0] = Char{0xD800};
             return Value(&a);
         }},
    };
    for (const Case& c : cases) {
        Graph g;
        const Value root = c.build(g);
        EXPECT_THROW(write(root), WriteError) << c.what;
    }
}
