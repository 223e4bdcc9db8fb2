/*
 * An editable list of line widths that shows points while its host works in thousandths. Picked,
 * typed and loaded widths go through validate, which checks the range, puts the text in standard
 * form, remembers it as the last valid one and emits drawWidthChanged unless the event queue is
 * busy. The width given by the host is kept beside its text, so reading it back is exact as long
 * as the text stands.
 */
#include "controls/ui/wDrawWidth.h"

#include "base/clsPropertyBag.h"

#include "controls/modLengthText.h"
#include "platform/MeasuringUnits.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "util/modDefaults.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

wDrawWidth::wDrawWidth(QWidget* parent) : QWidget(parent), m_cboDrawWidth(new QComboBox(this))
{
    m_cboDrawWidth->setObjectName(QStringLiteral("cboDrawWidth"));
    m_cboDrawWidth->setEditable(true);
    m_cboDrawWidth->setInsertPolicy(QComboBox::NoInsert);
    // A typed width stays as typed; completing "0" to "0.25 pt" would change it.
    m_cboDrawWidth->setCompleter(nullptr);
    m_cboDrawWidth->setToolTip(tr("Line Width"));
    m_cboDrawWidth->addItem(modProductCaption::captionHairline());
    for (double points : {0.25, 0.5, 0.75, 1.0, 2.0, 4.0, 8.0, 16.0})
        m_cboDrawWidth->addItem(modLengthText::formatWidthPoints(points));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_cboDrawWidth);
    setMinimumWidth(67);
    setFocusProxy(m_cboDrawWidth);
    m_cboDrawWidth->installEventFilter(this);
    m_cboDrawWidth->lineEdit()->installEventFilter(this);
    connect(m_cboDrawWidth, &QComboBox::textActivated, this, [this] { validate(); });
    // Also gives the box its first valid text, which getDrawWidth and eventFilter fall back on.
    setDrawWidth(modDefaults::getDefaultDrawWidth());
}

void wDrawWidth::setDrawWidth(double width)
{
    // Held until the end, so that validate does not report a width that came from code.
    clsEventLock lock(m_eventQueue);
    const double points = MeasuringUnits::fromThousandths(width, MeasuringUnits::muPoints);
    const QString before = m_cboDrawWidth->currentText();
    setTextSilently(modLengthText::formatWidthPoints(points));
    // A width that fails the check brings back the former text and leaves the given width as it
    // was.
    if (!validate()) {
        setTextSilently(before);
        return;
    }
    // Taken after validate, when the text is final. A negative width that passed is kept as 0.
    m_givenWidth = width < 0 ? 0 : width;
    m_givenText = m_cboDrawWidth->currentText();
}

double wDrawWidth::getDrawWidth() const
{
    // A text outside the range counts as the last valid one.
    QString text = m_cboDrawWidth->currentText();
    if (!modLengthText::isWidthInRange(modLengthText::readWidthPoints(text)))
        text = m_lastValidText;
    // Converting the text back could lose what formatting rounded off, so unchanged text answers
    // with the host's own number.
    if (text == m_givenText)
        return m_givenWidth;
    return MeasuringUnits::toThousandths(MeasuringUnits::muPoints, modLengthText::readWidthPoints(text));
}

QList<QWidget*> wDrawWidth::getControls() const { return {m_cboDrawWidth}; }

void wDrawWidth::setTextSilently(const QString& text)
{
    const QSignalBlocker blocker(m_cboDrawWidth);
    // Clearing the index also clears the edit text, so it has to come before setEditText.
    m_cboDrawWidth->setCurrentIndex(-1);
    m_cboDrawWidth->setEditText(text);
}

// On failure the text stays untouched and the caller decides: setDrawWidth and a loss of focus put
// an earlier text back, Enter shows a message.
bool wDrawWidth::validate()
{
    const double points = modLengthText::readWidthPoints(m_cboDrawWidth->currentText());
    if (!modLengthText::isWidthInRange(points))
        return false;
    const QString text = modLengthText::formatWidthPoints(points);
    if (text != m_cboDrawWidth->currentText())
        setTextSilently(text);
    m_lastValidText = text;
    // There is no comparison with the width before, so pressing Enter twice on a valid width emits
    // twice.
    if (!m_eventQueue.isBusy())
        emit drawWidthChanged(getDrawWidth());
    return true;
}

bool wDrawWidth::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!validate())
                modMessages::showMsgInvalidWidth();
            // Consumed for valid and invalid widths alike, so Enter does not reach a dialog's
            // default button.
            return true;
        }
        const QString text = key->text();
        // Swallows single printable characters that cannot belong to a number. Backspace and Ctrl
        // shortcuts pass, so pasted text is judged only by validate.
        if (!(key->modifiers() & Qt::ControlModifier) && text.size() == 1 && text.at(0).isPrint()
            && !modLengthText::isNumberCharacter(text.at(0), false))
            return true;
    } else if (event->type() == QEvent::FocusOut && !m_cboDrawWidth->hasFocus()
               && !m_cboDrawWidth->view()->isVisible()) {
        // Leaving with a width outside the range puts the last valid width back.
        if (m_cboDrawWidth->currentText() != m_lastValidText && !validate())
            setTextSilently(m_lastValidText);
    }
    return QWidget::eventFilter(watched, event);
}

void wDrawWidth::readProperties(const clsPropertyBag& bag)
{
    const bool enabled = bag.readProperty(QStringLiteral("Enabled"), true).toBool();
    setEnabled(enabled);
    m_cboDrawWidth->setEnabled(enabled);
    // Loading goes through setDrawWidth, so a saved width outside the range leaves the current
    // one, and no event is raised.
    setDrawWidth(bag.readProperty(QStringLiteral("wkvDrawWidth"), modDefaults::getDefaultDrawWidth()).toDouble());
}

void wDrawWidth::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), isEnabled(), true);
    // While the box holds text outside the range, getDrawWidth supplies the last valid width for
    // saving.
    bag.writeProperty(QStringLiteral("wkvDrawWidth"), getDrawWidth(), modDefaults::getDefaultDrawWidth());
}
