/*
 * Throws the NoFormatter error for the header's templates; the type name in its message is
 * implementation-defined.
 */
#include "net/msgpack/Formatters.h"

namespace Vantor::MessagePack::detail {

void ThrowNoFormatter(const std::type_info& type) {
    throw SerializationError(SerializationError::Kind::NoFormatter,
                             std::string("No MessagePack formatter is registered for type ") + type.name());
}

}  // namespace Vantor::MessagePack::detail
