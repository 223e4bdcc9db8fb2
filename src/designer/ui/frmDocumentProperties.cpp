/*
 * Lets the user edit a document's background, double-sided flag and password protection in one
 * modal form. Values travel as a modDocumentProperties::Values record: setDocument reads it into
 * the controls, and getDocument builds a new one from them and writes it back. Between the two,
 * the Ok handler checks the password boxes and sets m_exitStatus, without which getDocument does
 * nothing. The caller therefore has to load, run the dialog and then collect, in that order. The
 * chosen picture lives in m_backgroundImage, since the preview label holds only a scaled copy.
 */
#include "designer/ui/frmDocumentProperties.h"

#include "designer/modDocumentProperties.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "text/modCommonDialog.h"
#include "text/modMessages.h"

#include <QCheckBox>
#include <QColor>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Red sits in the lowest byte of the stored number and blue in the third, the reverse of the
// #RRGGBB text. For example 0x0000FF gives red 255, green 0, blue 0 and so "#FF0000".
QString colourText(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)).name().toUpper();
}

// Reverses colourText. "#FF8000" parses to red 255, green 128, blue 0, which packs to 0x0080FF.
// QColor also takes colour names such as "red". Empty or unreadable text is invalid there and
// yields the fallback.
quint32 colourValue(const QString& text, quint32 fallback)
{
    const QColor colour(text.trimmed());
    if (!colour.isValid())
        return fallback;
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}
}

frmDocumentProperties::frmDocumentProperties(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDocumentProperties"));
    setWindowTitle(QStringLiteral("Document Properties"));
    auto* layout = new QVBoxLayout(this);
    auto* background = new QGroupBox(QStringLiteral("Background Settings"), this);
    auto* backgroundLayout = new QFormLayout(background);
    chkBackgroundColor = new QCheckBox(QStringLiteral("Background &Color"), background);
    chkBackgroundColor->setObjectName(QStringLiteral("chkBackgroundColor"));
    wBackgroundColor = new QLineEdit(background);
    wBackgroundColor->setObjectName(QStringLiteral("wBackgroundColor"));
    backgroundLayout->addRow(chkBackgroundColor, wBackgroundColor);
    // The tick box drives the field directly, but toggled fires only when the state changes, so
    // setDocument also sets the enabled state itself.
    connect(chkBackgroundColor, &QCheckBox::toggled, wBackgroundColor, &QWidget::setEnabled);
    chkBackGroundImage = new QCheckBox(QStringLiteral("Background &Image"), background);
    chkBackGroundImage->setObjectName(QStringLiteral("chkBackGroundImage"));
    cmdBrowseImage = new QPushButton(QStringLiteral("B&rowse"), background);
    cmdBrowseImage->setObjectName(QStringLiteral("cmdBrowseImage"));
    backgroundLayout->addRow(chkBackGroundImage, cmdBrowseImage);
    imgBackground = new QLabel(background);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    // The fixed size matters to showBackgroundImage, which scales the picture to the label's size.
    // A size left to the layout could still change after the picture was scaled.
    imgBackground->setFixedSize(160, 100);
    imgBackground->setFrameShape(QFrame::Box);
    imgBackground->setAlignment(Qt::AlignCenter);
    backgroundLayout->addRow(imgBackground);
    // Both widgets start disabled to match the unticked box, then follow it.
    for (QWidget* w : {static_cast<QWidget*>(imgBackground), static_cast<QWidget*>(cmdBrowseImage)}) {
        w->setEnabled(false);
        connect(chkBackGroundImage, &QCheckBox::toggled, w, &QWidget::setEnabled);
    }
    connect(cmdBrowseImage, &QPushButton::clicked, this, &frmDocumentProperties::cmdBrowseImage_Click);
    layout->addWidget(background);

    auto* advanced = new QGroupBox(QStringLiteral("Advanced Settings"), this);
    auto* advancedLayout = new QFormLayout(advanced);
    chkDocumentDoubleSided = new QCheckBox(QStringLiteral("Double &Sided Document"), advanced);
    chkDocumentDoubleSided->setObjectName(QStringLiteral("chkDocumentDoubleSided"));
    advancedLayout->addRow(chkDocumentDoubleSided);
    chkUsePassword = new QCheckBox(QStringLiteral("&Protect file with a password"), advanced);
    chkUsePassword->setObjectName(QStringLiteral("chkUsePassword"));
    advancedLayout->addRow(chkUsePassword);
    txtPassword1 = new QLineEdit(advanced);
    txtPassword1->setObjectName(QStringLiteral("txtPassword1"));
    txtPassword2 = new QLineEdit(advanced);
    txtPassword2->setObjectName(QStringLiteral("txtPassword2"));
    // Both boxes stay disabled until protection is ticked, so a password can be typed only while
    // it would apply.
    for (QLineEdit* box : {txtPassword1, txtPassword2}) {
        box->setEchoMode(QLineEdit::Password);
        box->setEnabled(false);
        connect(chkUsePassword, &QCheckBox::toggled, box, &QWidget::setEnabled);
    }
    advancedLayout->addRow(QStringLiteral("Pass&word"), txtPassword1);
    advancedLayout->addRow(QStringLiteral("Re-&type Password"), txtPassword2);
    layout->addWidget(advanced);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOk"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // Ok goes to a slot of this class and not straight to accept(), so that a refused password can
    // keep the dialog open.
    connect(ok, &QPushButton::clicked, this, &frmDocumentProperties::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmDocumentProperties::cmdCancel_Click);
    layout->addWidget(buttons);
}

// Loads the controls from the document; a null document leaves them as they are. Has to run before
// the dialog is shown, because cmdOK_Click relies on the m_hadPassword value stored here.
void frmDocumentProperties::setDocument(const clsDocument* document)
{
    if (!document)
        return;
    const modDocumentProperties::Values values = modDocumentProperties::readValues(*document);
    m_hadPassword = document->getDocumentSettings()->hasPassword();
    chkBackgroundColor->setChecked(values.applyBackgroundColor);
    // Needed next to setChecked: if the box already had this state no toggled signal comes, and a
    // field enabled since construction would stay enabled beside an unticked box.
    wBackgroundColor->setEnabled(values.applyBackgroundColor);
    wBackgroundColor->setText(colourText(values.backgroundColor));
    chkBackGroundImage->setChecked(values.applyBackgroundImage);
    imgBackground->setEnabled(values.applyBackgroundImage);
    cmdBrowseImage->setEnabled(values.applyBackgroundImage);
    m_backgroundImage = values.backgroundImage;
    showBackgroundImage(imgBackground, m_backgroundImage);
    chkDocumentDoubleSided->setChecked(values.doubleSided);
    chkUsePassword->setChecked(values.protect);
    // The stored password is only a hash: the boxes start empty and keep it unless a new one is typed.
    txtPassword1->clear();
    txtPassword2->clear();
    // The placeholder tells the user that a password exists although the boxes are empty. Without
    // one it is set to an empty string, which also removes the text left by an earlier document.
    txtPassword1->setPlaceholderText(m_hadPassword ? QStringLiteral("(unchanged)") : QString());
    txtPassword2->setPlaceholderText(txtPassword1->placeholderText());
}

// Collects the controls into a fresh record and hands it to writeValues. The exit status guards
// the document, so a caller may call this after a cancelled dialog without changing anything.
void frmDocumentProperties::getDocument(clsDocument* document) const
{
    if (!document || !m_exitStatus)
        return;
    modDocumentProperties::Values values;
    values.applyBackgroundColor = chkBackgroundColor->isChecked();
    // Text that is not a colour is stored as white; 0xFFFFFF reads the same in either byte order.
    values.backgroundColor = colourValue(wBackgroundColor->text(), 0xFFFFFF);
    values.applyBackgroundImage = chkBackGroundImage->isChecked();
    // The picture is passed on even when its box is unticked; applyBackgroundImage carries that
    // choice separately.
    values.backgroundImage = m_backgroundImage;
    values.doubleSided = chkDocumentDoubleSided->isChecked();
    values.protect = chkUsePassword->isChecked();
    values.password = txtPassword1->text();
    values.retyped = txtPassword2->text();
    modDocumentProperties::writeValues(*document, values);
}

// Validates before closing. A refusal shows its message and returns before m_exitStatus is set, so
// the dialog stays open with the entries kept.
void frmDocumentProperties::cmdOK_Click()
{
    // Only the three password fields are filled for this check; the rest of the record keeps its
    // defaults and is not written anywhere.
    modDocumentProperties::Values values;
    values.protect = chkUsePassword->isChecked();
    values.password = txtPassword1->text();
    values.retyped = txtPassword2->text();
    const auto refusal = modDocumentProperties::checkValues(values, m_hadPassword);
    if (!refusal.message.isEmpty()) {
        modMessages::showMsgPasswordRefusal(refusal.message, refusal.title);
        // A focusBox of 2 means the retype box, and any other value the first one. Selecting the
        // text lets the next keystroke replace it.
        QLineEdit* box = refusal.focusBox == 2 ? txtPassword2 : txtPassword1;
        box->setFocus();
        box->selectAll();
        return;
    }
    // A ticked image box with no picture behind it is unticked first. If the user ticks it and
    // then cancels the browse with nothing loaded, m_backgroundImage is null and getDocument
    // writes applyBackgroundImage as false.
    if (chkBackGroundImage->isChecked() && !(m_backgroundImage && m_backgroundImage->holdsImage()))
        chkBackGroundImage->setChecked(false);
    m_exitStatus = true;
    accept();
}

// The result can be assigned without a test because browseForBackgroundImage returns the picture
// passed in whenever nothing usable was picked.
void frmDocumentProperties::cmdBrowseImage_Click()
{
    m_backgroundImage = browseForBackgroundImage(this, m_backgroundImage);
    showBackgroundImage(imgBackground, m_backgroundImage);
}

// Static, so it works without an instance of this dialog. A cancelled picker, a file that can't be
// opened and data that doesn't decode all return the current picture.
PicturePtr frmDocumentProperties::browseForBackgroundImage(QWidget* owner, const PicturePtr& current)
{
    const QImage shown = current ? current->getImage() : QImage();
    // The picker receives the native handle of the owner's top-level window, or 0 when there is no
    // owner.
    const QString path = modCommonDialog::browseForImage(QString(), shown, QString(),
                                                         owner ? qintptr(owner->window()->winId()) : 0);
    if (path.isEmpty())
        return current;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return current;
    // The file's own bytes are kept, so the document stores the picture as it was chosen.
    const PicturePtr picked = Picture::fromFileBytes(file.readAll());
    return picked && picked->isDecoded() ? picked : current;
}

void frmDocumentProperties::showBackgroundImage(QLabel* box, const PicturePtr& picture)
{
    if (!picture || !picture->isDecoded()) {
        box->clear();
        return;
    }
    // Scaling keeps the proportions inside the box. In a 160 by 100 label an 800 by 400 picture
    // becomes 160 by 80, and a 16 by 10 one is enlarged to fill it.
    box->setPixmap(QPixmap::fromImage(picture->getImage().scaled(box->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void frmDocumentProperties::cmdCancel_Click()
{
    // Clears a status left by an earlier Ok on the same instance, so getDocument ignores the
    // cancelled edits.
    m_exitStatus = false;
    reject();
}
