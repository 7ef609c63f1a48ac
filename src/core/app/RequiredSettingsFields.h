#pragma once
// Settings assets whose every field must be in the file: a missing field is a load error naming the file
// and the field, like a field of the wrong type. The reader is defined in a source by ENG_SETTINGS_READER.
//
//   struct S { int m_A = 0; VANTOR_REQUIRED_SETTINGS_FIELDS(S, m_A) };

#include "platform/engine/assets/Settings.h"

#define VANTOR_REQUIRED_SETTINGS_FIELDS(Type, ...) ENG_SETTINGS_REQUIRED_FIELDS(Type, __VA_ARGS__)
