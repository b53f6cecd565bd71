#pragma once

class Loggable;

// The failure codes of a support's open, parse and write operations, logged
// the same way by every model class that loads or stores itself.

// True (after its line) for -1, -2 and -5 from opening an object's block.
bool reportLoadFailure(const Loggable& owner, int rc, const char* file, const char* function);
// Logs -4 and -3 from ending a store; returns rc.
int reportStoreEnd(const Loggable& owner, int rc, const char* file, const char* function);
