/*
 * Collects what a reader session reports through events and answers later queries from that.
 * InitializeScannerSession connects the handlers and starts the readers; an inserted document
 * opens fresh collections, field and alert events fill them, and completion adds the document
 * picture and the risk. Listeners hear eveScanStarted and eveScanEnded, while SCAN, getTextData
 * and getImageData read only the collected data. The library object that makes the sessions is
 * shared by all scanners of this class.
 */
#include "devices/clsScannerAssureTec.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modL10.h"
#include "util/clsTokenValuePairList.h"

RALLYON_REGISTER_CLASS(clsScannerAssureTec);

namespace {
const QString kDocumentImage = QStringLiteral("Document Image");

// A function-local static is built on first use, so setSdk works even during static
// initialisation. It starts out null, and replacing it affects only sessions created afterwards.
std::shared_ptr<infAssureTecSdk>& sdk()
{
    static std::shared_ptr<infAssureTecSdk> s;
    return s;
}
} // namespace

void clsScannerAssureTec::setSdk(std::shared_ptr<infAssureTecSdk> s) { sdk() = std::move(s); }

// Defined here, where clsTokenValuePairList is a complete type; the header only declares it, and
// the unique_ptr member needs the full type to delete it.
clsScannerAssureTec::clsScannerAssureTec() = default;

clsScannerAssureTec::~clsScannerAssureTec() { CloseScannerSession(); }

QString clsScannerAssureTec::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_settings.writeSettings());
}

bool clsScannerAssureTec::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // Text without the save tag is taken to be the settings themselves.
    m_settings.readSettings(s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text);
    return true;
}

bool clsScannerAssureTec::assignObject(const infPersistentObject& other)
{
    const auto* scanner = dynamic_cast<const infScanner*>(&other);
    if (!scanner)
        return false;
    // Only the display flag is taken over, since that is what any infScanner can supply; the
    // session and the collected data stay as they are.
    m_settings.setDisplayRiskFactor(scanner->GetDisplayRiskFactor());
    return true;
}

QList<infScanner::ScanAlert> clsScannerAssureTec::getAlerts() const { return m_alerts.value_or(QList<ScanAlert>()); }

void clsScannerAssureTec::InitializeScannerSession()
{
    if (m_session || !sdk())
        return;
    m_session = sdk()->createSession();
    if (!m_session)
        return;
    // The handlers are connected before the readers start, so that events from the first document
    // are not lost.
    m_subscriptions.push_back(m_session->ReaderDocumentInserted.connectScoped([this] { onDocumentInserted(); }));
    m_subscriptions.push_back(
        m_session->DocumentFieldChanged.connectScoped([this](const AssureTecField& f) { onFieldChanged(f); }));
    m_subscriptions.push_back(
        m_session->DocumentAlertAdded.connectScoped([this](const AssureTecAlert& a) { onAlertAdded(a); }));
    m_subscriptions.push_back(
        m_session->DocumentComplete.connectScoped([this](const AssureTecDocument& d) { onDocumentComplete(d); }));
    m_subscriptions.push_back(m_session->DocumentError.connectScoped([this](const QString& t) { onError(t); }));
    m_subscriptions.push_back(m_session->PlatformError.connectScoped([this](const QString& t) { onError(t); }));
    m_subscriptions.push_back(m_session->TransactionComplete.connectScoped([this] { eveScanEnded.raise(); }));
    m_session->initialize(1);
    m_session->loadReaders();
    m_session->startReaders();
}

void clsScannerAssureTec::CloseScannerSession()
{
    if (!m_session)
        return;
    // Subscriptions go before the session closes, so closing does not call back into this object.
    // Collected data stays and can still be queried.
    m_subscriptions.clear();
    m_session->close();
    m_session.reset();
}

bool clsScannerAssureTec::isScannerConnected() { return m_session && m_session->readerCount() > 0; }

void clsScannerAssureTec::onDocumentInserted()
{
    // The previous document's data goes; its risk stays until the next document completes.
    m_statusMessage.clear();
    // Until these collections exist the field and alert handlers ignore their events. They are
    // renewed before eveScanStarted, so a listener sees no data of the previous document.
    m_textFields = std::make_unique<clsTokenValuePairList>();
    m_images.emplace();
    m_alerts.emplace();
    eveScanStarted.raise();
}

void clsScannerAssureTec::onFieldChanged(const AssureTecField& field)
{
    if (!m_textFields || !m_images)
        return;
    if (field.kind == QLatin1String("Photo") || field.kind == QLatin1String("Signature")) {
        // The first report of an id wins; later ones for the same document are ignored, for
        // pictures and texts alike.
        if (!m_images->contains(field.id))
            m_images->insert(field.id, field.picture);
    } else if (!m_textFields->doesTokenExist(field.id)) {
        m_textFields->addTokenValuePair(field.id, field.value);
    }
}

void clsScannerAssureTec::onAlertAdded(const AssureTecAlert& alert)
{
    if (m_alerts && alert.weight > 0)
        m_alerts->append({double(alert.weight), alert.name, alert.description});
}

void clsScannerAssureTec::onDocumentComplete(const AssureTecDocument& document)
{
    // A field that already came in under this id takes precedence over the document's first image.
    if (m_images && !m_images->contains(kDocumentImage))
        m_images->insert(kDocumentImage, document.firstImage);
    // The risk arrives as a fraction and is kept as a percentage: 0.25 becomes 25 and shows as
    // "Risk Factor - 25". The end of the scan is not raised here but on TransactionComplete.
    m_riskFactor = double(document.overallRisk) * 100.0;
    m_statusMessage = m_settings.getDisplayRiskFactor()
                          ? modL10::translate(QStringLiteral("Risk Factor")) + QStringLiteral(" - ")
                                + QString::number(m_riskFactor, 'f', 0)
                          : QString();
}

void clsScannerAssureTec::onError(const QString& text)
{
    // The error text replaces the status message, and the scan counts as ended so that listeners
    // do not wait on. Fields collected so far are kept.
    m_statusMessage = text;
    eveScanEnded.raise();
}

bool clsScannerAssureTec::SCAN(bool retrieveMessage, QString& message, const QString& data)
{
    Q_UNUSED(data);
    if (retrieveMessage)
        message = m_statusMessage;
    // Starts nothing on the device: it reports whether the last document gave any text field. A
    // document with pictures alone gives false.
    return m_textFields && m_textFields->getNumberOfTokenValuePairs() > 0;
}

bool clsScannerAssureTec::getTextData(int fieldCode, QString& value, bool retrieveMessage, QString& message)
{
    Q_UNUSED(retrieveMessage);
    Q_UNUSED(message);
    if (!m_textFields)
        return false;
    value.clear();
    // Alternatives are tried in order and the first id present wins, even if its value is empty.
    // With none present the call still succeeds with an empty value; false means no document was
    // inserted yet.
    for (int i = 0; i < AssureTecReaderSettings::kAlternatives; ++i) {
        const QString id = m_settings.getFieldId(fieldCode, i);
        if (!id.isEmpty() && m_textFields->doesTokenExist(id)) {
            value = m_textFields->getValueForToken(id).toString().trimmed();
            break;
        }
    }
    return true;
}

bool clsScannerAssureTec::getImageData(int fieldCode, QImage& image, bool retrieveMessage, QString& message)
{
    Q_UNUSED(retrieveMessage);
    Q_UNUSED(message);
    if (!m_images)
        return false;
    // Cleared first, so a field without a matching picture returns true with a null image rather
    // than the caller's old one.
    image = QImage();
    for (int i = 0; i < AssureTecReaderSettings::kAlternatives; ++i) {
        const QString id = m_settings.getFieldId(fieldCode, i);
        if (!id.isEmpty() && m_images->contains(id)) {
            image = m_images->value(id);
            break;
        }
    }
    return true;
}
