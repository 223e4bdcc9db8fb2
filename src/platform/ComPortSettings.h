#pragma once

#include <QString>

// The settings of one serial port as the communication-port settings keep them: port number,
// baud rate, parity code (0 none, 1 even, 2 odd, 3 space, 4 mark), data bits and stop-bits code
// (0 one, 1 one and a half, 2 two).
struct ComPortSettings {
    int portNumber = 1;
    int baudRate = 9600;
    int parity = 0;
    int dataBits = 8;
    int stopBits = 0;
    // The device behind the port; empty: the system's serial port of that number (COM1 is ttyS0).
    QString portName;

    QString getPortName() const
    {
        return portName.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(qMax(0, portNumber - 1)) : portName;
    }
};
