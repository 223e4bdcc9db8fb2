#include "designer/ui/frmMain.h"

#include "app/modMainCommon.h"
#include "app/modProductLabel.h"

#include <QCloseEvent>

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(modProductLabel::getDesignerProductLabel());
    resize(1024, 720);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    modMainCommon::exitApplication(objectName(), true);
}
