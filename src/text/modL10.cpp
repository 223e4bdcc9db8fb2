#include "text/modL10.h"

namespace modL10 {

QString translate(const QString& key, const QVariantList& args)
{
    QVariantList list = args;
    if (list.size() == 1 && list.first().typeId() == QMetaType::QVariantList)
        list = list.first().toList();
    QString out;
    qsizetype pos = 0;
    int next = 0;
    const QString placeholder = QStringLiteral("<ST>");
    while (true) {
        const qsizetype at = key.indexOf(placeholder, pos);
        if (at < 0 || next >= list.size()) {
            out += key.mid(pos);
            break;
        }
        out += key.mid(pos, at - pos) + list.at(next++).toString();
        pos = at + placeholder.size();
    }
    return out;
}

} // namespace modL10
