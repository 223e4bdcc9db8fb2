#pragma once

// The user's preferred settings of new printer settings. Only what the defaults read is kept so
// far; the printer subsystem gives the rest.
class PrinterOptions
{
public:
    bool getSpoolEachPage() const { return m_spoolEachPage; }
    void setSpoolEachPage(bool spool) { m_spoolEachPage = spool; }

private:
    bool m_spoolEachPage = false;
};
