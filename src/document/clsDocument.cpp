/*
 * Holds the sections of one document together and turns them into tagged text and back. Writing
 * puts the section blocks into one root block and, when the settings hold a server key, ends it
 * with a signature over that content. Reading converts older text first, narrows a signed text to
 * its signed part, and then hands the sections their blocks by name. Drawing and questions about
 * the content go to the designs and the ID modules, whose answers are combined. The run-time flag
 * decides whether the session is the document's own or the host's, and with it whether the session
 * is copied, written and read.
 */
#include "document/clsDocument.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "base/modColor.h"
#include "data/core/clsWDOAddress.h"
#include "data/format/clsDropDownLists.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/session/clsWDOSession.h"
#include "document/clsEditHistory.h"
#include "document/clsIDModules.h"
#include "document/clsOptionsImageImportExport.h"
#include "document/clsPrintOptions.h"
#include "document/clsPrinterSettings.h"
#include "text/clsReadReport.h"
#include "document/clsScannerScanShell.h"
#include "base/modColor.h"
#include "document/modBufferIO.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"

#include <QFileInfo>

#include <atomic>

RALLYON_REGISTER_CLASS(clsDocument);

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kExportOptions = QStringLiteral("ExportOptions");
const QString kScanner = QStringLiteral("Scanner");
// The signature of a signed document, after its last section.
const QString kServerSignature = QStringLiteral("ServerSignature");

// Copies the section given into the document's own; none resets it and hands the default back.
template <class T>
void copyInto(T& own, std::shared_ptr<T>& given)
{
    // The pointer is the caller's own variable, so the new default object is in the caller's hands
    // afterwards. The document's section keeps its address, and pointers handed out earlier by the
    // accessors stay valid.
    if (!given)
        given = std::make_shared<T>();
    own.assignObject(*given);
}
}

clsDocument::clsDocument()
    : m_header(std::make_shared<clsWKVHeader>()),
      m_pageSettings(std::make_shared<clsPageSettings>()),
      m_history(std::make_shared<clsEditHistory>()),
      m_session(std::make_shared<clsWDOSession>())
{
    // Documents of a shared company database read their records from it by default.
    if (modApp::getCompanyDatabaseType() != cdtCompanyFile)
        m_session->getAddress()->setDBType(dskCompanyDatabase);
    // Once these are made, no section pointer is null. The session is the one member pointer that
    // can be exchanged later, even for null, which is why it is tested before use while the others
    // are not.
    m_printOptions = std::make_shared<clsPrintOptions>();
    m_printerSettings = std::make_shared<clsPrinterSettings>();
    m_documentSettings = std::make_shared<clsDocumentSettings>();
    m_designs = std::make_shared<clsCollDesigns>();
    m_idModules = std::make_shared<clsIDModules>();
    m_scanner = std::make_shared<clsScannerScanShell>();
    m_dropDownLists = std::make_shared<clsDropDownLists>();
    m_exportOptions = std::make_shared<clsOptionsImageImportExport>();
    setZoomValue(100);
}

clsDocument::~clsDocument() = default;

// ---- sections

void clsDocument::assignWKVHeader(std::shared_ptr<clsWKVHeader>& header)
{
    if (!header)
        header = std::make_shared<clsWKVHeader>();
    m_header->assignObject(header.get());
}

void clsDocument::assignPageSettings(std::shared_ptr<clsPageSettings>& pageSettings)
{
    if (!pageSettings)
        pageSettings = std::make_shared<clsPageSettings>();
    m_pageSettings->assignObject(pageSettings.get());
}

void clsDocument::assignPrintOptions(std::shared_ptr<clsPrintOptions>& printOptions) { copyInto(*m_printOptions, printOptions); }

void clsDocument::assignPrinterSettings(std::shared_ptr<clsPrinterSettings>& printerSettings)
{
    copyInto(*m_printerSettings, printerSettings);
}

void clsDocument::assignDocumentSettings(std::shared_ptr<clsDocumentSettings>& documentSettings)
{
    if (!documentSettings)
        documentSettings = std::make_shared<clsDocumentSettings>();
    m_documentSettings->assignObject(documentSettings.get());
}

void clsDocument::assignDesigns(std::shared_ptr<clsCollDesigns>& designs)
{
    if (!designs)
        designs = std::make_shared<clsCollDesigns>();
    m_designs->assignObject(designs.get());
}

void clsDocument::assignIDModules(std::shared_ptr<clsIDModules>& idModules) { copyInto(*m_idModules, idModules); }

void clsDocument::assignScanner(const std::shared_ptr<infScanner>& scanner)
{
    if (scanner)
        m_scanner->assignObject(*scanner);
}

void clsDocument::assignDropDownLists(std::shared_ptr<clsDropDownLists>& dropDownLists)
{
    if (!dropDownLists)
        dropDownLists = std::make_shared<clsDropDownLists>();
    m_dropDownLists->assignObject(dropDownLists.get());
}

void clsDocument::setExportOptions(std::shared_ptr<clsOptionsImageImportExport>& exportOptions)
{
    copyInto(*m_exportOptions, exportOptions);
}

void clsDocument::assignDocumentHistory(std::shared_ptr<clsEditHistory>& history)
{
    if (!history)
        history = std::make_shared<clsEditHistory>();
    m_history->assignObject(*history);
}

void clsDocument::setWDOSession(const clsWDOSession* session)
{
    // The document's own pointer can be null too, after pointToWDOSession or
    // pointToRuntimeWDOSession was given nothing; there is then no object to copy into.
    if (session && m_session)
        m_session->assignObject(session);
}

std::shared_ptr<clsWDOSession> clsDocument::getWDOSession() const
{
    if (!m_obtainRuntimeSession)
        return m_session;
    // The pointer starts out null and stays so unless the host fills it in, so callers must be
    // ready for a null session even with the flag set.
    std::shared_ptr<clsWDOSession> hosts;
    eveGetWDOSession.raise(hosts);
    return hosts;
}

bool clsDocument::pointToRuntimeWDOSession()
{
    if (!m_obtainRuntimeSession)
        return false;
    std::shared_ptr<clsWDOSession> hosts;
    eveGetWDOSession.raise(hosts);
    // From here the document shares the host's object, and a null answer drops the former session
    // as well. If the flag is cleared later, getWDOSession goes on returning the session stored
    // here.
    m_session = hosts;
    return true;
}

// ---- copying and comparing

bool clsDocument::assignObject(const clsDocument* other)
{
    if (!other)
        return false;
    // Copying a document onto itself counts as success and must not run the section copies with
    // the same object as source and target.
    if (other == this)
        return true;
    m_header->assignObject(other->m_header.get());
    m_pageSettings->assignObject(other->m_pageSettings.get());
    m_designs->assignObject(other->m_designs.get());
    m_history->assignObject(*other->m_history);
    // A document that takes its session from the host keeps out of this step. Otherwise the source
    // is asked through getWDOSession, so a source with the flag set supplies the content of its
    // host's current session. The flag itself is not copied.
    if (!m_obtainRuntimeSession) {
        const auto session = other->getWDOSession();
        setWDOSession(session.get());
    }
    m_printOptions->assignObject(*other->m_printOptions);
    m_printerSettings->assignObject(*other->m_printerSettings);
    m_documentSettings->assignObject(other->m_documentSettings.get());
    m_idModules->assignObject(*other->m_idModules);
    m_scanner->assignObject(*other->m_scanner);
    setZoomValue(other->m_zoom);
    // The path has to come before the caption, because setFilePath overwrites the caption with the
    // file name. With the path "cards/staff.txt" and the caption "Draft", the opposite order would
    // leave "staff.txt" as the caption.
    setFilePath(other->m_filePath);
    setCaption(other->m_caption);
    m_dropDownLists->assignObject(other->m_dropDownLists.get());
    m_exportOptions->assignObject(*other->m_exportOptions);
    return true;
}

// An object of another class becomes a null pointer in the cast, and the overload above answers
// that with false.
bool clsDocument::assignObject(const infPersistentObject& other) { return assignObject(dynamic_cast<const clsDocument*>(&other)); }

bool clsDocument::isSameAs(const clsDocument* other) const
{
    if (!other)
        return false;
    // As soon as one of the two documents takes its session from a host, sessions are left out of
    // the comparison. Otherwise both must hold one and the contents must match.
    const bool sessions = m_obtainRuntimeSession || other->m_obtainRuntimeSession
        || (m_session && other->m_session && m_session->isSameAs(other->m_session.get()));
    return sessions && m_header->isSameAs(other->m_header.get()) && m_pageSettings->isSameAs(other->m_pageSettings.get())
        && m_documentSettings->isSameAs(other->m_documentSettings.get())
        && m_printOptions->isSameAs(other->m_printOptions.get()) && m_designs->isSameAs(other->m_designs.get())
        && m_printerSettings->isSameAs(other->m_printerSettings.get()) && m_idModules->isSameAs(other->m_idModules.get())
        && m_dropDownLists->isSameAs(other->m_dropDownLists.get())
        && m_exportOptions->isSameAs(other->m_exportOptions.get()) && m_scanner->isSameAs(other->m_scanner.get());
}

// ---- the document tag tree

QString clsDocument::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // This must come before the header's block is written, or the text would carry the previous
    // snapshot. It changes the header although the method is const, since constness covers the
    // pointer and not the object behind it.
    m_header->updateSnapshot(*this);
    // The whole document is written into one buffer, each section in its place, sized from the
    // last document written so that it seldom grows on the way.
    static std::atomic<qsizetype> lastSize = 0;
    QString out;
    // After a document of 80000 characters the next one reserves 90000 + 4096 = 94096; the first
    // reserves 4096. The value is a mere hint, so relaxed ordering is enough: a stale size from
    // another thread costs at most a reallocation or some spare memory.
    out.reserve(lastSize.load(std::memory_order_relaxed) * 9 / 8 + 4096);
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    // Marks the first character after the root's opening tag. The signature is computed from here
    // on, because readSignature works on the content of the root block without its tags.
    const qsizetype bodyAt = out.size();
    const auto block = [&out](const infPersistentObject& section) {
        modBufferIO::appendBlock(out, section.getSaveTag(), section);
    };
    block(*m_header);
    block(*m_pageSettings);
    block(*m_documentSettings);
    if (!m_obtainRuntimeSession && m_session)
        out += modBufferIO::writeBlock(m_session->getSaveTag(), m_session->writeObject());
    block(*m_printOptions);
    block(*m_designs);
    block(*m_printerSettings);
    block(*m_idModules);
    block(*m_dropDownLists);
    // These two blocks go under the fixed names above and not under the sections' save tags;
    // readObject looks them up by the same constants, so both sides must change together.
    out += s.writeBlock(kExportOptions, m_exportOptions->writeObject());
    out += s.writeBlock(kScanner, m_scanner->writeObject());
    // A signed document carries proof of the key it was signed with, never the key.
    const QString key = m_documentSettings->getServerKey();
    // The digest has to be taken after the last section and before the signature is appended.
    // Anything written between the two steps would be missing from the digest but present in the
    // part readSignature cuts out, and the check would fail.
    if (!key.isEmpty())
        TaggedTextWriter::appendString(
            out, kServerSignature,
            clsDocumentSettings::signDigest(key, clsDocumentSettings::digestOf(out.sliced(bodyAt))));
    TaggedTextWriter::closeBlock(out, tag);
    lastSize.store(out.size(), std::memory_order_relaxed);
    return out;
}

void clsDocument::readSection(const TaggedTextView& text, const QString& name, infPersistentObject& section)
{
    // A section that fails is reported and the caller goes on to the next, so one bad block does
    // not keep the others from being read.
    if (!section.readObjectView(modBufferIO::readBlock(text, name)))
        clsReadReport::noteOrReportDamage(QStringLiteral("clsDocument.readObject"),
                                          QStringLiteral("The section '%1' could not be read.").arg(name));
}

// Leaves the signature and the digest of the covered text in the document settings, where
// verifyServerKey compares them later. Nothing is judged here: a wrong signature is stored just
// like a right one, and the covered text is returned either way.
QString clsDocument::readSignature(const TaggedTextView& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const TaggedTextView block = text.readBlock(getSaveTag());
    if (!block.hasTag(kServerSignature)) {
        // Clears what an earlier read into the same document may have left, which would otherwise
        // be checked as if it belonged to this text.
        m_documentSettings->setReadSignature({}, {});
        return QString();
    }
    const QString content = block.toString();
    const QString open = TaggedTextSerializer::openTag(kServerSignature);
    // The writer puts the signature last, so the last opening tag is the one that counts; an
    // earlier one remains part of the covered content.
    const qsizetype at = content.lastIndexOf(open);
    // The signature covers everything before it in the document's block; nothing may follow it.
    const QString rest = content.mid(at);
    const QString close = TaggedTextSerializer::closeTag(kServerSignature);
    const qsizetype end = rest.indexOf(close);
    QString signature = s.readString(rest, kServerSignature).trimmed();
    // A signature that is empty, unclosed or followed by more text is replaced by a dash. The dash
    // is not empty, so the document still counts as signed, and it can never equal a signature of
    // 64 hex digits, so verifyServerKey refuses it.
    if (signature.isEmpty() || end < 0 || !rest.mid(end + close.size()).trimmed().isEmpty())
        signature = QStringLiteral("-");
    m_documentSettings->setReadSignature(signature, clsDocumentSettings::digestOf(content.left(at)));
    return content.left(at);
}

bool clsDocument::readObject(const QString& original)
{
    const auto& s = TaggedTextSerializer::instance();
    m_damage.clear();
    m_unsupportedFormat = false;
    QString text = original;
    // Blank text is not sent to the converter; the sections are read from it as it stands and the
    // call succeeds.
    if (!s.hasTag(text, m_header->getSaveTag()) && !text.trimmed().isEmpty()) {
        // A failed conversion returns before any section has been touched, so the document keeps
        // its former content.
        if (!modBufferIO::convertOldDocumentFormat(original, text)) {
            m_unsupportedFormat = true;
            return false;
        }
    }
    // A signed document is read from what its signature covers and from nothing else: a section
    // placed outside the signed part is never read.
    // One reading of the text serves every section and the objects within them.
    const TaggedTextView whole(text);
    const QString covered = readSignature(whole);
    if (!covered.isNull())
        text = covered;
    // An unsigned text keeps the view already built. For a signed one a new view is needed over
    // the covered part, which lies inside the root block and no longer has the root's tags; the
    // first view is not used again once the text has been replaced.
    const TaggedTextView sections = covered.isNull() ? whole : TaggedTextView(text);
    readSection(sections, m_header->getSaveTag(), *m_header);
    readSection(sections, m_pageSettings->getSaveTag(), *m_pageSettings);
    readSection(sections, m_documentSettings->getSaveTag(), *m_documentSettings);
    // With the flag set the stored session may be the host's own object, which must not be
    // overwritten with what the text holds.
    if (!m_obtainRuntimeSession && m_session)
        m_session->readObject(modBufferIO::readBlock(sections, m_session->getSaveTag()));
    readSection(sections, m_printOptions->getSaveTag(), *m_printOptions);
    readSection(sections, m_designs->getSaveTag(), *m_designs);
    readSection(sections, m_printerSettings->getSaveTag(), *m_printerSettings);
    readSection(sections, m_idModules->getSaveTag(), *m_idModules);
    readSection(sections, m_dropDownLists->getSaveTag(), *m_dropDownLists);
    m_exportOptions->readObjectView(sections.readBlock(kExportOptions));
    getScanner()->readObjectView(sections.readBlock(kScanner));
    // Colours stored as the writing screen's mask colour become this screen's.
    correctColors(m_header->getMaskColor(), modColor::getReservedMaskColor());
    // True means that the format was understood, not that each section was read: failures in
    // readSection are reported there and do not change this result.
    return true;
}

// ---- queries

int clsDocument::getDatabaseType() const
{
    const auto session = getWDOSession();
    // 0 is also the answer when there is no session or the session has no address.
    return session && session->getAddress() ? session->getAddress()->getDBType() : 0;
}

bool clsDocument::isSerialized() const { return m_designs->isSerialized() || m_idModules->isSerialized(); }

bool clsDocument::needsSerialUpdate(clsDrawContext& context) const
{
    return m_designs->needsSerialUpdate(context) || m_idModules->needsSerialUpdate(context);
}

bool clsDocument::isLinkedWithDB() const
{
    const auto session = getWDOSession();
    if (!session)
        return false;
    return m_designs->isLinkedWithDB(session.get()) || m_idModules->isLinkedWithDB(session.get());
}

bool clsDocument::containsDBField(const QString& fieldName) const
{
    return m_designs->containsDBField(fieldName) || m_idModules->containsDBField(fieldName);
}

bool clsDocument::containsAnyDBField() const { return m_designs->containsAnyDBField() || m_idModules->containsAnyDBField(); }
bool clsDocument::requiresPrompting() const { return m_designs->requiresPrompting() || m_idModules->requiresPrompting(); }

std::shared_ptr<clsArrayList> clsDocument::getObjectsOfType(int objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    list->append(m_designs->getObjectsOfType(objectType).get());
    return list;
}

// The comparison is false for a value that is no number as well, so the stored zoom stays above
// zero and zoomedToAbsolute can divide by it. At a zoom of 200 an absolute 50 becomes 100, and 100
// turns back into 50.
void clsDocument::setZoomValue(double zoom) { m_zoom = zoom > 0 ? zoom : 100; }

// ---- drawing and properties

bool clsDocument::translucentDraw(clsDrawContext& context, std::shared_ptr<clsUpdateArea>& updateArea)
{
    const bool drawn = m_designs->translucentDraw(context, updateArea);
    // The ID modules are drawn after the designs and so lie on top of them. They are drawn
    // whatever the designs returned, and the result speaks for the designs alone.
    m_idModules->draw(context);
    return drawn;
}

void clsDocument::draw(clsDrawContext& context)
{
    m_designs->draw(context);
    m_idModules->draw(context);
}

void clsDocument::correctColors(quint32 oldMaskColour, quint32 newMaskColour)
{
    if (oldMaskColour != newMaskColour)
        m_designs->correctColors(oldMaskColour, newMaskColour);
}

bool clsDocument::setProperty(int property, const QVariant& value)
{
    // The designs' result is stored first and stands on the right of the || below, so both parts
    // receive the value. Joining the two calls directly would skip the second whenever the first
    // succeeded.
    const bool designs = m_designs->setProperty(property, value);
    return m_idModules->setProperty(property, value) || designs;
}

bool clsDocument::autoSelectPaper()
{
    return m_printerSettings->autoSelectPaper(m_pageSettings->getPageWidth(), m_pageSettings->getPageHeight(),
                                              m_pageSettings->getPageOrientation());
}

void clsDocument::setFilePath(const QString& path)
{
    m_filePath = path;
    // An empty path leaves the caption as it is, so a document without a file keeps its title.
    if (!path.isEmpty())
        m_caption = QFileInfo(path).fileName();
}
