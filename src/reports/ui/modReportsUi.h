#pragma once

// Installs the report windows at start-up: the report center as the data center's task page
// and the "Print Report" dialog behind report printing.
class QFont;
class QWidget;
class clsPropertyBag;

namespace modReportsUi {
void install();

// A control's design-time "Font": the stored font, or the host's own (ambient) font when none is
// stored or the stored text does not read; written only when it differs from the host's.
QFont readFontProperty(const clsPropertyBag& bag, const QWidget* control);
void writeFontProperty(clsPropertyBag& bag, const QWidget* control);
} // namespace modReportsUi
