#include "company/QuendelServerTransaction.h"

bool QuendelServerTransaction::BeginTransaction() { return true; }
bool QuendelServerTransaction::EndTransaction() { return true; }
