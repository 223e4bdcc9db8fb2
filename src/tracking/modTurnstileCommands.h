#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Turnstile command sequences: comma-separated items, each a number sent as the one byte of that
// code or any other text sent as it stands ("255, 1, 1", "OPEN").
namespace modTurnstileCommands {

// The items in order; empty items (two commas in a row) and blanks after a comma are dropped.
QStringList parseTurnstileCommands(const QString& sequence);
// True when every item can be sent: a number must lie within 0 to 255. Otherwise the error names
// the item. A sequence is checked whole before anything is written, so none goes out half.
bool validateTurnstileCommands(const QString& sequence, QString* error = nullptr);
// The bytes of the sequence; empty when it does not validate.
QByteArray encodeTurnstileCommands(const QStringList& items, bool* ok = nullptr);

} // namespace modTurnstileCommands
