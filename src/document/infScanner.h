#pragma once

#include "document/clsKeptSection.h"

// The ID-document scanner settings a document carries.
class infScanner : public clsKeptSection
{
};
