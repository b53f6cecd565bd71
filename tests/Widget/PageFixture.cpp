#include "PageFixture.h"

// The fixture's Qt objects get their meta-object code beside this file.
