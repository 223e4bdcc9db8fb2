/*
 * Keeps a cardholder group in two parts: its settings as tagged text, compressed into the Contents
 * column, and its badge and slip designs, compressed into the Document column. A group can be read
 * without its designs; m_designLoaded records this, and saving then leaves the Document column
 * alone. Next to a design that was read, the group keeps the text and a copy of it, so that an
 * unchanged design is saved with the very text it came from. Loading fills in the settings first,
 * then the row's own columns, then the designs.
 */
#include "tracking/clsAdminResCardSource.h"

#include "base/modApp.h"
#include "tracking/clsAdminDBIRes.h"
#include "data/core/clsWDOAddress.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "objects/clsPictureData.h"
#include "base/modClasses.h"
#include "document/modCompressedString.h"
#include "document/modFileOpen.h"
#include "objects/clsObject.h"
#include "objects/clsTextField.h"
#include "objects/clsVFDatabase.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/RtfCodec.h"
#include "platform/CipherHelper.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"

#include <algorithm>

RALLYON_REGISTER_CLASS(clsAdminResCardSource);

namespace {
// These names tag blocks in stored groups, and the ones for import, watch list and duplicate
// records are also the keys of m_keptBlocks. With a changed name, blocks already stored would no
// longer be found.
const QString kDesign = QStringLiteral("CardSourceDesign");
const QString kTardySlip = QStringLiteral("TardySlipDesign");
const QString kImportSettings = QStringLiteral("ImportSettings");
const QString kHostLookupSettings = QStringLiteral("HostLookupSettings");
const QString kWatchListSettings = QStringLiteral("WatchListSettings");
const QString kDuplicateRecordSettings = QStringLiteral("DuplicateRecordSettings");

// A design read from its text. Text without the document's header is the bare data session that
// groups stored before they held documents: it becomes the session of an empty design.
std::shared_ptr<clsDocument> readDesign(const QString& text)
{
    // The result is never null: empty text gives a new document, and so does text that cannot be
    // read.
    auto document = std::make_shared<clsDocument>();
    if (text.isEmpty())
        return document;
    const auto& s = TaggedTextSerializer::instance();
    const auto header = document->getWKVHeader();
    const auto session = document->getWDOSession();
    // The old form needs both signs, no header tag and a session tag. All other text goes to the
    // document's own reader, and when that fails a new document is returned instead of the partly
    // filled one.
    if (!s.hasTag(text, header->getSaveTag()) && session && s.hasTag(text, session->getSaveTag()))
        session->readObject(s.readBlock(text, session->getSaveTag()));
    else if (!document->readObject(text))
        return std::make_shared<clsDocument>();
    return document;
}

// A line of the sample badge: the given text in one font, with the record columns it names.
std::shared_ptr<clsObject> badgeText(int x, int y, int width, int height, const QString& text, double points,
                                     bool bold, const QStringList& columns)
{
    RtfCodec::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.pointSize = points;
    f.bold = bold;
    RtfCodec::Paragraph p;
    p.alignment = RtfCodec::alCenter;
    p.runs = {{text, f}};
    // The paragraph mark gets the same format as the text, so the line has one font and size to
    // its end.
    p.markFormat = f;
    clsTextField field;
    field.getTextProperties()->setTextStyle(clsText::tsBox);
    field.getTextProperties()->setTextRTF(RtfCodec::write({p}));
    field.getTextProperties()->setCoordinates(x, y, width, height);
    field.getTextProperties()->getTextBoxProperties()->computeCoordinates(QString(), clsBoundingBox(0, 0, width, height));
    // Each column is registered under the name that stands between << and >> in the text. Text and
    // column list have to agree, so a new placeholder needs an entry in both.
    for (const QString& column : columns) {
        clsVFDatabase value;
        value.setFieldName(column);
        field.getCompositeField()->getVFList()->addVariableField(column, &value);
    }
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otTextField, &field);
    return object;
}

// The sample group's badge: a card (3.375 by 2.125 inches, in thousandths) with the attendee's
// name and company.
std::shared_ptr<clsDocument> sampleBadge(const clsWDOSession& session)
{
    constexpr int width = 3375;
    constexpr int height = 2125;
    auto document = std::make_shared<clsDocument>();
    document->setWDOSession(&session);
    clsTemplateInfo stock;
    // The template starts as a copy of the new document's own, so the properties not set below
    // keep their defaults.
    stock.assignObject(document->getPageSettings()->getTemplateInfo().get());
    stock.setPageWidth(width);
    stock.setPageHeight(height);
    // One row, one column and no margins or gaps make the page the size of the single card.
    stock.setRows(1);
    stock.setColumns(1);
    stock.setLeftMargin(0);
    stock.setTopMargin(0);
    stock.setRowSeparation(0);
    stock.setColumnSeparation(0);
    stock.setPageOrientation(1);
    document->getPageSettings()->setTemplateInfo(&stock);
    document->getPageSettings()->setDocumentDimensions(width, height);
    const auto objects = document->getDesigns()->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getObjects();
    // Starting at 150 with a width of 3375 - 300 = 3075, the box leaves 150 free on both sides.
    // The name runs from 450 to 1150 and the company from 1250 to 1750, which leaves 100 between
    // them and keeps both within the height of 2125.
    ObjectPtr name = badgeText(150, 450, width - 300, 700, QStringLiteral("<<FirstName>> <<LastName>>"), 24, true,
                               {QStringLiteral("FirstName"), QStringLiteral("LastName")});
    ObjectPtr company = badgeText(150, 1250, width - 300, 500, QStringLiteral("<<Company>>"), 16, false,
                                  {QStringLiteral("Company")});
    objects->addObject(name);
    objects->addObject(company);
    return document;
}
} // namespace

// The group has a document from the start, and the methods below replace it but never with null,
// so they use it without a check.
clsAdminResCardSource::clsAdminResCardSource()
    : m_document(std::make_shared<clsDocument>())
{
    // The slip design travels in the row's documents, never inside the settings block.
    m_trackOptions.getTardyOptions().setSerializeDocument(false);
}

// loadFromRS uses this date for a row without a valid LastModified, which makes such a group older
// than any saved one.
QDateTime clsAdminResCardSource::minimumDate() { return QDateTime(QDate(100, 1, 1), QTime(0, 0)); }

void clsAdminResCardSource::setDesignText(const QString& text)
{
    m_document = readDesign(text);
    // The text is kept exactly as it came, in the old form too, so that getDesignText can return
    // it unchanged.
    m_storedDesignText = text;
    // The snapshot must be a separate copy. If it pointed to m_document, every later edit would
    // change both and the design would always look unchanged.
    m_storedDesign = std::make_shared<clsDocument>();
    m_storedDesign->assignObject(m_document.get());
    const auto session = m_document->getWDOSession();
    m_storedSessionText = session ? session->writeObject() : QString();
    m_designLoaded = true;
}

// Returns the text that was read as long as neither session nor design has changed, and writes the
// document out anew otherwise. Without a snapshot, as after pointToLoadedDocument, it is always
// written anew.
QString clsAdminResCardSource::getDesignText() const
{
    if (!m_designLoaded)
        return QString();
    // Sessions compare by their text: the data layer's own comparison weighs the live command.
    const auto session = m_document->getWDOSession();
    if (m_storedDesign && (session ? session->writeObject() : QString()) == m_storedSessionText) {
        // The sessions are already known to be equal by text, so the snapshot borrows the live
        // session while the rest is compared. That keeps the session from deciding the result of
        // isSameAs.
        const auto kept = m_storedDesign->getWDOSession();
        m_storedDesign->pointToWDOSession(session);
        const bool same = m_document->isSameAs(m_storedDesign.get());
        // The snapshot gets its own session back whatever the result. Otherwise it would go on
        // sharing the live one and follow its later changes.
        m_storedDesign->pointToWDOSession(kept);
        if (same)
            return m_storedDesignText;
    }
    return m_document->writeObject();
}

void clsAdminResCardSource::setDocument(const clsDocument* document)
{
    const clsDocument empty;
    // The content is copied into the existing document, so the caller keeps its own object and
    // pointers to m_document stay valid. Null empties the design. The snapshot remains, and
    // getDesignText compares the new content with it.
    m_document->assignObject(document ? document : &empty);
    m_designLoaded = true;
}

void clsAdminResCardSource::pointToLoadedDocument(const std::shared_ptr<clsDocument>& document)
{
    if (!document)
        return;
    // Here the group shares the caller's document instead of copying it, so later edits by either
    // side show in both. Null is ignored.
    m_document = document;
    // The snapshot describes the former document. Dropping it makes getDesignText write out the
    // new one.
    m_storedDesign.reset();
    m_storedDesignText.clear();
    m_designLoaded = true;
}

void clsAdminResCardSource::assignObject(const clsAdminResCardSource& other)
{
    if (&other == this)
        return;
    const bool updating = m_updatingOnServer;
    m_saveDate = other.m_saveDate;
    m_id = other.m_id;
    m_name = other.m_name;
    m_image = other.m_image;
    m_description = other.m_description;
    // The design is copied into this group's own document object, so the two groups can be edited
    // apart. The object itself stays the same one, which GetLatestCopyFromServer has to allow for.
    m_document->assignObject(other.m_document.get());
    m_storedDesignText = other.m_storedDesignText;
    // The snapshot is shared by pointer, not copied. It is replaced rather than edited, apart from
    // the session swap that getDesignText undoes at once.
    m_storedDesign = other.m_storedDesign;
    m_storedSessionText = other.m_storedSessionText;
    m_keyFields.assignObject(&other.m_keyFields);
    m_isBuiltIn = other.m_isBuiltIn;
    m_trackOptions.assignObject(&other.m_trackOptions);
    m_includeBadgeDesign = other.m_includeBadgeDesign;
    m_keptBlocks = other.m_keptBlocks;
    m_hostLookup->assignObject(other.m_hostLookup.get());
    m_printerSelection = other.m_printerSelection;
    m_limitKioskFields = other.m_limitKioskFields;
    m_kioskFields = other.m_kioskFields;
    m_visibility = other.m_visibility;
    m_accessControlSettings = other.m_accessControlSettings;
    m_accessControlType = other.m_accessControlType;
    m_designLoaded = other.m_designLoaded;
    m_updatingOnServer = updating;
}

std::shared_ptr<clsWDOSession> clsAdminResCardSource::getWDOSession() const
{
    const auto own = m_designLoaded ? m_document->getWDOSession() : nullptr;
    // A session without an address or without connection settings leads to no data, so the caller
    // gets null and must check for it. The same holds for a group whose design was not loaded.
    if (!own || !own->getAddress() || own->getAddress()->getConnectionSettings().isEmpty())
        return nullptr;
    // The caller receives a copy, so changes made to it do not reach the design.
    auto session = std::make_shared<clsWDOSession>();
    session->assignObject(own.get());
    return session;
}

std::shared_ptr<clsAdminResCardSource> clsAdminResCardSource::newSampleCardSource()
{
    auto group = std::make_shared<clsAdminResCardSource>();
    group->setName(QStringLiteral("Attendees"));
    group->setDescription(QStringLiteral("The attendees of the sample database"));
    group->setIsBuiltIn(true);
    auto& k = group->getKeyFields();
    k.setIDField(QStringLiteral("AttendeeID"));
    k.setInfoField1(QStringLiteral("FirstName"));
    k.setInfoField2(QStringLiteral("LastName"));
    k.setInfoField3(QStringLiteral("Company"));
    k.setInfoField4(QStringLiteral("Title"));
    const QStringList report{QStringLiteral("FirstName"), QStringLiteral("LastName"), QStringLiteral("Company"),
                             QStringLiteral("Title"), QStringLiteral("AttendeeType"), QStringLiteral("Email"),
                             QStringLiteral("Phone"), QStringLiteral("Status")};
    // Report field n takes entry n - 1: field 1 is FirstName and field 8 is Status. The list must
    // keep at least eight entries for this loop.
    for (int n = 1; n <= 8; ++n)
        k.setReportField(n, report.at(n - 1));
    k.setLocationField(QStringLiteral("Location"));
    k.setArrivalDetailsField(QStringLiteral("Notes"));
    k.setStartDateField(QStringLiteral("ArrivalDate"));
    k.setPhotoField(QStringLiteral("Photo"));

    clsWDOAddress address;
    address.setDBType(dskSampleDatabase);
    address.setConnectionSettings(clsWDOAddress::getSampleDatabasePath());
    clsWDOSession session;
    session.setAddress(&address);
    session.getCommand()->setCommandType(cmdSelectStatement);
    session.getCommand()->setLinkedTable(QStringLiteral("Attendee"));
    // setDocument marks the design as loaded but makes no snapshot, so the first save writes the
    // badge out in full.
    group->setDocument(sampleBadge(session).get());
    return group;
}

clsDuplicateRecordSettings clsAdminResCardSource::getDuplicateRecordSettings() const
{
    clsDuplicateRecordSettings settings;
    // The settings are parsed from the kept block at each call and returned by value. A change
    // takes effect only when it is handed back through setDuplicateRecordSettings.
    settings.readObject(TaggedTextSerializer::instance().readBlock(m_keptBlocks.value(kDuplicateRecordSettings),
                                                                   kDuplicateRecordSettings));
    return settings;
}

void clsAdminResCardSource::setDuplicateRecordSettings(const clsDuplicateRecordSettings* settings)
{
    clsDuplicateRecordSettings copy;
    copy.assignObject(settings);
    // What is kept is the whole block with its tag, because writeObject puts it into the group's
    // text as it stands and the getter strips the tag itself.
    m_keptBlocks[kDuplicateRecordSettings] = copy.writeObject();
}

clsWatchListSettings clsAdminResCardSource::getWatchlistSettings() const
{
    clsWatchListSettings settings;
    // This object reads the block with its tag, unlike the duplicate record settings above.
    settings.readObject(m_keptBlocks.value(kWatchListSettings));
    return settings;
}

void clsAdminResCardSource::setWatchlistSettings(const clsWatchListSettings& settings)
{
    m_keptBlocks[kWatchListSettings] = settings.writeObject();
}

bool clsAdminResCardSource::doesIDBelongToThisCardSource(const QString& identifier) const
{
    return m_trackOptions.getAutoSelectOptions().meetsAutoSelection(identifier);
}

void clsAdminResCardSource::synchronizeKioskFields(const QStringList& columns)
{
    // Removes the names that are no longer among the columns and keeps the order of the rest. The
    // comparison is case-sensitive, new columns are not added, and an empty column list clears the
    // selection. remove_if only moves the names that stay to the front; erase then cuts off the
    // tail.
    m_kioskFields.erase(std::remove_if(m_kioskFields.begin(), m_kioskFields.end(),
                                       [&](const QString& f) { return !columns.contains(f); }),
                        m_kioskFields.end());
}

QString clsAdminResCardSource::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QVariantList kiosk;
    for (const QString& f : m_kioskFields)
        kiosk << f;
    // The kept blocks go in exactly as they were read or set, so import settings survive a save
    // although they are not parsed here. Access control settings are enciphered unless they are
    // empty. The badge design is not part of this text; it travels in the Document column.
    QString text = s.writeValue(QStringLiteral("CardSourceID"), m_id)
                 + s.writeString(QStringLiteral("Name"), m_name)
                 + s.writeString(QStringLiteral("Description"), m_description)
                 + s.writeBoolean(QStringLiteral("IsBuiltIn"), m_isBuiltIn)
                 + m_keyFields.writeObject()
                 + m_keptBlocks.value(kImportSettings)
                 + m_hostLookup->writeObject()
                 + m_trackOptions.writeObject()
                 + s.writeBoolean(QStringLiteral("IncludeBadgeDesign"), m_includeBadgeDesign)
                 + m_keptBlocks.value(kWatchListSettings)
                 + m_keptBlocks.value(kDuplicateRecordSettings)
                 + s.writeValue(QStringLiteral("WorkstationPrinterSelection"), m_printerSelection)
                 + s.writeBoolean(QStringLiteral("LimitKioskFields"), m_limitKioskFields)
                 + s.writeCollection(QStringLiteral("KioskFields"), kiosk)
                 + s.writeValue(QStringLiteral("AccessControlType"), m_accessControlType)
                 + s.writeBlock(QStringLiteral("CardSourceVisibility"), m_visibility.writeObject())
                 + s.writeString(QStringLiteral("AccessControlSettings"),
                                 m_accessControlSettings.isEmpty() ? QString() : CipherHelper().encipher(m_accessControlSettings));
    if (m_image)
        text += clsPictureData::writePicture(QStringLiteral("CardSourceImage"), m_image);
    return s.writeBlock(getSaveTag(), text);
}

bool clsAdminResCardSource::readObject(const QString& text)
{
    // Empty text is accepted and leaves the group as it is.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // Nested blocks come out first: their keys (a Name, an ID) are not the group's own.
    QString own = text;
    const QString keyFields = s.takeBlock(own, m_keyFields.getSaveTag());
    const QString track = s.takeBlock(own, m_trackOptions.getSaveTag());
    const QString visibility = s.takeBlock(own, QStringLiteral("CardSourceVisibility"));
    const QString hostLookup = s.takeBlock(own, kHostLookupSettings);
    if (!hostLookup.isEmpty())
        m_hostLookup->readObject(s.readBlock(hostLookup, kHostLookupSettings));
    for (const QString& name : {kImportSettings, kWatchListSettings, kDuplicateRecordSettings}) {
        // The block is kept with its tag, ready to be written back. A name missing from the text
        // leaves the block already held.
        const QString block = s.takeBlock(own, name);
        if (!block.isEmpty())
            m_keptBlocks[name] = block;
    }
    // Older blocks kept the registration's host-lookup switch in the group's own items.
    if (s.hasTag(own, QStringLiteral("EnableHostLookup")))
        setEnableRegistrationHostLookup(s.readBoolean(own, QStringLiteral("EnableHostLookup"), false));
    // A missing or non-numeric ID fails the conversion and leaves m_id alone, where a plain toInt
    // would have set it to 0.
    bool ok = false;
    const int id = s.readString(own, QStringLiteral("CardSourceID")).toInt(&ok);
    if (ok)
        m_id = id;
    m_name = s.readString(own, QStringLiteral("Name"));
    m_description = s.readString(own, QStringLiteral("Description"));
    m_isBuiltIn = s.readBoolean(own, QStringLiteral("IsBuiltIn"), false);
    if (!keyFields.isEmpty())
        m_keyFields.readObject(s.readBlock(keyFields, m_keyFields.getSaveTag()));
    if (!track.isEmpty())
        m_trackOptions.readObject(s.readBlock(track, m_trackOptions.getSaveTag()));
    // Text without this key counts as including the badge design, while a missing printer
    // selection keeps the present one.
    m_includeBadgeDesign = s.readBoolean(own, QStringLiteral("IncludeBadgeDesign"), true);
    m_printerSelection = s.readInt(own, QStringLiteral("WorkstationPrinterSelection"), m_printerSelection);
    m_limitKioskFields = s.readBoolean(own, QStringLiteral("LimitKioskFields"), false);
    // The list is emptied first, since the loop appends and a second read would otherwise add to
    // the fields of the first.
    m_kioskFields.clear();
    for (const QVariant& v : s.readCollection(own, QStringLiteral("KioskFields")))
        m_kioskFields << v.toString();
    // A group stored before access control existed has none.
    m_accessControlType = s.readInt(own, QStringLiteral("AccessControlType"), actNone);
    if (!visibility.isEmpty())
        m_visibility.readObject(s.readBlock(visibility, QStringLiteral("CardSourceVisibility")));
    const QString settings = s.readString(own, QStringLiteral("AccessControlSettings"));
    // Settings written before they were enciphered are taken as they stand.
    m_accessControlSettings = CipherHelper::isEnciphered(settings) ? CipherHelper().decipher(settings) : settings;
    if (s.hasTag(own, QStringLiteral("CardSourceImage")))
        m_image = clsPictureData::readPicture(own, QStringLiteral("CardSourceImage"));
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
    // The milliseconds are cut off, so 10:15:30.482 becomes 10:15:30. The same value stays in
    // m_saveDate and goes into LastModified, which keeps object and row equal. Merely asking for
    // the pairs therefore changes the save date.
    m_saveDate = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    const auto& s = TaggedTextSerializer::instance();
    // Wrapping the design in its own section lets loadFromRS tell this form from older rows and
    // lets the slip design share the column.
    QString design = s.writeBlock(kDesign, getDesignText());
    if (!getTardySlipDesignText().isEmpty())
        design += s.writeBlock(kTardySlip, getTardySlipDesignText());
    // The name goes out both as a column and inside Contents; when they differ, loadFromRS takes
    // the column.
    WDOColumnValuePairs pairs{{QStringLiteral("Name"), m_name},
                              {QStringLiteral("LastModified"), m_saveDate},
                              {QStringLiteral("Visibility"), m_visibility.writeObject()},
                              {QStringLiteral("Contents"), modCompressedString::writeObjectToCompressedBuffer(*this)}};
    // A group read without its documents does not hold them: writing would wipe the stored ones.
    if (m_designLoaded)
        pairs.addTokenValuePair(QStringLiteral("Document"), modCompressedString::compressString(design));
    return pairs;
}

bool clsAdminResCardSource::loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns)
{
    if (!modTableRow::isOnRow(recordset))
        return false;
    const QByteArray contents = modTableRow::readBytes(*recordset, QStringLiteral("Contents"));
    // A row without contents is refused before any field has changed.
    if (contents.isEmpty())
        return false;
    readObject(modCompressedString::decompressBuffer(contents));
    // The row's ID and name must be read after readObject, because they override the values in the
    // text. A group written before it had a row ID gets the real one here.
    m_id = modTableRow::readInt(*recordset, QStringLiteral("ID"));
    m_name = modTableRow::readText(*recordset, QStringLiteral("Name"));
    const QDateTime lastModified = modTableRow::readDate(*recordset, QStringLiteral("LastModified"));
    m_saveDate = lastModified.isValid() ? lastModified : minimumDate();
    // Without the binary columns the design fields and m_designLoaded stay untouched.
    if (readBinaryColumns) {
        const auto& s = TaggedTextSerializer::instance();
        const QString design = modCompressedString::decompressBuffer(modTableRow::readBytes(*recordset, QStringLiteral("Document")));
        // Older rows hold the bare design document.
        const bool sectioned = s.hasTag(design, kDesign);
        // An older row is passed on whole, and readDesign sorts out whether it is a document or a
        // bare session. This must come before the sample path is corrected, so that the snapshot
        // holds the session as stored and the correction shows up as a change.
        setDesignText(sectioned ? s.readBlock(design, kDesign) : design);
        // A sample design keeps working when the sample databases moved; the moved session then
        // differs from the stored one, so the next save writes it.
        if (sectioned)
            modFileOpen::rectifySampleDatabasesPath(*m_document);
        setTardySlipDesignText(s.readBlock(design, kTardySlip));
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
    // The flag is up only while modifyCardSource runs and comes down whether that returns true or
    // false.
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
    // The designs are asked for only when this group holds them, so a group read without them
    // stays that way.
    const auto stored = dbi ? dbi->getCardSourceFromID(m_id, m_designLoaded) : nullptr;
    if (!stored)
        return false;
    // These values are put aside in case the stored copy comes back without its designs. The
    // document is kept by pointer, not copied.
    const bool designLoaded = m_designLoaded;
    const auto document = m_document;
    const QString storedText = m_storedDesignText;
    const auto storedDesign = m_storedDesign;
    const QString storedSession = m_storedSessionText;
    const QString tardySlip = getTardySlipDesignText();
    // assignObject copies into the object that m_document points to, which is the very document
    // put aside above. A new one takes its place here so that the kept design is not overwritten.
    if (designLoaded && !stored->isDesignLoaded())
        m_document = std::make_shared<clsDocument>();
    assignObject(*stored);
    if (designLoaded && !stored->isDesignLoaded()) {
        // The design comes back together with its snapshot and texts, so getDesignText can still
        // recognise it as unchanged.
        m_document = document;
        m_storedDesignText = storedText;
        m_storedDesign = storedDesign;
        m_storedSessionText = storedSession;
        // The slip design is held in the track options, which assignObject has just replaced, so
        // it has to be set again.
        setTardySlipDesignText(tardySlip);
        // assignObject took over the stored copy's false. Left that way, the next save would leave
        // out the Document column and lose edits to the design.
        m_designLoaded = true;
    }
    return true;
}

bool clsAdminResCardSource::ExistsOnServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->doesCardSourceExist(m_id);
}
