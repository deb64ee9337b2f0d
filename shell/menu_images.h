// The small pictures beside the main menu's commands, taken from the resource library
// by name: the "TB_" pictures in the chosen toolbar style (the older style under the
// prefix "2000_"), the "MN_" pictures as they are.
#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace kel {

class TfrmMain;

// The older style's prefix of the "TB_" pictures.
inline constexpr const char* OldToolbarStylePrefix = "2000_";

// One picture of the menu and the commands (object names of the main window's actions)
// that show it.
struct MenuImage {
    const char* Picture;
    std::vector<const char*> Commands;
};

// The pictures in the order the image list holds them.
const std::vector<MenuImage>& MenuImages();

// The resource name of a picture in a style: "TB_" pictures get the prefix in the older
// style; every other picture keeps its name.
std::string MenuImageResourceName(const std::string& picture, bool xpStyle);

// The picture with every pixel of its top-left pixel's colour made see-through; a
// missing picture gives an empty image.
QImage WithCornerColourTransparent(const QImage& picture);

// The image list in table order for a style: each picture loaded from the resource
// library with its corner colour see-through (empty where the library lacks it).
std::vector<QImage> BuildMenuImageList(bool xpStyle);

// Fills the main menu's pictures in the window's toolbar style ("ToolBar_XP"): again
// whenever the style changes.
void LoadToolbarImages(TfrmMain& window);

} // namespace kel
