#pragma once

// Runtime diagnostics: the text goes to the standard error stream (or the
// standard output stream) and is flushed at once; a null text writes nothing.
void printRuntimeError(const char* text);
void printRuntimeText(const char* text);
