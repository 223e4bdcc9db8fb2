#pragma once

#include <QString>

// The passport reader's settings: whether the risk factor is shown, and which of the library's
// field identifiers (up to five, tried in order) answer each scanner field code.
class AssureTecReaderSettings
{
public:
    static constexpr int kAlternatives = 5;

    QString writeSettings() const;
    void readSettings(const QString& text);
    // Empty when the code has no identifier at that index.
    QString getFieldId(int fieldCode, int index) const;
    bool getDisplayRiskFactor() const { return m_displayRiskFactor; }
    void setDisplayRiskFactor(bool value) { m_displayRiskFactor = value; }

private:
    bool m_displayRiskFactor = false;
};
