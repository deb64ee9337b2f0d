#include "shell/menu_images.h"

#include "core/image_files.h"
#include "shell/main_window.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

namespace kel {

const std::vector<MenuImage>& MenuImages() {
    static const std::vector<MenuImage> images = {
        {"TB_NEW_SMALL", {"mnuNew"}},
        {"TB_OPEN_SMALL", {"mnuOpen"}},
        {"TB_RESTART_SMALL", {"mnuRestartGame"}},
        {"MN_SELECT", {"mnuSelect"}},
        {"TB_SAVE_SMALL", {"mnuSave"}},
        {"TB_EXIT_SMALL", {"mnuEsci"}},
        {"TB_UNDO_SMALL", {"mnuUndo"}},
        {"TB_REDO_SMALL", {"mnuRedo"}},
        {"MN_BOOKMARK", {"mnuSnapshotPosition"}},
        {"MN_PAUSE", {"mnuPause"}},
        {"TB_AUTOPLAY_SMALL", {"mnuAutoPlay"}},
        {"MN_SERIES", {"mnuSeriesManager"}},
        {"TB_STAT_SMALL", {"mnuGameStatistics"}},
        {"MN_FAVORITES", {"mnuAddFavorites"}},
        {"MN_CUSTOMIZE", {"mnuCustomize"}},
        {"MN_RULESWIZARD", {"mnuCustomizeRules"}},
        {"MN_CARDCOUNTER", {"mnuCardCounter"}},
        {"TB_RULES_SMALL", {"mnuRules"}},
        {"MN_WEB", {"mnuKelvaronHomePage", "mnuProductNews", "mnuUpdate"}},
    };
    return images;
}

std::string MenuImageResourceName(const std::string& picture, bool xpStyle) {
    if (!xpStyle && picture.rfind("TB_", 0) == 0) return OldToolbarStylePrefix + picture;
    return picture;
}

QImage WithCornerColourTransparent(const QImage& picture) {
    if (picture.isNull()) return {};
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, 0) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == key) line[x] = 0;
    }
    return image;
}

std::vector<QImage> BuildMenuImageList(bool xpStyle) {
    std::vector<QImage> list;
    list.reserve(MenuImages().size());
    for (const MenuImage& image : MenuImages())
        list.push_back(WithCornerColourTransparent(
            LoadResourceBitmap(MenuImageResourceName(image.Picture, xpStyle))));
    return list;
}

namespace {

// The window's action of a command name of the table.
QAction* CommandAction(TfrmMain& window, const std::string& name) {
    static const std::vector<std::pair<const char*, QAction* TfrmMain::*>> actions = {
        {"mnuNew", &TfrmMain::mnuNew},
        {"mnuOpen", &TfrmMain::mnuOpen},
        {"mnuRestartGame", &TfrmMain::mnuRestartGame},
        {"mnuSelect", &TfrmMain::mnuSelect},
        {"mnuSave", &TfrmMain::mnuSave},
        {"mnuEsci", &TfrmMain::mnuEsci},
        {"mnuUndo", &TfrmMain::mnuUndo},
        {"mnuRedo", &TfrmMain::mnuRedo},
        {"mnuSnapshotPosition", &TfrmMain::mnuSnapshotPosition},
        {"mnuPause", &TfrmMain::mnuPause},
        {"mnuAutoPlay", &TfrmMain::mnuAutoPlay},
        {"mnuSeriesManager", &TfrmMain::mnuSeriesManager},
        {"mnuGameStatistics", &TfrmMain::mnuGameStatistics},
        {"mnuAddFavorites", &TfrmMain::mnuAddFavorites},
        {"mnuCustomize", &TfrmMain::mnuCustomize},
        {"mnuCustomizeRules", &TfrmMain::mnuCustomizeRules},
        {"mnuCardCounter", &TfrmMain::mnuCardCounter},
        {"mnuRules", &TfrmMain::mnuRules},
        {"mnuKelvaronHomePage", &TfrmMain::mnuKelvaronHomePage},
        {"mnuProductNews", &TfrmMain::mnuProductNews},
        {"mnuUpdate", &TfrmMain::mnuUpdate},
    };
    for (const auto& [command, member] : actions)
        if (name == command) return window.*member;
    return nullptr;
}

} // namespace

void LoadToolbarImages(TfrmMain& window) {
    const std::vector<QImage> list = BuildMenuImageList(window.IsToolbarXPStyle());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const QIcon icon = list[i].isNull() ? QIcon() : QIcon(QPixmap::fromImage(list[i]));
        for (const char* command : MenuImages()[i].Commands)
            if (QAction* action = CommandAction(window, command)) action->setIcon(icon);
    }
}

} // namespace kel
