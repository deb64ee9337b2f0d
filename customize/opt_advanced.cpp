#include "customize/opt_advanced.h"

#include "core/data_folder.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/message_service.h"
#include "core/preferences.h"
#include "core/qt_text.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "customize/browse_folders.h"
#include "customize/customize_dialog.h"
#include "customize/customize_hooks.h"
#include "render/selections.h"
#include "rules/game_flow.h"
#include "shell/color_combo_box.h"
#include "shell/help_viewer.h"
#include "shell/pointers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace kel {

namespace {

// The width of a window frame a desktop may draw on either side of a dialog.
constexpr int WindowFrameAllowance = 8;

// The program's style with less room beside the text of a page caption.
class CompactTabStyle final : public QProxyStyle {
public:
    CompactTabStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? std::min(value, CompactTabSpace) : value;
    }

private:
    static constexpr int CompactTabSpace = 10;
};

constexpr int BuiltInGameFlags = 325;
constexpr int FirstCustomGame = 8000;
// The index of the "Store Folder" page.
constexpr int StoreFolderPage = 6;
// The topics F1 opens: the dialog's, and those of two controls with topics of their own.
constexpr int AdvancedOptionsHelpContext = 1005;
constexpr int ClearValuesButtonHelpContext = 5967;
constexpr int PointersHelpContext = 5968;

constexpr std::array<const char*, 6> MarkNames = {"None",     "Dots",  "Solid",
                                                  "Diagonal", "Cross", "Diagonal Cross"};

struct FoundationColour {
    const char* name;
    int red, green, blue;
};
// The swatches of the list; the table paints item 1 in pure blue.
constexpr std::array<FoundationColour, 15> FoundationColours = {{{"Black", 0, 0, 0},
                                                                 {"Blue", 20, 140, 240},
                                                                 {"Turquoise", 0, 255, 255},
                                                                 {"Bright Green", 0, 255, 0},
                                                                 {"Pink", 255, 185, 220},
                                                                 {"Red", 255, 70, 70},
                                                                 {"Yellow", 255, 255, 128},
                                                                 {"Dark Blue", 0, 0, 160},
                                                                 {"Teal", 0, 128, 128},
                                                                 {"Green", 0, 128, 64},
                                                                 {"Violet", 255, 128, 255},
                                                                 {"Dark Red", 128, 0, 64},
                                                                 {"Dark Yellow", 128, 128, 0},
                                                                 {"Maroon", 128, 0, 0},
                                                                 {"Silver", 192, 192, 192}}};

constexpr std::array<const char*, 6> PointerNames = {"Arrow small",  "Arrow large", "Right-hand 1",
                                                     "Right-hand 2", "Left-hand 1", "Left-hand 2"};

std::string FromQt(const QString& text) {
    return FromQtText(text);
}

// Each mark item drawn as a black sample of the mark before its text.
class MarkItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QString text = plain.text;
        plain.text.clear();
        // The item's background only: the delegate's own paint would take the text from
        // the model again and draw it under the sample.
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);
        const int height = std::max(1, option.rect.height() - 2);
        QImage sample(18, height, QImage::Format_RGB32);
        sample.fill(Qt::white);
        DrawFoundationMarkSample(0, 0, 18, height, sample, index.row(), 0, true);
        painter->drawImage(option.rect.topLeft() + QPoint(2, 2), sample);
        painter->save();
        painter->setPen(option.palette.color(
            (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(23, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          text);
        painter->restore();
    }
};

QRadioButton* Radio(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

int CheckedIndex(const QButtonGroup* group) {
    return group->checkedId();
}

void CheckIndex(QButtonGroup* group, int index) {
    if (QAbstractButton* button = group->button(index)) button->setChecked(true);
}

} // namespace

// ---- the autoplay list ----

std::vector<AutoplayListItem> AutoplayGameItems(const AdvancedOptions& options) {
    std::vector<AutoplayListItem> items;
    LineList pairs;
    ListGameRulePairs(RuleAutoplayAllowed, RuleAutoplayAllowed, pairs);
    for (std::size_t i = 0; i < MainGame.GameList.size() && i < pairs.size(); ++i) {
        if (pairs[i].substr(0, 10) == "0000000000") continue;
        const std::string& line = MainGame.GameList[i];
        const std::string name = line.size() > 10 ? line.substr(10, 50) : std::string();
        items.push_back({name, MainGame.GameNumberFromName(name), true});
    }
    LineList names, numbers, bases, rules;
    MainGame.LoadCustomGames(names, numbers, bases, rules);
    for (std::size_t i = 0; i < names.size(); ++i) {
        int base = -1;
        std::string ruleLine;
        const int number = std::atoi(numbers[i].c_str());
        if (!MainGame.FindCustomGame(number, base, ruleLine) || base < 0) continue;
        if (ReadGameRuleRows(base, {RuleAutoplayAllowed}).front() == 0) continue;
        items.push_back({TrimRightSpaces(names[i]), number, true});
    }
    std::sort(items.begin(), items.end(),
              [](const AutoplayListItem& a, const AutoplayListItem& b) { return a.Text < b.Text; });
    for (AutoplayListItem& item : items) {
        if (item.Number < 0) continue;
        if (item.Number < FirstCustomGame) {
            const std::size_t at = static_cast<std::size_t>(item.Number);
            item.Ticked = at >= options.AutoplayGames.size() || options.AutoplayGames[at] != 'N';
            continue;
        }
        const std::string number = IntToStrZero(item.Number, 4);
        bool found = false;
        for (std::size_t at = 0; at + 5 <= options.AutoplayCustom.size(); at += 5)
            if (options.AutoplayCustom.compare(at, 4, number) == 0) {
                item.Ticked = options.AutoplayCustom[at + 4] != 'N';
                found = true;
                break;
            }
        if (!found) item.Ticked = ReadGameAutoplay(item.Number);
    }
    return items;
}

void AutoplayFlagsFromItems(const std::vector<AutoplayListItem>& items, std::string& gameFlags,
                            std::string& customFlags) {
    gameFlags.assign(BuiltInGameFlags, 'Y');
    customFlags.clear();
    for (const AutoplayListItem& item : items) {
        if (item.Number < 0) continue;
        const char flag = item.Ticked ? 'Y' : 'N';
        if (item.Number < FirstCustomGame) {
            const std::size_t at = static_cast<std::size_t>(item.Number);
            if (gameFlags.size() <= at + 1) gameFlags.resize(at + 10, 'Y');
            gameFlags[at] = flag;
        } else {
            customFlags += IntToStrZero(item.Number, 4) + flag;
        }
    }
}

// ---- the dialog ----

TfrmOptionsAdvanced::TfrmOptionsAdvanced(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmOptionsAdvanced"));
    setWindowTitle(QStringLiteral("Advanced options"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setProperty(HelpContextProperty, AdvancedOptionsHelpContext);
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Every page's caption in sight at once where the screen has room for the whole row
    // (FitToScreen gives it scroll arrows where it has not).
    PageControl1->setUsesScrollButtons(false);
    layout->addWidget(PageControl1);

    // Undo and redo.
    auto* undoPage = new QWidget;
    auto* undoBox = new QGroupBox(QStringLiteral("Undo/Redo options "), undoPage);
    auto* undoLayout = new QVBoxLayout(undoBox);
    rgUndoOptions = new QButtonGroup(this);
    int index = 0;
    for (const char* caption : {"U&nlimited levels", "Only one &undo/redo", "Di&sable"}) {
        auto* button = new QRadioButton(QString::fromLatin1(caption), undoBox);
        rgUndoOptions->addButton(button, index++);
        undoLayout->addWidget(button);
    }
    (new QVBoxLayout(undoPage))->addWidget(undoBox);
    undoPage->layout()->addItem(
        new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    PageControl1->addTab(undoPage, QStringLiteral("&Undo and Redo"));

    // Dialog boxes.
    auto* dialogPage = new QWidget;
    auto* dialogLayout = new QVBoxLayout(dialogPage);
    dialogLayout->addWidget(chkConfirmOnExit =
                                Check(dialogPage, "chkConfirmOnExit", "Confirm on e&xit"));
    dialogLayout->addWidget(chkConfirmQuitGame =
                                Check(dialogPage, "chkConfirmQuitGame", "C&onfirm quit game"));
    dialogLayout->addWidget(chkConfirmEnterHiScores =
                                Check(dialogPage, "chkConfirmEnterHiScores", "Enter &Hi-Scores"));
    dialogLayout->addWidget(chkShowTipsOfTheDay = Check(dialogPage, "chkShowTipsOfTheDay",
                                                        "Sho&w the Tip of the Day at startup"));
    dialogLayout->addStretch();
    PageControl1->addTab(dialogPage, QStringLiteral("&Dialog box"));

    // Highlights.
    auto* highlightPage = new QWidget;
    auto* highlightBox = new QGroupBox(QStringLiteral("Foundation completed"), highlightPage);
    auto* highlightGrid = new QGridLayout(highlightBox);
    auto* markLabel = new QLabel(QStringLiteral("&Mark:"), highlightBox);
    cboMarkFoundation = new QComboBox(highlightBox);
    cboMarkFoundation->setObjectName(QStringLiteral("cboMarkFoundation"));
    cboMarkFoundation->setItemDelegate(new MarkItemDelegate(cboMarkFoundation));
    markLabel->setBuddy(cboMarkFoundation);
    lblColor = new QLabel(QStringLiteral("&Color: "), highlightBox);
    cboColorFoundation = new C_TColorComboBox(highlightBox);
    cboColorFoundation->setObjectName(QStringLiteral("cboColorFoundation"));
    lblColor->setBuddy(cboColorFoundation);
    auto* previewBox = new QGroupBox(QStringLiteral("Preview "), highlightBox);
    imgPreviewFoundation = new QLabel(previewBox);
    imgPreviewFoundation->setObjectName(QStringLiteral("imgPreviewFoundation"));
    imgPreviewFoundation->setFixedSize(60, 80);
    (new QVBoxLayout(previewBox))->addWidget(imgPreviewFoundation);
    highlightGrid->addWidget(markLabel, 0, 0);
    highlightGrid->addWidget(cboMarkFoundation, 0, 1);
    highlightGrid->addWidget(lblColor, 1, 0);
    highlightGrid->addWidget(cboColorFoundation, 1, 1);
    highlightGrid->addWidget(previewBox, 0, 2, 3, 1);
    (new QVBoxLayout(highlightPage))->addWidget(highlightBox);
    PageControl1->addTab(highlightPage, QStringLiteral("H&ighlights"));

    // Autoplay.
    auto* autoplayPage = new QWidget;
    auto* autoplayBox = new QGroupBox(QStringLiteral("Set the Autoplay function: "), autoplayPage);
    auto* autoplayLayout = new QVBoxLayout(autoplayBox);
    autoplayLayout->addWidget(rbAutoPlayAll =
                                  Radio(autoplayBox, "rbAutoPlayAll", "For all solitaire games"));
    autoplayLayout->addWidget(rbAutoplayEachGame = Radio(autoplayBox, "rbAutoplayEachGame",
                                                         "Customize for each solitaire game"));
    autoplayLayout->addWidget(
        rbAutoplayOffAtBeginning =
            Radio(autoplayBox, "rbAutoplayOffAtBeginning", "\"Off\" at beginning of game"));
    lbAutoplayGames = new QListWidget(autoplayBox);
    lbAutoplayGames->setObjectName(QStringLiteral("lbAutoplayGames"));
    lbAutoplayGames->setFlow(QListView::TopToBottom);
    lbAutoplayGames->setWrapping(true);
    lbAutoplayGames->setResizeMode(QListView::Adjust);
    lbAutoplayGames->setMinimumHeight(160);
    autoplayLayout->addWidget(lbAutoplayGames);
    (new QVBoxLayout(autoplayPage))->addWidget(autoplayBox);
    PageControl1->addTab(autoplayPage, QStringLiteral("&Autoplay"));

    // Hold and exit.
    auto* holdPage = new QWidget;
    auto* holdBox =
        new QGroupBox(QStringLiteral("What would you like to do upon exiting? "), holdPage);
    auto* holdLayout = new QVBoxLayout(holdBox);
    holdLayout->addWidget(
        rbSaveAndExitSignal =
            Radio(holdBox, "rbSaveAndExitSignal", "&Display a message for any unfinished games"));
    holdLayout->addWidget(rbSaveAndExitNone =
                              Radio(holdBox, "rbSaveAndExitNone", "&Never display a message and:"));
    cboSaveAndExitNone = new QComboBox(holdBox);
    cboSaveAndExitNone->setObjectName(QStringLiteral("cboSaveAndExitNone"));
    cboSaveAndExitNone->addItems({QStringLiteral("abandon the game (1 loss)"),
                                  QStringLiteral("finish the game later (no loss)")});
    holdLayout->addWidget(cboSaveAndExitNone);
    (new QVBoxLayout(holdPage))->addWidget(holdBox);
    holdPage->layout()->addItem(
        new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    PageControl1->addTab(holdPage, QStringLiteral("&Hold and exit"));

    // Statistics.
    auto* statsPage = new QWidget;
    auto* statsLayout = new QVBoxLayout(statsPage);
    auto* statsBox = new QGroupBox(QStringLiteral("Statistics on/off"), statsPage);
    (new QVBoxLayout(statsBox))
        ->addWidget(chkDisableStatistics =
                        Check(statsBox, "chkDisableStatistics", "&Disable all statistics"));
    auto* clearBox = new QGroupBox(QStringLiteral("Clear statistics values "), statsPage);
    btnClearValues = new QPushButton(QStringLiteral("Clear &values..."), clearBox);
    btnClearValues->setProperty(HelpContextProperty, ClearValuesButtonHelpContext);
    btnClearValues->setObjectName(QStringLiteral("btnClearValues"));
    btnClearValues->setAutoDefault(false);
    (new QHBoxLayout(clearBox))->addWidget(btnClearValues);
    statsLayout->addWidget(statsBox);
    statsLayout->addWidget(clearBox);
    statsLayout->addStretch();
    PageControl1->addTab(statsPage, QStringLiteral("&Statistics"));

    // Store folder.
    auto* folderPage = new QWidget;
    auto* folderLayout = new QVBoxLayout(folderPage);
    folderLayout->addWidget(chkFolderDefault =
                                Radio(folderPage, "chkFolderDefault", "Kelvaron default Folder"));
    folderLayout->addWidget(chkFolderOther = Radio(folderPage, "chkFolderOther", "Other Folder"));
    grbFolder = new QGroupBox(folderPage);
    grbFolder->setObjectName(QStringLiteral("grbFolder"));
    nbkFolder = new QStackedWidget(grbFolder);
    nbkFolder->setObjectName(QStringLiteral("nbkFolder"));
    memDataFolder = new QLineEdit;
    memDataFolder->setObjectName(QStringLiteral("memDataFolder"));
    memDataFolder->setReadOnly(true);
    auto* defaultPage = new QWidget;
    (new QVBoxLayout(defaultPage))->addWidget(memDataFolder);
    auto* otherPage = new QWidget;
    auto* otherLayout = new QHBoxLayout(otherPage);
    edtFolderOther = new QLineEdit;
    edtFolderOther->setObjectName(QStringLiteral("edtFolderOther"));
    btnBrowseFolder = new QPushButton(QStringLiteral("Browse..."));
    btnBrowseFolder->setObjectName(QStringLiteral("btnBrowseFolder"));
    btnBrowseFolder->setAutoDefault(false);
    otherLayout->addWidget(edtFolderOther);
    otherLayout->addWidget(btnBrowseFolder);
    nbkFolder->addWidget(defaultPage);
    nbkFolder->addWidget(otherPage);
    (new QVBoxLayout(grbFolder))->addWidget(nbkFolder);
    folderLayout->addWidget(grbFolder);
    folderLayout->addStretch();
    PageControl1->addTab(folderPage, QStringLiteral("Store Folder"));

    // Accessibility.
    auto* accessPage = new QWidget;
    auto* movementBox = new QGroupBox(QStringLiteral("Card movement "), accessPage);
    auto* movementLayout = new QVBoxLayout(movementBox);
    rbMoveCardsDragAndDrop = new QButtonGroup(this);
    index = 0;
    for (const char* caption : {"Drag and drop", "Point and click"}) {
        auto* button = new QRadioButton(QString::fromLatin1(caption), movementBox);
        rbMoveCardsDragAndDrop->addButton(button, index++);
        movementLayout->addWidget(button);
    }
    (new QVBoxLayout(accessPage))->addWidget(movementBox);
    accessPage->layout()->addItem(
        new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    PageControl1->addTab(accessPage, QStringLiteral("Accessibilit&y"));

    // Pointers.
    auto* pointerPage = new QWidget;
    auto* pointerLayout = new QVBoxLayout(pointerPage);
    pointerLayout->addWidget(new QLabel(QStringLiteral("Select the mouse pointer you prefer:")));
    lvCursors = new QListWidget(pointerPage);
    lvCursors->setProperty(HelpContextProperty, PointersHelpContext);
    lvCursors->setObjectName(QStringLiteral("lvCursors"));
    lvCursors->setViewMode(QListView::IconMode);
    lvCursors->setIconSize(QSize(35, 35));
    lvCursors->setMovement(QListView::Static);
    lvCursors->setGridSize(QSize(90, 70));
    for (std::size_t i = 0; i < PointerNames.size(); ++i) {
        const std::optional<QCursor> pointer = InstalledPointer(10 + static_cast<int>(i));
        auto* item = new QListWidgetItem(QString::fromLatin1(PointerNames[i]), lvCursors);
        if (pointer) item->setIcon(QIcon(pointer->pixmap()));
    }
    pointerLayout->addWidget(lvCursors);
    PageControl1->addTab(pointerPage, QStringLiteral("&Pointers"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btncancel = new QPushButton(QStringLiteral("Cancel"), this);
    btncancel->setObjectName(QStringLiteral("btncancel"));
    btncancel->setAutoDefault(false);
    buttons->addWidget(btnOK);
    buttons->addWidget(btncancel);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &TfrmOptionsAdvanced::btnOKClick);
    connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(rbSaveAndExitSignal, &QRadioButton::clicked, this,
            [this] { cboSaveAndExitNone->setEnabled(false); });
    connect(rbSaveAndExitNone, &QRadioButton::clicked, this,
            [this] { cboSaveAndExitNone->setEnabled(true); });
    connect(rbAutoPlayAll, &QRadioButton::clicked, this, &TfrmOptionsAdvanced::rbAutoPlayAllClick);
    connect(rbAutoplayOffAtBeginning, &QRadioButton::clicked, this,
            &TfrmOptionsAdvanced::rbAutoPlayAllClick);
    connect(rbAutoplayEachGame, &QRadioButton::clicked, this,
            &TfrmOptionsAdvanced::rbAutoplayEachGameClick);
    connect(cboMarkFoundation, &QComboBox::currentIndexChanged, this,
            &TfrmOptionsAdvanced::cboMarkFoundationChange);
    connect(cboColorFoundation, &QComboBox::currentIndexChanged, this,
            &TfrmOptionsAdvanced::DrawPreview);
    connect(btnClearValues, &QPushButton::clicked, this, &TfrmOptionsAdvanced::btnClearValuesClick);
    connect(chkFolderDefault, &QRadioButton::clicked, this,
            &TfrmOptionsAdvanced::chkFolderDefaultClick);
    connect(chkFolderOther, &QRadioButton::clicked, this,
            &TfrmOptionsAdvanced::chkFolderOtherClick);
    connect(btnBrowseFolder, &QPushButton::clicked, this,
            &TfrmOptionsAdvanced::btnBrowseFolderClick);

    BrowseFolder = [this](const std::string& start) -> std::optional<std::string> {
        TfrmBrowseFolders picker(this);
        picker.SetFolder(start);
        picker.exec();
        if (!picker.Confirmed) return std::nullopt;
        return picker.Folder();
    };
    FormCreate();
}

void TfrmOptionsAdvanced::FitToScreen() {
    const QScreen* shownOn = screen();
    if (!shownOn) return;
    const QRect area = shownOn->availableGeometry();
    // Room for the window frame the system draws around the dialog.
    const int room = area.width() - 2 * WindowFrameAllowance;
    if (width() <= room) return;
    // The row of page captions is wider than the screen: first the captions lose some of
    // the room beside their text, and where that is not enough the row scrolls, rather
    // than push the buttons, the last pages and the close box out of sight.
    auto* compact = new CompactTabStyle;
    compact->setParent(this);
    PageControl1->tabBar()->setStyle(compact);
    layout()->invalidate();
    layout()->activate();
    if (sizeHint().width() > room) {
        PageControl1->setUsesScrollButtons(true);
        layout()->activate();
    }
    resize(std::max(minimumSizeHint().width(), std::min(sizeHint().width(), room)), height());
    // Over the middle of its owner as a dialog opens, within the screen.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const int wanted = owner ? owner->frameGeometry().center().x() - width() / 2 : x();
    const int left =
        std::clamp(wanted, area.left() + WindowFrameAllowance,
                   std::max(area.left(), area.right() + 1 - WindowFrameAllowance - width()));
    move(left, y());
}

void TfrmOptionsAdvanced::FormCreate() {
    const std::string defaultFolder = DefaultDataFolder();
    memDataFolder->setText(ToQ(defaultFolder));
    // The folders are compared the way the program finds its files: regardless of case.
    const std::string current = DetermineDataFolder();
    const bool isDefault = ToQ(current).compare(ToQ(defaultFolder), Qt::CaseInsensitive) == 0;
    if (isDefault) {
        chkFolderDefault->setChecked(true);
        chkFolderDefaultClick();
    } else {
        chkFolderOther->setChecked(true);
        edtFolderOther->setText(ToQ(current));
        chkFolderOtherClick();
    }
    InitialDefaultFolder = chkFolderDefault->isChecked();
    InitialOtherFolder = FromQt(edtFolderOther->text());
    Confirmed = false;
    for (const char* mark : MarkNames)
        cboMarkFoundation->addItem(QString::fromLatin1(mark));
    for (const FoundationColour& colour : FoundationColours)
        cboColorFoundation->AddColor(QString::fromLatin1(colour.name),
                                     colour.red + colour.green * 256 + colour.blue * 65536);
    lbAutoplayGames->hide();
    // The Clear values dialog belongs to the records; without it the button has no use.
    btnClearValues->setEnabled(static_cast<bool>(InstalledCustomizeHooks().ShowClearValues));
}

void TfrmOptionsAdvanced::LoadOptions(const AdvancedOptions& o) {
    chkConfirmOnExit->setChecked(o.ConfirmQuit);
    chkConfirmQuitGame->setChecked(o.ConfirmQuitGame);
    chkConfirmEnterHiScores->setChecked(o.ConfirmEnterHiScores);
    chkShowTipsOfTheDay->setChecked(o.TipsStartUp);
    CheckIndex(rgUndoOptions, o.UndoEnabled);
    chkDisableStatistics->setChecked(o.DisableStatistics);
    (o.ConfirmSaveAndExit ? rbSaveAndExitSignal : rbSaveAndExitNone)->setChecked(true);
    cboSaveAndExitNone->setEnabled(!o.ConfirmSaveAndExit);
    cboSaveAndExitNone->setCurrentIndex(o.ConfirmSaveAndExitType);
    cboMarkFoundation->setCurrentIndex(o.HighlightsFoundationsMark);
    cboColorFoundation->setCurrentIndex(o.HighlightsFoundationsColor);
    (o.AutoPlayAllGames == 1   ? rbAutoPlayAll
     : o.AutoPlayAllGames == 2 ? rbAutoplayEachGame
                               : rbAutoplayOffAtBeginning)
        ->setChecked(true);
    CheckIndex(rbMoveCardsDragAndDrop, o.MoveCardsDragAndDrop ? 0 : 1);
    ChosenCursor = o.Cursor;

    autoplayItems_ = AutoplayGameItems(o);
    lbAutoplayGames->clear();
    for (const AutoplayListItem& game : autoplayItems_) {
        auto* item = new QListWidgetItem(ToQ(TrimRightSpaces(game.Text)), lbAutoplayGames);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(game.Ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void TfrmOptionsAdvanced::StoreOptions(AdvancedOptions& o) const {
    o.ConfirmQuit = chkConfirmOnExit->isChecked();
    o.ConfirmQuitGame = chkConfirmQuitGame->isChecked();
    o.ConfirmEnterHiScores = chkConfirmEnterHiScores->isChecked();
    o.TipsStartUp = chkShowTipsOfTheDay->isChecked();
    o.UndoEnabled = std::max(0, CheckedIndex(rgUndoOptions));
    o.DisableStatistics = chkDisableStatistics->isChecked();
    o.ConfirmSaveAndExit = rbSaveAndExitSignal->isChecked();
    o.ConfirmSaveAndExitType = std::max(0, cboSaveAndExitNone->currentIndex());
    o.HighlightsFoundationsMark = std::max(0, cboMarkFoundation->currentIndex());
    o.HighlightsFoundationsColor = std::max(0, cboColorFoundation->currentIndex());
    o.AutoplayGames = AutoplayGameFlags;
    o.AutoplayCustom = AutoplayCustomFlags;
    o.MoveCardsDragAndDrop = CheckedIndex(rbMoveCardsDragAndDrop) == 0;
    o.AutoPlayAllGames = rbAutoPlayAll->isChecked() ? 1 : rbAutoplayEachGame->isChecked() ? 2 : 3;
    o.Cursor = ChosenCursor;
}

void TfrmOptionsAdvanced::showEvent(QShowEvent* event) {
    C_TAdvancedForm::showEvent(event);
    // Sized and placed for the screen before it comes into sight.
    FitToScreen();
    FormShow();
}

void TfrmOptionsAdvanced::FormShow() {
    cboMarkFoundationChange();
    SelectCursorItem();
    if (rbAutoplayEachGame->isChecked()) rbAutoplayEachGameClick();
}

void TfrmOptionsAdvanced::SelectCursorItem() {
    lvCursors->clearSelection();
    // A pointer of 0 (none chosen) shows "Arrow large", as a stored 11 does.
    const int number = ChosenCursor == 0 ? 11 : ChosenCursor;
    if (number >= 10 && number <= 15) {
        lvCursors->setCurrentRow(number - 10);
        lvCursors->item(number - 10)->setSelected(true);
    }
}

void TfrmOptionsAdvanced::DrawPreview() {
    QImage picture(imgPreviewFoundation->width() + 1, imgPreviewFoundation->height() + 1,
                   QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Button));
    DrawFoundationMarkSample(0, 0, picture.width(), picture.height(), picture,
                             std::max(0, cboMarkFoundation->currentIndex()),
                             std::max(0, cboColorFoundation->currentIndex()), true);
    imgPreviewFoundation->setPixmap(QPixmap::fromImage(picture));
}

void TfrmOptionsAdvanced::cboMarkFoundationChange() {
    DrawPreview();
    const bool marked = cboMarkFoundation->currentIndex() > 0;
    lblColor->setEnabled(marked);
    cboColorFoundation->setEnabled(marked);
}

void TfrmOptionsAdvanced::rbAutoPlayAllClick() {
    lbAutoplayGames->setEnabled(false);
    lbAutoplayGames->hide();
}

void TfrmOptionsAdvanced::rbAutoplayEachGameClick() {
    lbAutoplayGames->setEnabled(true);
    lbAutoplayGames->show();
}

void TfrmOptionsAdvanced::btnClearValuesClick() {
    if (const auto& show = InstalledCustomizeHooks().ShowClearValues) show(this);
}

void TfrmOptionsAdvanced::chkFolderDefaultClick() {
    nbkFolder->setCurrentIndex(0);
    grbFolder->setTitle(chkFolderDefault->text() + QStringLiteral(" "));
}

void TfrmOptionsAdvanced::chkFolderOtherClick() {
    nbkFolder->setCurrentIndex(1);
    grbFolder->setTitle(chkFolderOther->text() + QStringLiteral(" "));
}

void TfrmOptionsAdvanced::btnBrowseFolderClick() {
    std::string start = FromQt(edtFolderOther->text());
    if (start.empty()) start = PersonalFolder();
    if (BrowseFolder) {
        if (const std::optional<std::string> chosen = BrowseFolder(start))
            edtFolderOther->setText(ToQ(*chosen));
    }
    // A folder is always written with its trailing separator.
    const QString text = edtFolderOther->text();
    if (!text.endsWith(QLatin1Char('/'))) edtFolderOther->setText(text + QLatin1Char('/'));
}

void TfrmOptionsAdvanced::ShowFolderPage() {
    PageControl1->setCurrentIndex(StoreFolderPage);
    if (chkFolderOther->isChecked()) edtFolderOther->setFocus();
}

void TfrmOptionsAdvanced::btnOKClick() {
    const bool other = chkFolderOther->isChecked();
    const std::string text = FromQt(edtFolderOther->text());
    if (other && TrimLeftSpaces(TrimRightSpaces(text)).empty()) {
        ShowInfo(ValidFolderText);
        ShowFolderPage();
        return;
    }
    const bool unchanged = chkFolderDefault->isChecked() == InitialDefaultFolder &&
                           (chkFolderDefault->isChecked() || text == InitialOtherFolder);
    if (!unchanged) {
        // Only a full path to a folder that takes files can hold the player's data: a
        // cancelled browse leaves a bare separator, and a read-only folder would lose
        // every record written after the next start.
        if (other && !IsWritableDataFolder(text)) {
            ShowInfo(std::string(ValidFolderText) + "\r" + text + "\r" +
                     "The folder must be given with its full path, and your files must be "
                     "allowed to be written there.");
            ShowFolderPage();
            return;
        }
        const std::string folder = other ? text : FromQt(memDataFolder->text());
        if (!Messages().WarnYesNo("Confirm change folder to " + folder)) {
            ShowFolderPage();
            return;
        }
        if (!Messages().ConfirmYesNo(
                "To activate the new Store folder, you should exit now.\r\r"
                "Note: if you want to use your previous data files,\r"
                "you should move them manually from the old folder to the new one.")) {
            ShowFolderPage();
            return;
        }
        if (WriteDataFolderChoice(other ? text : DefaultDataFolderMarker)) DataFolderChanged = true;
    }
    Confirmed = true;
    for (int i = 0; i < lbAutoplayGames->count() && i < int(autoplayItems_.size()); ++i)
        autoplayItems_[std::size_t(i)].Ticked =
            lbAutoplayGames->item(i)->checkState() == Qt::Checked;
    AutoplayFlagsFromItems(autoplayItems_, AutoplayGameFlags, AutoplayCustomFlags);
    const QList<QListWidgetItem*> selected = lvCursors->selectedItems();
    ChosenCursor = selected.isEmpty() ? 0 : 10 + lvCursors->row(selected.front());
    accept();
}

// ---- the Customize dialog's Advanced button ----

void TfrmCustomize::btnAdvancedClick() {
    std::unique_ptr<TfrmOptionsAdvanced> dialog;
    {
        const HourglassGuard hourglass;
        dialog = std::make_unique<TfrmOptionsAdvanced>(this);
        dialog->LoadOptions(Advanced);
    }
    dialog->exec();
    if (dialog->DataFolderChanged) {
        // The program ends to take up the new folder: nothing chosen here is stored.
        ProgramEndRequested = true;
        btnCancelClick();
        return;
    }
    if (dialog->Confirmed) dialog->StoreOptions(Advanced);
}

} // namespace kel
