#include "customize/customize_dialog.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/preferences.h"
#include "core/private_profile.h"
#include "core/qt_text.h"
#include "core/shell_service.h"
#include "core/util1.h"
#include "customize/choice_trees.h"
#include "customize/customize_hooks.h"
#include "customize/random_lists.h"
#include "customize/sound_events.h"
#include "render/card_images.h"
#include "render/card_set_choice.h"
#include "render/card_sets.h"
#include "render/fan_steps.h"
#include "render/globals.h"
#include "render/table_scroll.h"
#include "rules/game_flow.h"
#include "shell/bitmap_animated.h"
#include "shell/help_viewer.h"
#include "shell/main_window.h"
#include "shell/pointers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace kel {

namespace {

// The topic F1 opens anywhere in the dialog.
constexpr int CustomizeHelpContext = 1019;

// The sample areas of the Cards, Decks and Backgrounds pages: six extra-large cards fit.
constexpr int SampleWidth = 322;
constexpr int SampleHeight = 290;
// The place of the card back on the Decks page's sample.
constexpr int DeckSampleLeft = 110;
constexpr int DeckSampleTop = 76;

// The fifteen appearance fields, in the order the snapshot is taken and put back.
constexpr std::array<CfgField, 15> AppearanceFields = {
    CfgCardSize,          CfgCardSet,         CfgFadeBackground,       CfgDeck,
    CfgBackgroundPicture, CfgBackgroundColor, CfgPlainBackgroundColor, CfgStandardBackground,
    CfgCustomBackground,  CfgAddOnBackground, CfgCustomDeck,           CfgAddOnDeck,
    CfgCustomCardSet,     CfgAddOnCardSet,    CfgIrregularPiles};

constexpr std::array<const char*, 8> WinningAnimationItems = {
    "(Random)",   "Festoons",      "Circles",    "Lines",
    "Open order", "Left to right", "Up to down", "(None)"};

std::string PreferenceText(const char* key, const char* missing) {
    return ReadPreference(prefsection::Preference, key, missing);
}

const char* YesNo(bool on) {
    return on ? "Y" : "N";
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QTreeWidget* ChoiceTree(QWidget* parent, const char* name) {
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QString::fromLatin1(name));
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setIconSize(QSize(16, 16));
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setMinimumWidth(220);
    return tree;
}

QLabel* SampleArea(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedSize(SampleWidth, SampleHeight);
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(0);
    return label;
}

// The Include, All and Clear all buttons of a page's random choice.
QWidget* RandomPanel(QWidget* parent, const char* name, QToolButton*& include, QPushButton*& all,
                     QPushButton*& clear) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    include = new QToolButton(panel);
    include->setCheckable(true);
    include->setText(QStringLiteral("Select"));
    include->setMinimumWidth(70);
    all = Button(panel, "", "All");
    clear = Button(panel, "", "Clear all");
    row->addWidget(include);
    row->addWidget(all);
    row->addWidget(clear);
    row->addStretch();
    panel->hide();
    return panel;
}

} // namespace

KeptPreference KeepPreference(const char* key) {
    // A value no key can hold tells a missing key.
    static const std::string missing = "\x01";
    const std::string value = ReadPreference(prefsection::Preference, key, missing);
    return {key, value == missing ? std::nullopt : std::optional<std::string>(value)};
}

void PutBack(const KeptPreference& kept) {
    if (kept.Value)
        WritePreference(prefsection::Preference, kept.Key, *kept.Value);
    else
        ProfileDeleteKey(PreferencesFilePath(), prefsection::Preference, kept.Key);
}

int CardSpeedToDelay(int position) {
    static constexpr int delays[] = {50, 25, 10, 3, 0};
    return position >= 1 && position <= 5 ? delays[position - 1] : 10;
}

int DelayToCardSpeed(int delay) {
    if (delay >= 38) return 1;
    if (delay >= 18) return 2;
    if (delay >= 7) return 3;
    if (delay >= 2) return 4;
    return 5;
}

// ---- building the pages ----

TfrmCustomize::TfrmCustomize(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmCustomize"));
    setWindowTitle(QStringLiteral("Customize"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setProperty(HelpContextProperty, CustomizeHelpContext);
    BuildPages();
    ConnectHandlers();
    FormCreate();
}

TfrmCustomize::~TfrmCustomize() = default;

void TfrmCustomize::BuildPages() {
    auto* layout = new QVBoxLayout(this);
    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    TabbedNotebook1->addTab(BuildGeneralPage(), QStringLiteral("&General"));
    TabbedNotebook1->addTab(BuildCardsPage(), QStringLiteral("  &Cards  "));
    TabbedNotebook1->addTab(BuildDecksPage(), QStringLiteral(" Dec&ks  "));
    TabbedNotebook1->addTab(BuildBackgroundsPage(), QStringLiteral("&Backgrounds"));
    TabbedNotebook1->addTab(BuildAnimationsPage(), QStringLiteral("Anima&tions"));
    TabbedNotebook1->addTab(BuildSoundsPage(), QStringLiteral(" &Sounds "));
    layout->addWidget(TabbedNotebook1);

    auto* buttons = new QHBoxLayout;
    btnOK = Button(this, "btnOK", "OK");
    btnOK->setDefault(true);
    btnAdvanced = Button(this, "btnAdvanced", "A&dvanced...");
    btnApply = Button(this, "btnApply", "Appl&y");
    btnCancel = Button(this, "btnCancel", "Cancel");
    buttons->addWidget(btnAdvanced);
    buttons->addStretch();
    for (QPushButton* button : {btnOK, btnApply, btnCancel})
        buttons->addWidget(button);
    layout->addLayout(buttons);
}

QWidget* TfrmCustomize::BuildGeneralPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto group = [page](const char* caption) {
        auto* box = new QGroupBox(QString::fromLatin1(caption), page);
        new QVBoxLayout(box);
        return box;
    };
    auto add = [](QGroupBox* box, QWidget* control) { box->layout()->addWidget(control); };

    QGroupBox* toolbar = group("Toolbar ");
    add(toolbar,
        chkShowToolTips = Check(toolbar, "chkShowToolTips", "Sho&w ScreenTips on toolbar"));
    add(toolbar, chkTBLargeIcons = Check(toolbar, "chkTBLargeIcons", "&Large buttons"));
    add(toolbar, chkTBFlatBtn = Check(toolbar, "chkTBFlatBtn", "&Flat buttons"));

    QGroupBox* right = group("Right click ");
    add(right, chkRightFoundations =
                   Check(right, "chkRightFoundations", "&Move cards to the foundations"));
    add(right,
        chkRightTableaus = Check(right, "chkRightTableaus", "M&ove cards to the tableau piles"));

    QGroupBox* twice = group("Double click ");
    add(twice, chkDoubleFoundations =
                   Check(twice, "chkDoubleFoundations", "Move cards to the fou&ndations"));
    add(twice,
        chkDoubleTableaus = Check(twice, "chkDoubleTableaus", "Move cards to the tablea&u piles"));

    QGroupBox* options = group("Options ");
    add(options,
        chkMainPopupMenu = Check(options, "chkMainPopupMenu", "Popup menu in main play a&rea"));
    add(options, new QLabel(QStringLiteral("      (Ctrl + Right click on the area)"), options));
    add(options, chkPartialHiddenCard =
                     Check(options, "chkPartialHiddenCard", "Reveal a partially hidden card"));
    add(options, new QLabel(QStringLiteral("      (Ctrl + Right click on the card)"), options));

    QGroupBox* show = group("Show ");
    add(show, chkShowTime = Check(show, "chkShowTime", "Show tim&e"));
    add(show, chkShowScore = Check(show, "chkShowScore", "S&how score"));
    add(show, chkStatusbar = Check(show, "chkStatusbar", "Status bar"));
    add(show, chkVertScrollBar = Check(show, "chkVertScrollBar", "Vertic&al scroll bar"));
    add(show, chkPilesSize = Check(show, "chkPilesSize", "P&ile info after the pointer"));

    grid->addWidget(toolbar, 0, 0);
    grid->addWidget(right, 1, 0);
    grid->addWidget(twice, 2, 0);
    grid->addWidget(options, 0, 1);
    grid->addWidget(show, 1, 1, 2, 1);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* TfrmCustomize::BuildCardsPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Select a card type:"), page), 0, 0);
    trvCards = ChoiceTree(page, "trvCards");
    grid->addWidget(trvCards, 1, 0);
    pnlRandomCards = RandomPanel(page, "pnlRandomCards", btnCardInclude, btnCardAll, btnCardClear);
    grid->addWidget(pnlRandomCards, 2, 0);
    chkRandomCard = Check(page, "chkRandomCard", "&Random cards");
    grid->addWidget(chkRandomCard, 3, 0);
    imgCardsBackground = SampleArea(page, "imgCardsBackground");
    grid->addWidget(imgCardsBackground, 1, 1, Qt::AlignTop);
    btnCustomizedCardsSet = Button(page, "btnCustomizedCardsSet", "A&dd a Card Set...");
    grid->addWidget(btnCustomizedCardsSet, 3, 1, Qt::AlignRight);

    popCards = new QMenu(this);
    mnuAddCustomizedCardsSet = popCards->addAction(QStringLiteral("Add a customized Cards Set..."));
    mnuAddCustomizedCardsSet->setVisible(false);
    mnuDeleteCustomizedCardsSet =
        popCards->addAction(QStringLiteral("Delete a customized Cards Set"));
    return page;
}

QWidget* TfrmCustomize::BuildDecksPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Select a card back:"), page), 0, 0);
    trvDecks = ChoiceTree(page, "trvDecks");
    grid->addWidget(trvDecks, 1, 0);
    pnlRandomDecks = RandomPanel(page, "pnlRandomDecks", btnDeckInclude, btnDeckAll, btnDeckClear);
    grid->addWidget(pnlRandomDecks, 2, 0);
    chkRandomDeck = Check(page, "chkRandomDeck", "Random &decks");
    grid->addWidget(chkRandomDeck, 3, 0);
    imgDecksBackground = SampleArea(page, "imgDecksBackground");
    imgDeck = new QLabel(imgDecksBackground);
    imgDeck->setObjectName(QStringLiteral("imgDeck"));
    imgDeck->move(DeckSampleLeft, DeckSampleTop);
    lblDecks = new QLabel(page);
    lblDecks->setObjectName(QStringLiteral("lblDecks"));
    lblDecks->setAlignment(Qt::AlignCenter);
    auto* right = new QVBoxLayout;
    right->addWidget(imgDecksBackground);
    right->addWidget(lblDecks);
    right->addStretch();
    grid->addLayout(right, 1, 1);
    btnCustomizedDecks = Button(page, "btnCustomizedDecks", "A&dd a deck...");
    grid->addWidget(btnCustomizedDecks, 3, 1, Qt::AlignRight);

    popDecks = new QMenu(this);
    mnuAddCustomizedDeck = popDecks->addAction(QStringLiteral("Add a customized deck..."));
    mnuDeleteCustomizedDeck = popDecks->addAction(QStringLiteral("Delete a customized deck"));
    return page;
}

QWidget* TfrmCustomize::BuildBackgroundsPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Select a background:"), page), 0, 0);
    trvBackGrounds = ChoiceTree(page, "trvBackGrounds");
    grid->addWidget(trvBackGrounds, 1, 0);
    pnlRandomBackgrounds = RandomPanel(page, "pnlRandomBackgrounds", btnBackgroundInclude,
                                       btnBackgroundAll, btnBackgroundClear);
    grid->addWidget(pnlRandomBackgrounds, 2, 0);
    chkRandomBackground = Check(page, "chkRandomBackground", "&Random backgrounds");
    grid->addWidget(chkRandomBackground, 3, 0);
    imgBackground = SampleArea(page, "imgBackground");
    lblBackGround = new QLabel(page);
    lblBackGround->setObjectName(QStringLiteral("lblBackGround"));
    lblBackGround->setAlignment(Qt::AlignCenter);
    chkFadeBackground = Check(page, "chkFadeBackground", "&Fade background");
    btnColore = Button(page, "btnColore", "C&olors...");
    auto* colours = new QHBoxLayout;
    colours->addWidget(chkFadeBackground);
    colours->addStretch();
    colours->addWidget(btnColore);
    auto* right = new QVBoxLayout;
    right->addWidget(imgBackground);
    right->addWidget(lblBackGround);
    right->addLayout(colours);
    right->addStretch();
    grid->addLayout(right, 1, 1);
    btnCustomizedBackgounds = Button(page, "btnCustomizedBackgounds", "A&dd a background...");
    grid->addWidget(btnCustomizedBackgounds, 3, 1, Qt::AlignRight);

    popBackgrounds = new QMenu(this);
    mnuAddCustomizedBackground =
        popBackgrounds->addAction(QStringLiteral("Add a customized background..."));
    mnuDeleteCustomizedBackground =
        popBackgrounds->addAction(QStringLiteral("Delete a customized background"));
    return page;
}

QWidget* TfrmCustomize::BuildAnimationsPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    auto* effects = new QGroupBox(QStringLiteral("Card effects "), page);
    auto* effectsLayout = new QHBoxLayout(effects);
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(chkShadowed = Check(effects, "chkShadowed", "S&hadowed"));
    boxes->addWidget(chkAnimated = Check(effects, "chkAnimated", "A&nimated"));
    boxes->addWidget(chkIrregularPiles = Check(effects, "chkIrregularPiles", "&Irregular piles"));
    boxes->addStretch();
    effectsLayout->addLayout(boxes);
    nbkTruePlay = new QStackedWidget(effects);
    nbkTruePlay->setObjectName(QStringLiteral("nbkTruePlay"));
    nbkTruePlay->setFixedSize(120, 100);
    imgShadowed = new QLabel;
    imgShadowed->setObjectName(QStringLiteral("imgShadowed"));
    nbkTruePlay->addWidget(imgShadowed);
    auto* films = new QWidget;
    Animated_Yes = new C_TBitmapAnimated(films);
    Animated_Yes->setObjectName(QStringLiteral("Animated_Yes"));
    Animated_No = new C_TBitmapAnimated(films);
    Animated_No->setObjectName(QStringLiteral("Animated_No"));
    for (C_TBitmapAnimated* film : {Animated_Yes, Animated_No})
        film->setGeometry(0, 0, 120, 100);
    nbkTruePlay->addWidget(films);
    imgPiles = new QLabel;
    imgPiles->setObjectName(QStringLiteral("imgPiles"));
    nbkTruePlay->addWidget(imgPiles);
    effectsLayout->addWidget(nbkTruePlay);

    auto* speed = new QGroupBox(QStringLiteral("Card speed"), page);
    auto* speedLayout = new QHBoxLayout(speed);
    speedLayout->addWidget(new QLabel(QStringLiteral("Slow"), speed));
    trbSpeed = new QSlider(Qt::Horizontal, speed);
    trbSpeed->setObjectName(QStringLiteral("trbSpeed"));
    trbSpeed->setRange(1, 5);
    trbSpeed->setPageStep(1);
    trbSpeed->setTickPosition(QSlider::TicksBelow);
    trbSpeed->setTickInterval(1);
    speedLayout->addWidget(trbSpeed);
    speedLayout->addWidget(new QLabel(QStringLiteral("Fast"), speed));

    auto* more = new QGroupBox(QStringLiteral("Animations "), page);
    auto* moreLayout = new QVBoxLayout(more);
    moreLayout->addWidget(chkDealAnimation = Check(more, "chkDealAnimation", "D&eal animation"));
    moreLayout->addWidget(chkRedealAnimation =
                              Check(more, "chkRedealAnimation", "&Redeal animation"));
    moreLayout->addWidget(
        chkAutomaticFaceUp = Check(more, "chkAutomaticFaceUp", "&Automatic face-up tableau cards"));

    auto* winning = new QGroupBox(QStringLiteral("Winning animations "), page);
    auto* winningLayout = new QHBoxLayout(winning);
    cboWinningAnim = new QComboBox(winning);
    cboWinningAnim->setObjectName(QStringLiteral("cboWinningAnim"));
    winningLayout->addWidget(cboWinningAnim);
    btnWinningPreview = Button(winning, "btnWinningPreview", "Pre&view");
    winningLayout->addWidget(btnWinningPreview);
    auto* timeLabel = new QLabel(QStringLiteral("&Time:"), winning);
    winningLayout->addWidget(timeLabel);
    edtWinningTime = new QLineEdit(winning);
    edtWinningTime->setObjectName(QStringLiteral("edtWinningTime"));
    edtWinningTime->setReadOnly(true);
    edtWinningTime->setFixedWidth(40);
    timeLabel->setBuddy(edtWinningTime);
    winningLayout->addWidget(edtWinningTime);
    auto* updown = new QVBoxLayout;
    updown->setSpacing(0);
    spnWinningTimeUp = new QToolButton(winning);
    spnWinningTimeUp->setArrowType(Qt::UpArrow);
    spnWinningTimeDown = new QToolButton(winning);
    spnWinningTimeDown->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {spnWinningTimeUp, spnWinningTimeDown}) {
        arrow->setFixedSize(16, 11);
        arrow->setAutoRepeat(true);
        updown->addWidget(arrow);
    }
    winningLayout->addLayout(updown);
    winningLayout->addWidget(new QLabel(QStringLiteral("seconds"), winning));
    winningLayout->addStretch();

    grid->addWidget(effects, 0, 0);
    grid->addWidget(more, 0, 1);
    grid->addWidget(speed, 1, 0, 1, 2);
    grid->addWidget(winning, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* TfrmCustomize::BuildSoundsPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    chkSoundsEnabled = Check(page, "chkSoundsEnabled", "&Disable all sounds");
    grid->addWidget(chkSoundsEnabled, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Events:"), page), 1, 0);
    trvSounds = ChoiceTree(page, "trvSounds");
    trvSounds->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(trvSounds, 2, 0, 4, 1);
    btnSounds_Add = Button(page, "btnSounds_Add", "E&nable this sound");
    btnSounds_Delete = Button(page, "btnSounds_Delete", "D&isable this sound");
    grid->addWidget(btnSounds_Add, 2, 1);
    grid->addWidget(btnSounds_Delete, 3, 1);
    auto* play = new QHBoxLayout;
    btnSounds_Go1 = new QToolButton(page);
    btnSounds_Go1->setObjectName(QStringLiteral("btnSounds_Go1"));
    btnSounds_Go1->setToolTip(QStringLiteral("Play"));
    btnSounds_Stop1 = new QToolButton(page);
    btnSounds_Stop1->setObjectName(QStringLiteral("btnSounds_Stop1"));
    btnSounds_Stop1->setToolTip(QStringLiteral("Stop"));
    play->addWidget(btnSounds_Go1);
    play->addWidget(btnSounds_Stop1);
    play->addStretch();
    grid->addLayout(play, 4, 1);
    grid->setRowStretch(5, 1);
    return page;
}

// ---- creation and loading ----

void TfrmCustomize::FormCreate() {
    // This system always has the flat tool-bar style.
    chkTBFlatBtn->setChecked(true);
    chkTBFlatBtn->setEnabled(false);
    TreeImages = LoadImageList({std::begin(ChoiceImageNames), std::end(ChoiceImageNames)});
    SoundImages = LoadImageList({std::begin(SoundImageNames), std::end(SoundImageNames)});
    BuildCardSetTree(trvCards, TreeImages);
    BuildDeckTree(trvDecks, TreeImages);
    BuildBackgroundTree(trvBackGrounds, TreeImages);
    if (DirExists(ProgramFolderPath + AddOnFolderName)) AddAddOnItems();

    btnSounds_Go1->setIcon(QIcon(LoadImageList({"BTN_PLAY"}).front()));
    btnSounds_Stop1->setIcon(QIcon(LoadImageList({"BTN_STOP"}).front()));
    WinningPreviewRequested = false;
    FirstShow = true;

    // The sound list: its groups, then each group's events in the list's order.
    trvSounds->clear();
    static constexpr std::array<int, 11> cardsOrder = {5, 6, 7, 8, 9, 11, 12, 13, 14, 19, 10};
    for (const char* groupText : SoundGroups) {
        QTreeWidgetItem* group = NewChoiceNode(trvSounds, nullptr, groupText, -1, SoundGroupImage,
                                               SoundGroupImage, SoundImages);
        std::vector<int> ids;
        if (std::string(groupText) == "Cards")
            ids.assign(cardsOrder.begin(), cardsOrder.end());
        else
            for (const SoundEvent& event : SoundEvents())
                if (std::string(event.Group) == groupText) ids.push_back(event.Id);
        for (int id : ids)
            NewChoiceNode(trvSounds, group, FindSoundEvent(id)->Text, id, NoImage, NoImage,
                          SoundImages);
    }
    trvSounds->expandAll();
    LoadPreferences();
}

void TfrmCustomize::LoadPreferences() {
    std::string large;
    if (frmMain)
        frmMain->ReadToolbarLarge(large);
    else
        large = PreferenceText(pref::ToolBarLarge, prefdefault::ToolBarLarge);
    chkTBLargeIcons->setChecked(large == "Y");
    chkTBFlatBtn->setChecked(PreferenceText(pref::ToolBarFlat, "Y") == "Y");
    LoadAdvancedOptionsFirstPart(Advanced);
    chkShowToolTips->setChecked(GetCfg(CfgShowToolTips) == "Y");

    const std::string animation =
        PreferenceText(pref::WinningAnimations, prefdefault::WinningAnimations);
    const int time =
        ReadPreferenceNumber(pref::WinningAnimationsTime, prefdefault::WinningAnimationsTime);
    WinningTimeTag = time;
    WinningTimePosition = std::clamp(time, 0, 990);
    edtWinningTime->setText(QString::number(time));
    cboWinningAnim->clear();
    for (const char* item : WinningAnimationItems)
        cboWinningAnim->addItem(QString::fromLatin1(item));
    cboWinningAnim->setCurrentIndex(cboWinningAnim->findText(Latin1(animation), Qt::MatchExactly));
    cboWinningAnimChange();

    chkVertScrollBar->setChecked(GetCfg(CfgVertScrollBar) == "Y");
    chkPilesSize->setChecked(GetCfg(CfgShowPilesSize) == "Y");
    chkMainPopupMenu->setChecked(GetCfg(CfgShowMainPopupMenu) == "Y");
    chkPartialHiddenCard->setChecked(GetCfg(CfgShowPartialHiddenCard) == "Y");
    chkShowTime->setChecked(GetCfg(CfgShowTime) != "N");
    chkShowScore->setChecked(GetCfg(CfgShowScore) != "N");
    chkRightFoundations->setChecked(GetCfg(CfgRightClickToFoundations) != "N");
    chkRightTableaus->setChecked(GetCfg(CfgRightClickToTableaus) != "N");
    chkDoubleFoundations->setChecked(GetCfg(CfgDoubleClickToFoundations) != "N");
    chkDoubleTableaus->setChecked(GetCfg(CfgDoubleClickToTableaus) != "N");
    chkStatusbar->setChecked(PreferenceText(pref::Statusbar, "Y") == "Y");

    LoadAdvancedOptionsRest(Advanced);
    RestoreOnClose = true;
    for (std::size_t i = 0; i < AppearanceFields.size(); ++i)
        AppearanceSnapshot[i] = GetCfg(AppearanceFields[i]);

    HighColorDisplay = Shell().DisplayColorCount() > 256;
    chkFadeBackground->setChecked(GetCfg(CfgFadeBackground) == "Y");

    cardsSample_ = QImage(SampleWidth, SampleHeight, QImage::Format_RGB32);
    cardsSample_.fill(palette().color(QPalette::Button));
    decksSample_ = cardsSample_.copy();
    FillCustomCardSets();
    SelectCurrentCardSet();
    FillCustomDecks();
    SelectCurrentDeck();
    backgroundSample_ = cardsSample_.copy();
    SelectCurrentBackground();

    chkRandomBackground->setChecked(GetCfg(CfgRandomBackground) != "N");
    chkRandomClick(chkRandomBackground, pnlRandomBackgrounds);
    chkRandomCard->setChecked(GetCfg(CfgRandomCardSet) != "N");
    chkRandomClick(chkRandomCard, pnlRandomCards);
    chkRandomDeck->setChecked(GetCfg(CfgRandomDeck) != "N");
    chkRandomClick(chkRandomDeck, pnlRandomDecks);

    chkSoundsEnabled->setChecked(GetCfg(CfgSoundsEnabled) != "Y");
    SetSoundsEnabled(!chkSoundsEnabled->isChecked());
    UpdateSoundButtons();

    chkShadowed->setChecked(GetCfg(CfgCardShadows) != "N");
    chkAnimated->setChecked(GetCfg(CfgCardsAnimate) != "N");
    chkIrregularPiles->setChecked(GetCfg(CfgIrregularPiles) != "N");
    chkAutomaticFaceUp->setChecked(GetCfg(CfgAutomaticFaceUp) != "N");
    chkDealAnimation->setChecked(GetCfg(CfgDealAnimation) != "N");
    chkRedealAnimation->setChecked(GetCfg(CfgRedealAnimation) != "N");
    ShowEffectPreview(0);

    trbSpeed->setValue(DelayToCardSpeed(std::atoi(GetCfg(CfgCardFlightDelay).c_str())));
    SelectedCardSetKey = GetCfg(CfgCardSet).substr(0, 3) + GetCfg(CfgCardSize).substr(0, 1);

    ReadRandomList(trvCards, "Cards", TreeImages);
    ReadRandomList(trvDecks, "Decks", TreeImages);
    ReadRandomList(trvBackGrounds, "Backgrounds", TreeImages);
}

// ---- showing ----

void TfrmCustomize::showEvent(QShowEvent* event) {
    C_TAdvancedForm::showEvent(event);
    FormShow();
}

void TfrmCustomize::FormShow() {
    if (FirstShow) {
        TabbedNotebook1->setCurrentIndex(5);
        LoadSoundSwitches();
        TabbedNotebook1->setCurrentIndex(std::clamp(StartPage, 0, 5));
    }
    FirstShow = false;
}

void TfrmCustomize::LoadSoundSwitches() {
    for (QTreeWidgetItem* node : ChoiceNodesInOrder(trvSounds)) {
        const SoundEvent* event = FindSoundEvent(ChoiceNodeId(node));
        if (!event) continue;
        const std::string field = GetCfg(event->Field);
        const int image = !field.empty() && field[0] == 'Y' ? SoundOnImage : NoImage;
        SetChoiceNodeImages(node, image, image, SoundImages);
    }
    UpdateSoundButtons();
}

// ---- OK, Apply, Cancel and the close ----

void TfrmCustomize::btnOKClick() {
    QTreeWidgetItem* cardSet = trvCards->currentItem();
    if (!cardSet || TrimRightSpaces(SelectedCardSetKey).empty()) {
        ShowInfo("Please select a Card Set.");
        return;
    }
    if (!trvDecks->currentItem()) {
        ShowInfo("Please select a Deck.");
        return;
    }
    if (!trvBackGrounds->currentItem()) {
        ShowInfo("Please select a Background.");
        return;
    }
    RestoreOnClose = false;
    WritePreferences();
    ShadowWidth = GetCfg(CfgCardShadows) == "Y" ? 9 : 0;
    if (frmMain) {
        frmMain->ShowTimePanel(GetCfg(CfgShowTime) == "Y", false);
        frmMain->ShowScorePanel(GetCfg(CfgShowScore) == "Y", false);
    }
    // 10 and 0 (no pointer chosen) both give the standard arrow.
    Shell().SetTablePointer(Advanced.Cursor);
    SaveRandomLists();
    accept();
}

void TfrmCustomize::WritePreferences() {
    const auto write = [](const char* key, const std::string& value) {
        WritePreference(prefsection::Preference, key, value);
    };
    for (auto [key, field, box] :
         {std::tuple{pref::RandomBackground, CfgRandomBackground, chkRandomBackground},
          std::tuple{pref::RandomCard, CfgRandomCardSet, chkRandomCard},
          std::tuple{pref::RandomDeck, CfgRandomDeck, chkRandomDeck}}) {
        write(key, YesNo(box->isChecked()));
        SetCfg(field, YesNo(box->isChecked()));
    }
    SetCfg(CfgSavedCardSize, "");
    SetCfg(CfgSavedCardSet, "");
    StoreCardSetChoice(false);
    StoreDeckChoice(false);
    StoreBackgroundChoice(false);
    SetCfg(CfgFadeBackground, YesNo(chkFadeBackground->isChecked()));

    WriteAdvancedOptions(Advanced);
    write(pref::WinningAnimations, cboWinningAnim->currentText().toLatin1().toStdString());
    bool numeric = false;
    const int time = edtWinningTime->text().toInt(&numeric);
    WritePreferenceInt(prefsection::Preference, pref::WinningAnimationsTime,
                       numeric ? time : prefdefault::WinningAnimationsTime);

    write(pref::BackgroundBmp, Background.BackgroundBmp);
    write(pref::BackgroundCol, std::to_string(Background.BackgroundCol));
    write(pref::BackgroundFixedCol, std::to_string(Background.BackgroundFixedCol));
    write(pref::BackgroundDefAsWritten, Background.BackgroundDef);
    write(pref::FadeBackground, YesNo(chkFadeBackground->isChecked()));
    QTreeWidgetItem* background = trvBackGrounds->currentItem();
    write(pref::CustomizedBackground, Background.CustomizedBackgroundFlag == "Y"
                                          ? DisplayTextToKey(ChoiceNodeText(background))
                                          : std::string());
    write(pref::AdditionalBackground,
          Background.AdditionalBackgroundFlag == "Y"
              ? ReadAddOnCatalogue(ChoiceNodeText(background), "Backgrounds")
              : std::string());

    // The switches of the pages, then their fields of the settings record.
    const int delay = CardSpeedToDelay(trbSpeed->value());
    const std::vector<std::tuple<const char*, CfgField, bool>> switches = {
        {pref::CardsAnimate, CfgCardsAnimate, chkAnimated->isChecked()},
        {pref::CardsShadowed, CfgCardShadows, chkShadowed->isChecked()},
        {pref::PilesTT, CfgIrregularPiles, chkIrregularPiles->isChecked()},
        {pref::AutomaticFaceUp, CfgAutomaticFaceUp, chkAutomaticFaceUp->isChecked()},
        {pref::DealAnimation, CfgDealAnimation, chkDealAnimation->isChecked()},
        {pref::RedealAnimation, CfgRedealAnimation, chkRedealAnimation->isChecked()},
        {pref::ShowToolTips, CfgShowToolTips, chkShowToolTips->isChecked()},
        {pref::VertScrollBar, CfgVertScrollBar, chkVertScrollBar->isChecked()},
        {pref::ShowPilesSize, CfgShowPilesSize, chkPilesSize->isChecked()},
        {pref::ShowMainPopupMenuAsWritten, CfgShowMainPopupMenu, chkMainPopupMenu->isChecked()},
        {pref::ShowPartialHiddenCard, CfgShowPartialHiddenCard, chkPartialHiddenCard->isChecked()},
        {pref::ShowTime, CfgShowTime, chkShowTime->isChecked()},
        {pref::ShowScore, CfgShowScore, chkShowScore->isChecked()},
    };
    write(pref::SpeedMoveCard, std::to_string(delay));
    for (const auto& [key, field, on] : switches)
        write(key, YesNo(on));
    write(pref::ToolBarLarge, YesNo(chkTBLargeIcons->isChecked()));
    write(pref::ToolBarFlat, YesNo(chkTBFlatBtn->isChecked()));
    write(pref::Statusbar, YesNo(chkStatusbar->isChecked()));
    const bool soundsOn = !chkSoundsEnabled->isChecked();
    write(pref::SoundsEnabled, YesNo(soundsOn));
    const auto eventOn = [this](int id) {
        QTreeWidgetItem* node = FindChoiceNode(trvSounds, id);
        return node && ChoiceNodeImage(node) == SoundOnImage;
    };
    for (int id : SoundKeyWriteOrder)
        write(FindSoundEvent(id)->Key, YesNo(eventOn(id)));
    const std::vector<std::tuple<const char*, CfgField, bool>> clicks = {
        {pref::RightClickToFoundations, CfgRightClickToFoundations,
         chkRightFoundations->isChecked()},
        {pref::RightClickToTableaus, CfgRightClickToTableaus, chkRightTableaus->isChecked()},
        {pref::DoubleClickToFoundations, CfgDoubleClickToFoundations,
         chkDoubleFoundations->isChecked()},
        {pref::DoubleClickToTableaus, CfgDoubleClickToTableaus, chkDoubleTableaus->isChecked()},
    };
    for (const auto& [key, field, on] : clicks)
        write(key, YesNo(on));
    WriteAdvancedMarkAndPointer(Advanced);

    SetCfg(CfgCardFlightDelay, std::to_string(delay));
    for (const auto& [key, field, on] : switches)
        SetCfg(field, YesNo(on));
    SetCfg(CfgSoundsEnabled, YesNo(soundsOn));
    for (int id : SoundFieldWriteOrder)
        SetCfg(FindSoundEvent(id)->Field, YesNo(eventOn(id)));
    for (const auto& [key, field, on] : clicks)
        SetCfg(field, YesNo(on));
}

void TfrmCustomize::btnApplyClick() {
    const HourglassGuard hourglass;
    RestoreOnClose = false;
    ApplyAppearance();
    RestoreOnClose = true;
}

void TfrmCustomize::btnCancelClick() {
    RestoreOnClose = true;
    reject();
}

void TfrmCustomize::ApplyAppearance() {
    // The six names the loaders read, as they were, for after the reload.
    static constexpr std::array<const char*, 6> names = {
        pref::CustomizedCardsSet, pref::AdditionalCardsSet,   pref::CustomizedDeck,
        pref::AdditionalDeck,     pref::CustomizedBackground, pref::AdditionalBackground};
    std::array<KeptPreference, 6> kept;
    if (!RestoreOnClose) {
        for (std::size_t i = 0; i < names.size(); ++i)
            kept[i] = KeepPreference(names[i]);
        StoreCardSetChoice(true);
        SetCfg(CfgFadeBackground, YesNo(chkFadeBackground->isChecked()));
        StoreDeckChoice(true);
        StoreBackgroundChoice(true);
        SetCfg(CfgIrregularPiles, YesNo(chkIrregularPiles->isChecked()));
    }
    SelectCardSet();
    ComputeFanSteps();
    LoadDeckImage();
    RelayoutAndRedrawTable();
    Shell().UpdateAllWindows();
    if (!RestoreOnClose)
        for (const KeptPreference& name : kept)
            PutBack(name);
}

void TfrmCustomize::ForgetDeletedDeck(const std::string& name) {
    if (QString::fromLatin1(TrimRightSpaces(PreferenceText(pref::CustomizedDeck, "")).c_str())
            .compare(Latin1(name), Qt::CaseInsensitive) != 0)
        return;
    WritePreference(prefsection::Preference, pref::CustomizedDeck, "");
    for (std::size_t i = 0; i < AppearanceFields.size(); ++i)
        if (AppearanceFields[i].Pos == CfgCustomDeck.Pos) AppearanceSnapshot[i] = "N";
    if (GetCfg(CfgCustomDeck) == "Y") SetCfg(CfgCustomDeck, "N");
}

void TfrmCustomize::RestoreAppearance() {
    for (std::size_t i = 0; i < AppearanceFields.size(); ++i)
        SetCfg(AppearanceFields[i], AppearanceSnapshot[i]);
}

void TfrmCustomize::done(int result) {
    if (!closing_) {
        closing_ = true;
        hide();
        FormClose();
        closing_ = false;
    }
    C_TAdvancedForm::done(result);
}

void TfrmCustomize::FormClose() {
    const HourglassGuard hourglass;
    // The table under the dialog is painted before the reload (no message round: a
    // caller's queued work must not run in the middle of the close).
    Shell().UpdateAllWindows();
    if (RestoreOnClose) RestoreAppearance();
    ApplyAppearance();
    Painter().RedrawSelectedCards(PaintCanvas::BackBuffer, false);
    Painter().RedrawSelectedCards(PaintCanvas::Window, true);
    if (!RestoreOnClose) {
        ApplyGameAutoplay(CurrentGameNumber());
    }
    const std::string large = PreferenceText(pref::ToolBarLarge, "");
    const std::string flat = PreferenceText(pref::ToolBarFlat, "");
    if (frmMain) {
        if (!large.empty()) frmMain->BuildToolbars(large == "Y", false);
        if (!flat.empty()) frmMain->ApplyToolbarFlatStyle(flat == "Y", false);
    }
}

} // namespace kel
