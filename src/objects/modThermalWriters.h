#pragma once

#include <memory>

class clsDrawContext;
class infThermalWriter;

// The thermal writers by printer type. The print area installs them when the library loads: one
// per printer language, and a default for printer types without their own.
namespace modThermalWriters {

// A later installation for the same printer type replaces the writer.
void installWriter(int printerType, std::shared_ptr<infThermalWriter> writer);
void installDefaultWriter(std::shared_ptr<infThermalWriter> writer);
// The writer of the context's printer type, else the default one; none (noted as a failure of
// the drawing) when nothing is installed.
infThermalWriter* getWriter(const clsDrawContext& context);

} // namespace modThermalWriters
