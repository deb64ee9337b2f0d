// The main window's tool bars (large and small, built from the resource library's
// pictures), the time and score panels at the right end of the tool bar row, the pile
// hints, the scroll bar, the status bar with its panels, and full screen.
#include "shell/main_window.h"

#include "core/cfg_record.h"
#include "core/image_files.h"
#include "core/preferences.h"
#include "core/state_banks.h"
#include "shell/clock_label.h"
#include "shell/full_screen.h"
#include "shell/menu_images.h"
#include "shell/status_bar_panels.h"
#include "shell/status_hints.h"
#include "shell/table_view.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace kel {

namespace {

constexpr int LargeButtonHeight = 45;
constexpr int SmallButtonWidth = 24;
constexpr int SmallButtonHeight = 23;
constexpr int LargePanelHeight = 24;
constexpr int SmallPanelHeight = 20;
constexpr int TimePanelWidth = 104;
constexpr int ScorePanelWidth = 104;
constexpr int StatusBandHeight = 23;

// The pictures of each tool bar in image-list order: the normal pictures in button order,
// then the disabled ones.
const char* const LargePictures[] = {
    "TB_NEW_LARGE",         "TB_OPEN_LARGE",        "TB_RESTART_LARGE",  "TB_UNDO_LARGE",
    "TB_REDO_LARGE",        "TB_AUTOPLAY_LARGE",    "TB_STAT_LARGE",     "TB_RULES_LARGE",
    "TB_EXIT_LARGE",        "TB_RESTART_LARGE_DIS", "TB_UNDO_LARGE_DIS", "TB_REDO_LARGE_DIS",
    "TB_AUTOPLAY_LARGE_DIS"};
const char* const SmallPictures[] = {
    "TB_NEW_SMALL",      "TB_OPEN_SMALL",     "TB_RESTART_SMALL",     "TB_SAVE_SMALL",
    "TB_UNDO_SMALL",     "TB_REDO_SMALL",     "TB_AUTOPLAY_SMALL",    "TB_STAT_SMALL",
    "TB_RULES_SMALL",    "TB_EXIT_SMALL",     "TB_RESTART_SMALL_DIS", "TB_SAVE_SMALL_DIS",
    "TB_UNDO_SMALL_DIS", "TB_REDO_SMALL_DIS", "TB_AUTOPLAY_SMALL_DIS"};

QPixmap ToolbarPicture(const std::string& prefix, const char* name) {
    const QImage picture = WithCornerColourTransparent(LoadResourceBitmap(prefix + name));
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

// A button's icon: its normal picture, and its disabled picture when it has one (-1: none).
QIcon ButtonIcon(const std::vector<QPixmap>& pictures, int normal, int disabled) {
    QIcon icon;
    if (normal >= 0 && normal < int(pictures.size()) && !pictures[normal].isNull())
        icon.addPixmap(pictures[normal], QIcon::Normal);
    if (disabled >= 0 && disabled < int(pictures.size()) && !pictures[disabled].isNull())
        icon.addPixmap(pictures[disabled], QIcon::Disabled);
    return icon;
}

QFrame* Line(QWidget* parent, const char* name, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setFrameShape(QFrame::NoFrame);
    return line;
}

QFrame* Band(QWidget* parent, const char* name) {
    auto* band = new QFrame(parent);
    band->setObjectName(QString::fromLatin1(name));
    band->setAutoFillBackground(true);
    band->setFrameShape(QFrame::Panel);
    band->setFrameShadow(QFrame::Raised);
    band->setAttribute(Qt::WA_NoMousePropagation);
    return band;
}

// A panel with a bold caption and a value, on a lowered bevel.
template <class ValueLabel = QLabel>
QFrame* ValuePanel(QWidget* parent, const char* name, const char* caption, QLabel*& captionLabel,
                   QLabel*& valueLabel, int width) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    panel->setAttribute(Qt::WA_NoMousePropagation);
    panel->resize(width, LargePanelHeight);
    captionLabel = new QLabel(QString::fromLatin1(caption), panel);
    QFont bold = captionLabel->font();
    bold.setBold(true);
    captionLabel->setFont(bold);
    captionLabel->adjustSize();
    captionLabel->move(4, 4);
    valueLabel = new ValueLabel(panel);
    valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return panel;
}

// A hint panel near the pointer, in the system's tooltip colours.
QFrame* HintPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::ToolTipBase);
    panel->setForegroundRole(QPalette::ToolTipText);
    panel->hide();
    return panel;
}

} // namespace

// ---- creation ----

QToolButton* TfrmMain::AddToolButton(QToolBar* bar, const char* hint, void (TfrmMain::*handler)()) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(hint));
    button->setProperty("hint", QString::fromLatin1(hint));
    button->setToolTip(QString::fromLatin1(hint));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The table keeps the keyboard: Tab and Return never reach a tool button.
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
    return button;
}

void TfrmMain::CreateToolbars() {
    pnlToolBarTop = Line(imgSfondo, "pnlToolBarTop", QColor(0xC0, 0xC0, 0xC0));
    coolBarToolBarLarge = Band(imgSfondo, "coolBarToolBarLarge");
    coolBarToolBarSmall = Band(imgSfondo, "coolBarToolBarSmall");
    pnlTBGrayLine = Line(imgSfondo, "pnlTBGrayLine", QColor(0x80, 0x80, 0x80));
    pnlTBBlackLine = Line(imgSfondo, "pnlTBBlackLine", Qt::black);
    pnlTBGrayLine->hide();
    pnlTBBlackLine->hide();

    auto makeBar = [this](QFrame* band, const char* name) {
        auto* bar = new QToolBar(band);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bar, &QWidget::customContextMenuRequested, this,
                [this, bar](const QPoint& p) { popTB->popup(bar->mapToGlobal(p)); });
        band->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(band, &QWidget::customContextMenuRequested, this,
                [this, band](const QPoint& p) { popTB->popup(band->mapToGlobal(p)); });
        return bar;
    };
    toolBarLarge = makeBar(coolBarToolBarLarge, "toolBarLarge");
    tbNew_Large = AddToolButton(toolBarLarge, "New", &TfrmMain::tbNewClick);
    tbOpen1_Large = AddToolButton(toolBarLarge, "Open", &TfrmMain::tbOpen1Click);
    toolBarLarge->addSeparator();
    tbRestart_Large = AddToolButton(toolBarLarge, "Restart", &TfrmMain::tbRestartClick);
    toolBarLarge->addSeparator();
    tbUndo_Large = AddToolButton(toolBarLarge, "Undo", &TfrmMain::tbUndoClick);
    tbRedo_Large = AddToolButton(toolBarLarge, "Redo", &TfrmMain::tbRedoClick);
    tbAutoPlay_Large = AddToolButton(toolBarLarge, "Autoplay", &TfrmMain::tbAutoPlayClick);
    toolBarLarge->addSeparator();
    tbStat_Large = AddToolButton(toolBarLarge, "Statistics", &TfrmMain::tbStatClick);
    tbRules_Large = AddToolButton(toolBarLarge, "Rules", &TfrmMain::tbRulesClick);
    toolBarLarge->addSeparator();
    tbExit_Large = AddToolButton(toolBarLarge, "Exit", &TfrmMain::tbExitClick);

    toolBarSmall = makeBar(coolBarToolBarSmall, "toolBarSmall");
    tbNew_Small = AddToolButton(toolBarSmall, "New", &TfrmMain::tbNewClick);
    tbOpen1_Small = AddToolButton(toolBarSmall, "Open", &TfrmMain::tbOpen1Click);
    toolBarSmall->addSeparator();
    tbRestart_Small = AddToolButton(toolBarSmall, "Restart", &TfrmMain::tbRestartClick);
    tbSave_Small = AddToolButton(toolBarSmall, "Save", &TfrmMain::tbSaveClick);
    toolBarSmall->addSeparator();
    tbUndo_Small = AddToolButton(toolBarSmall, "Undo", &TfrmMain::tbUndoClick);
    tbRedo_Small = AddToolButton(toolBarSmall, "Redo", &TfrmMain::tbRedoClick);
    tbAutoPlay_Small = AddToolButton(toolBarSmall, "Autoplay", &TfrmMain::tbAutoPlayClick);
    toolBarSmall->addSeparator();
    tbStat_Small = AddToolButton(toolBarSmall, "Statistics", &TfrmMain::tbStatClick);
    tbRules_Small = AddToolButton(toolBarSmall, "Rules", &TfrmMain::tbRulesClick);
    toolBarSmall->addSeparator();
    tbExit_Small = AddToolButton(toolBarSmall, "Exit", &TfrmMain::tbExitClick);
    // The Autoplay buttons show the command's check mark as pressed.
    for (QToolButton* button : {tbAutoPlay_Large, tbAutoPlay_Small}) {
        button->setCheckable(true);
        disconnect(button, &QToolButton::clicked, this, nullptr);
        connect(button, &QToolButton::clicked, this, [this, button] {
            // The command sets the pressed state itself.
            button->setChecked(mnuAutoPlay->isChecked());
            tbAutoPlayClick();
        });
    }

    auto restore = [this](QFrame* band, const char* name) {
        auto* button = new QToolButton(band);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QStringLiteral("Restore"));
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        connect(button, &QToolButton::clicked, this, &TfrmMain::mnuFullScreenClick);
        return button;
    };
    tbRestoreAfterFS_Large = restore(coolBarToolBarLarge, "tbRestoreAfterFS_Large");
    tbRestoreAfterFS_Small = restore(coolBarToolBarSmall, "tbRestoreAfterFS_Small");
    // Reparented onto the table so that they can stand right of the tool bar's band edge
    // without being clipped; their place is set by LayoutStatusPanels.
    tbRestoreAfterFS_Large->setParent(imgSfondo);
    tbRestoreAfterFS_Small->setParent(imgSfondo);
    tbRestoreAfterFS_Large->hide();
    tbRestoreAfterFS_Small->hide();

    coolBarToolBarSmall->hide();
}

void TfrmMain::CreatePanels() {
    pnlTempo =
        ValuePanel<ClockLabel>(imgSfondo, "pnlTempo", "Time:", lblTempo2, lblTempo, TimePanelWidth);
    lblTempo->setText(QStringLiteral("0"));
    pnlScore = ValuePanel(imgSfondo, "pnlScore", "Score:", lblScore2, lblScore, ScorePanelWidth);
    for (auto [panelRef, menuRef] : {std::pair{pnlTempo, popTime}, std::pair{pnlScore, popScore}}) {
        // Copies: a lambda may not capture structured bindings under every compiler.
        QWidget* const panel = panelRef;
        QMenu* const menu = menuRef;
        panel->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(panel, &QWidget::customContextMenuRequested, this,
                [panel, menu](const QPoint& p) { menu->popup(panel->mapToGlobal(p)); });
    }

    pnlPilesSize = HintPanel(imgSfondo, "pnlPilesSize");
    lblPilesSize = new QLabel(QStringLiteral("12 cards"), pnlPilesSize);
    lblPilesSize->move(4, 2);
    lblPilesSize2 = new QLabel(QStringLiteral("in this pile"), pnlPilesSize);
    lblPilesSize2->move(4, 18);
    pnlPilesSize->resize(80, 36);
    pnlShowRedeals = HintPanel(imgSfondo, "pnlShowRedeals");
    lblShowRedeals2 = new QLabel(QStringLiteral("Redeals:"), pnlShowRedeals);
    lblShowRedeals2->move(4, 2);
    lblShowRedeals = new QLabel(QStringLiteral("unlimited"), pnlShowRedeals);
    lblShowRedeals->move(4, 18);
    pnlShowRedeals->resize(80, 36);

    scrBarMain = new QScrollBar(Qt::Vertical, imgSfondo);
    scrBarMain->setObjectName(QStringLiteral("scrBarMain"));
    scrBarMain->setSingleStep(30);
    scrBarMain->setPageStep(90);
    scrBarMain->setAttribute(Qt::WA_NoMousePropagation);
    scrBarMain->hide();

    scrBarTableSide = new QScrollBar(Qt::Horizontal, imgSfondo);
    scrBarTableSide->setObjectName(QStringLiteral("scrBarTableSide"));
    scrBarTableSide->setSingleStep(30);
    scrBarTableSide->setAttribute(Qt::WA_NoMousePropagation);
    scrBarTableSide->setMaximum(0);
    scrBarTableSide->hide();

    coolBarStatusBar = Band(imgSfondo, "coolBarStatusBar");
    coolBarStatusBar->setFrameShape(QFrame::NoFrame);
    sbStatusBar = new StatusBarPanels(coolBarStatusBar);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    // The panels' fixed widths are made for the small status-bar type of 8 points.
    QFont statusFont = sbStatusBar->font();
    statusFont.setPointSize(8);
    sbStatusBar->setFont(statusFont);
    sbStatusBar->DrawPanel = [this](QPainter& painter, int panel, const QRect& rect) {
        sbStatusBarDrawPanel(painter, panel, rect);
    };
    connect(sbStatusBar, &StatusBarPanels::Resized, this, &TfrmMain::sbStatusBarResize);
    coolBarStatusBar->resize(width(), StatusBandHeight);
}

// ---- tool bars ----

void TfrmMain::BuildToolbars(bool large, bool save) {
    coolBarStatusBar->setVisible(ReadPreference(prefsection::Preference, pref::Statusbar, "Y") ==
                                 "Y");

    coolBarToolBarLarge->setVisible(large);
    coolBarToolBarSmall->setVisible(!large);
    Largeicons1->setChecked(large);
    Smallicons1->setChecked(!large);
    const int panelHeight = large ? LargePanelHeight : SmallPanelHeight;
    pnlTempo->resize(pnlTempo->width(), panelHeight);
    pnlScore->resize(pnlScore->width(), panelHeight);

    // The panel texts stand centred in the panel's height.
    const int textTop = lblTempo->font().pointSize() == 8
                            ? (large ? 4 : 3)
                            : (panelHeight - lblTempo->fontMetrics().height()) / 2;
    for (QLabel* label : {lblTempo2, lblTempo, lblScore2, lblScore}) {
        // Free of the size the last layout fixed, so that it takes its text's size again.
        label->setMinimumSize(0, 0);
        label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        label->adjustSize();
        label->move(label->x(), textTop);
    }
    for (auto [caption, value, panel] :
         {std::tuple{lblTempo2, lblTempo, pnlTempo}, std::tuple{lblScore2, lblScore, pnlScore}}) {
        caption->move(4, textTop);
        const int left = caption->x() + caption->width() + 2;
        // The value's field keeps its size whatever it shows: the clock's text, changed
        // every second, then asks its panel for no new layout (a posted event that wakes
        // the idle program once more each second).
        value->setFixedSize(panel->width() - left - 4, value->height());
        value->move(left, textTop);
    }

    LayoutToolbars();
    img_Toolbar_Large.clear();
    img_Toolbar_Small.clear();

    const bool xp = IsToolbarXPStyle();
    popXPstyle->setChecked(xp);
    popWin98style->setChecked(!xp);
    const std::string prefix = xp ? "" : OldToolbarStylePrefix;
    for (const char* name : LargePictures)
        img_Toolbar_Large.push_back(ToolbarPicture(prefix, name));
    for (const char* name : SmallPictures)
        img_Toolbar_Small.push_back(ToolbarPicture(prefix, name));
    ApplyToolbarImages();

    QToolButton* restore = large ? tbRestoreAfterFS_Large : tbRestoreAfterFS_Small;
    QToolButton* other = large ? tbRestoreAfterFS_Small : tbRestoreAfterFS_Large;
    const QPixmap restorePicture =
        ToolbarPicture(prefix, large ? "TB_RESTORE_AFTER_F11_LARGE" : "TB_RESTORE_AFTER_F11_SMALL");
    restore->setIcon(QIcon(restorePicture));
    if (!restorePicture.isNull()) restore->setIconSize(restorePicture.size());
    restore->setVisible(IsFullScreen());
    other->hide();

    // The separator lines belong to the older style of systems before XP: hidden here.
    pnlTBGrayLine->hide();
    pnlTBBlackLine->hide();
    pnlTBGrayLine->move(0, ToolbarHeight() + 10);
    pnlTBBlackLine->move(0, ToolbarHeight() + 11);

    LayoutStatusPanels();
    UpdateAllWindows();
    PlaceBottomPanel();
    FormResize();
    if (save) WritePreference(prefsection::Preference, pref::ToolBarLarge, large ? "Y" : "N");
}

void TfrmMain::ApplyToolbarImages() {
    struct Picture {
        QToolButton* Button;
        int Normal;
        int Disabled;
    };
    const Picture large[] = {
        {tbNew_Large, 0, -1},  {tbOpen1_Large, 1, -1}, {tbRestart_Large, 2, 9},
        {tbUndo_Large, 3, 10}, {tbRedo_Large, 4, 11},  {tbAutoPlay_Large, 5, 12},
        {tbStat_Large, 6, -1}, {tbRules_Large, 7, -1}, {tbExit_Large, 8, -1}};
    const Picture small[] = {{tbNew_Small, 0, -1},      {tbOpen1_Small, 1, -1},
                             {tbRestart_Small, 2, 10},  {tbSave_Small, 3, 11},
                             {tbUndo_Small, 4, 12},     {tbRedo_Small, 5, 13},
                             {tbAutoPlay_Small, 6, 14}, {tbStat_Small, 7, -1},
                             {tbRules_Small, 8, -1},    {tbExit_Small, 9, -1}};
    for (const Picture& p : large)
        p.Button->setIcon(ButtonIcon(img_Toolbar_Large, p.Normal, p.Disabled));
    for (const Picture& p : small)
        p.Button->setIcon(ButtonIcon(img_Toolbar_Small, p.Normal, p.Disabled));
}

void TfrmMain::LayoutToolbars() {
    const bool flat = tbNew_Large->autoRaise();
    const int barTop = flat ? 2 : 1;
    const int largeBand = flat ? 50 : 52;
    const int smallBand = flat ? 27 : 29;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    const int largeWidth = screenWidth < 650 ? 46 : 50;

    coolBarToolBarLarge->resize(coolBarToolBarLarge->width(), largeBand);
    coolBarToolBarSmall->resize(coolBarToolBarSmall->width(), smallBand);

    toolBarLarge->setIconSize(QSize(24, 24));
    toolBarSmall->setIconSize(QSize(17, 17));
    for (QToolButton* button : toolBarLarge->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (button->parent() == toolBarLarge && button->defaultAction() == nullptr)
            button->setFixedSize(largeWidth, LargeButtonHeight);
    for (QToolButton* button : toolBarSmall->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (button->parent() == toolBarSmall && button->defaultAction() == nullptr)
            button->setFixedSize(SmallButtonWidth, SmallButtonHeight);
    // The Open buttons are wider by their drop-down arrow, when they have one.
    for (QToolButton* open : {tbOpen1_Large, tbOpen1_Small})
        if (open->menu()) open->setFixedWidth(open->width() + 12);
    toolBarLarge->move(0, barTop);
    toolBarSmall->move(0, barTop);
    PlaceToolbarBands();

    for (auto [restore, band, bar, sample] :
         {std::tuple{tbRestoreAfterFS_Large, coolBarToolBarLarge, toolBarLarge, tbNew_Large},
          std::tuple{tbRestoreAfterFS_Small, coolBarToolBarSmall, toolBarSmall, tbNew_Small}}) {
        restore->setGeometry(restore->x(), band->y() + bar->y() + 1, sample->width(),
                             sample->height());
    }
    (coolBarToolBarLarge->isVisible() ? toolBarLarge : toolBarSmall)->update();
}

void TfrmMain::PlaceToolbarBands() {
    const int width = imgSfondo->width();
    pnlToolBarTop->setGeometry(0, 0, width, 1);
    const int bandTop = pnlToolBarTop->height();
    for (auto [band, bar] : {std::pair{coolBarToolBarLarge, toolBarLarge},
                             std::pair{coolBarToolBarSmall, toolBarSmall}}) {
        band->setGeometry(0, bandTop, width, band->height());
        // The bar holds every button; the band's edge shows to the right of them.
        bar->resize(std::max(bar->sizeHint().width(), 1), band->height() - bar->y());
    }
}

void TfrmMain::ApplyToolbarFlatStyle(bool flat, bool save) {
    for (QToolBar* bar : {toolBarLarge, toolBarSmall})
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            button->setAutoRaise(flat);
    Buttonnoflat1->setChecked(!flat);
    Buttonflat1->setChecked(flat);
    LayoutToolbars();
    const bool hints = GetCfg(CfgShowToolTips) == "Y";
    for (QToolBar* bar : {toolBarLarge, toolBarSmall})
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            button->setToolTip(hints ? button->property("hint").toString() : QString());
    for (QToolButton* restore : {tbRestoreAfterFS_Large, tbRestoreAfterFS_Small})
        restore->setToolTip(hints ? QStringLiteral("Restore") : QString());
    LayoutStatusPanels();
    if (save) WritePreference(prefsection::Preference, pref::ToolBarFlat, flat ? "Y" : "N");
}

void TfrmMain::popXPstyleClick() {
    WriteToolbarXPStyle(true);
    std::string large;
    ReadToolbarLarge(large);
    BuildToolbars(large == "Y", false);
    LoadToolbarImages(*this);
}

void TfrmMain::popWin98styleClick() {
    WriteToolbarXPStyle(false);
    std::string large;
    ReadToolbarLarge(large);
    BuildToolbars(large == "Y", false);
    LoadToolbarImages(*this);
}

void TfrmMain::Largeicons1Click() {
    BuildToolbars(true, true);
}

void TfrmMain::Smallicons1Click() {
    BuildToolbars(false, true);
}

void TfrmMain::Buttonflat1Click() {
    ApplyToolbarFlatStyle(true, true);
}

void TfrmMain::Buttonnoflat1Click() {
    ApplyToolbarFlatStyle(false, true);
}

bool TfrmMain::IsToolbarXPStyle() const {
    return ReadPreference(prefsection::Preference, pref::ToolBarXP, prefdefault::ToolBarXP) == "Y";
}

void TfrmMain::WriteToolbarXPStyle(bool xp) {
    WritePreference(prefsection::Preference, pref::ToolBarXP, xp ? "Y" : "N");
}

void TfrmMain::ReadToolbarLarge(std::string& value) const {
    value = ReadPreference(prefsection::Preference, pref::ToolBarLarge, prefdefault::ToolBarLarge);
}

int TfrmMain::ToolbarHeight() const {
    const QFrame* band = coolBarToolBarSmall->isVisibleTo(const_cast<TfrmMain*>(this))
                             ? coolBarToolBarSmall
                             : coolBarToolBarLarge;
    int height = band->y() + band->height();
    if (pnlTBGrayLine->isVisibleTo(imgSfondo) && pnlTBBlackLine->isVisibleTo(imgSfondo))
        height += 2;
    return height;
}

void TfrmMain::PaintToolbarBackground() {
    // The gradient behind the bands belongs to the older systems' style; this system draws
    // its bands in the platform's own colours.
}

// ---- the time and score panels ----

void TfrmMain::LayoutStatusPanels() {
    int right = imgSfondo->width();
    if (GetStateFlag(FirstActivationPending) != 0 && isMaximized()) {
        // The window is not at its final size yet.
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen) right = screen->availableGeometry().width();
    }
    const bool largeBand = coolBarToolBarLarge->isVisibleTo(this);
    const bool smallBand = coolBarToolBarSmall->isVisibleTo(this);
    QToolButton* restore = largeBand ? tbRestoreAfterFS_Large : tbRestoreAfterFS_Small;
    if (IsFullScreen() && (largeBand || smallBand)) {
        for (QToolButton* button : {tbRestoreAfterFS_Large, tbRestoreAfterFS_Small})
            button->move(imgSfondo->width() - button->width() - 10, button->y());
        right = imgSfondo->width() - restore->width() - 5;
    }

    const bool showTime = GetCfg(CfgShowTime) == "Y";
    const bool showScore = GetCfg(CfgShowScore) == "Y";
    const QFrame* band = smallBand ? coolBarToolBarSmall : coolBarToolBarLarge;
    int buttonsEnd = 0;
    if (largeBand || smallBand) {
        const QToolButton* exit = smallBand ? tbExit_Small : tbExit_Large;
        buttonsEnd = exit->mapTo(imgSfondo, QPoint(exit->width(), 0)).x();
    }
    auto place = [&](QFrame* panel, int left, bool on) {
        const int top = band->y() + (band->height() - panel->height()) / 2;
        if (panel->pos() != QPoint(left, top)) {
            panel->hide();
            panel->move(left, top);
        }
        panel->setVisible(on && left > buttonsEnd + 3);
    };
    const int timeLeft = right - pnlTempo->width() - 15;
    place(pnlTempo, timeLeft, showTime);
    const int scoreLeft =
        showTime ? timeLeft - pnlScore->width() - 5 : right - pnlScore->width() - 15;
    place(pnlScore, scoreLeft, showScore);
    for (QWidget* panel : {static_cast<QWidget*>(pnlTempo), static_cast<QWidget*>(pnlScore),
                           static_cast<QWidget*>(tbRestoreAfterFS_Large),
                           static_cast<QWidget*>(tbRestoreAfterFS_Small)})
        panel->raise();
}

void TfrmMain::ShowTimePanel(bool show, bool save) {
    pnlTempo->setVisible(show);
    mnuShowTime->setEnabled(!show);
    if (save) WriteMirroredPreference(pref::ShowTime, show ? "Y" : "N");
    LayoutStatusPanels();
}

void TfrmMain::ShowScorePanel(bool show, bool save) {
    pnlScore->setVisible(show);
    mnuShowScore->setEnabled(!show);
    if (save) WriteMirroredPreference(pref::ShowScore, show ? "Y" : "N");
    LayoutStatusPanels();
}

void TfrmMain::mnuShowTimeClick() {
    ShowTimePanel(true, true);
}

void TfrmMain::mnuHideTimeClick() {
    ShowTimePanel(false, true);
}

void TfrmMain::mnuShowScoreClick() {
    ShowScorePanel(true, true);
}

void TfrmMain::mnuHideScoreClick() {
    ShowScorePanel(false, true);
}

// ---- the status bar ----

void TfrmMain::sbStatusBarDrawPanel(QPainter& painter, int panel, const QRect& rect) {
    const QString text = sbStatusBar->PanelText(panel);
    if (text.isEmpty()) return;
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = painter.fontMetrics();
    const int top = rect.top() + (rect.height() - metrics.height()) / 2;
    if (panel == 0) return DrawPileKindPanel(painter, text, rect, top);
    if (panel == 3) return DrawStatusText(painter, text, rect, top);
    const int y = top + metrics.ascent();
    if (panel == 1) {
        painter.drawText(rect.left() + (rect.width() - metrics.horizontalAdvance(text)) / 2, y,
                         text);
        return;
    }
    painter.drawText(rect.left() + 3, y, text);
}

int TfrmMain::GetStatusBarHeight() const {
    return coolBarStatusBar->height();
}

int TfrmMain::GetStatusBarTop() const {
    return coolBarStatusBar->y();
}

void TfrmMain::sbStatusBarResize() {
    sbStatusBar->update();
}

void TfrmMain::PlaceBottomPanel() {
    coolBarStatusBar->setGeometry(0, imgSfondo->height() - StatusBandHeight, imgSfondo->width(),
                                  StatusBandHeight);
    sbStatusBar->setGeometry(0, 0, coolBarStatusBar->width(), coolBarStatusBar->height());
    coolBarStatusBar->raise();
    PlaceTableSideScrollBar();
}

void TfrmMain::PlaceTableScrollBar() {
    const int top = ToolbarHeight();
    int bottom = coolBarStatusBar->isVisibleTo(imgSfondo) ? GetStatusBarTop() : imgSfondo->height();
    if (scrBarTableSide->isVisibleTo(imgSfondo)) bottom -= scrBarTableSide->sizeHint().height();
    const int width = scrBarMain->sizeHint().width();
    scrBarMain->setGeometry(imgSfondo->width() - width, top, width, std::max(0, bottom - top));
    PlaceTableSideScrollBar();
}

void TfrmMain::PlaceTableSideScrollBar() {
    if (!scrBarTableSide) return;
    const int bottom =
        coolBarStatusBar->isVisibleTo(imgSfondo) ? GetStatusBarTop() : imgSfondo->height();
    const int height = scrBarTableSide->sizeHint().height();
    const int width = imgSfondo->width() -
                      (scrBarMain->isVisibleTo(imgSfondo) ? scrBarMain->sizeHint().width() : 0);
    scrBarTableSide->setGeometry(0, bottom - height, std::max(0, width), height);
    // The page is the part of the table the window shows.
    scrBarTableSide->setPageStep(std::max(1, width));
    scrBarTableSide->raise();
}

void TfrmMain::ShowHintInStatusBar(const QString& hint) {
    // "short|long": the long part is the status text.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    sbStatusBar->SetSimpleText(bar < 0 ? hint : hint.mid(bar + 1));
}

// ---- full screen ----

bool TfrmMain::IsFullScreen() const {
    return C_TFullScreen1 && C_TFullScreen1->m_bFullscreen();
}

void TfrmMain::mnuFullScreenClick() {
    hide();
    const bool on = !mnuFullScreen->isChecked();
    mnuFullScreen->setChecked(on);
    // The detached menu leaves its shortcuts to HandleShortcutKey.
    MainMenu1->setVisible(!on);
    C_TFullScreen1->SetFullscreen(on);
    if (on) {
        statusBarVisibleBeforeFullScreen_ = coolBarStatusBar->isVisibleTo(imgSfondo);
        coolBarStatusBar->hide();
    } else {
        coolBarStatusBar->setVisible(statusBarVisibleBeforeFullScreen_);
        ResizeTable();
    }
    const bool large = coolBarToolBarLarge->isVisibleTo(this);
    (large ? tbRestoreAfterFS_Large : tbRestoreAfterFS_Small)->setVisible(on);
    (large ? tbRestoreAfterFS_Small : tbRestoreAfterFS_Large)->hide();
    LayoutStatusPanels();
    update();
    raise();
    activateWindow();
    show();
}

} // namespace kel
