/*
 * Lets the user pick the record columns that the duplicate check compares, in two groups of combo
 * boxes shown as AND within a group and OR between them. The constructor builds the empty boxes,
 * and InitializeDialog must then copy the settings in and fill each box with the available
 * columns. Ok reads the boxes back into the dialog's copy, but only if at least one holds a
 * column; the caller then looks at GetExitStatus() and fetches that copy.
 */
#include "tracking/ui/frmDuplicateRecordSettings.h"

#include "util/modFilePathsCommon.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"
#include "text/modL10.h"
#include "text/modMSGFile.h"
#include "text/modMessages.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString t(const QString& text) { return modL10::translate(text); }
}

frmDuplicateRecordSettings::frmDuplicateRecordSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDuplicateRecordSettings"));
    setWindowTitle(t(QStringLiteral("Duplicate Record Check Settings")));
    auto* outer = new QVBoxLayout(this);
    auto* label1 = new QLabel(t(QStringLiteral("During registration, the software can detect when a similar record already exists in "
                                               "the database. Configure the record fields that will be used to search for matching "
                                               "records already in the database.")),
                              this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    outer->addWidget(label1);
    auto* heading = new QLabel(t(QStringLiteral("Matching Record Fields")), this);
    heading->setObjectName(QStringLiteral("lblVisitorGroupDatabaseFields"));
    outer->addWidget(heading);

    // Boxes take the even grid rows and the AND labels the odd rows between them: slot 2 sits in
    // row 2 and its AND in row 3. Group 1 uses column 0 and group 2 column 2, which leaves column
    // 1 for the OR divider.
    auto* grid = new QGridLayout;
    int andIndex = 0;
    for (int group = 0; group < 2; ++group) {
        const int column = group * 2;
        for (int slot = 1; slot <= clsDuplicateRecordSettings::kSlots; ++slot) {
            auto* box = new QComboBox(this);
            box->setEditable(false);
            box->setObjectName(QStringLiteral("cboComparisonFieldsGroup%1_%2").arg(group + 1).arg(slot));
            (group == 0 ? cboComparisonFieldsGroup1 : cboComparisonFieldsGroup2)[slot] = box;
            grid->addWidget(box, (slot - 1) * 2, column);
            if (slot < clsDuplicateRecordSettings::kSlots) {
                auto* word = new QLabel(t(QStringLiteral("AND")), this);
                // The counter runs on across both groups, so the label names stay unique in the
                // dialog.
                word->setObjectName(QStringLiteral("lblAnd%1").arg(andIndex++));
                word->setAlignment(Qt::AlignCenter);
                grid->addWidget(word, (slot - 1) * 2 + 1, column);
            }
        }
    }
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::VLine);
    // The divider is made of a line over rows 0 and 1, the word OR in row 2 beside the second
    // slot, and another line over rows 3 and 4.
    grid->addWidget(line, 0, 1, 2, 1);
    auto* orWord = new QLabel(t(QStringLiteral("OR")), this);
    orWord->setObjectName(QStringLiteral("lblOr"));
    grid->addWidget(orWord, 2, 1);
    auto* line2 = new QFrame(this);
    line2->setFrameShape(QFrame::VLine);
    grid->addWidget(line2, 3, 1, 2, 1);
    outer->addLayout(grid);

    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("fraSeparator"));
    separator->setFrameShape(QFrame::HLine);
    outer->addWidget(separator);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(t(QStringLiteral("Ok")), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(t(QStringLiteral("Cancel")), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(t(QStringLiteral("Help")), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton* b : {cmdOK, cmdCancel, cmdHelp})
        buttons->addWidget(b);
    outer->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmDuplicateRecordSettings::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDuplicateRecordSettings::cmdHelp_Click);
}

// No help file ships on this platform yet: the user is told so rather than left guessing.
void frmDuplicateRecordSettings::cmdHelp_Click()
{
    if (!QFileInfo(modFilePathsCommon::getHelpFilePath()).isFile()) {
        modMSGFile::showMsgHelpFileMissing();
        return;
    }
    modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
}


// The settings are copied even when columns is null. The boxes then stay empty, so a click on Ok
// finds no choice and is refused.
void frmDuplicateRecordSettings::InitializeDialog(const clsDuplicateRecordSettings& settings, const QStringList* columns)
{
    m_settings.assignObject(&settings);
    if (!columns)
        return;
    const QStringList groups[2] = {m_settings.getComparisonFieldsGroup1(), m_settings.getComparisonFieldsGroup2()};
    for (int group = 0; group < 2; ++group)
        for (int slot = 1; slot <= clsDuplicateRecordSettings::kSlots; ++slot) {
            QComboBox* box = (group == 0 ? cboComparisonFieldsGroup1 : cboComparisonFieldsGroup2)[slot];
            box->clear();
            box->addItem(QString());
            box->addItems(*columns);
            // Slots count from 1 and the stored list from 0. value() yields an empty string past
            // the end, so a shorter list simply leaves the remaining slots blank.
            const QString stored = groups[group].value(slot - 1);
            // MatchFixedString ignores case. With columns Name and Company, a stored "company" is
            // found at index 2, since the blank entry holds index 0. A column that is no longer
            // offered gives -1 and falls back to the blank entry.
            const int at = stored.isEmpty() ? -1 : box->findText(stored, Qt::MatchFixedString);
            box->setCurrentIndex(at > 0 ? at : 0);
        }
}

void frmDuplicateRecordSettings::cmdOK_Click()
{
    QStringList groups[2];
    bool any = false;
    for (int group = 0; group < 2; ++group)
        for (int slot = 1; slot <= clsDuplicateRecordSettings::kSlots; ++slot) {
            const QString text = (group == 0 ? cboComparisonFieldsGroup1 : cboComparisonFieldsGroup2)[slot]->currentText();
            any = any || !text.isEmpty();
            // Blank slots are stored as empty strings, so each field keeps its slot when the
            // dialog is opened again.
            groups[group] << text;
        }
    // One field in either group is enough. With none, the dialog stays open and m_settings is left
    // as it was.
    if (!any) {
        modMessages::showMsgSelectDuplicateCheckField();
        return;
    }
    m_settings.setComparisonFieldsGroup1(groups[0]);
    m_settings.setComparisonFieldsGroup2(groups[1]);
    // Set only on this path, so a cancelled or refused dialog does not report success.
    m_exitStatus = true;
    accept();
}
