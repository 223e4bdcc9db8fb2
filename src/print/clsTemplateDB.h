#pragma once

// The label-template database. It does not exist on this platform yet; loading it succeeds
// with no templates, which the start-up tolerates.
class clsTemplateDB
{
public:
    void assignObject(const clsTemplateDB&) {}
    bool loadDB() { return true; }
};
