#pragma once

// The card sources (cardholder groups) of the company; filled from the company database.
class clsCardSourceList
{
public:
    void assignObject(const clsCardSourceList&) {}
    bool loadCardSources();
    int getNumberOfCardSources() const { return 0; }
};
