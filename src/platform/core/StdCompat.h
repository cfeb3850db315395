// What the browser build's older C++ library lacks, in one place: emscripten 3.1.6's
// libc++ has coroutines only under <experimental/coroutine>, no std::bit_cast and no
// floating-point std::from_chars. Code uses these names; the native build gets the
// standard ones.
#pragma once

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
namespace compat {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace compat
#else
#include <experimental/coroutine>
namespace compat {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace compat
#endif

namespace compat {

template <class To, class From>
To bitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// The number at the start of `text`, as std::from_chars reads it (no leading spaces or
// '+', the C locale's '.'); false when it does not start with one.
inline bool parseFloat(std::string_view text, float& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
#else
    if (text.empty() || text[0] == ' ' || text[0] == '+' || text[0] == '\t') return false;
    std::string copy(text);
    char* end = nullptr;
    float v = std::strtof(copy.c_str(), &end);
    if (end == copy.c_str()) return false;
    value = v;
    return true;
#endif
}

}  // namespace compat
