#include "platform/BarcodeEncoder.h"
#include "platform/OptionalModule.h"
#include "platform/PasswordHash.h"
#include "platform/QrCodeEncoder.h"
#include "platform/SerialPortModule.h"

#include <QBuffer>
#include <QFile>

#include <QtTest>

// The loader of the optional modules: a module is found in the program's library folder and
// kept; what cannot be had answers null with a reason that names it, never a crash.
class tst_optionalmodule : public QObject
{
    Q_OBJECT
private slots:
    void resolves_data()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("reasonNames");
        QTest::newRow("mail module's entry") << QByteArray("mail") << QByteArray("rallyon_mail_send") << true << QString();
        QTest::newRow("entry the module lacks") << QByteArray("mail") << QByteArray("rallyon_no_such_entry") << false
                                                << QStringLiteral("rallyon_no_such_entry");
        QTest::newRow("module that is not there") << QByteArray("no_such_module") << QByteArray("rallyon_x") << false
                                                  << QStringLiteral("librallyon_no_such_module.so");
    }
    void resolves()
    {
        QFETCH(QByteArray, module);
        QFETCH(QByteArray, entry);
        QFETCH(bool, found);
        QFETCH(QString, reasonNames);
        QString error;
        const QFunctionPointer f = OptionalModule::resolve(module.constData(), entry.constData(), &error);
        QCOMPARE(f != nullptr, found);
        if (found) {
            QVERIFY(error.isEmpty());
            // Loaded once and kept: the same entry again.
            QVERIFY(OptionalModule::resolve(module.constData(), entry.constData()) == f);
        } else {
            QVERIFY2(error.contains(reasonNames), qPrintable(error));
            // Asked again, it fails again the same way.
            QString again;
            QVERIFY(!OptionalModule::resolve(module.constData(), entry.constData(), &again));
            QCOMPARE(again, error);
        }
    }

    // The serial library is not linked: it loads with the first port made, and a port opens only
    // as a serial port.
    void serialLibraryLoadsWithTheFirstPort()
    {
        const auto serialLoaded = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6SerialPort");
        };
        QVERIFY(!serialLoaded());
        QBuffer notAPort;
        QString reason;
        QCOMPARE(SerialPortModule::openPort(&notAPort, ComPortSettings(), nullptr, &reason), SerialPortModule::orNotOpened);
        QVERIFY(!notAPort.isOpen());
        QVERIFY(!reason.isEmpty());

        const auto port = SerialPortModule::newPort();
        QVERIFY(port);
        QVERIFY(serialLoaded());
        ComPortSettings missing;
        missing.portName = QStringLiteral("/nonexistent/ttyRallyon");
        int code = 0;
        reason.clear();
        QCOMPARE(SerialPortModule::openPort(port.get(), missing, &code, &reason), SerialPortModule::orNotOpened);
        QVERIFY(!port->isOpen());
        QVERIFY(code != 0);
        QVERIFY(!reason.isEmpty());
    }

    // The barcode and cipher libraries are not linked either: each loads with its first use, and
    // what is worked out through it is the same as when it was linked.
    void barcodeAndCipherLibrariesLoadWithFirstUse()
    {
        const auto loaded = [](const char* library) {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
        };
        QVERIFY(!loaded("libzint"));
        QVERIFY(!loaded("libsodium"));

        const auto bars = BarcodeEncoder().encode(BarcodeEncoder::emBarPattern, BarcodeEncoder::bcEan8, QStringLiteral("1234567"), QString());
        QVERIFY(loaded("libzint"));
        QVERIFY(bars);
        QCOMPARE(bars->size(), 67);
        QVERIFY(bars->startsWith(QStringLiteral("202")) && bars->endsWith(QStringLiteral("202")));
        const QString matrix = QrCodeEncoder().getModuleMatrix("Rallyon", 0, 1, 1);
        QCOMPARE(matrix.count(QStringLiteral("\r\n")), 21);

        const QString stored = PasswordHash::hash(QStringLiteral("front desk"));
        QVERIFY(loaded("libsodium"));
        QVERIFY(PasswordHash::isHash(stored));
        QVERIFY(PasswordHash::verify(stored, QStringLiteral("front desk")));
        QVERIFY(!PasswordHash::verify(stored, QStringLiteral("front desk ")));
    }
};

QTEST_GUILESS_MAIN(tst_optionalmodule)
#include "tst_optionalmodule.moc"
