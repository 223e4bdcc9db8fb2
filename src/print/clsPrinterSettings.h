#pragma once

// The draw context still reads this name until it moves to render; the section lives in document.
#include "document/clsPrinterSettings.h"
