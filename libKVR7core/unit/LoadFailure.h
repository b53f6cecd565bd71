#pragma once

class Loggable;

// Whether a positioning code of a persistence support stops a load: every
// negative code does. -1, -2 and -5 are logged as "can not open the file",
// "Parse error" and "Reading file error", any other as "Load error" and the code.
bool isLoadFailure(const Loggable& owner, int rc, const char* file, const char* function);
