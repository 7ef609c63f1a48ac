/*
 * Registers the generated resolver, setting the flag last so that a throw leaves it unset.
 */
#include "net/Serializer.h"

namespace Vantor {

void Serializer::RegistResolver() {
    if (isInitialized) return;
    MessagePack::CompositeResolver::RegisterResolvers(GeneratedResolver::Instance());
    isInitialized = true;
}

}  // namespace Vantor
