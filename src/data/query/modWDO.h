#pragma once

#include <QVariant>

#include <memory>

class clsWDOFilterCriteria;
class clsWDOXColumn;

// Small shared procedures of the data-object layer: option limits, column categories and the
// criterion that compares one column with a value.
namespace modWDO {

int getValidCacheSize(int value);
int getValidConnectionTimeout(int value);
int getValidCommandTimeout(int value);
int getValidTimeout(int value);
// Column categories: 0 text or numeric, 1 binary, 2 text, 3 filterable, 4 findable,
// 5 matchable, 6 sortable, 7 not binary, 8 picture-capable.
bool doesColumnTypeMatchKind(int columnType, int columnSize, int columnCategory);
std::shared_ptr<clsWDOFilterCriteria> newFilterCriteriaForColumnValue(const clsWDOXColumn* column,
                                                                      const QVariant& value, bool exactMatch);

} // namespace modWDO
