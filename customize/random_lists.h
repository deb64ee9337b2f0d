// The include lists of the random appearance (Rnd_cfg.dat in the data folder): one
// section per choice tree, one key per item (its text) whose value is its include flag,
// its card size letter ([Cards] only) and its number; written from the trees of the
// Customize dialog and read back into them. Rnd_read.dat marks that they were written.
#pragma once

#include <QPixmap>

#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace kel {

// The pictures that mean "included" and "excluded" in the tree of a section: 3 and 6 for
// a section whose name holds "background" (any letter case), else 2 and 5.
int IncludedImageOf(const std::string& section);
int ExcludedImageOf(const std::string& section);

// The stored value of an item: "y", "n" or a blank by its picture; for a [Cards] item
// (withSizeLetter) the size letter of its group ("normal" B, "small" M, "extra" X,
// "large" S) or of its card-set picture, else a blank; then its number (the set number
// "001" of a built-in card set, else the node id in decimal).
std::string RandomListValue(const QTreeWidgetItem* node, const std::string& section);

// Erases the section and writes one key per item of the tree in tree order (a text that
// comes twice keeps its later value); creates Rnd_read.dat when it is missing.
void WriteRandomList(QTreeWidget* tree, const std::string& section);

// Gives every item of the tree the included picture unless its stored flag is not "y";
// an item the file does not hold (or a missing file) is included.
void ReadRandomList(QTreeWidget* tree, const std::string& section,
                    const std::vector<QPixmap>& images);

} // namespace kel
