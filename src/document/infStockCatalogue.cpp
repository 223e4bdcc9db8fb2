/*
 * Keeps one shared catalogue in a function-local static, created on first use; installing again
 * replaces it, and installing null removes it.
 */
#include "document/infStockCatalogue.h"

namespace modStockCatalogue {
namespace {
std::shared_ptr<infStockCatalogue>& installed()
{
    static std::shared_ptr<infStockCatalogue> catalogue;
    return catalogue;
}
} // namespace

void install(const std::shared_ptr<infStockCatalogue>& catalogue) { installed() = catalogue; }
std::shared_ptr<infStockCatalogue> get() { return installed(); }
} // namespace modStockCatalogue
