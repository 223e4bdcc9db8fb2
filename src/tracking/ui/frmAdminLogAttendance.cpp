/*
 * Lets a user add one attendance row, modify one, or change chosen fields of several rows at once.
 * showAttendanceLogDialog fills the window through InitializeDialog before it runs it; OK then
 * checks the controls and saves either the dialog's own row, m_row, or each row of the caller's
 * list. Both ways take their values from the controls through copyControlsInto and add a
 * person-log entry after a successful save. With several rows, a tick box beside a field decides
 * whether that field is written at all.
 */
#include "tracking/ui/frmAdminLogAttendance.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminLogAttendance.h"
#include "tracking/clsAdminLogPerson.h"
#include "tracking/modAdminDBILog.h"
#include "util/clsArrayList.h"
#include "util/clsTokenValuePairList.h"
#include "workstation/clsWorkstation.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

// Person-log actions of attendance changes by hand.
constexpr int kActionAddAttendance = 12;
constexpr int kActionEditAttendance = 13;

// Puts the tick box in front of its field and gives the field the spare width. The box is shown
// just when several rows are changed, so a single row looks like a plain form.
QHBoxLayout* boxed(QWidget* field, QCheckBox* change)
{
    auto* row = new QHBoxLayout;
    row->addWidget(change);
    row->addWidget(field, 1);
    return row;
}

// Without workstation options the log entry gets location 0.
int workstationLocation()
{
    const auto workstation = modApp::getWorkstationOptions();
    return workstation ? workstation->getLocationID() : 0;
}

// Called after the attendance row itself is saved. When there is no log or no entry could be made,
// it does nothing, and the saved row stands without an entry.
void logChange(const clsAdminLogAttendance& row, int action)
{
    const auto log = modApp::getDBILog();
    const auto entry = modAdminDBILog::createPersonLogEntryForAttendance(&row, action, 1, workstationLocation(), QString());
    if (log && entry)
        log->addPersonLogEntry(entry.get());
}
} // namespace

frmAdminLogAttendance::frmAdminLogAttendance(QWidget* parent)
    : QDialog(parent), m_row(std::make_unique<clsAdminLogAttendance>())
{
    setObjectName(QStringLiteral("frmAdminLogAttendance"));
    setWindowTitle(t("Attendance Record"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    layout->addWidget(tabs, 1);

    auto* general = new QWidget(tabs);
    auto* form = new QFormLayout(general);
    txtCardHolderID = new QLineEdit(general);
    chkCardHolderID = new QCheckBox(general);
    wDateTimeIn = new QDateTimeEdit(general);
    wDateTimeOut = new QDateTimeEdit(general);
    for (QDateTimeEdit* edit : {wDateTimeIn, wDateTimeOut}) {
        edit->setCalendarPopup(true);
        // The short format normally lacks seconds, so they are added for display and editing:
        // "h:mm AP" becomes "h:mm:ss AP".
        edit->setDisplayFormat(QLocale().dateTimeFormat(QLocale::ShortFormat).replace(QStringLiteral(":mm"), QStringLiteral(":mm:ss")));
    }
    chkDateTimeIn = new QCheckBox(general);
    chkDateTimeOut = new QCheckBox(general);
    txtHoursWorked = new QLineEdit(general);
    form->addRow(t("Cardholder ID:"), boxed(txtCardHolderID, chkCardHolderID));
    form->addRow(t("Date / Time In:"), boxed(wDateTimeIn, chkDateTimeIn));
    form->addRow(t("Date / Time Out:"), boxed(wDateTimeOut, chkDateTimeOut));
    form->addRow(t("Hours Worked:"), txtHoursWorked);
    tabs->addTab(general, t("General"));

    auto* fields = new QWidget(tabs);
    auto* fieldsLayout = new QVBoxLayout(fields);
    // The arrays count from 0 and the row's report fields from 1, so index 0 holds Report Field 1.
    for (int k = 0; k < 8; ++k) {
        fraReportField[k] = new QGroupBox(fields);
        auto* row = new QHBoxLayout(fraReportField[k]);
        lblReportField[k] = new QLabel(t("Report Field %1:").arg(k + 1), fraReportField[k]);
        chkReportField[k] = new QCheckBox(fraReportField[k]);
        txtReportField[k] = new QLineEdit(fraReportField[k]);
        row->addWidget(chkReportField[k]);
        row->addWidget(lblReportField[k]);
        row->addWidget(txtReportField[k], 1);
        fieldsLayout->addWidget(fraReportField[k]);
        connect(chkReportField[k], &QCheckBox::toggled, this, &frmAdminLogAttendance::updateEnabling);
    }
    lblNoReportFields = new QLabel(fields);
    lblNoReportFields->setWordWrap(true);
    lblNoReportFields->hide();
    fieldsLayout->addWidget(lblNoReportFields);
    fieldsLayout->addStretch(1);
    tabs->addTab(fields, t("Report Fields"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(t("OK"), this);
    auto* cancel = new QPushButton(t("Cancel"), this);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // OK goes to cmdOK_Click instead of straight to accept, so a failed check or save can keep the
    // window open.
    connect(ok, &QPushButton::clicked, this, &frmAdminLogAttendance::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QCheckBox* box : {chkCardHolderID, chkDateTimeIn, chkDateTimeOut})
        connect(box, &QCheckBox::toggled, this, &frmAdminLogAttendance::updateEnabling);
    for (QDateTimeEdit* edit : {wDateTimeIn, wDateTimeOut})
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, &frmAdminLogAttendance::updateHours);
}

frmAdminLogAttendance::~frmAdminLogAttendance() = default;

// A list of one row counts as a single row: the tick boxes stay hidden and saveRow writes m_row,
// not the list's item. InitializeDialog must have set m_list and m_changing before this is asked.
bool frmAdminLogAttendance::isSeveralRowsMode() const
{
    return m_list && m_changing && m_list->getNumberOfItems() > 1;
}

// A null row is replaced by a new one in the caller's own pointer. The list is kept by pointer and
// used again at OK, so it must outlive the dialog.
void frmAdminLogAttendance::InitializeDialog(std::shared_ptr<clsAdminLogAttendance>& row, bool changing,
                                             bool cardHolderFixed, const clsTokenValuePairList* captions,
                                             clsArrayList* list)
{
    if (!row)
        row = std::make_shared<clsAdminLogAttendance>();
    m_row->assignObject(*row);
    m_changing = changing;
    m_cardHolderFixed = cardHolderFixed;
    m_list = list;
    setWindowTitle((changing ? t("Modify") : t("Add")) + QLatin1Char(' ') + t("Attendance Record"));
    lblNoReportFields->setText(t("There are no report fields configured for this group. Report fields are "
                                 "configured in the group's key fields."));
    if (captions) {
        bool any = false;
        for (int k = 0; k < 8; ++k) {
            // The caption of Report Field 1 is stored under token "3" and that of field 8 under
            // "10". A blank caption hides the whole frame, and the note appears when all eight are
            // blank. Without a caption list the numbered default labels stay.
            const QString caption = captions->getValueForToken(QString::number(k + 3)).toString();
            const bool shown = !caption.trimmed().isEmpty();
            if (shown)
                lblReportField[k]->setText(caption + QLatin1Char(':'));
            fraReportField[k]->setVisible(shown);
            any = any || shown;
        }
        lblNoReportFields->setVisible(!any);
    }
    const bool several = isSeveralRowsMode();
    // When the cardholder is fixed this box stays hidden and unticked, which keeps the ID field
    // disabled and the IDs of the listed rows unchanged.
    chkCardHolderID->setVisible(several && !cardHolderFixed);
    chkDateTimeIn->setVisible(several);
    chkDateTimeOut->setVisible(several);
    for (QCheckBox* box : chkReportField)
        box->setVisible(several);
    {
        // Setting the two times fires dateTimeChanged, and updateHours returns at once while
        // m_busy is held. The hours shown at the end are therefore the stored ones, which may
        // differ from the span between the times.
        clsEventLock lock(m_busy);
        txtCardHolderID->setText(m_row->getCardHolderID());
        for (int k = 0; k < 8; ++k)
            txtReportField[k]->setText(m_row->getReportField(k + 1));
        wDateTimeIn->setDateTime(m_row->getDateIn().isValid() ? m_row->getDateIn() : QDateTime::currentDateTime());
        // Must follow the arrival time, since a missing departure takes over the arrival just
        // shown. The pair then starts with a span of zero, which cmdOK_Click accepts.
        wDateTimeOut->setDateTime(m_row->getDateOut().isValid() ? m_row->getDateOut() : wDateTimeIn->dateTime());
        txtHoursWorked->setText(QLocale().toString(m_row->getHoursWorked()));
    }
    updateEnabling();
}

// Runs after filling and at each toggle of a tick box. For a single row the boxes play no part,
// and just the ID can be locked, by m_cardHolderFixed.
void frmAdminLogAttendance::updateEnabling()
{
    const bool several = isSeveralRowsMode();
    txtCardHolderID->setEnabled(several ? chkCardHolderID->isChecked() : !m_cardHolderFixed);
    wDateTimeIn->setEnabled(!several || chkDateTimeIn->isChecked());
    wDateTimeOut->setEnabled(!several || chkDateTimeOut->isChecked());
    for (int k = 0; k < 8; ++k)
        txtReportField[k]->setEnabled(!several || chkReportField[k]->isChecked());
}

void frmAdminLogAttendance::updateHours()
{
    if (m_busy.isBusy())
        return;
    const QDateTime in = wDateTimeIn->dateTime();
    const QDateTime out = wDateTimeOut->dateTime();
    // A departure before the arrival empties the hours instead of showing a negative figure; equal
    // times pass.
    if (!in.isValid() || !out.isValid() || in.secsTo(out) < 0) {
        txtHoursWorked->clear();
        return;
    }
    // Two fixed decimals, so 8.5 reads 8.50 where the locale uses a point. This replaces hours
    // typed earlier, so a figure entered by hand has to come after the last change of a time.
    txtHoursWorked->setText(QLocale().toString(clsAdminLogAttendance::hoursBetween(in, out), 'f', 2));
}

// For a single row each field is copied; with several rows, just the ticked ones, so the others
// keep what each row had.
void frmAdminLogAttendance::copyControlsInto(clsAdminLogAttendance& row, bool severalRows) const
{
    if (!severalRows || chkCardHolderID->isChecked())
        row.setCardHolderID(txtCardHolderID->text().trimmed());
    for (int k = 0; k < 8; ++k)
        if (!severalRows || chkReportField[k]->isChecked())
            row.setReportField(k + 1, txtReportField[k]->text());
    // Whole seconds, as the controls show them.
    const auto wholeSeconds = [](const QDateTime& d) { return d.addMSecs(-d.time().msec()); };
    // A time that came from currentDateTime can carry milliseconds: 9:05:07.730 is stored as
    // 9:05:07.000.
    if (!severalRows || chkDateTimeIn->isChecked())
        row.setDateIn(wholeSeconds(wDateTimeIn->dateTime()));
    if (!severalRows || chkDateTimeOut->isChecked())
        row.setDateOut(wholeSeconds(wDateTimeOut->dateTime()));
    // Must come after the times are set, because the hours of a listed row are worked out from its
    // own times, one of which may be unticked and so old. If just the arrival is set to 9:00 and a
    // row left at 8:00 that day, the span is -3600 seconds and the hours become 0.
    if (severalRows) {
        if (chkDateTimeIn->isChecked() || chkDateTimeOut->isChecked())
            row.setHoursWorked(row.getDateIn().secsTo(row.getDateOut()) < 0
                                   ? 0.0
                                   : clsAdminLogAttendance::hoursBetween(row.getDateIn(), row.getDateOut()));
    } else {
        // The text is read by the user's locale. If it is empty or not a number, the row keeps the
        // hours it had.
        bool ok = false;
        const double hours = QLocale().toDouble(txtHoursWorked->text().trimmed(), &ok);
        if (ok)
            row.setHoursWorked(hours);
    }
}

bool frmAdminLogAttendance::saveRow()
{
    copyControlsInto(*m_row, false);
    const bool saved = m_changing ? modAdminDBILog::modifyAttendanceViaTransaction(m_row.get())
                                  : modAdminDBILog::addAttendanceViaTransaction(m_row.get());
    // m_row already holds the new values here, even if the save failed; another OK copies the
    // controls again.
    if (saved)
        logChange(*m_row, m_changing ? kActionEditAttendance : kActionAddAttendance);
    return saved;
}

bool frmAdminLogAttendance::saveAttendaceList()
{
    const auto log = modApp::getDBILog();
    // Checked before the loop, so without a log or connection no row in the caller's list is
    // touched.
    if (!m_list || m_list->getNumberOfItems() == 0 || !log || !log->getAdoConnection())
        return false;
    QString lastLogged;
    for (int i = 1; i <= m_list->getNumberOfItems(); ++i) {
        const auto row = m_list->getItemAs<clsAdminLogAttendance>(i);
        if (!row)
            continue;
        copyControlsInto(*row, true);
        // A person with several rows in succession gets one log entry: saved rows for A, A, B, A
        // give three. The ID is compared after the change, so a new ID given to all rows leads to
        // a single entry.
        if (log->modifyAttendance(row.get()) && row->getCardHolderID() != lastLogged) {
            lastLogged = row->getCardHolderID();
            logChange(*row, kActionEditAttendance);
        }
    }
    return true;
}

// The checks read the controls, not the rows, and come before anything is copied or saved.
void frmAdminLogAttendance::cmdOK_Click()
{
    if (txtCardHolderID->text().trimmed().isEmpty()) {
        modCLShare::showMessage(t("Please enter a ID number."), modCLShare::vbOKOnly | modCLShare::vbExclamation,
                                t("No ID Number"), false);
        return;
    }
    if (wDateTimeIn->dateTime().secsTo(wDateTimeOut->dateTime()) < 0) {
        modCLShare::showMessage(t("The Date / Time in must be before the Date / Time Out"),
                                modCLShare::vbOKOnly | modCLShare::vbExclamation, t("Invalid Date Range"), false);
        return;
    }
    // A failed save leaves the window open with the entries intact.
    if (!(isSeveralRowsMode() ? saveAttendaceList() : saveRow()))
        return;
    // Set after a successful save; Cancel goes through reject and leaves it as it was.
    m_exitStatus = true;
    accept();
}

// Blocks in exec until the window closes, so the pointers handed in need to last just for this
// call.
bool frmAdminLogAttendance::showAttendanceLogDialog(std::shared_ptr<clsAdminLogAttendance>& row, bool changing,
                                                    bool cardHolderFixed, const clsTokenValuePairList* captions,
                                                    clsArrayList* list)
{
    frmAdminLogAttendance window(QApplication::activeWindow());
    window.InitializeDialog(row, changing, cardHolderFixed, captions, list);
    window.exec();
    return window.GetExitStatus();
}
