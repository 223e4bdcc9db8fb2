#pragma once

#include "objects/clsCompositeField.h"
#include "objects/clsVFDatabase.h"

#include <QRegularExpression>
#include <QString>

// Composite texts for the encoded modules of a card: every "<<Name>>" tag becomes the database
// column of that name.
struct CardModules {
    static void setText(clsCompositeField& field, const QString& text)
    {
        field.setCompositeText(text);
        static const QRegularExpression tag(QStringLiteral("<<([^<>]+)>>"));
        for (auto it = tag.globalMatch(text); it.hasNext();) {
            const QString column = it.next().captured(1);
            clsVFDatabase v;
            v.setFieldName(column);
            field.getVFList()->addVariableField(column, &v);
        }
    }
};
