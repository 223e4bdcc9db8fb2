#include "tracking/clsCardSourceList.h"

// No card source can be read until the company database holds them.
bool clsCardSourceList::loadCardSources() { return true; }
