#pragma once
// The data tree: dictionaries, arrays, strings and boxed integers.
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Integer.h"
#include "engine/String.h"

namespace eng {

enum class DataKind { Dictionary, Array, String, Integer, Other, None };

DataKind kindOf(const Ref* object);

// Deep copy of a tree node: nested dictionaries, arrays and strings are copied;
// any other object is returned as it is (the caller's container retains it).
Ref* deepCopyOf(Ref* object);

}  // namespace eng
