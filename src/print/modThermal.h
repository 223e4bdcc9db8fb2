#pragma once

// The thermal writers of the printer languages (EPL2, ZPL2): each language's writer is installed
// for its printer type with modThermalWriters; a language not built yet is written by the pending
// writer, installed as the default. Nothing goes to the printer through the pending writer: the
// log says so, and the drawing notes that its object did not print.
namespace modThermal {

// Installs the writers; runs when the library loads, and again replaces them.
void installWriters();

} // namespace modThermal
