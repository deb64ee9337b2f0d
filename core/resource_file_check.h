// The check a library file passes before Qt's resource system may read it. Qt trusts
// every offset and count of a binary resource file: a damaged KEL.RGF or add-on
// library would make it read outside the file and bring the program down.
#pragma once

#include <QByteArray>

namespace kel {

// Whether bytes are a whole Qt binary resource file (rcc --binary, versions 1 to 3):
// the header, every node of the tree reachable from the root (each visited once), every
// name and every payload inside the file, and every compressed payload announcing a
// size the program can hold.
bool IsWholeResourceFile(const QByteArray& bytes);

} // namespace kel
