// Shows the line and fill panels, the colour plane, the date-time box, the number, unit and
// line-width boxes, the angle spinner, option bar, link, special-character box and mask panel in
// one window and saves a picture of it:
//   xvfb-run -a build/bin/controls_gallery shot.png
#include "controls/ui/wAngle.h"
#include "controls/ui/wColorControls.h"
#include "controls/ui/wHyperLabel.h"
#include "controls/ui/wMaskProperties.h"
#include "controls/ui/wOptionBar.h"
#include "controls/ui/wSCBox.h"
#include "platform/MaskProperties.h"
#include "controls/ui/wDateTime.h"
#include "controls/ui/wFilteredText.h"
#include "controls/ui/wPropertyPanels.h"
#include "controls/ui/wSize.h"
#include "objects/clsDrawProperties.h"
#include "objects/clsFillProperties.h"
#include "objects/clsGradientProperties.h"

#include <QApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

// Fills each control with fixed sample values before the window is shown and then runs the event
// loop. With a path as first argument the program takes its picture and ends by itself; without
// one it stays open until the window is closed.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Input controls"));
    // Installing the layout on the window makes the window the owner of what is added to it. The
    // window is declared after the application object and so goes first, with its controls, when
    // main returns.
    auto* columns = new QHBoxLayout(&window);

    auto* left = new QVBoxLayout;
    auto* lineBox = new QGroupBox(QStringLiteral("Line"), &window);
    auto* line = new wDrawProperties(lineBox);
    (new QVBoxLayout(lineBox))->addWidget(line);
    auto* fillBox = new QGroupBox(QStringLiteral("Fill"), &window);
    auto* fill = new wFillProperties(fillBox);
    (new QVBoxLayout(fillBox))->addWidget(fill);
    left->addWidget(lineBox);
    left->addWidget(fillBox);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* plane = new wColorPlane(&window);
    right->addWidget(plane);
    auto* form = new QFormLayout;
    auto* when = new wDateTime(&window);
    when->setValue(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    form->addRow(QStringLiteral("Arrival:"), when);
    auto* name = new wFilteredText(&window);
    name->setWkvFilterType(7);
    name->setText(QStringLiteral("ACME-42"));
    form->addRow(QStringLiteral("Badge:"), name);
    auto* size = new wDimensions(&window);
    clsBoundingBox bounds(1000, 500, 3375, 2125);
    size->setValues(3, bounds);
    form->addRow(QStringLiteral("Bounds:"), size);
    auto* angle = new wAngle(&window);
    angle->setWkvShowText(true);
    angle->setCurrentValue(45);
    // The size is taken after the text was switched on and the angle set, so the form cannot
    // squeeze the spinner below what it needs in this state.
    angle->setMinimumSize(angle->size());
    form->addRow(QStringLiteral("Rotation:"), angle);
    auto* options = new wOptionBar(&window);
    options->setOptionList(QStringLiteral("Day,Week,Month"));
    // Options count from 1, so 2 picks Week. The list has to be set first, because a number
    // outside the current list selects nothing.
    options->setSelectedOption(2);
    form->addRow(QStringLiteral("Period:"), options);
    auto* link = new wHyperLabel(&window);
    link->setWkvText(QStringLiteral("Open the visitor list"));
    form->addRow(QStringLiteral("Link:"), link);
    auto* special = new wSCBox(&window);
    // The double brackets are tags kept as plain characters in the text, not real line breaks.
    special->insertText(QStringLiteral("Line 1[[CR]][[LF]]Line 2"));
    special->setMinimumSize(220, 60);
    form->addRow(QStringLiteral("Caption:"), special);
    right->addLayout(form);
    auto* mask = new wMaskProperties(&window);
    auto settings = std::make_shared<MaskProperties>();
    settings->setApplyMask(true);
    settings->setColorOption(1);
    settings->setMaskColor(0x00FF00);
    settings->setTolerance(12);
    mask->setMaskProperties(settings);
    right->addWidget(mask);
    // The stretch takes the spare height, so the controls above stay together at the top.
    right->addStretch(1);
    columns->addLayout(right);

    clsDrawProperties pen;
    pen.setDrawPattern(1);
    pen.setDrawWidth(27.78);
    pen.setDrawColor(0x993300);
    // The pen and the brush are locals of main and outlive the event loop below.
    line->WriteValuesToUi(pen);
    clsFillProperties brush;
    brush.setFillStyle(1);
    brush.getGradientProperties()->setGradientType(4);
    brush.getGradientProperties()->setStartColor(0xFFCC66);
    brush.getGradientProperties()->setEndColor(0x663300);
    fill->WriteValuesToUi(brush);

    window.show();
    // QApplication has already taken the options it knows out of argc and argv, so a platform
    // option in front does not end up as the path.
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The timer can only fire once exec runs, and the half second gives the window time to be laid
    // out and painted before it is grabbed.
    if (!path.isEmpty())
        QTimer::singleShot(500, &window, [&window, path] {
            window.grab().save(path);
            QApplication::quit();
        });
    return app.exec();
}
