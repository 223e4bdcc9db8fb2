#include "app/clsApp.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "common/BadgeRecords.h"
#include "common/MessageCapture.h"
#include "common/ModalAnswer.h"
#include "data/format/clsDBColumnFormatting.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "document/clsDocument.h"
#include "objects/clsVFDatabase.h"
#include "objects/ui/frmVFDatabase.h"
#include "objects/ui/wDBErrorMessage.h"
#include "platform/Clock.h"
#include "render/clsDrawContext.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

void choose(QComboBox* box, int data)
{
    const int index = box->findData(data);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no item %1 in %2").arg(data).arg(box->objectName())));
    box->setCurrentIndex(index);
}

void selectColumn(QListWidget* list, const QString& name)
{
    const auto found = list->findItems(name, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
    emit list->itemClicked(found.first());
}

std::shared_ptr<clsVFDatabase> fieldOf(const std::shared_ptr<clsItemDesc>& descriptor)
{
    return descriptor ? std::dynamic_pointer_cast<clsVFDatabase>(descriptor->getItem()) : nullptr;
}

// The field's value for the first record, as printing resolves it.
QString resolve(clsVFDatabase& field, BadgeRecords& records)
{
    clsDrawContext context;
    context.setDataSet(records.dataSet);
    context.setDrawMode(clsDrawContext::dmPrint);
    return field.getFieldValue(context);
}

struct Setup {
    BadgeRecords records;
    clsDocument document;
    bool open(const QVariant& firstName, QString* reason)
    {
        if (!records.open({{firstName, QStringLiteral("Lee"), QVariant(), QStringLiteral("p.png")}}, reason))
            return false;
        document.pointToWDOSession(std::shared_ptr<clsWDOSession>(std::shared_ptr<void>(), &records.session));
        return true;
    }
};

} // namespace

// The database field dialog: the formatting chosen on its pages reaches the field and changes the
// value printed for a record; the banner stands in for an unusable data session.
class tst_VFDatabase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        modApp::setApp(std::make_shared<clsApp>());
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        Clock::setFixed(QDateTime(QDate(2026, 3, 9), QTime(10, 0)));
    }
    void cleanupTestCase() { modDialogs::setLaunchers(nullptr); }

    void formattingReachesTheRecordValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("formatData");
        QTest::addColumn<int>("entryType");
        QTest::addColumn<int>("choice");    // text format, decimal places, style, or date pattern
        QTest::addColumn<int>("dateTime");  // date/time page: 1 date, 2 time, 3 both, 0 neither
        QTest::addColumn<QString>("expected");
        const QString when = QStringLiteral("2026-03-09 14:05:00");
        QTest::newRow("unformatted") << QVariant(QStringLiteral("ann lee")) << false << int(detText) << int(tfUpperCase) << 0 << QStringLiteral("ann lee");
        QTest::newRow("no format chosen") << QVariant(QStringLiteral("ann lee")) << true << int(detNone) << 0 << 0 << QStringLiteral("ann lee");
        QTest::newRow("upper case") << QVariant(QStringLiteral("ann lee")) << true << int(detText) << int(tfUpperCase) << 0 << QStringLiteral("ANN LEE");
        QTest::newRow("capitalized") << QVariant(QStringLiteral("ann lee")) << true << int(detText) << int(tfCapitalize) << 0 << QStringLiteral("Ann Lee");
        QTest::newRow("masked") << QVariant(QStringLiteral("ann")) << true << int(detText) << int(tfMasked) << 0 << QStringLiteral("***");
        QTest::newRow("two decimals") << QVariant(QStringLiteral("3.14159")) << true << int(detNumeric) << 2 << 0 << QStringLiteral("3.14");
        QTest::newRow("no decimals") << QVariant(QStringLiteral("7.5")) << true << int(detNumeric) << 0 << 0 << QStringLiteral("8");
        QTest::newRow("date alone") << QVariant(when) << true << int(detDateTime) << 5 << 1 << QStringLiteral("2026-03-09");
        QTest::newRow("time alone") << QVariant(when) << true << int(detDateTime) << 5 << 2 << QStringLiteral("14:05:00");
        QTest::newRow("date and time") << QVariant(when) << true << int(detDateTime) << 9 << 3 << QStringLiteral("09.03.2026 14:05:00");
        QTest::newRow("neither date nor time") << QVariant(when) << true << int(detDateTime) << 5 << 0 << when;
        QTest::newRow("yes/no") << QVariant(QStringLiteral("1")) << true << int(detBoolean) << int(bsYesNo) << 0 << QStringLiteral("Yes");
        QTest::newRow("true/false") << QVariant(QStringLiteral("0")) << true << int(detBoolean) << int(bsTrueFalse) << 0 << QStringLiteral("False");
    }
    void formattingReachesTheRecordValue()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, formatData);
        QFETCH(int, entryType);
        QFETCH(int, choice);
        QFETCH(int, dateTime);
        QFETCH(QString, expected);
        Setup setup;
        QString reason;
        QVERIFY2(setup.open(value, &reason), qPrintable(reason));

        std::shared_ptr<clsItemDescList> list;
        std::shared_ptr<clsItemDesc> descriptor;
        {
            frmVFDatabase dialog;
            dialog.initializeVFDatabase(&setup.document, list, descriptor);
            QCOMPARE(dialog.lstFields->currentItem()->text(), QStringLiteral("FirstName"));
            QVERIFY(dialog.cmdInsert->isEnabled());
            QVERIFY(!dialog.chkFormatData->isChecked());
            QVERIFY(dialog.cboFormat->isHidden());
            dialog.chkFormatData->click();
            QVERIFY(!dialog.cboFormat->isHidden());
            choose(dialog.cboFormat, entryType);
            emit dialog.cboFormat->activated(dialog.cboFormat->currentIndex());
            // Exactly the page of the chosen type shows.
            QCOMPARE(!dialog.frmTextFormat->isHidden(), entryType == detText);
            QCOMPARE(!dialog.fraNumericFormat->isHidden(), entryType == detNumeric);
            QCOMPARE(!dialog.fraDateTime->isHidden(), entryType == detDateTime);
            QCOMPARE(!dialog.frmBooleanFormat->isHidden(), entryType == detBoolean);
            switch (entryType) {
            case detText: choose(dialog.cboTextFormat, choice); break;
            case detNumeric: dialog.cboDecimalPlaces->setCurrentIndex(dialog.cboDecimalPlaces->findText(QString::number(choice))); break;
            case detBoolean: choose(dialog.cboBooleanStyles, choice); break;
            case detDateTime:
                choose(dialog.cboDateFormat, choice);
                choose(dialog.cboTimeFormat, 2);
                dialog.chkDateFormat->setChecked(dateTime & 1);
                dialog.chkTimeFormat->setChecked(dateTime & 2);
                break;
            }
            if (!formatData)
                dialog.chkFormatData->click();
            dialog.cmdInsert->click();
            QVERIFY(dialog.GetExitStatus());
            descriptor = std::make_shared<clsItemDesc>();
            descriptor->assignObject(dialog.getVFDesc().get());
        }
        auto field = fieldOf(descriptor);
        QVERIFY(field);
        QCOMPARE(field->getFieldName(), QStringLiteral("FirstName"));
        QCOMPARE(field->getIsCustomFormatting(), formatData);
        QCOMPARE(resolve(*field, setup.records), expected);

        // Opened again, the dialog shows the same formatting and Update keeps the value.
        frmVFDatabase again;
        again.initializeVFDatabase(&setup.document, list, descriptor);
        QCOMPARE(again.cmdInsert->text(), QStringLiteral("Update"));
        QCOMPARE(again.chkFormatData->isChecked(), formatData);
        if (formatData)
            QCOMPARE(again.cboFormat->currentData().toInt(), entryType);
        again.cmdInsert->click();
        auto reopened = fieldOf(again.getVFDesc());
        QVERIFY(reopened);
        QCOMPARE(resolve(*reopened, setup.records), expected);
    }

    void columnChoicesAndCaptions()
    {
        Setup setup;
        QString reason;
        QVERIFY2(setup.open(QStringLiteral("ann"), &reason), qPrintable(reason));
        auto list = std::make_shared<clsItemDescList>();
        std::shared_ptr<clsItemDesc> descriptor;
        {
            frmVFDatabase dialog;
            dialog.initializeVFDatabase(&setup.document, list, descriptor);
            dialog.chkFormatData->click();
            choose(dialog.cboFormat, detText);
            choose(dialog.cboTextFormat, tfUpperCase);
            dialog.txtFieldName->setText(QStringLiteral("Given"));
            dialog.cmdInsert->click();
            descriptor->assignObject(dialog.getVFDesc().get());
        }
        list->addItemDesc(descriptor.get());

        frmVFDatabase dialog;
        dialog.initializeVFDatabase(&setup.document, list, descriptor);
        // A numeric column offers only numeric formatting; another column gets its own caption and
        // loses "Format data".
        selectColumn(dialog.lstFields, QStringLiteral("ID"));
        QCOMPARE(dialog.cboFormat->count(), 2);
        QCOMPARE(dialog.cboFormat->itemData(1).toInt(), int(detNumeric));
        QCOMPARE(dialog.txtFieldName->text(), QStringLiteral("ID"));
        QVERIFY(!dialog.chkFormatData->isChecked());
        QVERIFY(dialog.cboFormat->isHidden());
        // Back on its own column the field keeps its caption.
        selectColumn(dialog.lstFields, QStringLiteral("FirstName"));
        QCOMPARE(dialog.txtFieldName->text(), QStringLiteral("Given"));
        QCOMPARE(dialog.cboFormat->count(), 5);

        // Only letter case differs: no name check.
        dialog.txtFieldName->setText(QStringLiteral("GIVEN"));
        dialog.cmdInsert->click();
        QVERIFY(dialog.GetExitStatus());
        QCOMPARE(dialog.getVFDesc()->getName(), QStringLiteral("GIVEN"));
    }

    void blankCaptionIsRefused()
    {
        Setup setup;
        QString reason;
        QVERIFY2(setup.open(QStringLiteral("ann"), &reason), qPrintable(reason));
        std::shared_ptr<clsItemDescList> list;
        std::shared_ptr<clsItemDesc> descriptor;
        frmVFDatabase dialog;
        dialog.initializeVFDatabase(&setup.document, list, descriptor);
        MessageCapture messages;
        dialog.txtFieldName->setText(QStringLiteral("   "));
        dialog.cmdInsert->click();
        QVERIFY(!dialog.GetExitStatus());
        QCOMPARE(messages.count(QStringLiteral("Please enter a unique caption for this field.")), 1);
    }

    void unusableSessionShowsTheBanner()
    {
        // A source whose file is missing.
        QTemporaryDir folder;
        auto session = std::make_shared<clsWDOSession>();
        clsWDOAddress address;
        address.setDBType(dskAccess);
        address.setConnectionSettings(folder.filePath(QStringLiteral("missing.db")));
        session->setAddress(&address);
        session->getCommand()->setLinkedTable(QStringLiteral("Attendees"));
        clsDocument document;
        document.pointToWDOSession(session);
        std::shared_ptr<clsItemDescList> list;
        std::shared_ptr<clsItemDesc> descriptor;
        frmVFDatabase dialog;
        dialog.initializeVFDatabase(&document, list, descriptor);
        QVERIFY(dialog.fraDBField->isHidden());
        QVERIFY(!dialog.wDBErrorMessage1->isHidden());
        QVERIFY2(dialog.wDBErrorMessage1->lblMessage->text().startsWith(QStringLiteral("Connection to the database could not be established.")), qPrintable(dialog.wDBErrorMessage1->lblMessage->text()));
        QVERIFY(!dialog.cmdInsert->isEnabled());
    }

    // Through the launcher: Cancel leaves the caller's field as it was; Update hands over the
    // formatting, without sharing it with the dialog.
    void hostTakesOnlyAnUpdate()
    {
        Setup setup;
        QString reason;
        QVERIFY2(setup.open(QStringLiteral("ann lee"), &reason), qPrintable(reason));
        auto descriptor = std::make_shared<clsItemDesc>();
        descriptor->setName(QStringLiteral("FirstName"));
        clsVFDatabase original;
        original.setFieldName(QStringLiteral("FirstName"));
        descriptor->setItem(&original);
        auto list = std::make_shared<clsItemDescList>();
        list->addItemDesc(descriptor.get());

        const auto upperCase = [](frmVFDatabase& dialog) {
            dialog.chkFormatData->click();
            choose(dialog.cboFormat, detText);
            choose(dialog.cboTextFormat, tfUpperCase);
        };
        answerDialog<frmVFDatabase>([&](frmVFDatabase& dialog) {
            upperCase(dialog);
            dialog.cmdCancel->click();
        });
        QVERIFY(!modDialogs::showVFDialog(1, list.get(), descriptor, &setup.document));
        QVERIFY(!fieldOf(descriptor)->getIsCustomFormatting());
        QCOMPARE(resolve(*fieldOf(descriptor), setup.records), QStringLiteral("ann lee"));

        answerDialog<frmVFDatabase>([&](frmVFDatabase& dialog) {
            upperCase(dialog);
            dialog.cmdInsert->click();
        });
        QVERIFY(modDialogs::showVFDialog(1, list.get(), descriptor, &setup.document));
        QCOMPARE(resolve(*fieldOf(descriptor), setup.records), QStringLiteral("ANN LEE"));
    }
};

QTEST_MAIN(tst_VFDatabase)
#include "tst_vfdatabase.moc"
