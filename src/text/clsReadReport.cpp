/*
 * Gathers the problems met while stored data is read and reports them together when the outermost
 * read ends. Reports nest through a depth counter in one shared record: the first constructor
 * clears it, inner ones add to it, and the last destructor shows or logs the contents. The static
 * note functions need no report object and return false when no read is running, so the caller can
 * report at once. A handler installed at start-up feeds unknown class names into the same record.
 */
#include "text/clsReadReport.h"
#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "text/modMessages.h"
#include "util/modStoredText.h"


namespace {
struct Collected {
    int depth = 0;
    QStringList unknownNames;
    QStringList damage;
    bool damaged = false;
    int undecodedPictures = 0;
};

Collected& collected()
{
    // A function-local static is built on first use, so it is ready even if a note arrives during
    // static initialisation.
    static Collected c;
    return c;
}

// Stored data (not a document file) read with damage; what could be read was kept.
void showMsgDamagedData(const QString& details)
{
    modCLShare::showMessage(QStringLiteral("The stored data is damaged; what could be read was kept:\r\n<ST>"),
                            modCLShare::vbExclamation, QStringLiteral("Damaged Data"), true, {details});
}

// A class name the factory cannot create is noted for the running read, else told at once.
[[maybe_unused]] const bool unknownClassHandlerInstalled = (modClasses::setUnknownClassHandler([](const QString& className) {
    // itemKept keeps its default of false here, so a class the factory cannot create also marks
    // the read as damaged.
    if (!clsReadReport::noteUnknownClass(className))
        modMessages::showMsgCannotInstantiateClass(className);
}), true);
}

clsReadReport::clsReadReport()
{
    Collected& c = collected();
    m_outermost = c.depth == 0;
    // Only the outermost report starts afresh; clearing in an inner one would lose what the outer
    // read has noted so far.
    if (m_outermost)
        c = Collected{};
    ++c.depth;
}

clsReadReport::~clsReadReport()
{
    Collected& c = collected();
    --c.depth;
    // An inner report leaves its notes for the outer one, so setReportedByOwner has an effect only
    // on the outermost.
    if (!m_outermost)
        return;
    // The depth is already 0 here, so isReading() is false while these messages show.
    if (!m_reportedByOwner && !c.damage.isEmpty())
        showMsgDamagedData(c.damage.join(QStringLiteral("\r\n")));
    if (!m_reportedByOwner && !c.unknownNames.isEmpty())
        modMessages::showMsgCannotInstantiateClass(c.unknownNames.join(QStringLiteral(", ")));
    // Pictures go to the log whether or not the owner does the reporting.
    if (c.undecodedPictures > 0)
        modCLShare::writeLogLine(QStringLiteral("%1 picture(s) in an image format that cannot be shown here were "
                                                "kept as they are.")
                                     .arg(c.undecodedPictures),
                                 1);
    // An owner that reports for itself must fetch the notes before its report is destroyed.
    c = Collected{};
}

// The getters read the shared record, so an inner report also sees what the outer read noted
// before it.
bool clsReadReport::isDamaged() const { return collected().damaged; }
QStringList clsReadReport::getUnknownClassNames() const { return collected().unknownNames; }
QStringList clsReadReport::getDamage() const { return collected().damage; }
int clsReadReport::getUndecodedPictureCount() const { return collected().undecodedPictures; }
bool clsReadReport::isReading() { return collected().depth > 0; }

bool clsReadReport::noteUnknownClass(const QString& className, bool itemKept)
{
    Collected& c = collected();
    if (c.depth == 0)
        return false;
    if (!c.unknownNames.contains(className))
        c.unknownNames.append(className);
    // A name whose item was kept is still listed, but does not count as a loss.
    if (!itemKept)
        c.damaged = true;
    return true;
}

bool clsReadReport::noteUndecodedPicture()
{
    Collected& c = collected();
    if (c.depth == 0)
        return false;
    ++c.undecodedPictures;
    return true;
}

bool clsReadReport::noteDamage(const QString& description)
{
    Collected& c = collected();
    if (c.depth == 0)
        return false;
    // Repeated descriptions are listed once, so ten equal faults give one line in the message.
    if (!c.damage.contains(description))
        c.damage.append(description);
    c.damaged = true;
    return true;
}

void clsReadReport::noteOrReportDamage(const QString& procedureName, const QString& description)
{
    // noteDamage returns false outside a read, and the damage is then reported as an error
    // straight away.
    if (!noteDamage(description))
        modCLShare::reportError(procedureName, modStoredText::kErrDamagedData, description);
}
