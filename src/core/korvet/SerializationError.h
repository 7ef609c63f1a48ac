#pragma once

#include <stdexcept>
#include <string>

namespace Vantor::MessagePack {

// One error type for everything the codec refuses, so a caller needs one catch; the kind tells them apart.
class SerializationError : public std::runtime_error {
public:
    enum class Kind {
        WrongType,         // the next value has another MessagePack type than the reader asked for
        Overflow,          // an integer that does not fit its member
        EndOfInput,        // the bytes end inside a value, or a header claims more than is left
        Depth,             // nesting deeper than the fixed limit
        NoFormatter,       // a type that no resolver answers
        InvalidOperation,  // malformed data the formatters themselves reject (union arrays)
    };

    SerializationError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

}  // namespace Vantor::MessagePack
