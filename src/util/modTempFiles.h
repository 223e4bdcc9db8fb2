#pragma once

// The program's temporary files.
namespace modTempFiles {
// Deletes "$$*.*" and "untitl*.wkv" in the program's temporary folder; failures are ignored.
void deleteTemporaryFiles();
}
