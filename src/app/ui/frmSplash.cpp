/*
 * Builds a small frameless window with the product label in large bold type above the version
 * text, and starts the timer that closes and thereby deletes it.
 */
#include "app/ui/frmSplash.h"

#include "app/modProductBuild.h"
#include "app/modProductLabel.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* lblProduct = new QLabel(modProductLabel::getProductLabel(), this);
    QFont big = lblProduct->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    lblProduct->setFont(big);
    lblProduct->setAlignment(Qt::AlignCenter);
    auto* lblVersion = new QLabel(modProductBuild::getVersionText(), this);
    lblVersion->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblProduct);
    layout->addWidget(lblVersion);
    resize(420, 220);
    // With the window as context object, the pending call is dropped if the window is destroyed
    // before the 2500 ms are over.
    QTimer::singleShot(2500, this, &QWidget::close);
}
