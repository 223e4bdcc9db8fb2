#pragma once

#include <QString>

// What the company database's own code asks of its account tables, whose interface the accounts
// area implements: the name shown for an account (the owner of a data lock).
class infAccountNames
{
public:
    virtual ~infAccountNames() = default;
    // The account's login name; empty when there is no account of the ID.
    virtual QString getUsernameForUserID(int userId) = 0;
};
