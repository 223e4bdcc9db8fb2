#include "tracking/clsAdminResCardSource.h"

#include "app/modApp.h"
#include "company/clsAdminDBIRes.h"
#include "document/modClasses.h"
#include "document/modCompressedString.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsAdminResCardSource);

namespace {
const QString kDesign = QStringLiteral("CardSourceDesign");
const QString kTardySlip = QStringLiteral("TardySlipDesign");
const QString kSettings = QStringLiteral("CardSourceSettings");
} // namespace

QDateTime clsAdminResCardSource::minimumDate() { return QDateTime(QDate(100, 1, 1), QTime(0, 0)); }

void clsAdminResCardSource::setDesignText(const QString& text)
{
    m_designText = text;
    m_designLoaded = true;
}

QString clsAdminResCardSource::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("Name"), m_name) + m_visibility.writeObject()
                                          + s.writeBlock(kSettings, m_settings));
}

bool clsAdminResCardSource::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    QString content = text;
    const QString visibility = s.takeBlock(content, m_visibility.getSaveTag());
    if (!visibility.isEmpty())
        m_visibility.readObject(visibility);
    m_name = s.readString(content, QStringLiteral("Name"), m_name);
    m_settings = s.readBlock(content, kSettings);
    return true;
}

bool clsAdminResCardSource::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminResCardSource*>(&other);
    if (!o)
        return false;
    assignObject(*o);
    return true;
}

WDOColumnValuePairs clsAdminResCardSource::getColumnValuePairs()
{
    const QDateTime now = Clock::currentDateTime();
    m_saveDate = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    const auto& s = TaggedTextSerializer::instance();
    QString design = s.writeBlock(kDesign, m_designText);
    if (!m_tardySlipText.isEmpty())
        design += s.writeBlock(kTardySlip, m_tardySlipText);
    return {{QStringLiteral("Name"), m_name},
            {QStringLiteral("LastModified"), m_saveDate},
            {QStringLiteral("Visibility"), m_visibility.writeObject()},
            {QStringLiteral("Contents"), modCompressedString::writeObjectToCompressedBuffer(*this)},
            {QStringLiteral("Document"), modCompressedString::compressString(design)}};
}

bool clsAdminResCardSource::loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns)
{
    if (!modTableRow::isOnRow(recordset))
        return false;
    const QByteArray contents = modTableRow::readBytes(*recordset, QStringLiteral("Contents"));
    if (contents.isEmpty())
        return false;
    readObject(modCompressedString::decompressBuffer(contents));
    m_id = modTableRow::readInt(*recordset, QStringLiteral("ID"));
    m_name = modTableRow::readText(*recordset, QStringLiteral("Name"));
    const QDateTime lastModified = modTableRow::readDate(*recordset, QStringLiteral("LastModified"));
    m_saveDate = lastModified.isValid() ? lastModified : minimumDate();
    if (readBinaryColumns) {
        const auto& s = TaggedTextSerializer::instance();
        const QString design = modCompressedString::decompressBuffer(modTableRow::readBytes(*recordset, QStringLiteral("Document")));
        // Older rows hold the bare design document.
        m_designText = s.hasTag(design, kDesign) ? s.readBlock(design, kDesign) : design;
        m_tardySlipText = s.readBlock(design, kTardySlip);
        m_designLoaded = true;
    }
    return true;
}

bool clsAdminResCardSource::AddToServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->addCardSource(this);
}

bool clsAdminResCardSource::UpdateOnServer()
{
    auto dbi = modApp::getDBIRes();
    if (!dbi)
        return false;
    m_updatingOnServer = true;
    const bool ok = dbi->modifyCardSource(this);
    m_updatingOnServer = false;
    return ok;
}

bool clsAdminResCardSource::DeleteFromServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->deleteCardSource(m_id);
}

bool clsAdminResCardSource::GetLatestCopyFromServer()
{
    auto dbi = modApp::getDBIRes();
    const auto stored = dbi ? dbi->getCardSourceFromID(m_id, m_designLoaded) : nullptr;
    if (!stored)
        return false;
    const bool designLoaded = m_designLoaded;
    const QString design = m_designText;
    const QString tardySlip = m_tardySlipText;
    assignObject(*stored);
    if (designLoaded && !stored->isDesignLoaded()) {
        m_designText = design;
        m_tardySlipText = tardySlip;
        m_designLoaded = true;
    }
    return true;
}

bool clsAdminResCardSource::ExistsOnServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->doesCardSourceExist(m_id);
}
