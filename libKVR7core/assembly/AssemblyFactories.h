#pragma once

#include <cstdint>

class AssemblyOperation;
class PostCondition;
class StartCondition;

// Assembly-process objects from their type codes; the caller owns the result,
// null for a code without a class.

// 1, 2, 3, 6, 7 and 8, with the runtime's default context; memory from the
// runtime's memory manager.
AssemblyOperation* createAssemblyOperation(const int32_t& type);
// 1 to 5.
PostCondition* createPostCondition(const int32_t& type);
// 1 to 6.
StartCondition* createStartCondition(const int32_t& type);
