#pragma once

#include "platform/ComPortSettings.h"

#include <QIODevice>
#include <QString>

#include <memory>

// Qt SerialPort lives in a module (librallyon_serial) loaded when the first port is made, so a
// start that drives no serial device does not link it. A port is handed out as its QIODevice:
// reading, writing, readyRead and closing need nothing more.
namespace SerialPortModule {

enum OpenResult : int { orOpened = 0, orNotOpened = 1, orSettingRefused = 2 };

// rallyon_serial_new_port: a new closed serial port, owned by the caller.
using NewPort = QIODevice* (*)();
// rallyon_serial_open: names the port from the settings, opens it for reading and writing and sets
// its line. On a refused setting the port is closed again; whenever it did not open, *errorCode and
// *errorText are the port's error and its reason.
using OpenPort = int (*)(QIODevice* port, const ComPortSettings* settings, int* errorCode, QString* errorText);

// A new closed port; null with the reason when the module cannot be had.
std::unique_ptr<QIODevice> newPort(QString* error = nullptr);

// As rallyon_serial_open. A port the module does not know and a module that cannot be loaded
// answer orNotOpened, with the reason in *error.
OpenResult openPort(QIODevice* port, const ComPortSettings& settings, int* errorCode = nullptr, QString* error = nullptr);

} // namespace SerialPortModule
