#pragma once

// The label-template database. It is not built yet: loading it says so in the log and fails,
// which the start-up tolerates.
class clsTemplateDB
{
public:
    void assignObject(const clsTemplateDB&) {}
    bool loadDB();
};
