#pragma once

#include <QString>

#include <memory>

// Named texts kept on this workstation; the client database is one.
class infWDOWorkstationStore
{
public:
    virtual ~infWDOWorkstationStore() = default;
    virtual bool setValue(const QString& key, const QString& value) = 0;
    virtual QString getValue(const QString& key) = 0;
};

// What the data layer needs of the running program: the workstation's current location, the
// logged-in user (for filters and update formulas), and the store of the workstation's settings.
// The application installs its own while it is set; until then every answer is none.
class infWDOContext
{
public:
    virtual ~infWDOContext() = default;
    virtual QString getCurrentLocationName() const { return {}; }
    // The login name and the full name of the logged-in user.
    virtual QString getCurrentUserName() const { return {}; }
    virtual QString getCurrentUserFullName() const { return {}; }
    virtual std::shared_ptr<infWDOWorkstationStore> getWorkstationStore() const { return nullptr; }
};

namespace modWDOContext {
// None restores the neutral context.
void setContext(std::shared_ptr<infWDOContext> context);
const infWDOContext& getContext();
} // namespace modWDOContext
