/*
 * Builds the about window in code and fills it from the product label and build modules. The
 * constructor creates a blue strip above a white area with the picture on the left and a column of
 * labels on the right, and then Form_Load sets the texts. The web address is a plain label dressed
 * as a link: an event filter on it turns a mouse release into a call that opens its text through
 * the shell.
 */
#include "app/ui/frmAbout.h"

#include "base/modProductBuild.h"
#include "base/modProductLabel.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/modMiscUtilitiesFiles.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Draws the picture at run time instead of loading one: a rounded blue square with the first
// letter of the product label in white, so Rallyon shows an R.
QPixmap aboutPicture()
{
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(24, 60, 120));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(image.rect().adjusted(4, 4, -4, -4), 16, 16);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(52);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, modProductLabel::getProductLabel().left(1));
    // The painter has to let go of the image before it is turned into a pixmap.
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    fraBlue = new QFrame(this);
    fraBlue->setObjectName(QStringLiteral("fraBlue"));
    fraBlue->setFixedHeight(12);
    // A child widget does not paint its palette's window colour by itself; without this the strip
    // would show the dialog's background.
    fraBlue->setAutoFillBackground(true);
    QPalette blue = fraBlue->palette();
    blue.setColor(QPalette::Window, QColor(24, 60, 120));
    fraBlue->setPalette(blue);
    layout->addWidget(fraBlue);

    fraWhite = new QFrame(this);
    fraWhite->setObjectName(QStringLiteral("fraWhite"));
    fraWhite->setAutoFillBackground(true);
    QPalette white = fraWhite->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    fraWhite->setPalette(white);
    layout->addWidget(fraWhite);

    auto* body = new QHBoxLayout(fraWhite);
    body->setContentsMargins(18, 18, 18, 18);
    body->setSpacing(18);
    Image1 = new QLabel(fraWhite);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(aboutPicture());
    Image1->setAlignment(Qt::AlignTop);
    body->addWidget(Image1);

    auto* texts = new QVBoxLayout;
    // Makes one label of the text column and adds it below the previous one, so the order of the
    // calls is the order on screen. The object name matches the member's name.
    const auto label = [this, texts](const char* name) {
        auto* l = new QLabel(fraWhite);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        texts->addWidget(l);
        return l;
    };
    lblProgramTitle = label("lblProgramTitle");
    QFont titleFont = lblProgramTitle->font();
    // The title is sized relative to the default font, so it follows the user's font setting: 9
    // points become 15.
    titleFont.setPointSize(titleFont.pointSize() + 6);
    titleFont.setBold(true);
    lblProgramTitle->setFont(titleFont);
    lblAddress = label("lblAddress");
    lblBuild = label("lblBuild");
    lblProgramCredit = label("lblProgramCredit");
    lblWWW = label("lblWWW");
    // Takes back the text selection that the helper switched on, so the mouse works on this label
    // as on a link.
    lblWWW->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette link = lblWWW->palette();
    link.setColor(QPalette::WindowText, QColor(0, 0, 200));
    lblWWW->setPalette(link);
    QFont linkFont = lblWWW->font();
    linkFont.setUnderline(true);
    lblWWW->setFont(linkFont);
    // A QLabel has no click signal for plain text, so the dialog watches the label's mouse events
    // itself.
    lblWWW->installEventFilter(this);
    texts->addStretch(1);
    body->addLayout(texts, 1);

    // Must come after all labels exist, since it writes to them without testing the pointers.
    Form_Load();
}

void frmAbout::Form_Load()
{
    setWindowTitle(modProductLabel::getProductLabel());
    lblProgramTitle->setText(modProductLabel::getProductLabel());
    // The contact block is kept with Windows line ends; a label breaks at the line feed alone.
    lblAddress->setText(modProductLabel::getCompanyAddressText().remove(u'\r'));
    lblBuild->setText(QStringLiteral("[build ") + modProductBuild::getVersionText() + QStringLiteral("]"));
    lblProgramCredit->setText(modProductLabel::getProgramCredit());
    // An empty credit hides its label, so no blank row is left between the build line and the
    // link.
    lblProgramCredit->setVisible(!lblProgramCredit->text().isEmpty());
    lblWWW->setText(modProductLabel::getWebSiteAddress());
    lblWWW->setCursor(Qt::PointingHandCursor);
    modL10::localizeForm(this);
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the handling of this release; events of other kinds or objects go on to
    // the base class.
    if (watched == lblWWW && event->type() == QEvent::MouseButtonRelease) {
        lblWWW_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The label's text is itself the address that is opened, so it must stay a complete one.
// internalWinId gives the window handle without forcing a native window to be created.
void frmAbout::lblWWW_Click() { modMiscUtilities::openWithShell(qintptr(internalWinId()), lblWWW->text()); }
