#pragma once

// Log prefix made of a full function signature (as Q_FUNC_INFO gives it):
// "bool Foo::bar(int)" gives "Foo::bar()". The result lives in a buffer of the
// calling thread, valid until that thread calls again.
const char* shortFuncInfo(const char* signature);

// Non-fatal report of a failed internal check: one critical log line.
void reportAssert(const char* condition, const char* sourceFile, int line);
