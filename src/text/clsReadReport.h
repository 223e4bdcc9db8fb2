#pragma once

#include <QStringList>

// Collects, for one read of a stored text (a document, a template, a column), what the read could
// not take in, so that it is reported once for the whole read instead of once per item: class
// names that the class factory cannot create, and pictures whose bytes no image format here
// decodes (those are kept as they are), and damage: a list whose count disagrees with its items, a
// section that cannot be read. The read keeps what it could read. A report that starts while
// another runs adds to the outer one; the outermost reports when it ends, unless its owner tells
// the user itself.
class clsReadReport
{
public:
    clsReadReport();
    ~clsReadReport();
    clsReadReport(const clsReadReport&) = delete;
    clsReadReport& operator=(const clsReadReport&) = delete;

    // True when the read lost something: items of a class it could not create, or damage it noted.
    bool isDamaged() const;
    QStringList getUnknownClassNames() const;
    QStringList getDamage() const;
    int getUndecodedPictureCount() const;
    // The owner tells the user of the unknown classes and the damage itself; the report does not.
    void setReportedByOwner(bool value) { m_reportedByOwner = value; }

    static bool isReading();
    // Notes a class name for the running read; false when no read is running.
    static bool noteUnknownClass(const QString& className, bool itemKept = false);
    static bool noteUndecodedPicture();
    // Notes damage for the running read; false when no read is running.
    static bool noteDamage(const QString& description);
    // Notes damage for the running read, or reports it under the procedure's name when none runs.
    static void noteOrReportDamage(const QString& procedureName, const QString& description);

private:
    bool m_outermost = false;
    bool m_reportedByOwner = false;
};
