#pragma once

// Printer papers by their Windows paper number, as older documents stored them. Sizes come from
// the standard paper table; a printer's own list of papers reaches model code through the print
// target when printing comes.
namespace modWPD {
// The paper's width and height in thousandths of an inch (portrait); false for a number no paper has.
bool getPaperSize(int paperNumber, double& width, double& height);
}
