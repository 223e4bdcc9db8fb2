/*
 * Makes and opens serial ports through functions looked up by name in an optional module, turning
 * a failed lookup into a null port or orNotOpened.
 */
#include "platform/SerialPortModule.h"

#include "platform/OptionalModule.h"

namespace SerialPortModule {

std::unique_ptr<QIODevice> newPort(QString* error)
{
    const auto make = OptionalModule::resolveAs<NewPort>("serial", "rallyon_serial_new_port", error);
    return std::unique_ptr<QIODevice>(make ? make() : nullptr);
}

OpenResult openPort(QIODevice* port, const ComPortSettings& settings, int* errorCode, QString* error)
{
    if (errorCode)
        *errorCode = 0;
    if (!port)
        return orNotOpened;
    const auto open = OptionalModule::resolveAs<OpenPort>("serial", "rallyon_serial_open", error);
    if (!open)
        return orNotOpened;
    // Local variables give the module valid pointers even when the caller passes null for either
    // output.
    int code = 0;
    QString reason;
    const int result = open(port, &settings, &code, &reason);
    if (errorCode)
        *errorCode = code;
    if (result != orOpened && error)
        *error = reason;
    // The module answers with a plain int; a value outside the enum counts as not opened.
    return result == orOpened ? orOpened : result == orSettingRefused ? orSettingRefused : orNotOpened;
}

} // namespace SerialPortModule
