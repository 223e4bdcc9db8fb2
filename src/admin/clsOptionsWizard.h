#pragma once

#include <QString>

// The choices the designer's welcome dialog and new-document wizard start with next time: how to
// start (1 new, 2 open, 3 open recent, 4 sample), guided setup, double-sided, the database choice
// (13 none, 14 existing, 15 sample, 16 new) and the sample table. Kept in the user's preferences
// as "OptionsWizard".
class clsOptionsWizard
{
public:
    int getStartOption() const { return m_startOption; }
    void setStartOption(int option) { m_startOption = option; }
    bool getUseGuidedSetup() const { return m_useGuidedSetup; }
    void setUseGuidedSetup(bool use) { m_useGuidedSetup = use; }
    bool getMakeDoubleSided() const { return m_makeDoubleSided; }
    void setMakeDoubleSided(bool doubleSided) { m_makeDoubleSided = doubleSided; }
    // A value outside 13 to 16 stores 15, the sample databases.
    void setDatabaseOption(int option);
    int getDatabaseOption() const { return m_databaseOption; }
    QString getSampleTableName() const { return m_sampleTableName; }
    void setSampleTableName(const QString& name) { m_sampleTableName = name; }

    // Given no object, nothing changes.
    void assignObject(const clsOptionsWizard* other);
    QString getSaveTag() const { return QStringLiteral("OptionsWizard"); }
    QString writeObject() const;
    // A missing key gives its read default; a missing start option keeps the one held.
    void readObject(const QString& text);

private:
    int m_startOption = 1;
    QString m_sampleTableName;
    bool m_useGuidedSetup = true;
    bool m_makeDoubleSided = false;
    int m_databaseOption = 15;
};
