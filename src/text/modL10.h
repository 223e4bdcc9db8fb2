#pragma once

#include <QString>
#include <QVariantList>

namespace modL10 {
// The text in the chosen language with its "<ST>" places filled from the arguments in order;
// the key itself when it cannot be translated.
QString translate(const QString& key, const QVariantList& args = {});
}
