#pragma once

// A transaction on one row of the company database under its data lock.
class QuendelServerTransaction
{
public:
    bool BeginTransaction();
    bool EndTransaction();
};
