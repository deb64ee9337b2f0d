#include "shell/fast_search.h"

#include "core/cfg_record.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/preferences.h"
#include "core/qt_text.h"
#include "core/shell_service.h"
#include "core/util1.h"
#include "rules/game_flow.h"
#include "shell/family_icons.h"
#include "shell/favorites.h"
#include "shell/game_groups.h"
#include "shell/help_viewer.h"
#include "shell/main_window.h"
#include "shell/open_game.h"
#include "shell/recent_games.h"
#include "shell/table_view.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace kel {

TfrmFastSearch* frmFastSearch = nullptr;

namespace {

constexpr int kClientWidth = 182;
constexpr int kClientHeight = 216;

struct ListTypeText {
    const char* Item;
    const char* Caption;
};
constexpr std::array<ListTypeText, FastSearchListTypeCount> kListTypes{{
    {"All games", "FastSearch [All games]"},
    {"Favorite games only", "FastSearch [Favorite games]"},
    {"Selected games only", "FastSearch [Selected games]"},
    {"Customized games only", "FastSearch [Customized games]"},
    {"Lost games only", "FastSearch [Lost games]"},
    {"My recent games", "FastSearch [My recent games]"},
}};

// The fills add game nodes with the chooser's icons and its won and lost choice.
ChooserGroups& Fills() {
    static ChooserGroups groups;
    groups.MarksShown = [] { return ChooserWonLostMarksShown(); };
    return groups;
}

void AddGame(TfrmFastSearch& window, const std::string& name) {
    const std::string trimmed = TrimRightSpaces(name);
    const int number = MainGame.GameNumberFromName(trimmed);
    // A name the catalogue does not know gets no icon and the id of no game.
    Fills().AddGameNode(window.trvFastSearch, nullptr, trimmed, number,
                        number < 0 ? 0 : MainGame.GameTypeFromNumber(number), -1);
}

} // namespace

TfrmFastSearch::TfrmFastSearch(QWidget* owner) : C_TAdvancedForm(owner) {
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Games FastSearch"));
    setProperty(HelpContextProperty, FastSearchHelpContext);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setSizeGripEnabled(true);
    resize(kClientWidth, kClientHeight);
    FitCaption();

    auto* layout = new QVBoxLayout(this);
    // The margin panels: none on the left and at the top, one pixel on the right.
    layout->setContentsMargins(0, 0, 1, 0);
    layout->setSpacing(0);
    Panel1 = new QFrame(this);
    auto* treeLayout = new QVBoxLayout(Panel1);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    trvFastSearch = new QTreeWidget(Panel1);
    trvFastSearch->setObjectName(QStringLiteral("trvFastSearch"));
    trvFastSearch->setHeaderHidden(true);
    trvFastSearch->setIndentation(19);
    trvFastSearch->setIconSize(QSize(16, 16));
    trvFastSearch->setRootIsDecorated(false);
    trvFastSearch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvFastSearch->setSelectionMode(QAbstractItemView::SingleSelection);
    trvFastSearch->installEventFilter(this);
    treeLayout->addWidget(trvFastSearch);
    layout->addWidget(Panel1, 1);

    pnlOptions = new QFrame(this);
    pnlOptions->setFixedHeight(20);
    btnOptions = new QPushButton(QStringLiteral("Options"), pnlOptions);
    btnOptions->setGeometry(1, 1, 60, 19);
    layout->addWidget(pnlOptions);

    popFastSearch = new QMenu(this);
    mnuShow = popFastSearch->addMenu(QStringLiteral("Show"));
    auto* types = new QActionGroup(this);
    for (int type = 0; type < FastSearchListTypeCount; ++type) {
        QAction* item = mnuShow->addAction(QString::fromLatin1(kListTypes[type].Item));
        item->setCheckable(true);
        types->addAction(item);
        connect(item, &QAction::triggered, this, [this, type] { ListTypeClick(type); });
        mnuListTypes[static_cast<std::size_t>(type)] = item;
    }
    // One list at a time: the items are radio items, and a click on the checked one
    // leaves it checked.
    types->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    popFastSearch->addSeparator();
    mnuStayOnTop = popFastSearch->addAction(QStringLiteral("Stay on top"));
    mnuStayOnTop->setCheckable(true);
    connect(mnuStayOnTop, &QAction::triggered, this, [this] { mnuStayOnTopClick(); });
    connect(btnOptions, &QPushButton::clicked, this, [this] { btnOptionsClick(); });
    connect(trvFastSearch, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem*, int) { trvFastSearchClick(); });

    // FormCreate.
    FirstShow = true;
    const int type = MainGame.FastSearchType;
    if (type >= 0 && type < FastSearchListTypeCount)
        mnuListTypes[static_cast<std::size_t>(type)]->setChecked(true);
    mnuStayOnTop->setChecked(
        ReadPreferenceInt(prefsection::Settings, pref::GamesFastSearchStayOnTop, 0) != 0);
}

TfrmFastSearch::~TfrmFastSearch() {
    if (frmFastSearch == this) frmFastSearch = nullptr;
}

bool TfrmFastSearch::StayOnTop() const {
    return mnuStayOnTop->isChecked();
}

QPoint TfrmFastSearch::HomePosition() const {
    TfrmMain* main = frmMain;
    // Without a main window: the screen's corner.
    if (!main || !main->imgSfondo) return {0, 0};
    const bool large = main->coolBarToolBarLarge && main->coolBarToolBarLarge->isVisible();
    const QToolButton* open = large ? main->tbOpen1_Large : main->tbOpen1_Small;
    const int x = open ? open->mapToGlobal(QPoint(0, 0)).x() : main->x();
    const int y = main->imgSfondo->mapToGlobal(QPoint(0, main->ToolbarHeight())).y() - 3;
    return {x, y};
}

void TfrmFastSearch::FormShow() {
    if (FirstShow) {
        FirstShow = false;
        move(HomePosition());
        if (StayOnTop()) RestoreFastSearchBounds(*this);
    } else if (!StayOnTop()) {
        move(HomePosition());
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        if (area.width() < x() + 10 || area.height() < y() + 10) move(HomePosition());
    }
    if (trvFastSearch->topLevelItemCount() == 0) FillFastSearchTree(*this);
}

void TfrmFastSearch::FormHide() {
    WritePreferenceInt(prefsection::Settings, pref::GamesFastSearchType, MainGame.FastSearchType);
    WritePreference(prefsection::Settings, pref::GamesFastSearchStayOnTop, StayOnTop() ? "1" : "0");
    WritePreferenceInt(prefsection::Settings, pref::GamesFastSearchLeft, x());
    WritePreferenceInt(prefsection::Settings, pref::GamesFastSearchTop, y());
    WritePreferenceInt(prefsection::Settings, pref::GamesFastSearchWidth, width());
    WritePreferenceInt(prefsection::Settings, pref::GamesFastSearchHeight, height());
}

void TfrmFastSearch::btnOptionsClick() {
    popFastSearch->popup(QPoint(x() + btnOptions->x() + btnOptions->width() / 2,
                                y() + pnlOptions->y() + pnlOptions->height() / 2 + 20));
}

void TfrmFastSearch::ListTypeClick(int type) {
    QAction* item = mnuListTypes[static_cast<std::size_t>(type)];
    // The item was checked by the click itself when it was not checked before.
    if (MainGame.FastSearchType == type) {
        item->setChecked(true);
        return;
    }
    for (QAction* other : mnuListTypes)
        other->setChecked(other == item);
    MainGame.FastSearchType = static_cast<std::int16_t>(type);
    RefreshFastSearchList();
}

void TfrmFastSearch::mnuStayOnTopClick() {
    // The check mark follows the click; nothing else changes until the window hides.
}

void TfrmFastSearch::trvFastSearchClick() {
    QTreeWidgetItem* node = trvFastSearch->currentItem();
    if (!node) return;
    const bool dropDown = !StayOnTop();
    if (dropDown) {
        hide();
        Shell().UpdateAllWindows();
    }
    const int id = NodeId(node);
    if (id >= 0) {
        const bool opened =
            OpenGameByNumber(id, FromQ(node->text(0)), TrimRightSpaces(GetCfg(CfgPlayerName)), true,
                             StartWithNewDeal);
        if (!opened && dropDown) {
            show();
            Shell().UpdateAllWindows();
        }
        return;
    }
    ShowInfo(OpenGameCaption);
    if (dropDown) show();
    trvFastSearch->setFocus();
}

void TfrmFastSearch::FormKeyPress(QChar key) {
    if (key == QLatin1Char(' ') && frmMain) frmMain->FormKeyPress(key);
}

void TfrmFastSearch::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (frmMain && frmMain->IsFullScreen()) frmMain->HandleShortcutKey(key, modifiers);
}

void TfrmFastSearch::showEvent(QShowEvent* e) {
    C_TAdvancedForm::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void TfrmFastSearch::hideEvent(QHideEvent* e) {
    C_TAdvancedForm::hideEvent(e);
    if (!e->spontaneous()) FormHide();
}

void TfrmFastSearch::keyPressEvent(QKeyEvent* e) {
    FormKeyDown(e->key(), e->modifiers());
    if (!e->text().isEmpty()) FormKeyPress(e->text().at(0));
    if (e->key() == Qt::Key_Escape) C_TAdvancedForm::keyPressEvent(e);
}

bool TfrmFastSearch::eventFilter(QObject* watched, QEvent* e) {
    if (watched == trvFastSearch && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        FormKeyDown(key->key(), key->modifiers());
        // Return opens the highlighted game as a double click does.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            trvFastSearchClick();
            return true;
        }
        // A blank typed in the middle of a name ("La Belle Lucie") goes on with the
        // search; any other blank clicks the stock, as on the table.
        const bool typing =
            typed_.isValid() && typed_.elapsed() < QApplication::keyboardInputInterval();
        if (key->text() == QStringLiteral(" ") && !typing) {
            FormKeyPress(QLatin1Char(' '));
            return true;
        }
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            typed_.start();
        else
            typed_.invalidate();
    }
    return C_TAdvancedForm::eventFilter(watched, e);
}

void TfrmFastSearch::FitCaption() {
    // The tool window's narrow width would cut its caption ("Fast... mes]"): the window
    // is at least as wide as the caption with room for the close button.
    QFont title = font();
    title.setBold(true);
    const int wanted = QFontMetrics(title).horizontalAdvance(windowTitle()) + CaptionRoom;
    if (width() < wanted) resize(wanted, height());
}

// ---- the one window ----

void CreateFastSearchWindow(QWidget* owner) {
    if (!frmFastSearch) frmFastSearch = new TfrmFastSearch(owner);
}

void DestroyFastSearchWindow() {
    delete frmFastSearch;
    frmFastSearch = nullptr;
}

void ShowFastSearchWindow() {
    if (!frmFastSearch) CreateFastSearchWindow(frmMain);
    frmFastSearch->show();
    frmFastSearch->raise();
    frmFastSearch->activateWindow();
}

void HideFastSearchWindow() {
    if (frmFastSearch && frmFastSearch->isVisible()) {
        frmFastSearch->hide();
        frmFastSearch->repaint();
    }
}

void HideFastSearchOnTableClick() {
    if (frmFastSearch && frmFastSearch->isVisible() && !frmFastSearch->StayOnTop())
        frmFastSearch->hide();
}

void RefreshFastSearchList() {
    if (!frmFastSearch) return;
    HourglassGuard hourglass;
    TfrmFastSearch* old = frmFastSearch;
    QWidget* owner = old->parentWidget();
    old->close();
    Shell().UpdateAllWindows();
    // Freed once the event that asked for the rebuild (one of its own menu items) is over.
    old->deleteLater();
    frmFastSearch = new TfrmFastSearch(owner);
    RestoreFastSearchBounds(*frmFastSearch);
    frmFastSearch->show();
}

void RestoreFastSearchBounds(TfrmFastSearch& window) {
    const int left =
        ReadPreferenceInt(prefsection::Settings, pref::GamesFastSearchLeft, window.x());
    const int top = ReadPreferenceInt(prefsection::Settings, pref::GamesFastSearchTop, window.y());
    const int width =
        ReadPreferenceInt(prefsection::Settings, pref::GamesFastSearchWidth, window.width());
    const int height =
        ReadPreferenceInt(prefsection::Settings, pref::GamesFastSearchHeight, window.height());
    window.move(left, top);
    window.resize(width, height);
}

void FillFastSearchTree(TfrmFastSearch& window) {
    HourglassGuard hourglass;
    QTreeWidget* tree = window.trvFastSearch;
    tree->setRootIsDecorated(false);
    const int type = MainGame.FastSearchType;
    if (type >= 0 && type < FastSearchListTypeCount) {
        window.setWindowTitle(
            QString::fromLatin1(kListTypes[static_cast<std::size_t>(type)].Caption));
        window.FitCaption();
    }
    switch (type) {
    case FastSearchAllGames: {
        LineList names;
        MainGame.ListAllGameNames(names);
        for (const std::string& name : names)
            AddGame(window, name);
        break;
    }
    case FastSearchFavorites:
        tree->setRootIsDecorated(true);
        RefreshFastSearchFavorites();
        break;
    case FastSearchSelected:
        FillFastSearchFromSection(window, gamesdat::kSelectedGamesSection);
        break;
    case FastSearchCustomized: {
        LineList names, numbers, baseGames, rules;
        MainGame.LoadCustomGames(names, numbers, baseGames, rules);
        for (const std::string& name : names)
            AddGame(window, name);
        break;
    }
    case FastSearchLostGames: {
        LineList names;
        MainGame.ListAllGameNames(names);
        for (const std::string& name : names) {
            const int number = MainGame.GameNumberFromName(TrimRightSpaces(name));
            if (number >= 0 && ReadGamePlayState(number) == 1) continue;
            AddGame(window, name);
        }
        break;
    }
    case FastSearchRecentGames:
        MergeRecentGames(tree, ReadRecentList(prefsection::LastPlayedGames));
        break;
    default:
        break;
    }
}

void FillFastSearchFromSection(TfrmFastSearch& window, const std::string& header) {
    Fills().FillSectionGroup(header, window.trvFastSearch, -1, nullptr);
}

void RefreshFastSearchFavorites() {
    if (!frmFastSearch || MainGame.FastSearchType != FastSearchFavorites) return;
    FillFavoritesTree(frmFastSearch->trvFastSearch, nullptr, -1);
    frmFastSearch->trvFastSearch->setRootIsDecorated(true);
}

void RemoveFastSearchNode(const std::string& gameName) {
    if (!frmFastSearch) return;
    QTreeWidget* tree = frmFastSearch->trvFastSearch;
    const QString name = QString::fromLatin1(gameName.c_str());
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == name) {
            delete tree->takeTopLevelItem(i);
            return;
        }
}

void MarkFastSearchGame(int gameNumber, int slot) {
    if (!frmFastSearch) return;
    if (QTreeWidgetItem* node = FindNodeById(frmFastSearch->trvFastSearch, gameNumber))
        SetGameNodeIcon(gameNumber, slot, node, ChooserWonLostMarksShown());
}

} // namespace kel
