#pragma once
// The sequence class of each type. The manager only asks; the table that names every sequence is defined at
// the top of the game (registry/SequenceClasses.cpp), so no layer below has to include the features.

#include "core/sequence/SequenceType.h"
#include "core/tree/IBehaviour.h"

namespace Vantor {

class SequenceBase;
class SequenceManager;

struct SequenceClassRow {
  SequenceType type;
  NodeRef<SequenceBase> (*make)(SequenceManager&);
  const char* bgm;  // null: the sequence plays none of its own
};

// The row of the type; null for a type without a sequence class.
const SequenceClassRow* FindSequenceClass(SequenceType type);

}  // namespace Vantor
