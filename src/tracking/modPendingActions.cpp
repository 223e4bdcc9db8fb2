/*
 * Keeps a journal of check-ins and check-outs so that an interrupted one can be settled later.
 * recordIntent writes an entry with the old and new record values, and clearIntent removes it by
 * the key recordIntent assigned; an entry still there marks an action that was not finished.
 * resolvePendingActions reads these leftovers and lets the log decide: a logged action is
 * completed in the record, an unlogged one is undone. Only columns that still hold the expected
 * value are changed, so a repeated run does no harm to later edits.
 */
#include "tracking/modPendingActions.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "platform/AppLogger.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/modAdminLogCodes.h"
#include "tracking/modVACheckInOut.h"
#include "util/modFilePathsCommon.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

namespace modPendingActions {

namespace {

// Ends each key and is also the filter by which readPendingActions finds the entries, so both
// depend on it.
const QString kSuffix = QStringLiteral(".pending");

std::function<void(const QString&)>& observerRef()
{
    static std::function<void(const QString&)> observer;
    return observer;
}

// JSON cannot carry the type of a database value, so each value is stored as text with its type
// number. Bytes go through Base64, as they need not form valid text. Null gets its own mark to
// stay distinct from an empty text.
QJsonArray writePairs(const clsTokenValuePairList& pairs)
{
    QJsonArray array;
    for (const auto& [token, value] : pairs) {
        QJsonObject item{{QStringLiteral("column"), token}};
        if (value.isNull()) {
            item.insert(QStringLiteral("null"), true);
        } else {
            item.insert(QStringLiteral("type"), value.metaType().id());
            item.insert(QStringLiteral("value"), value.metaType().id() == QMetaType::QByteArray
                                                     ? QString::fromLatin1(value.toByteArray().toBase64())
                                                     : value.toString());
        }
        array.append(item);
    }
    return array;
}

clsTokenValuePairList readPairs(const QJsonArray& array)
{
    clsTokenValuePairList pairs;
    for (const QJsonValue& entry : array) {
        const QJsonObject item = entry.toObject();
        QVariant value;
        // For an entry marked as null the value stays an invalid QVariant, which sameValue treats
        // as null.
        if (!item.value(QStringLiteral("null")).toBool()) {
            const QMetaType type(item.value(QStringLiteral("type")).toInt());
            const QString text = item.value(QStringLiteral("value")).toString();
            value = type.id() == QMetaType::QByteArray ? QVariant(QByteArray::fromBase64(text.toLatin1())) : QVariant(text);
            // Text is converted back to its recorded type: the integer 5 was kept as "5" and
            // becomes an integer again. Strings and byte arrays are already in their final form.
            if (type.isValid() && type.id() != QMetaType::QByteArray && type.id() != QMetaType::QString)
                value.convert(type);
        }
        pairs.addTokenValuePair(item.value(QStringLiteral("column")).toString(), value);
    }
    return pairs;
}

// Null equals only null, not an empty text. Other values are compared as text, so an integer 5
// from the journal equals a "5" read from the record; bytes are compared as bytes.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (a.metaType().id() == QMetaType::QByteArray || b.metaType().id() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    return a.toString() == b.toString();
}

QString actionName(int action)
{
    return action == laCheckIn || action == laCheckedInRepeated ? QStringLiteral("check-in") : QStringLiteral("check-out");
}

// Waits is the one outcome that keeps the journal entry; after the other three it is deleted.
enum class Outcome { Completed, Undone, Dropped, Waits };

// Brings one pending action to an end; text says what was done.
Outcome resolveOne(const PendingAction& a, QString& text)
{
    const auto res = modApp::getDBIRes();
    const auto log = modApp::getDBILog();
    // The text is still empty here, so this kind of waiting is neither logged nor reported.
    if (!res || !log || !log->isLinked())
        return Outcome::Waits;
    const auto group = res->getCardSourceFromID(a.cardSourceId, true);
    if (!group) {
        text = modCLShare::translate(QStringLiteral("The interrupted <ST> of <ST> was dropped: its group no longer exists."),
                                     {actionName(a.action), a.cardHolderId});
        return Outcome::Dropped;
    }
    // Above zero the action counts as logged, at zero as not logged. A negative result leaves the
    // question open, and nothing may be changed on a guess, so the entry waits.
    const int logged = log->findPersonLogEntry(a.cardSourceId, a.cardHolderId, a.action, a.eventDate);
    const auto session = group->getWDOSession();
    if (logged < 0 || !session || !session->synchronizeForAdd()) {
        text = modCLShare::translate(QStringLiteral("The interrupted <ST> of <ST> (<ST>) could not be resolved yet; it is "
                                                    "tried again at the next start."),
                                     {actionName(a.action), a.cardHolderId, group->getName()});
        return Outcome::Waits;
    }
    // Has to come before the edit below, which addresses the record by the recordset's current
    // position.
    if (!modVACheckInOut::findRecordByID(group.get(), session.get(), a.cardHolderId)) {
        text = modCLShare::translate(QStringLiteral("The interrupted <ST> of <ST> (<ST>) was dropped: the record no longer "
                                                    "exists."),
                                     {actionName(a.action), a.cardHolderId, group->getName()});
        return Outcome::Dropped;
    }
    clsWDORecordset* recordset = session->getRecordset().get();
    const clsTokenValuePairList change = logged > 0 ? completeValues(a, recordset) : undoValues(a, recordset);
    // With nothing to change the action counts as settled without an edit. That is the case when
    // an earlier run changed the record but ended before its entry was removed.
    if (!change.isEmpty() && !recordset->editRecord(recordset->getAbsolutePosition(), &change, nullptr)) {
        text = modCLShare::translate(QStringLiteral("The interrupted <ST> of <ST> (<ST>) could not be resolved yet; it is "
                                                    "tried again at the next start."),
                                     {actionName(a.action), a.cardHolderId, group->getName()});
        return Outcome::Waits;
    }
    text = modCLShare::translate(logged > 0 ? QStringLiteral("The interrupted <ST> of <ST> (<ST>) was completed.")
                                            : QStringLiteral("The interrupted <ST> of <ST> (<ST>) was undone."),
                                 {actionName(a.action), a.cardHolderId, group->getName()});
    return logged > 0 ? Outcome::Completed : Outcome::Undone;
}

} // namespace

QString getJournalFolder()
{
    return QDir(modFilePathsCommon::getApplicationDataFolder()).filePath(QStringLiteral("Pending Actions"));
}

// Sets action.key, which the caller needs for clearIntent. On false no entry was kept.
bool recordIntent(PendingAction& action)
{
    const QString folder = getJournalFolder();
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return false;
    // The owner also needs the execute right, without which a folder cannot be entered on Unix
    // systems.
    QFile::setPermissions(folder, ownerOnly | QFileDevice::ExeOwner);
    // A new unique name for each entry keeps one pending action from overwriting another.
    action.key = QUuid::createUuid().toString(QUuid::WithoutBraces) + kSuffix;
    // The time is kept in UTC with milliseconds, so it still names the same moment if the time
    // zone changes before the log is searched for it.
    const QJsonObject entry{
        {QStringLiteral("cardSourceId"), action.cardSourceId},
        {QStringLiteral("cardHolderId"), action.cardHolderId},
        {QStringLiteral("action"), action.action},
        {QStringLiteral("locationId"), action.locationId},
        {QStringLiteral("eventDate"), action.eventDate.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("newValues"), writePairs(action.newValues)},
        {QStringLiteral("oldValues"), writePairs(action.oldValues)},
    };
    // The record values may be personal: the entry is the owner's only. QSaveFile writes it whole
    // and flushes it to the disk before it counts as kept.
    QSaveFile file(QDir(folder).filePath(action.key));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set before the values are written, so they do not lie in a file with wider rights in the
    // meantime.
    file.setPermissions(ownerOnly);
    file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    // An error in the write above also shows here, since QSaveFile refuses to commit after a
    // failed write.
    if (!file.commit()) {
        modCLShare::reportError(QStringLiteral("modPendingActions.recordIntent"), modCLShare::kErrRuntime,
                                file.errorString());
        return false;
    }
    return true;
}

void clearIntent(const QString& key)
{
    if (!key.isEmpty())
        QFile::remove(QDir(getJournalFolder()).filePath(key));
}

QList<PendingAction> readPendingActions()
{
    QList<PendingAction> actions;
    const QDir folder(getJournalFolder());
    // Sorting by time puts the newest first; reversed, the oldest entry is settled first, so
    // several actions on one record are handled in the order of their files.
    for (const QString& name : folder.entryList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Time | QDir::Reversed)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject entry = QJsonDocument::fromJson(file.readAll()).object();
        if (entry.isEmpty())
            continue;   // a write cut short never replaced a kept entry: nothing of it was acted on
        PendingAction a;
        a.key = name;
        a.cardSourceId = entry.value(QStringLiteral("cardSourceId")).toInt();
        a.cardHolderId = entry.value(QStringLiteral("cardHolderId")).toString();
        a.action = entry.value(QStringLiteral("action")).toInt();
        a.locationId = entry.value(QStringLiteral("locationId")).toInt();
        a.eventDate = QDateTime::fromString(entry.value(QStringLiteral("eventDate")).toString(), Qt::ISODateWithMs).toLocalTime();
        a.newValues = readPairs(entry.value(QStringLiteral("newValues")).toArray());
        a.oldValues = readPairs(entry.value(QStringLiteral("oldValues")).toArray());
        actions << a;
    }
    return actions;
}

// The recordset must stand on the person's record. If a column went from "Out" to "In", it is set
// back only while it still reads "In"; a different value was put there since and stays. Columns
// the action did not alter are passed over.
clsTokenValuePairList undoValues(const PendingAction& action, clsWDORecordset* recordset)
{
    clsTokenValuePairList change;
    for (const auto& [column, value] : action.newValues) {
        const QVariant old = action.oldValues.getValueForToken(column);
        if (!sameValue(old, value) && sameValue(recordset->getFieldValue(column), value))
            change.addTokenValuePair(column, old);
    }
    return change;
}

// The mirror image of undoValues: a new value is written only where the old one still stands. For
// a count going from 3 to 4, a record with 3 gets 4, while one with 4 or 7 is left alone.
clsTokenValuePairList completeValues(const PendingAction& action, clsWDORecordset* recordset)
{
    clsTokenValuePairList change;
    for (const auto& [column, value] : action.newValues) {
        const QVariant old = action.oldValues.getValueForToken(column);
        if (!sameValue(old, value) && sameValue(recordset->getFieldValue(column), old))
            change.addTokenValuePair(column, value);
    }
    return change;
}

QStringList resolvePendingActions()
{
    QStringList texts;
    // The entries are read in full before the loop starts, so deleting their files on the way does
    // not disturb it.
    for (const PendingAction& a : readPendingActions()) {
        QString text;
        const Outcome outcome = resolveOne(a, text);
        if (outcome != Outcome::Waits)
            clearIntent(a.key);
        if (!text.isEmpty()) {
            modCLShare::writeLogLine(text, outcome == Outcome::Waits ? llError : llInfo);
            texts << text;
        }
    }
    return texts;
}

// Replaces the previous observer; an empty function switches the reports off.
void setStepObserver(std::function<void(const QString& step)> observer) { observerRef() = std::move(observer); }

// Without an observer this does nothing. Otherwise the observer runs within the call, and the
// caller goes on only when it returns.
void reachStep(const QString& step)
{
    if (observerRef())
        observerRef()(step);
}

} // namespace modPendingActions
