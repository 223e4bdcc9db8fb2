#include "platform/TaggedTextSerializer.h"
#include "workstation/clsOptionsBatchCheckInOut.h"
#include "workstation/clsWSCommPortSettings.h"

#include <QSerialPort>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// One settings holder: a new instance, and one with every setting away from its default.
struct Holder {
    std::function<std::unique_ptr<infPersistentObject>()> create;
    std::function<std::unique_ptr<infPersistentObject>()> changed;
};

QString item(const char* key, const QString& value) { return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(key), value); }
} // namespace
Q_DECLARE_METATYPE(Holder)

// The workstation's settings holders: what they write they read back, and older texts read with
// their defaults.
class tst_WSSettings : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void commPortSettings();
    void batchOptions();
};

void tst_WSSettings::roundTrip_data()
{
    QTest::addColumn<Holder>("holder");
    QTest::newRow("CommPortSettings") << Holder {[] { return std::make_unique<clsWSCommPortSettings>(); }, [] {
        auto o = std::make_unique<clsWSCommPortSettings>();
        o->setPortNumber(4);
        o->setBaudRate(19200);
        o->setParity(2);
        o->setDataBits(7);
        o->setStopBits(2);
        return o;
    }};
    QTest::newRow("BatchCheckInOutOptions") << Holder {[] { return std::make_unique<clsOptionsBatchCheckInOut>(); }, [] {
        auto o = std::make_unique<clsOptionsBatchCheckInOut>();
        o->setAllowLoadScansFromFile(false);
        o->setAllowLoadScansFromDevice(false);
        o->setScanDeviceType(clsOptionsBatchCheckInOut::sdtOpticon2001);
        o->setCOMPort(12);
        return o;
    }};
}

void tst_WSSettings::roundTrip()
{
    QFETCH(Holder, holder);
    const auto changed = holder.changed();
    const auto fresh = holder.create();
    QVERIFY(changed->writeObject() != fresh->writeObject());
    QVERIFY(changed->writeObject().startsWith(QLatin1Char('<') + fresh->getSaveTag() + QLatin1Char('>')));

    auto read = holder.create();
    QVERIFY(read->readObject(changed->writeObject()));
    QCOMPARE(read->writeObject(), changed->writeObject());
    // An empty text changes nothing.
    QVERIFY(read->readObject(QString()));
    QCOMPARE(read->writeObject(), changed->writeObject());
    // A copy holds the same, and a copy of a new one the defaults again.
    auto copy = holder.create();
    QVERIFY(copy->assignObject(*changed));
    QCOMPARE(copy->writeObject(), changed->writeObject());
    QVERIFY(copy->assignObject(*fresh));
    QCOMPARE(copy->writeObject(), fresh->writeObject());
}

void tst_WSSettings::commPortSettings()
{
    clsWSCommPortSettings settings;
    QCOMPARE(settings.getSettingsText(), QStringLiteral("9600, N, 8, 1"));
    settings.setStopBits(1);
    QCOMPARE(settings.getSettingsText(), QStringLiteral("9600, N, 8, 1.5"));
    settings.setParity(7);
    settings.setStopBits(5);
    QCOMPARE(settings.getSettingsText(), QStringLiteral("9600, , 8, 0"));

    // An older block with the speed only: the rest takes the defaults.
    settings.readObject(item("BaudRate", QStringLiteral("4800")));
    QCOMPARE(settings.writeObject(), [] {
        clsWSCommPortSettings expected;
        expected.setBaudRate(4800);
        return expected.writeObject();
    }());
    // A value that is no number leaves its setting alone.
    settings.setDataBits(7);
    settings.readObject(item("DataBits", QStringLiteral("seven")) + item("BaudRate", QStringLiteral("4800")));
    QCOMPARE(settings.getDataBits(), 7);

    // A port number beyond what a port can be: false, the port closed.
    settings.setPortNumber(40000);
    QSerialPort port;
    QVERIFY(!settings.configureCommPort(port));
    QVERIFY(!port.isOpen());
    settings.setPortNumber(250); // no such device here
    QVERIFY(!settings.configureCommPort(port));
    QVERIFY(!port.isOpen());
}

void tst_WSSettings::batchOptions()
{
    clsOptionsBatchCheckInOut options;
    options.readObject(item("AllowLoadScansFromFile", QStringLiteral("False")));
    QVERIFY(!options.getAllowLoadScansFromFile() && options.getAllowLoadScansFromDevice());
    QCOMPARE(options.getScanDeviceType(), 0);
    QCOMPARE(options.getCOMPort(), 0);

    // The attendance settings wrap the block in one of their own: it reads the same.
    clsOptionsBatchCheckInOut stored;
    stored.setCOMPort(3);
    stored.setScanDeviceType(1);
    const auto& s = TaggedTextSerializer::instance();
    clsOptionsBatchCheckInOut wrapped;
    wrapped.readObject(s.writeBlock(QStringLiteral("BatchAttendanceOptions"), stored.writeObject()));
    QCOMPARE(wrapped.writeObject(), stored.writeObject());
    QVERIFY(stored.writeObject().contains(QStringLiteral("<DeviceCOMPort>3</DeviceCOMPort>")));
}

QTEST_GUILESS_MAIN(tst_WSSettings)
#include "tst_wssettings.moc"
