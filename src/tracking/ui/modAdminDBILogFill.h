#pragma once

class QWidget;
class clsPGKeyFields;

// The box fillers of the log definitions; what they show comes from modAdminDBILog.
namespace modAdminDBILog {

void fillBoxWithLogActions(QWidget* box, int logType);
void fillBoxWithLogDefinitionColumns(QWidget* box, int logType, bool groupSpecific, const clsPGKeyFields* keyFields);

} // namespace modAdminDBILog
