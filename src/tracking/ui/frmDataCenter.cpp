#include "tracking/ui/frmDataCenter.h"

#include "app/modMainCommon.h"
#include "app/modProductBuild.h"
#include "app/modProductLabel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>

frmDataCenter::frmDataCenter(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmDataCenter"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(modProductLabel::getApplicationTitle());
    auto* central = new QLabel(modProductLabel::getProductLabel(), this);
    central->setObjectName(QStringLiteral("lblProduct"));
    central->setAlignment(Qt::AlignCenter);
    QFont f = central->font();
    f.setPointSize(f.pointSize() * 3);
    central->setFont(f);
    setCentralWidget(central);
    statusBar()->showMessage(modProductLabel::getProductLabel() + u' ' + modProductBuild::getVersionText());
    resize(1024, 720);
}

void frmDataCenter::closeEvent(QCloseEvent* event)
{
    event->accept();
    modMainCommon::exitApplication(objectName(), true);
}
