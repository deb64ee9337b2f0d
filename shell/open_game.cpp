/*
 * Shows the window in which the player picks a game: five lists behind tree buttons, a description
 * panel with ratings and a preview, and a player box. Each list is a tree made on first use; a
 * change of node runs trvGamesChange, which fills the node and has ShowSelectedGameInfo describe
 * whatever GetChooserSelection finds in the one visible tree. OK stores the choice in ChosenNumber
 * and ChosenName and raises OkFlag, which ChooseGame reads after the modal run. One chooser exists
 * at a time; its controls exist only after Build, and until then chooserToBuild holds it.
 */
#include "shell/open_game.h"

#include "core/cfg_record.h"
#include "core/chance_bands.h"
#include "core/game_rules.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/preferences.h"
#include "core/qt_text.h"
#include "core/resource_library.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "render/card_images.h"
#include "rules/game_flow.h"
#include "rules/load_game.h"
#include "shell/family_icons.h"
#include "shell/fast_search.h"
#include "shell/favorite_organizer.h"
#include "shell/favorites.h"
#include "shell/help_viewer.h"
#include "shell/measured_rows.h"
#include "shell/recent_games.h"
#include "shell/res_image.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>

namespace kel {

TfrmOpenGame* frmOpenGame = nullptr;

namespace {
// The chooser made at start-up and not yet built (frmOpenGame is null until it is).
TfrmOpenGame* chooserToBuild = nullptr;
// Read only when CreateOpenGameForm makes a chooser: true gives an unbuilt one, false one that is
// complete when the constructor returns.
bool buildChooserWhenShown = false;

constexpr int kClientWidth = 595;
// The chance of winning takes a second line for the measured figures ("Very high (15 in
// 200  -  7.5%)" is wider than the value column), so everything below the description
// rows sits one row lower.
constexpr int kFiguresLine = 14;
// The parts below the description rows add the same kFiguresLine to their positions, so the height
// and they must change together: 414 + 14 gives 428.
constexpr int kClientHeight = 414 + kFiguresLine;
constexpr int kPreviewWidth = 306;
constexpr int kPreviewHeight = 200;
constexpr const char* kVersionText = "11.0";
constexpr const char* kCustomizedGameText = "Customized game";

// The hourglass while a fill or a refresh runs.
class Hourglass {
public:
    // Override cursors form a stack in Qt, so hourglasses may nest, as when a tree button's fill
    // expands a group. With on false nothing is pushed and the destructor must pop nothing, which
    // is why the choice is kept in on_.
    explicit Hourglass(bool on = true) : on_(on) {
        if (on_) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Hourglass() {
        if (on_) QApplication::restoreOverrideCursor();
    }
    // A copy would pop the cursor a second time and take away the one pushed by an enclosing
    // hourglass.
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    bool on_;
};

// Gives a null pixmap when the picture cannot be loaded; ShowRating tests for that and then keeps
// the gauge it already shows.
QPixmap PlainResource(const std::string& name) {
    QImage picture;
    if (!LoadResBitmap(picture, name) || picture.isNull()) return {};
    return QPixmap::fromImage(picture);
}

// The pictures of the five tree buttons (52 x 58): a sign over a short word.
QPixmap LeftBarPicture(int index) {
    static const char* const words[] = {"All", "Groups", "Popular", "Favorites", "Recent"};
    static const QColor tints[] = {QColor(40, 110, 190), QColor(200, 150, 30), QColor(40, 140, 70),
                                   QColor(200, 50, 60), QColor(110, 80, 170)};
    QPixmap pixmap(52, 58);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The index must be 0 to 4, in the order of the two tables above; 4 has no case of its own and
    // is drawn by the default branch.
    const QColor tint = tints[index];
    const QRectF sign(8, 3, 36, 36);
    p.setPen(QPen(tint.darker(140), 1.5));
    p.setBrush(tint);
    switch (index) {
    case 0: { // a list of names
        p.setBrush(Qt::white);
        p.drawRoundedRect(sign.adjusted(3, 0, -3, 0), 3, 3);
        p.setPen(QPen(tint, 2.5));
        // Five lines at y = 10, 16, 22, 28 and 34; the odd rows end at x = 32 instead of 36, which
        // gives the look of names of different lengths.
        for (int row = 0; row < 5; ++row)
            p.drawLine(QPointF(16, 10 + row * 6), QPointF(row % 2 ? 32 : 36, 10 + row * 6));
        break;
    }
    case 1: { // a folder
        QPainterPath folder;
        folder.moveTo(8, 12);
        folder.lineTo(20, 12);
        folder.lineTo(23, 16);
        folder.lineTo(44, 16);
        folder.lineTo(44, 36);
        folder.lineTo(8, 36);
        folder.closeSubpath();
        p.drawPath(folder);
        p.setBrush(tint.lighter(140));
        p.drawRect(QRectF(8, 20, 36, 16));
        break;
    }
    case 2: { // a star
        QPainterPath star;
        // Ten corners, 36 degrees apart, alternate between the outer radius 17 and the inner
        // radius 7.5. The start at -90 degrees points straight up, because y grows downwards:
        // corner 0 lies at (26, 5).
        for (int k = 0; k < 10; ++k) {
            const double radius = k % 2 ? 7.5 : 17.0;
            const double angle = -M_PI / 2 + k * M_PI / 5;
            const QPointF point(26 + radius * std::cos(angle), 22 + radius * std::sin(angle));
            if (k == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        p.drawPath(star);
        break;
    }
    case 3: { // a heart
        QPainterPath heart;
        heart.moveTo(26, 36);
        heart.cubicTo(6, 24, 8, 6, 26, 14);
        heart.cubicTo(44, 6, 46, 24, 26, 36);
        p.drawPath(heart);
        break;
    }
    default: { // a clock
        p.setBrush(Qt::white);
        p.setPen(QPen(tint, 3));
        p.drawEllipse(QPointF(26, 21), 15, 15);
        p.setPen(QPen(tint.darker(140), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(26, 21), QPointF(26, 11));
        p.drawLine(QPointF(26, 21), QPointF(33, 25));
        break;
    }
    }
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 42, 52, 14), Qt::AlignCenter, QString::fromLatin1(words[index]));
    return pixmap;
}

// The backdrop shown while no game is selected: a small tile repeated over the area.
QPixmap BackdropTile() {
    QPixmap tile(109, 29);
    tile.fill(QColor(192, 192, 192));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor shades[] = {QColor(176, 176, 176), QColor(206, 206, 206)};
    // Four card shapes at x = 6, 33, 60 and 87, every second one darker or lighter and 4 pixels
    // lower; the lowest edge is 9 + 19 = 28, so nothing is cut by the tile's height of 29.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(shades[i % 2]);
        p.drawRoundedRect(QRectF(6 + i * 27, 5 + (i % 2) * 4, 14, 19), 2, 2);
    }
    return tile;
}

// A rating's word and picture by value; empty when the value is outside the list.
struct RatingNames {
    // The two lists run in step: a rating value is the index into both, so a word and its picture
    // must be added or moved together.
    std::vector<const char*> Words;
    std::vector<const char*> Pictures;
};
const RatingNames kGameTimeNames{{"Long", "Medium", "Quick"},
                                 {"PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK"}};
const RatingNames kDifficultyNames{{"Easy", "Medium", "Hard"},
                                   {"PROG_DIFF_EASY", "PROG_DIFF_MEDIUM", "PROG_DIFF_HARD"}};
const RatingNames kSkillNames{
    {"Difficult", "Mostly skill", "Moderate", "Mostly chance", "Chance only"},
    {"PROG_SKILL_DIFFICULT", "PROG_SKILL_MOSTLYSKILL", "PROG_SKILL_MODERATE",
     "PROG_SKILL_MOSTLYCHANCE", "PROG_SKILL_CHANCEONLY"}};
const RatingNames kChanceNames{{"Very high", "High", "Medium", "Low", "Very low"},
                               {"PROG_CHAN_VERYHIGH", "PROG_CHAN_HIGH", "PROG_CHAN_MEDIUM",
                                "PROG_CHAN_LOW", "PROG_CHAN_VERYLOW"}};
// The position here is the rating argument of ShowRating: 0 game time, 1 difficulty, 2 skill, 3
// chance of winning. ShowSelectedGameInfo passes these as plain numbers, so a new order here needs
// the same change there.
const RatingNames* const kRatings[] = {&kGameTimeNames, &kDifficultyNames, &kSkillNames,
                                       &kChanceNames};

// "#0.#": at most one decimal, none when it is zero.
std::string PercentText(double value) {
    const double rounded = std::round(value * 10.0) / 10.0;
    // Working in whole tenths avoids the digits a binary fraction would print: 7.46 is rounded to
    // 7.5, becomes 75 tenths and is written as 7, the separator and 5. 50.0 becomes 500 tenths and
    // is written as 50.
    const long long tenths = std::llround(rounded * 10.0);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += DecimalSeparator() + std::to_string(std::llabs(tenths % 10));
    return text;
}

// The parent widget owns the label and deletes it. The text is read as Latin-1, like the other
// fixed captions here.
QLabel* NewLabel(QWidget* parent, const char* text, QRect geometry, bool bold = false) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(geometry);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

// ---- creation ----

TfrmOpenGame::TfrmOpenGame(QWidget* owner) : C_TAdvancedForm(owner) {
    // This form is complete when the constructor returns; the other constructor leaves the work to
    // the first showing.
    Build();
}

// No control exists yet, so until Build has run only members that need no control may be used:
// SetOperations and setVisible are written for that state.
TfrmOpenGame::TfrmOpenGame(QWidget* owner, BuiltWhenShown) : C_TAdvancedForm(owner) {}

void TfrmOpenGame::Build() {
    // Build is reached from the constructor, from setVisible at every showing and from ChooseGame;
    // the flag makes the later calls do nothing and keeps the controls from being made twice.
    if (built_) return;
    built_ = true;

    // The preview's pieces, the trees' pictures, the backdrop and the preview's background
    // are made when first shown: the chooser lives from the start on, and most sessions
    // resume a held game without ever opening it.
    CreateComponents();
    OkFlag = false;

    const int treeNum =
        ReadPreferenceInt(prefsection::Preference, pref::GameTreeNum, prefdefault::GameTreeNum);
    // A negative number is a group's id, not a game's. It is only remembered here; the first
    // showing that opens on the groups tree expands that group and sets PendingGroupId back to -1,
    // which means nothing is pending.
    if (treeNum < 0) PendingGroupId = treeNum;
    chkPreview->setChecked(ReadPreference(prefsection::Preference, pref::OpenPreviewGame,
                                          prefdefault::OpenPreviewGame) == "Y");
    chkWonLost->setChecked(ReadPreference(prefsection::Preference, pref::OpenShowWonLost,
                                          prefdefault::OpenShowWonLost) == "Y");

    // Groups asks the check box at the moment it needs the answer, so it follows later clicks. The
    // box must exist by then, hence the place after CreateComponents.
    Groups.MarksShown = [this] { return WonLostShown(); };
    Groups.BuildChooserCatalogue(MainGame.GameList);
    LoadButtonImages();

    // Centred on the screen; a very low screen gets the window a little higher.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The offsets of the screen's own corner are added because the primary screen need not
        // start at 0, 0. With a height of 1080 the window goes to (1080 - 428) / 2 = 326; with 480
        // it goes to 26 - 9 = 17.
        const QRect area = screen->geometry();
        int top = (area.height() - height()) / 2;
        if (area.height() < 500) top -= 9;
        move(area.left() + (area.width() - width()) / 2, area.top() + top);
    }
    // Only a chooser made for later building stands in chooserToBuild. Moving it to frmOpenGame
    // keeps it in one of the two pointers, never both; a chooser built by its constructor is put
    // in frmOpenGame by CreateOpenGameForm instead.
    if (chooserToBuild == this) {
        // The start-up's chooser, built at last: the operations it was given apply now.
        chooserToBuild = nullptr;
        frmOpenGame = this;
        PopupMenu1Popup();
    }
}

// Building has to come before the base class shows the window, because the show event runs
// FormShow, which uses the controls. Hiding a form that was never built does not build it.
void TfrmOpenGame::setVisible(bool visible) {
    if (visible) Build();
    C_TAdvancedForm::setVisible(visible);
}

// An owner window may delete the chooser as its child, so the destructor itself clears whichever
// global still points here; otherwise the next CreateOpenGameForm would return a deleted form.
TfrmOpenGame::~TfrmOpenGame() {
    if (frmOpenGame == this) frmOpenGame = nullptr;
    if (chooserToBuild == this) chooserToBuild = nullptr;
}

// May be called before the form is built: the operations are stored at once, but the menu entries
// they enable exist only after Build, which then brings the menu up to date itself.
void TfrmOpenGame::SetOperations(const ChooserOperations& operations) {
    operations_ = operations;
    if (built_) PopupMenu1Popup();
}

// Makes the controls with fixed positions but no trees; those come from MakeTree, which needs
// pnlSelectAGame and tbRecents from here. It must run before the preferences are put into the
// check boxes and before LoadButtonImages.
void TfrmOpenGame::CreateComponents() {
    setWindowTitle(QString::fromLatin1(OpenGameCaption));
    setProperty(HelpContextProperty, OpenGameHelpContext);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // The fall-back font goes to the form before its controls exist: they take it as they
    // are made, instead of every list and label being laid out again when it first shows.
    ApplyFontFallback();
    setFixedSize(kClientWidth, kClientHeight);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = NewLabel(this, "Select a game:", QRect(8, 6, 200, 16));

    ToolBar1 = new QToolBar(this);
    ToolBar1->setOrientation(Qt::Vertical);
    ToolBar1->setIconSize(QSize(52, 58));
    ToolBar1->setGeometry(4, 22, 68, 360 + kFiguresLine);
    ToolBar1->setMovable(false);
    ToolBar1->setContentsMargins(0, 0, 0, 0);
    ToolBar1->setStyleSheet(
        QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"));
    const char* hints[] = {"List all the games in alphabetic order",
                           "List the games grouped by type",
                           "List a selection of the most popular games", "List your favorite games",
                           "List the games most recently played"};
    // Hints, buttons, handlers and the pictures of LeftBarPicture are matched by position, so a
    // change of order must be made in all four.
    QToolButton** buttons[] = {&tbAllGames, &tbGameGroups, &tbSelected, &tbFavorites, &tbRecents};
    void (TfrmOpenGame::*handlers[])() = {
        &TfrmOpenGame::tbAllGamesClick, &TfrmOpenGame::tbGameGroupsClick,
        &TfrmOpenGame::tbSelectedClick, &TfrmOpenGame::tbFavoritesClick,
        &TfrmOpenGame::tbRecentsClick};
    for (int i = 0; i < 5; ++i) {
        auto* button = new QToolButton(ToolBar1);
        button->setToolTip(QString::fromLatin1(hints[i]));
        button->setIcon(QIcon(LeftBarPicture(i)));
        button->setIconSize(QSize(52, 58));
        button->setFixedSize(64, 71);
        button->setAutoRaise(true);
        button->setCheckable(true);
        // The five buttons share the tool bar as parent, so checking one unchecks the others.
        // Setting the check from code emits no click; callers that switch lists therefore also run
        // the handler or show the tree themselves.
        button->setAutoExclusive(true);
        ToolBar1->addWidget(button);
        connect(button, &QToolButton::clicked, this, handlers[i]);
        *buttons[i] = button;
    }

    // The trees go on this panel as they are made (MakeTree).
    pnlSelectAGame = new QFrame(this);
    pnlSelectAGame->setGeometry(76, 24, 202, 318 + kFiguresLine);

    chkWonLost = new QCheckBox(QStringLiteral("&Show won and lost"), this);
    chkWonLost->setGeometry(76, 346 + kFiguresLine, 202, 18);
    // The clicked signal comes from the player only. When Build sets the box from the preference,
    // the marks are not refreshed, which would be wasted work before the first showing.
    connect(chkWonLost, &QCheckBox::clicked, this, [this] { chkWonLostClick(); });
    lblPlayers = NewLabel(this, "Pla&yer:", QRect(76, 371 + kFiguresLine, 40, 16));
    cboPlayers = new QComboBox(this);
    cboPlayers->setGeometry(118, 368 + kFiguresLine, 160, 22);
    lblPlayers->setBuddy(cboPlayers);
    // The activated signal is sent for the player's own choice, not for changes made by code.
    // FillChooserPlayers can thus clear and refill the box without cboPlayersChange writing
    // another player name.
    connect(cboPlayers, &QComboBox::activated, this, [this](int) { cboPlayersChange(); });

    CreateDescriptionPanel();

    tbStatRul = new QToolBar(this);
    tbStatRul->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbStatRul->setIconSize(QSize(17, 17));
    tbStatRul->setGeometry(282, 344 + kFiguresLine, 306, 24);
    tbStatistics = new QToolButton(tbStatRul);
    tbStatistics->setText(QStringLiteral("Statistics  "));
    tbStatistics->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbStatistics->setAutoRaise(true);
    tbRules = new QToolButton(tbStatRul);
    tbRules->setText(QStringLiteral("Rules"));
    tbRules->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbRules->setAutoRaise(true);
    tbStatRul->addWidget(tbStatistics);
    tbStatRul->addWidget(tbRules);
    connect(tbStatistics, &QToolButton::clicked, this, [this] { tbStatisticsClick(); });
    connect(tbRules, &QToolButton::clicked, this, [this] { tbRulesClick(); });

    btnOpen = new QPushButton(QStringLiteral("Open a sa&ved game..."), this);
    btnOpen->setGeometry(282, 380 + kFiguresLine, 136, 25);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setGeometry(432, 380 + kFiguresLine, 75, 25);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setGeometry(513, 380 + kFiguresLine, 75, 25);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnOpen, &QPushButton::clicked, this, [this] { btnOpenClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    // The box stays hidden but still counts: Build sets it from the preference, and
    // DrawPreviewIfEnabled draws no preview while it is unchecked.
    chkPreview = new QCheckBox(QStringLiteral("&Preview"), this);
    chkPreview->setChecked(true);
    chkPreview->hide();

    // F1 on these controls opens their own topic, elsewhere the chooser's (the groups
    // tree gets its own as it is made).
    const std::pair<QWidget*, int> topics[] = {
        {btnCancel, 5903}, {btnOpen, 5933}, {btnOK, 5930}, {cboPlayers, 5904}, {chkPreview, 5934}};
    for (const auto& [control, topic] : topics)
        control->setProperty(HelpContextProperty, topic);

    PopupMenu1 = new QMenu(this);
    mnuRightClickRules = PopupMenu1->addAction(QStringLiteral("&Rules"));
    mnuRightClickStatistics = PopupMenu1->addAction(QStringLiteral("Statistics..."));
    mnuRightClickStatistics->setShortcut(QKeySequence(Qt::Key_F4));
    PopupMenu1->addSeparator();
    mnuRightClickFavorites = PopupMenu1->addAction(QStringLiteral("Favorite games..."));
    mnuRightClickFavorites->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuRightClickPlayers = PopupMenu1->addAction(QStringLiteral("Players..."));
    PopupMenu1->addSeparator();
    mnuRightClickDeleteCustomGame = PopupMenu1->addAction(QStringLiteral("Delete"));
    // The shortcuts work while the chooser has the focus, not only in the open menu.
    addAction(mnuRightClickStatistics);
    addAction(mnuRightClickFavorites);
    connect(mnuRightClickRules, &QAction::triggered, this, [this] { tbRulesClick(); });
    connect(mnuRightClickStatistics, &QAction::triggered, this, [this] { tbStatisticsClick(); });
    connect(mnuRightClickFavorites, &QAction::triggered, this,
            [this] { mnuRightClickFavoritesClick(); });
    connect(mnuRightClickPlayers, &QAction::triggered, this,
            [this] { mnuRightClickPlayersClick(); });
    connect(mnuRightClickDeleteCustomGame, &QAction::triggered, this,
            [this] { mnuRightClickDeleteCustomGameClick(); });
    mnuRightClickPlayers->setEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Handles right clicks outside the trees; each tree has its own connection. The entries are
    // enabled anew before each opening, because the selected game may have changed since.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1Popup();
        PopupMenu1->exec(mapToGlobal(at));
    });
}

// Builds the right-hand side as layers: a frame, a grey area, the backdrop label, and on top of it
// the white description panel. The panel is opaque and made after the backdrop, so showing or
// hiding it is enough to switch between description and backdrop.
void TfrmOpenGame::CreateDescriptionPanel() {
    pnlPreview = new QFrame(this);
    pnlPreview->setGeometry(282, 24, 308, 318 + kFiguresLine);
    pnlPreview->setFrameShape(QFrame::StyledPanel);
    pnlPreview->setAutoFillBackground(true);
    QPalette outer = pnlPreview->palette();
    // In the single number blue is the high byte: 15988985 is hexadecimal F3F8F9, which gives red
    // F9, green F8 and blue F3.
    outer.setColor(QPalette::Window, QColor(0xF9, 0xF8, 0xF3)); // colour value 15988985
    pnlPreview->setPalette(outer);

    ScrollBox1 = new QFrame(pnlPreview);
    ScrollBox1->setGeometry(1, 1, 306, 316 + kFiguresLine);
    ScrollBox1->setAutoFillBackground(true);
    QPalette silver = ScrollBox1->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    ScrollBox1->setPalette(silver);

    imgShareware = new QLabel(ScrollBox1);
    // Larger than the area of 306 by 330 that holds it; the parent clips the rest.
    // MakeShownPictures takes the size of the backdrop pixmap from this label.
    imgShareware->setGeometry(0, 0, 399, 345);

    pnlDescGame = new QFrame(ScrollBox1);
    pnlDescGame->setGeometry(0, 0, 306, 316 + kFiguresLine);
    pnlDescGame->setAutoFillBackground(true);
    QPalette white = pnlDescGame->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnlDescGame->setPalette(white);

    lblGameName = new QLabel(pnlDescGame);
    lblGameName->setGeometry(4, 2, 298, 22);
    lblGameName->setFont(QFont(QStringLiteral("Verdana"), 10, QFont::Bold));
    imgGame = new QLabel(pnlDescGame);
    imgGame->setGeometry(0, 26, kPreviewWidth, kPreviewHeight);

    const int captionX = 6;
    const int pictureX = 126;
    const int valueX = 192;
    const int rowTop = 230;
    const int rowStep = 14;
    const char* captions[] = {"Decks:",       "Game time:",         "Difficulty level:",
                              "Skill level:", "Chance of winning:", "Redeals:"};
    QLabel** pictures[] = {nullptr, &imgGameTime, &imgDifficult, &imgSkill, &imgWinning, nullptr};
    QLabel** values[] = {&lblDecks, &lblGameTime, &lblDiffRules,
                         &lblSkill, &lblDiffWin,  &lblRedeal};
    const int chanceRow = 4;
    // Rows are 14 pixels apart from y = 230, and the row after the chance of winning moves down by
    // the extra line: chance stands at 286, redeals at 314 instead of 300. Rows without a gauge,
    // decks and redeals, start their value at x = 126 rather than 192.
    for (int row = 0; row < 6; ++row) {
        const int y = rowTop + row * rowStep + (row > chanceRow ? kFiguresLine : 0);
        NewLabel(pnlDescGame, captions[row], QRect(captionX, y, pictureX - captionX, 14), true);
        if (pictures[row]) {
            *pictures[row] = new QLabel(pnlDescGame);
            (*pictures[row])->setGeometry(pictureX, y + 1, 60, 12);
        }
        const int x = pictures[row] ? valueX : pictureX;
        *values[row] = NewLabel(pnlDescGame, "", QRect(x, y, 306 - x - 2, 14));
    }
    // The label takes both lines, 286 to 314, and starts at the top, so that a short word stays
    // level with its caption while the longer text with figures wraps below.
    lblDiffWin->resize(lblDiffWin->width(), 14 + kFiguresLine);
    lblDiffWin->setWordWrap(true);
    lblDiffWin->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pnlDescGame->hide();
}

void TfrmOpenGame::LoadButtonImages() {
    const bool xp =
        ReadPreference(prefsection::Preference, pref::ToolBarXP, prefdefault::ToolBarXP) == "Y";
    const std::string prefix = xp ? "" : "2000_";
    tbStatistics->setIcon(QIcon(LoadResSeeThrough(prefix + "TB_STAT_SMALL")));
    tbRules->setIcon(QIcon(LoadResSeeThrough(prefix + "TB_RULES_SMALL")));
}

// Asking a slot for its tree makes the tree if there is none. Code that must not cause that asks
// MadeTree first, as RefreshFavoritesTree does.
QTreeWidget* ChooserTreeSlot::Get() const {
    return owner_->Tree(kind_);
}

// Makes one tree, hidden, and apart from the groups tree, which gets its designed groups here,
// empty. The other lists are filled by their tree buttons. Called by Tree alone, once for each
// kind.
QTreeWidget* TfrmOpenGame::MakeTree(int kind) {
    auto* tree = new QTreeWidget(pnlSelectAGame);
    // The column takes the width of the widest name, which the header measures again at
    // every change: each name is measured once.
    new MeasuredRowsDelegate(tree);
    tree->setGeometry(0, 0, 202, 318 + kFiguresLine);
    tree->setHeaderHidden(true);
    tree->setIndentation(19);
    tree->setIconSize(QSize(16, 16));
    tree->setRootIsDecorated(kind == GameGroupsTree);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setUniformRowHeights(true);
    // Long names scroll sideways instead of being cut short.
    tree->setTextElideMode(Qt::ElideNone);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    tree->hide();
    // Before the end of the first FormShow the trees are made disabled, and FormShow enables them
    // together; a tree made later is usable at once.
    tree->setEnabled(treesEnabled_);
    ConnectTree(tree);
    // Stored before the groups are built below, so that a call of Tree for the same kind during
    // the fill finds this tree instead of making a second one.
    trees_[static_cast<std::size_t>(kind)] = tree;

    // The tab key reaches the trees where they stand on the window: after the tree
    // buttons, in the order of their kinds, before the controls below them (the panel
    // that holds them takes no focus, so the tab order cannot be set from it).
    QWidget* before = tbRecents;
    for (int earlier = kind - 1; earlier >= 0; --earlier)
        if (QWidget* made = MadeTree(earlier)) {
            before = made;
            break;
        }
    // The new tree goes directly behind the nearest earlier kind that exists. If the recent games
    // were made before the favorites, the favorites are inserted in front of them and the order of
    // the kinds still holds.
    setTabOrder(before, tree);

    if (kind == GameGroupsTree) {
        tree->setProperty(HelpContextProperty, 5935);
        BuildDesignedGroupsTree(tree);
        // The version is appended to the caption that BuildDesignedGroupsTree gave the node, so
        // the text ends in (vers.11.0). This runs once, as the tree is made; running it again
        // would append it twice.
        if (QTreeWidgetItem* fresh = FindNodeById(tree, NewGamesGroupId))
            fresh->setText(0, fresh->text(0) + QStringLiteral(" (vers.") +
                                  QString::fromLatin1(kVersionText) + QStringLiteral(")"));
    }
    return tree;
}

// The change signal also comes when code calls setCurrentItem, not only from the player;
// trvGamesChange decides by treesEnabled_ whether to act on it.
void TfrmOpenGame::ConnectTree(QTreeWidget* tree) {
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { trvGamesChange(current); });
    connect(tree, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { trvGamesExpanding(node); });
    connect(tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem*, int) { trvGamesDblClick(); });
    tree->installEventFilter(this);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint& at) {
        // The node under the pointer becomes the current one before the menu is prepared, so the
        // commands apply to the game that was clicked. A click on the empty area keeps the earlier
        // selection.
        if (QTreeWidgetItem* node = tree->itemAt(at)) tree->setCurrentItem(node);
        PopupMenu1Popup();
        PopupMenu1->exec(tree->viewport()->mapToGlobal(at));
    });
}

bool TfrmOpenGame::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress &&
        std::find(trees_.begin(), trees_.end(), watched) != trees_.end()) {
        const auto* key = static_cast<QKeyEvent*>(e);
        // Taking the key here and returning true keeps it from the tree's own key handling; other
        // keys go on as usual.
        if (key->key() == Qt::Key_Delete) {
            trvGamesKeyDown(key->key());
            return true;
        }
    }
    return C_TAdvancedForm::eventFilter(watched, e);
}

// ---- showing and closing ----

void TfrmOpenGame::showEvent(QShowEvent* e) {
    C_TAdvancedForm::showEvent(e);
    MakeShownPictures();
    // A spontaneous event comes from the window system, for instance when a minimized window is
    // restored. The list and the selection must then stay as the player left them, so FormShow
    // runs only when the program shows the form.
    if (!e->spontaneous()) FormShow();
}

// Each picture is made only while it is still null, so repeated calls cost next to nothing;
// DrawPreviewIfEnabled also calls this to be sure of the background.
void TfrmOpenGame::MakeShownPictures() {
    if (imgShareware->pixmap().isNull()) {
        QPixmap backdrop(imgShareware->size());
        QPainter p(&backdrop);
        p.drawTiledPixmap(backdrop.rect(), BackdropTile());
        // Painting must be finished before the label takes the pixmap.
        p.end();
        imgShareware->setPixmap(backdrop);
    }
    if (previewBackground_.isNull()) {
        previewBackground_ = QImage(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
        GradientFillVertical(previewBackground_, QRect(0, 0, kPreviewWidth + 1, kPreviewHeight + 1),
                             QColor(0, 128, 0), QColor(0, 0, 0));
    }
}

// Runs at each showing: opens a pending group, switches to the list used last, selects the current
// game, enables the trees, then fills the players. The list has to be visible before
// ShowCurrentGame, which looks for the game in the visible tree.
void TfrmOpenGame::FormShow() {
    Hourglass hourglass;
    const int treeType =
        ReadPreferenceInt(prefsection::Preference, pref::GameTreeType, prefdefault::GameTreeType);
    // When another list opens first, the group stays pending for a later showing that opens on the
    // groups.
    if (PendingGroupId != -1 && treeType == GameGroupsTree) {
        const int current = CurrentGameNumber();
        Groups.ExpandChooserNode(FindNodeById(trvGameGroups, PendingGroupId), current);
        // A custom game may not be in the group that was pending. If expanding that group selected
        // nothing, the group of the custom games is expanded as well.
        if (current >= gamesdat::kFirstCustomGameNumber && !trvGameGroups->currentItem())
            Groups.ExpandChooserNode(FindNodeById(trvGameGroups, CustomGamesGroupId), current);
        PendingGroupId = -1;
    }
    // A game started from elsewhere (a records window, "Select a game number", a favorite,
    // a random game) stores no tree: the chooser then opens on all the games.
    switch (treeType >= AllGamesTree && treeType <= RecentsTree ? treeType : AllGamesTree) {
    case AllGamesTree:
        tbAllGames->setChecked(true);
        ShowOnlyTree(trvAllGames);
        tbAllGamesClick();
        break;
    case GameGroupsTree:
        tbGameGroups->setChecked(true);
        ShowOnlyTree(trvGameGroups);
        tbGameGroupsClick();
        break;
    case SelectedTree:
        tbSelected->setChecked(true);
        ShowOnlyTree(trvSelected);
        tbSelectedClick();
        break;
    case FavoritesTree:
        tbFavorites->setChecked(true);
        ShowOnlyTree(trvFavorites);
        tbFavoritesClick();
        break;
    case RecentsTree:
        tbRecents->setChecked(true);
        ShowOnlyTree(trvRecents);
        tbRecentsClick();
        break;
    default:
        break;
    }
    // The tree button described its chosen game; it is described again only when the
    // game shown on opening is another one.
    const Selection described = GetChooserSelection();
    // During the first showing the trees are not yet enabled, so trvGamesChange ignores the
    // selection made here. The comparison further down makes up for it by describing the game when
    // id, text or list differ from before.
    ShowCurrentGame();
    treesEnabled_ = true;
    for (QTreeWidget* tree : trees_)
        if (tree) tree->setEnabled(true);
    const Selection shown = GetChooserSelection();
    if (shown.Id != described.Id || shown.Text != described.Text ||
        shown.TreeKind != described.TreeKind)
        ShowSelectedGameInfo(false);
    FillChooserPlayers();
    // A player chosen and then cancelled last time left the marks of that player.
    if (WonLostShown() && marksPlayer_ != TrimRightSpaces(GetCfg(CfgPlayerName))) chkWonLostClick();
}

// isHidden tells whether the tree itself was hidden, whatever the state of the window. isVisible
// would be false for every tree while the chooser is closed.
QTreeWidget* TfrmOpenGame::VisibleTree() const {
    for (QTreeWidget* tree : trees_)
        if (tree && !tree->isHidden()) return tree;
    return nullptr;
}

// Tries four places in turn and stops at the first that works: the visible list, the custom games'
// group, the choice or first game of the visible list, and last all the games. A negative current
// number means that there is no current game.
void TfrmOpenGame::ShowCurrentGame() {
    const int current = CurrentGameNumber();
    QTreeWidget* tree = VisibleTree();
    if (tree && current >= 0) {
        // A game listed in two groups stays chosen where the player chose it.
        QTreeWidgetItem* node = tree->currentItem();
        if (NodeId(node) != current) node = FindNodeById(tree, current);
        if (node) {
            if (tree->currentItem() != node) tree->setCurrentItem(node);
            tree->scrollToItem(node);
            return;
        }
    }
    // A custom game is listed only in its group: all the games give way to it.
    if (current >= gamesdat::kFirstCustomGameNumber && (!tree || tree == MadeTree(AllGamesTree))) {
        QTreeWidgetItem* group = FindNodeById(trvGameGroups, CustomGamesGroupId);
        Groups.ExpandChooserNode(group, current);
        // The node exists only after its group was expanded. If it is still not found, the groups
        // tree is not brought up and the steps below apply.
        if (QTreeWidgetItem* node = FindNodeById(trvGameGroups, current)) {
            tbGameGroups->setChecked(true);
            ShowOnlyTree(trvGameGroups);
            if (group) group->setExpanded(true);
            trvGameGroups->setCurrentItem(node);
            trvGameGroups->scrollToItem(node);
            return;
        }
    }
    // A list of the player's own that does not hold the current game keeps the game he
    // chose there; without a current game its first game is chosen. A list with nothing
    // to choose gives way to all the games.
    if (tree && tree->currentItem()) return;
    if (tree && current < 0) {
        // Ids of 0 and above are games, while groups and hints have negative ids; the walk
        // therefore passes over folders and a list that holds nothing but a hint.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (NodeId(*it) >= 0) {
                tree->setCurrentItem(*it);
                return;
            }
    }
    tbAllGames->setChecked(true);
    ShowOnlyTree(trvAllGames);
    if (trvAllGames->topLevelItemCount() == 0)
        Groups.FillAllGamesTree(trvAllGames, nullptr, current);
    // Without a match the node selected by the fill is kept, and failing that the first one is
    // taken; an empty list leaves nothing selected.
    QTreeWidgetItem* node = FindNodeById(trvAllGames, current);
    if (!node) node = trvAllGames->currentItem();
    if (!node) node = trvAllGames->topLevelItem(0);
    if (node) {
        trvAllGames->setCurrentItem(node);
        trvAllGames->scrollToItem(node);
    }
}

// Both accept and reject end here, so FormClose runs however the chooser is closed, and after the
// base class has hidden the window.
void TfrmOpenGame::done(int result) {
    C_TAdvancedForm::done(result);
    FormClose();
}

// Without a current game the game menus are switched off. The selected cards are drawn into the
// back buffer first and then to the window.
void TfrmOpenGame::FormClose() {
    if (CurrentGameNumber() < 0) EnableGameMenus(false);
    Shell().UpdateAllWindows();
    Painter().RedrawSelectedCards(PaintCanvas::BackBuffer, false);
    Painter().RedrawSelectedCards(PaintCanvas::Window, true);
}

// ---- the trees ----

QTreeWidget* TfrmOpenGame::Tree(int kind) {
    // A kind outside the list gives null. Otherwise this returns a tree, making it if needed,
    // while MadeTree gives null for one not made yet.
    if (kind < 0 || kind >= static_cast<int>(trees_.size())) return nullptr;
    if (QTreeWidget* made = trees_[static_cast<std::size_t>(kind)]) return made;
    return MakeTree(kind);
}

QTreeWidget* TfrmOpenGame::MadeTree(int kind) const {
    if (kind < 0 || kind >= static_cast<int>(trees_.size())) return nullptr;
    return trees_[static_cast<std::size_t>(kind)];
}

// Reads the current node of the visible tree; the hidden trees keep selections of their own, which
// do not count. TreeKind is the tree's position in trees_, and ParentId is -1 for a node at the
// top level.
TfrmOpenGame::Selection TfrmOpenGame::GetChooserSelection() const {
    Selection selection;
    for (int kind = 0; kind < static_cast<int>(trees_.size()); ++kind) {
        QTreeWidget* tree = trees_[static_cast<std::size_t>(kind)];
        if (!tree || tree->isHidden()) continue;
        QTreeWidgetItem* node = tree->currentItem();
        if (!node) return selection;
        selection.Id = NodeId(node);
        selection.Text = FromQ(node->text(0));
        selection.TreeKind = kind;
        selection.ParentId = node->parent() ? NodeId(node->parent()) : -1;
        selection.AbsoluteIndex = AbsoluteIndexOf(node);
        return selection;
    }
    return selection;
}

void TfrmOpenGame::FocusVisibleTree() {
    // Disabled trees cannot take the focus, so there is nothing to do before they are enabled.
    if (!treesEnabled_) return;
    if (QTreeWidget* tree = VisibleTree()) tree->setFocus();
}

void TfrmOpenGame::ShowOnlyTree(QTreeWidget* tree) {
    for (QTreeWidget* other : trees_)
        if (other) other->setVisible(other == tree);
}

bool TfrmOpenGame::TreesEnabled() const {
    return treesEnabled_;
}

void TfrmOpenGame::ExpandChooserNode(QTreeWidgetItem* node, int selectGame) {
    Groups.ExpandChooserNode(node, selectGame);
}

void TfrmOpenGame::RefreshCustomGamesNode() {
    // The custom games' group is filled at once, and the list of custom games with it:
    // the groups tree is made for it if it was not.
    Groups.RefreshCustomGamesNode(trvGameGroups);
}

void TfrmOpenGame::FillFavoritesBranch(QTreeWidgetItem* parent) {
    RefreshCustomGamesNode();
    const int position =
        ReadPreferenceInt(prefsection::Preference, pref::GameTreePos, prefdefault::GameTreePos);
    FillFavoritesTree(trvFavorites, parent, position);
    // The hint gives an empty list something to double-click: trvGamesDblClick opens the favorites
    // organizer for its id. As a top-level node it also makes the tree count as filled, so
    // tbFavoritesClick does not fill it again; only RefreshFavoritesTree clears it.
    if (trvFavorites->topLevelItemCount() == 0) {
        auto* hint = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(trvFavorites);
        hint->setText(0, QString::fromLatin1(AddFavoriteHintText));
        SetNodeId(hint, AddFavoriteHintNodeId);
        SetNodeImages(hint, ImageHint, ImageHint);
    }
}

void TfrmOpenGame::RefreshFavoritesTree() {
    // A favorites tree not made yet is filled when it is first chosen.
    if (!MadeTree(FavoritesTree)) return;
    // Remembered so that a refresh while another list is shown does not bring up the favorites
    // beside it.
    const bool visible = !trvFavorites->isHidden();
    trvFavorites->hide();
    trvFavorites->clear();
    trvFavorites->setVisible(visible);
    FillFavoritesBranch(nullptr);
}

void TfrmOpenGame::trvGamesChange(QTreeWidgetItem* node) {
    // Until the first showing is complete the selections come from the fills, not from the player,
    // and are not described one by one. The -1 below names no game to select: expanding the node
    // must not move the selection.
    if (!TreesEnabled()) return;
    {
        Hourglass hourglass;
        Groups.ExpandChooserNode(node, -1);
    }
    ShowSelectedGameInfo(true);
}

void TfrmOpenGame::trvGamesExpanding(QTreeWidgetItem* node) {
    Hourglass hourglass;
    Groups.ExpandChooserNode(node, -1);
}

void TfrmOpenGame::trvGamesDblClick() {
    // A game is started as with OK. A hint about favorites or a new folder opens the organizer,
    // the custom games' group or its hint explains how to customize, and any other group gets no
    // action here.
    const Selection selection = GetChooserSelection();
    if (selection.Id >= 0)
        btnOKClick();
    else if (selection.Id == AddFavoriteHintNodeId || selection.Id == NewFavoritesFolderNodeId)
        mnuRightClickFavoritesClick();
    else if (selection.Id == CustomizeHintNodeId || selection.Id == CustomGamesGroupId)
        ShowInfo(HowToCustomizeText);
}

void TfrmOpenGame::trvGamesKeyDown(int key) {
    if (key == Qt::Key_Delete) mnuRightClickDeleteCustomGameClick();
}

// The order matters: the tree is filled before it appears, and it must be the visible one before
// the focus and the description, since both look for the visible tree. An empty fill function is
// allowed.
void TfrmOpenGame::RunTreeButton(QTreeWidget* tree, const std::function<void()>& fill) {
    Hourglass hourglass;
    if (fill) fill();
    ShowOnlyTree(tree);
    FocusVisibleTree();
    ShowSelectedGameInfo(false);
}

void TfrmOpenGame::tbAllGamesClick() {
    tbAllGames->setChecked(true);
    // Filled only while it is empty, so a later click on the button keeps the list and the game
    // selected in it.
    RunTreeButton(trvAllGames, [this] {
        if (trvAllGames->topLevelItemCount() == 0)
            Groups.FillAllGamesTree(trvAllGames, nullptr, CurrentGameNumber());
    });
}

void TfrmOpenGame::tbGameGroupsClick() {
    tbGameGroups->setChecked(true);
    // With no node selected, the group FreeCellGroupId is expanded with 1 as the game to select,
    // so that the list does not open without a choice.
    RunTreeButton(trvGameGroups, [this] {
        if (!trvGameGroups->currentItem())
            Groups.ExpandChooserNode(FindNodeById(trvGameGroups, FreeCellGroupId), 1);
    });
}

void TfrmOpenGame::tbSelectedClick() {
    tbSelected->setChecked(true);
    RunTreeButton(trvSelected, [this] {
        if (trvSelected->topLevelItemCount() == 0)
            Groups.FillSectionGroup(gamesdat::kSelectedGamesSection, trvSelected,
                                    CurrentGameNumber(), nullptr);
    });
}

void TfrmOpenGame::tbFavoritesClick() {
    tbFavorites->setChecked(true);
    RunTreeButton(trvFavorites, [this] {
        if (trvFavorites->topLevelItemCount() == 0) RefreshFavoritesTree();
    });
}

void TfrmOpenGame::tbRecentsClick() {
    tbRecents->setChecked(true);
    Hourglass hourglass;
    // Has to be read before the fill. This list is filled again at every click, but the current
    // game is asked for only the first time; afterwards -1 is passed. That is why RunTreeButton,
    // which serves lists filled once, is not used here.
    const bool wasEmpty = trvRecents->topLevelItemCount() == 0;
    ShowOnlyTree(trvRecents);
    FillLastPlayedTree(nullptr, wasEmpty ? CurrentGameNumber() : -1);
    FocusVisibleTree();
    ShowSelectedGameInfo(false);
}

// ---- commands ----

void TfrmOpenGame::btnOKClick() {
    const Selection selection = GetChooserSelection();
    // A group, a hint or no selection is not a game: the player gets a message and the chooser
    // stays open.
    if (selection.Id < 0) {
        ShowInfo(OpenGameCaption);
        FocusVisibleTree();
        return;
    }
    ChosenNumber = selection.Id;
    ChosenName = selection.Text;
    // When the check refuses the game, the chooser stays open and nothing is saved. ChosenNumber
    // and ChosenName are already set by then, but ChooseGame does not read them without OkFlag.
    if (!MainGame.CheckScreenForGame(selection.Id)) return;
    const std::string preferences = PreferencesFilePath();
    SaveLastGame(preferences, selection.Id, selection.Text, selection.ParentId,
                 selection.AbsoluteIndex, selection.TreeKind);
    WritePreference(prefsection::Preference, pref::OpenShowWonLost, WonLostShown() ? "Y" : "N");
    Shell().UpdateAllWindows();
    // Must be set before accept, which ends the modal run: ChooseGame goes by this flag, not by
    // the dialog's result.
    OkFlag = true;
    accept();
}

void TfrmOpenGame::btnOpenClick() {
    Shell().UpdateAllWindows();
    if (operations_.LoadSavedGame)
        operations_.LoadSavedGame();
    else
        LoadGame(LoadChosenFile);
    // A game in progress after loading closes the chooser by reject, so ChooseGame returns false:
    // the game came from a file and not from the list. Otherwise the chooser stays and is only
    // painted again.
    if (GetStateFlag(GameInProgress) != 0)
        reject();
    else
        repaint();
}

void TfrmOpenGame::btnCancelClick() {
    reject();
}

void TfrmOpenGame::tbStatisticsClick() {
    if (MainGame.StatisticsDisabled == 1) {
        ShowInfo(StatisticsDisabledText);
        return;
    }
    if (!operations_.ShowStatistics) return;
    repaint();
    const Selection selection = GetChooserSelection();
    // The negative ids of groups and hints are all turned into -1, so the statistics never receive
    // a group's id as a game number.
    operations_.ShowStatistics(selection.Id >= 0 ? selection.Id : -1, ChosenPlayer());
    FocusVisibleTree();
}

void TfrmOpenGame::tbRulesClick() {
    const Selection selection = GetChooserSelection();
    if (selection.Id < 0)
        ShowInfo(SelectAGameText);
    else
        ShowGameRules(static_cast<std::int16_t>(selection.Id), selection.Text);
    FocusVisibleTree();
}

// Sets the entries that depend on the selection or on the operations given. It runs before each
// opening of the menu and whenever the operations arrive.
void TfrmOpenGame::PopupMenu1Popup() {
    mnuRightClickDeleteCustomGame->setEnabled(GetChooserSelection().Id >=
                                                  gamesdat::kFirstCustomGameNumber &&
                                              static_cast<bool>(operations_.DeleteCustomGame));
    mnuRightClickPlayers->setEnabled(static_cast<bool>(operations_.ShowPlayers));
}

void TfrmOpenGame::mnuRightClickFavoritesClick() {
    repaint();
    ShowFavoritesOrganizer(this);
    repaint();
}

void TfrmOpenGame::mnuRightClickPlayersClick() {
    if (!operations_.ShowPlayers) return;
    operations_.ShowPlayers();
    // Players may have been added or removed in that window, so the box is read in again.
    FillChooserPlayers();
}

void TfrmOpenGame::mnuRightClickDeleteCustomGameClick() {
    const Selection selection = GetChooserSelection();
    // Checked again although the menu entry is disabled in these cases, because the Delete key
    // comes here through trvGamesKeyDown without passing the menu.
    if (selection.Id < gamesdat::kFirstCustomGameNumber || !operations_.DeleteCustomGame) return;
    operations_.DeleteCustomGame(selection.Id, selection.Text);
}

// ---- players ----

std::string TfrmOpenGame::ChosenPlayer() const {
    // Empty when the box has no current entry, for example with no players at all.
    return cboPlayers->currentIndex() < 0 ? std::string() : FromQ(cboPlayers->currentText());
}

void TfrmOpenGame::FillChooserPlayers() {
    const std::vector<std::string> players =
        operations_.ListPlayers ? operations_.ListPlayers() : ReadPlayers();
    // The index has to be read before the box is cleared. It is used only when the configured
    // player is not in the list: with 3 kept and two players left it is out of range, and the
    // first player, selected by Qt as the list was filled, stays.
    const int kept = cboPlayers->currentIndex();
    cboPlayers->clear();
    for (const std::string& player : players)
        cboPlayers->addItem(Latin1(player));
    const std::string current = TrimRightSpaces(GetCfg(CfgPlayerName));
    const auto found = std::find(players.begin(), players.end(), current);
    if (found != players.end())
        cboPlayers->setCurrentIndex(static_cast<int>(found - players.begin()));
    else if (kept < cboPlayers->count())
        cboPlayers->setCurrentIndex(kept);
}

void TfrmOpenGame::cboPlayersChange() {
    // The name is stored before the marks are refreshed, because chkWonLostClick reads the player
    // from the configuration and not from the box.
    SetCfg(CfgPlayerName, ChosenPlayer());
    chkWonLostClick();
}

// ---- marks ----

bool TfrmOpenGame::WonLostShown() const {
    return chkWonLost->isChecked();
}

void TfrmOpenGame::SetGameNodeIcon(int gameNumber, int slot, QTreeWidgetItem* node) {
    // The kel:: is needed: inside the class the plain name finds this method, which takes three
    // arguments.
    kel::SetGameNodeIcon(gameNumber, slot, node, WonLostShown());
}

void TfrmOpenGame::UpdateChooserGameStatus(int gameNumber) {
    // Without marks a won or lost game does not change the icons. With them only this game's icon
    // is set in the trees made so far, which spares the full pass of chkWonLostClick.
    if (!WonLostShown()) return;
    const int slot = FamilySlotOfCode(MainGame.GameTypeFromNumber(gameNumber));
    for (QTreeWidget* tree : trees_)
        if (tree) SetGameIconInTree(tree, gameNumber, slot, true);
    MarkFastSearchGame(gameNumber, slot);
}

void TfrmOpenGame::chkWonLostClick() {
    Hourglass hourglass;
    // Records whose marks the trees carry; FormShow compares it with the configured player and
    // refreshes only when they differ.
    marksPlayer_ = TrimRightSpaces(GetCfg(CfgPlayerName));
    for (QTreeWidget* tree : trees_) {
        if (!tree) continue;
        RefreshTreeIcons(tree, WonLostShown());
        // The new icons alone leave the shown rows painted with the old pictures until
        // the pointer passes over them: the whole list is painted again at once.
        tree->viewport()->update();
    }
    // The fast search and the Favorites menu carry the same marks.
    if (frmFastSearch && frmFastSearch->isVisible()) RefreshFastSearchList();
    BuildFavoritesMenu();
}

// ---- the description ----

void TfrmOpenGame::SetGameCommandsEnabled(bool on) {
    // Statistics need an operation from outside as well as a selected game, so they stay disabled
    // without it.
    chkPreview->setEnabled(on);
    btnOK->setEnabled(on);
    tbRules->setEnabled(on);
    tbStatistics->setEnabled(on && static_cast<bool>(operations_.ShowStatistics));
    mnuRightClickRules->setEnabled(on);
    mnuRightClickStatistics->setEnabled(on && static_cast<bool>(operations_.ShowStatistics));
}

void TfrmOpenGame::ShowRating(QLabel* picture, QLabel* label, int rating, int value) {
    // The rating picks the table, the value the entry in it: rating 3 with value 0 gives Very high
    // and PROG_CHAN_VERYHIGH.
    const RatingNames& names = *kRatings[rating];
    // A value the names do not cover is unknown: no word, and the picture stays as it was.
    if (value < 0 || value >= static_cast<int>(names.Words.size())) {
        label->clear();
        return;
    }
    label->setText(QString::fromLatin1(names.Words[static_cast<std::size_t>(value)]));
    const QPixmap gauge = PlainResource(names.Pictures[static_cast<std::size_t>(value)]);
    if (!gauge.isNull()) picture->setPixmap(gauge);
}

void TfrmOpenGame::ShowSelectedGameInfo(bool hourglass) {
    // While the chooser is closed nothing is described; FormShow does it when the chooser opens.
    if (!isVisible()) return;
    Hourglass wait(hourglass);
    const Selection selection = GetChooserSelection();
    if (selection.Id < 0) {
        imgShareware->show();
        pnlDescGame->hide();
        SetGameCommandsEnabled(false);
        return;
    }
    pnlDescGame->show();
    lblGameName->setText(Latin1(selection.Text));

    // The number whose rules and preview are shown. For a custom game it is replaced by the game
    // it is built on, found in the list below; if no line matches, it stays the custom number with
    // 0 passes.
    int shown = selection.Id;
    int customPasses = 0;
    const bool custom = selection.Id >= gamesdat::kFirstCustomGameNumber;
    if (custom) {
        if (Groups.ChooserCustomList.empty()) RefreshCustomGamesNode();
        // Each line starts with fixed fields: four characters for the custom game's number, four
        // for the game it is built on, three for its passes. For id 1002, a line starting with
        // 10020045003 gives game 45 and 3 passes.
        const std::string key = IntToStrZero(selection.Id, 4);
        for (const std::string& line : Groups.ChooserCustomList)
            if (line.compare(0, 4, key) == 0) {
                gamesdat::ParseFieldInt(line.substr(4, 4), shown);
                gamesdat::ParseFieldInt(line.substr(8, 3), customPasses);
                break;
            }
    }
    // The values come back in the order of the request, so the indexes below belong to this list:
    // rows[6] is RuleDealsAllowed and rows[7] the skill. A new entry is best added at the end.
    const std::vector<int> rows = ReadGameRuleRows(
        shown, {gamesdat::kGameTimeLine, gamesdat::kDifficultyLine, gamesdat::kChanceOfWinningLine,
                gamesdat::kGamesWonLine, gamesdat::kGamesPlayedLine, RuleCardCount,
                RuleDealsAllowed, gamesdat::kSkillLine});
    const int gameTime = rows[0], difficulty = rows[1], chance = rows[2], won = rows[3],
              played = rows[4], cards = rows[5], skill = rows[7];
    int passes = rows[6];
    // Whole decks only: 104 cards give 2.
    lblDecks->setText(QString::number(cards / 52));
    // The ratings belong to the original game and not to the player's variant, so all four show
    // the disabled gauge and the same text, and the passes come from the custom game's own line.
    if (custom) {
        const QPixmap disabled = PlainResource("PROG_DISABLED");
        for (QLabel* picture : {imgGameTime, imgDifficult, imgSkill, imgWinning})
            picture->setPixmap(disabled);
        for (QLabel* label : {lblGameTime, lblDiffRules, lblSkill, lblDiffWin})
            label->setText(QString::fromLatin1(kCustomizedGameText));
        passes = customPasses;
    } else {
        ShowRating(imgGameTime, lblGameTime, 0, gameTime);
        ShowRating(imgDifficult, lblDiffRules, 1, difficulty);
        ShowRating(imgSkill, lblSkill, 2, skill);
        ShowRating(imgWinning, lblDiffWin, 3, chance);
        // The figures are added to the word, so an unknown rating, which leaves the label empty,
        // gets none. 15 won of 200 gives 15 * 100.0 / 200 = 7.5; the 100.0 keeps the division from
        // dropping the fraction.
        if (ShowsChanceFigure(won, played) && !lblDiffWin->text().isEmpty())
            lblDiffWin->setText(lblDiffWin->text() +
                                Latin1(" (" + std::to_string(won) + " in " +
                                       std::to_string(played) + "  -  " +
                                       PercentText(won * 100.0 / played) + "%)"));
    }
    // Passes count the first run through the cards, redeals only the further ones: 3 passes show
    // 2, and 1 shows 0. The value 0 has its own branch because subtracting would show -1, and -1
    // itself means no limit.
    if (passes == -1)
        lblRedeal->setText(QStringLiteral("Unlimited"));
    else if (passes == 0)
        lblRedeal->setText(QStringLiteral("0"));
    else
        lblRedeal->setText(QString::number(passes - 1));
    SetGameCommandsEnabled(true);
    DrawPreviewIfEnabled(shown);
}

void TfrmOpenGame::DrawPreviewIfEnabled(int gameNumber) {
    if (!chkPreview->isChecked()) return;
    MakeShownPictures();
    // The background is reused for each game. The last argument is true on a display of 256
    // colours or fewer.
    imgGame->setPixmap(Preview.DrawGamePreview(gameNumber, previewBackground_,
                                               Shell().DisplayColorCount() <= 256));
}

// ---- the one chooser ----

TfrmOpenGame* CreateOpenGameForm(QWidget* owner) {
    // An existing chooser is returned as it is, built or not, and the owner passed in is then
    // ignored.
    if (frmOpenGame) return frmOpenGame;
    if (chooserToBuild) return chooserToBuild;
    if (buildChooserWhenShown) {
        chooserToBuild = new TfrmOpenGame(owner, TfrmOpenGame::BuiltWhenShown{});
        return chooserToBuild;
    }
    // The global is set only after the constructor returns, so code run while this form is built
    // still finds frmOpenGame null.
    frmOpenGame = new TfrmOpenGame(owner);
    return frmOpenGame;
}

void SetChooserBuiltWhenShown(bool later) {
    // Affects only a chooser created afterwards, so it has to be called before CreateOpenGameForm.
    buildChooserWhenShown = later;
}

void DestroyOpenGameForm() {
    // Deleting null does nothing, so this may be called in any state, also twice.
    delete frmOpenGame;
    frmOpenGame = nullptr;
    delete chooserToBuild;
    chooserToBuild = nullptr;
}

bool ChooseGame(int& number, std::string& name, std::string& player) {
    // Building first moves a waiting chooser into frmOpenGame. If there is none at all, one is
    // made without an owner; should it be set to build later, showing it in exec builds it.
    if (!frmOpenGame && chooserToBuild) chooserToBuild->Build();
    TfrmOpenGame* chooser = frmOpenGame ? frmOpenGame : CreateOpenGameForm(nullptr);
    chooser->exec();
    if (!chooser->OkFlag) return false;
    // The chooser outlives this call, so the flag is lowered for the next one; left up, a later
    // Cancel would count as a choice. When false is returned, the three results are left
    // untouched.
    chooser->OkFlag = false;
    number = chooser->ChosenNumber;
    name = chooser->ChosenName;
    player = chooser->ChosenPlayer();
    return true;
}

bool ChooserWonLostMarksShown() {
    // False as long as no chooser has been built, whatever the stored preference says.
    return frmOpenGame && frmOpenGame->WonLostShown();
}

void RefreshChooserMarks() {
    if (frmOpenGame) frmOpenGame->chkWonLostClick();
}

void UpdateChooserGameStatus(int gameNumber) {
    if (frmOpenGame) frmOpenGame->UpdateChooserGameStatus(gameNumber);
}

void SelectGameInChooser(int gameNumber) {
    // Does nothing before the chooser is built or for a negative number, which stands for no game.
    if (!frmOpenGame || gameNumber < 0) return;
    const bool custom = gameNumber >= gamesdat::kFirstCustomGameNumber;
    for (int kind = AllGamesTree; kind <= RecentsTree; ++kind) {
        // A tree not made yet chooses the current game as it is filled; a custom game is
        // chosen in its group of the groups tree, made for it.
        QTreeWidget* tree = kind == GameGroupsTree && custom ? frmOpenGame->Tree(kind)
                                                             : frmOpenGame->MadeTree(kind);
        if (!tree) continue;
        // A custom game's node is made when its group is filled.
        if (kind == GameGroupsTree && custom && !FindNodeById(tree, gameNumber))
            frmOpenGame->RefreshCustomGamesNode();
        // A list that does not hold the game keeps its own selection. Where the trees are enabled,
        // setCurrentItem also runs trvGamesChange, as a click by the player would.
        if (QTreeWidgetItem* node = FindNodeById(tree, gameNumber)) tree->setCurrentItem(node);
    }
}

} // namespace kel
