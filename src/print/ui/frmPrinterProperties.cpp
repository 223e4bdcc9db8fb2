/*
 * Edits a printer's saved settings, held as "key=value" lines, through one combo box per option
 * that CUPS reports for the queue. The constructor splits the saved text into values for those
 * boxes and lines to carry along untouched. getDevmode joins the two parts again, and
 * wpdShowPrinterPropertiesDialog writes the result to the settings object when the user accepts.
 */
#include "print/ui/frmPrinterProperties.h"

#include "document/clsPrinterSettings.h"
#include "platform/CupsPrinters.h"
#include "text/ui/modL10Form.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
// The job options a user sets here, with their captions.
const QList<std::pair<const char*, const char*>> kOptions{
    {"media", "Paper Size"},       {"media-source", "Paper Source"}, {"media-type", "Media Type"},
    {"sides", "Two-Sided"},        {"print-color-mode", "Colour"},   {"print-quality", "Quality"},
    {"orientation-requested", "Orientation"}, {"output-bin", "Output Tray"},
};

// Splits the text at runs of line breaks and cuts each line at its first '=', so "a=b=c" gives key
// "a" and value "b=c". A repeated key keeps its last value. Lines with no '=', or starting with
// one, go to others if given and are dropped if it is null.
QMap<QString, QString> parseLines(const QString& text, QStringList* others)
{
    QMap<QString, QString> values;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        else if (others)
            others->append(line);
    }
    return values;
}
} // namespace

frmPrinterProperties::frmPrinterProperties(const QString& printerName, const QString& devMode, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrinterProperties"));
    setWindowTitle(QStringLiteral("%1 Properties").arg(printerName));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // Starts with all saved pairs; the loop takes out each one that gets a combo box, and what
    // remains is kept for m_otherLines.
    QMap<QString, QString> values = parseLines(devMode, nullptr);
    for (const auto& [key, caption] : kOptions) {
        const QStringList offered = CupsPrinters::getSupported(printerName, QString::fromLatin1(key));
        // Skipping before take() leaves the saved value of an option this queue lacks in values,
        // so it is preserved.
        if (offered.isEmpty())
            continue;
        auto* list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(key));
        list->setProperty("tag", QStringLiteral("DNT"));
        // The empty data marks "no choice"; getDevmode writes no line for it.
        list->addItem(tr("Printer Default"), QString());
        for (const QString& value : offered)
            list->addItem(value, value);
        // A saved value that is not offered gives -1, which max() turns into 0, "Printer Default".
        // As take() has already removed it, that old value is not written back.
        list->setCurrentIndex(std::max(0, list->findData(values.take(QString::fromLatin1(key)))));
        form->addRow(QString::fromLatin1(caption) + QLatin1Char(':'), list);
        m_lists.insert(QString::fromLatin1(key), list);
    }
    if (m_lists.isEmpty())
        form->addRow(new QLabel(QStringLiteral("The printer offers no settings."), this));
    // Settings not shown here (options of other queues, an older driver block) go back unchanged.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_otherLines << it.key() + QLatin1Char('=') + it.value();
    // Second pass over the same text, for the lines without a key. The pairs it returns are
    // ignored because they are already handled above.
    parseLines(devMode, &m_otherLines);
    const QString device = CupsPrinters::getDeviceUri(printerName);
    if (!device.isEmpty()) {
        auto* address = new QLabel(device, this);
        address->setProperty("tag", QStringLiteral("DNT"));
        form->addRow(QStringLiteral("Device:"), address);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    modL10::localizeForm(this);
}

QString frmPrinterProperties::getDevmode() const
{
    QStringList lines;
    // The map is sorted by key, so lines come out in key order, not in the order of the form:
    // "media" set to "A4" gives "media=A4".
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it) {
        const QString value = it.value()->currentData().toString();
        if (!value.isEmpty())
            lines << it.key() + QLatin1Char('=') + value;
    }
    lines << m_otherLines;
    return lines.join(QStringLiteral("\r\n"));
}

bool frmPrinterProperties::wpdShowPrinterPropertiesDialog(QWidget* parent, clsPrinterSettings& settings)
{
    const QString name = settings.getPrinterName();
    // No dialog appears without a known printer, and the settings stay as they are.
    if (name.isEmpty() || !CupsPrinters::exists(name))
        return false;
    frmPrinterProperties dialog(name, settings.getDevmode(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached on acceptance alone, so cancelling leaves the stored settings unchanged.
    settings.setDevmode(dialog.getDevmode());
    return true;
}
