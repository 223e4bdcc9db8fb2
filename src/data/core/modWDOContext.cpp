/*
 * Keeps one shared context that is never null: it starts as a default infWDOContext, and setting
 * null installs a fresh default.
 */
#include "data/core/infWDOContext.h"

namespace modWDOContext {

namespace {
std::shared_ptr<infWDOContext>& installed()
{
    static std::shared_ptr<infWDOContext> context = std::make_shared<infWDOContext>();
    return context;
}
} // namespace

void setContext(std::shared_ptr<infWDOContext> context)
{
    installed() = context ? std::move(context) : std::make_shared<infWDOContext>();
}

const infWDOContext& getContext() { return *installed(); }

} // namespace modWDOContext
