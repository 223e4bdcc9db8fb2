/*
 * Holds the one factory in a function-local static, which is built at its first use whichever
 * caller comes first.
 */
#include "admin/WatchListService.h"

namespace {
WatchListService::Factory& factory()
{
    static WatchListService::Factory f;
    return f;
}
} // namespace

void WatchListService::setFactory(Factory f) { factory() = std::move(f); }

std::shared_ptr<WatchListService> WatchListService::create()
{
    return factory() ? factory()() : nullptr;
}
