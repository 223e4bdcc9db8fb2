#pragma once

// Installs the report windows at start-up: the report center as the data center's task page
// and the "Print Report" dialog behind report printing.
namespace modReportsUi {
void install();
} // namespace modReportsUi
