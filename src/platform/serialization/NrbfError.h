// The failure of reading or writing a binary stream.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace nrbf {

// A damaged or unsupported stream. The message names the byte offset of the fault.
class FormatError : public std::runtime_error {
public:
    FormatError(std::size_t offset, const std::string& what);
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

// A graph that cannot be written as given (a value that does not fit its member type...).
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace nrbf
