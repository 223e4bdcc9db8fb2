#pragma once

class QWidget;

namespace modAdminDBIAcc {

// The box (list or combo) holds the login names, each with its account ID.
void fillBoxWithAccUsers(QWidget* box);

} // namespace modAdminDBIAcc
