#pragma once

// The program's own clipboard of copied design objects.
class clsClipboard
{
public:
    void assignObject(const clsClipboard&) {}
};
