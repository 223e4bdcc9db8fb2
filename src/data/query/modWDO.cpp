#include "data/query/modWDO.h"

#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/modWDOQueryUtil.h"
#include "data/schema/clsWDOXColumn.h"

#include <QDateTime>

namespace modWDO {

using namespace modWDOQueryUtil;

int getValidCacheSize(int value) { return qBound(1, value, 100); }
int getValidTimeout(int value) { return qBound(10, value, 600); }
int getValidConnectionTimeout(int value) { return value <= 0 ? 15 : getValidTimeout(value); }
int getValidCommandTimeout(int value) { return value <= 0 ? 30 : getValidTimeout(value); }

bool doesColumnTypeMatchKind(int t, int size, int category)
{
    if (!isSupportedType(t))
        return false;
    switch (category) {
    case 0: return isTextType(t) || isNumericType(t);
    case 1: return isBinaryType(t);
    case 2: return isTextType(t);
    case 3: return true;
    case 4: return !isBinaryType(t) && !isBooleanType(t);
    case 5: return isMatchType(t, size);
    case 6: return isTextType(t) || isNumericType(t) || isDateType(t);
    case 7: return !isBinaryType(t);
    case 8: return true;
    default: return false;
    }
}

std::shared_ptr<clsWDOFilterCriteria> newFilterCriteriaForColumnValue(const clsWDOXColumn* column,
                                                                      const QVariant& value, bool exactMatch)
{
    if (!column || isEmptyValue(value))
        return nullptr;
    const int t = column->getColumnType();
    int method = -1;
    if (isNumericType(t))
        method = 2;
    else if (isBooleanType(t))
        method = 28;
    else if (isTextType(t))
        method = exactMatch ? 15 : 12;
    else if (isDateType(t))
        method = 17;
    else
        return nullptr;
    auto criteria = std::make_shared<clsWDOFilterCriteria>();
    criteria->getLHSValue()->setValueType(clsWDOColumnValue::vtColumn);
    criteria->getLHSValue()->setValue(column->getColumnName());
    criteria->getRHSValue()->setValueType(clsWDOColumnValue::vtText);
    QString text = value.toString();
    if (value.typeId() == QMetaType::QDateTime)
        text = value.toDateTime().toString(Qt::ISODate);
    else if (value.typeId() == QMetaType::QDate)
        text = value.toDate().toString(Qt::ISODate);
    else if (value.typeId() == QMetaType::Bool)
        text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    criteria->getRHSValue()->setValue(text);
    criteria->setCompareMethod(method);
    return criteria;
}

} // namespace modWDO
