// The handlers of the Customize dialog's pages that neither load nor store preferences:
// the page change, the background colour, the card-effect previews, the winning
// animation's controls, the sound list, the player's own backgrounds, decks and card
// sets, and the buttons of the random choice.
#include "customize/customize_dialog.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/globals.h"
#include "core/image_files.h"
#include "core/message_service.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "customize/choice_trees.h"
#include "customize/customize_hooks.h"
#include "customize/random_lists.h"
#include "customize/sound_events.h"
#include "render/card_images.h"
#include "render/card_sets.h"
#include "render/table_background.h"
#include "shell/bitmap_animated.h"
#include "shell/color_combo_box.h"
#include "shell/res_image.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace kel {

namespace {

constexpr const char* PictureFilter =
    "All image files (*.jpg *.jpeg *.bmp);;Bitmaps (*.bmp);;JPG files (*.jpg *.jpeg)";

bool IsCustomizedGroupOrHint(const QTreeWidgetItem* node) {
    const int id = ChoiceNodeId(node);
    return id == CustomizedGroupId || id == CustomizedPlaceholderId;
}

// After a deletion: the first of the player's items left, or the group when none is.
void SelectFirstCustomItem(QTreeWidget* tree) {
    QTreeWidgetItem* node = FindChoiceNode(tree, CustomItemId);
    if (!node) node = FindChoiceNode(tree, CustomizedGroupId);
    if (!node) return;
    if (node->parent()) node->parent()->setExpanded(true);
    node->setExpanded(true);
    tree->setCurrentItem(node);
}

void SelectNamedItem(QTreeWidget* tree, const std::string& name, bool ignoreCase) {
    QTreeWidgetItem* node = FindChoiceNodeByText(tree, name, ignoreCase);
    if (!node || ChoiceNodeId(node) != CustomItemId) return;
    if (node->parent()) node->parent()->setExpanded(true);
    node->setExpanded(true);
    tree->setCurrentItem(node);
}

// The Delete key on a tree runs its delete command.
void OnDeleteKey(QTreeWidget* tree, QWidget* owner, const std::function<void()>& command) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Delete), tree);
    shortcut->setContext(Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, owner, command);
}

} // namespace

void TfrmCustomize::ConnectHandlers() {
    connect(btnOK, &QPushButton::clicked, this, &TfrmCustomize::btnOKClick);
    connect(btnApply, &QPushButton::clicked, this, &TfrmCustomize::btnApplyClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmCustomize::btnCancelClick);
    connect(btnAdvanced, &QPushButton::clicked, this, &TfrmCustomize::btnAdvancedClick);
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
            &TfrmCustomize::TabbedNotebook1Change);

    connect(trvCards, &QTreeWidget::currentItemChanged, this, &TfrmCustomize::trvCardsChange);
    connect(trvDecks, &QTreeWidget::currentItemChanged, this, &TfrmCustomize::trvDecksChange);
    connect(trvBackGrounds, &QTreeWidget::currentItemChanged, this,
            &TfrmCustomize::trvBackGroundsChange);
    connect(trvCards, &QTreeWidget::itemDoubleClicked, this, &TfrmCustomize::trvCardsDblClick);
    connect(trvDecks, &QTreeWidget::itemDoubleClicked, this, &TfrmCustomize::trvDecksDblClick);
    connect(trvBackGrounds, &QTreeWidget::itemDoubleClicked, this,
            &TfrmCustomize::trvBackGroundsDblClick);

    connect(btnColore, &QPushButton::clicked, this, &TfrmCustomize::btnColoreClick);
    connect(chkFadeBackground, &QCheckBox::clicked, this, &TfrmCustomize::chkFadeBackgroundClick);
    connect(chkShadowed, &QCheckBox::clicked, this, [this] { ShowEffectPreview(0); });
    connect(chkAnimated, &QCheckBox::clicked, this, [this] { ShowEffectPreview(1); });
    connect(chkIrregularPiles, &QCheckBox::clicked, this, [this] { ShowEffectPreview(2); });
    connect(cboWinningAnim, &QComboBox::currentTextChanged, this,
            &TfrmCustomize::cboWinningAnimChange);
    connect(btnWinningPreview, &QPushButton::clicked, this, &TfrmCustomize::btnWinningPreviewClick);
    connect(edtWinningTime, &QLineEdit::textChanged, this, &TfrmCustomize::edtWinningTimeChange);
    connect(spnWinningTimeUp, &QToolButton::clicked, this, [this] { StepWinningTime(10); });
    connect(spnWinningTimeDown, &QToolButton::clicked, this, [this] { StepWinningTime(-10); });

    connect(chkSoundsEnabled, &QCheckBox::clicked, this, &TfrmCustomize::chkSoundsEnabledClick);
    connect(btnSounds_Add, &QPushButton::clicked, this, &TfrmCustomize::btnSounds_AddClick);
    connect(btnSounds_Delete, &QPushButton::clicked, this, &TfrmCustomize::btnSounds_DeleteClick);
    connect(btnSounds_Go1, &QToolButton::clicked, this, &TfrmCustomize::btnSounds_Go1Click);
    connect(btnSounds_Stop1, &QToolButton::clicked, this, &TfrmCustomize::btnSounds_Stop1Click);
    connect(trvSounds, &QTreeWidget::currentItemChanged, this, &TfrmCustomize::UpdateSoundButtons);
    connect(trvSounds, &QTreeWidget::itemClicked, this, &TfrmCustomize::UpdateSoundButtons);

    // The player's own items.
    connect(btnCustomizedBackgounds, &QPushButton::clicked, this,
            &TfrmCustomize::btnCustomizedBackgoundsClick);
    connect(mnuAddCustomizedBackground, &QAction::triggered, this,
            &TfrmCustomize::btnCustomizedBackgoundsClick);
    connect(mnuDeleteCustomizedBackground, &QAction::triggered, this,
            &TfrmCustomize::mnuDeleteCustomizedBackgroundClick);
    connect(btnCustomizedDecks, &QPushButton::clicked, this,
            &TfrmCustomize::mnuAddCustomizedDeckClick);
    connect(mnuAddCustomizedDeck, &QAction::triggered, this,
            &TfrmCustomize::mnuAddCustomizedDeckClick);
    connect(mnuDeleteCustomizedDeck, &QAction::triggered, this,
            &TfrmCustomize::mnuDeleteCustomizedDeckClick);
    connect(btnCustomizedCardsSet, &QPushButton::clicked, this,
            &TfrmCustomize::btnCustomizedCardsSetClick);
    connect(mnuAddCustomizedCardsSet, &QAction::triggered, this,
            &TfrmCustomize::btnCustomizedCardsSetClick);
    connect(mnuDeleteCustomizedCardsSet, &QAction::triggered, this,
            &TfrmCustomize::mnuDeleteCustomizedCardsSetClick);
    OnDeleteKey(trvBackGrounds, this, [this] { mnuDeleteCustomizedBackgroundClick(); });
    OnDeleteKey(trvDecks, this, [this] { mnuDeleteCustomizedDeckClick(); });
    OnDeleteKey(trvCards, this, [this] { mnuDeleteCustomizedCardsSetClick(); });
    const auto popup = [this](QTreeWidget* tree, QMenu* menu, QAction* remove) {
        connect(tree, &QTreeWidget::customContextMenuRequested, this,
                [tree, menu, remove](const QPoint& at) {
                    if (QTreeWidgetItem* node = tree->itemAt(at)) tree->setCurrentItem(node);
                    remove->setEnabled(ChoiceNodeId(tree->currentItem()) == CustomItemId);
                    menu->exec(tree->viewport()->mapToGlobal(at));
                });
    };
    popup(trvBackGrounds, popBackgrounds, mnuDeleteCustomizedBackground);
    popup(trvDecks, popDecks, mnuDeleteCustomizedDeck);
    popup(trvCards, popCards, mnuDeleteCustomizedCardsSet);
    // The wizard and the cropper are other modules': without them there is nothing to run.
    const CustomizeHooks& hooks = InstalledCustomizeHooks();
    btnCustomizedDecks->setEnabled(static_cast<bool>(hooks.AddDeck));
    mnuAddCustomizedDeck->setEnabled(static_cast<bool>(hooks.AddDeck));
    btnCustomizedCardsSet->setEnabled(static_cast<bool>(hooks.AddCardSet));
    mnuAddCustomizedCardsSet->setEnabled(static_cast<bool>(hooks.AddCardSet));

    // The random choice.
    const auto include = [this](QTreeWidget* tree, QToolButton* button, QPushButton* all,
                                QPushButton* clear, const char* section) {
        connect(button, &QToolButton::clicked, this,
                [=, this] { btnIncludeClick(tree, button, all, clear, section); });
        connect(all, &QPushButton::clicked, this, [=, this] { SetAllRandom(tree, section, true); });
        connect(clear, &QPushButton::clicked, this,
                [=, this] { SetAllRandom(tree, section, false); });
    };
    include(trvCards, btnCardInclude, btnCardAll, btnCardClear, "Cards");
    include(trvDecks, btnDeckInclude, btnDeckAll, btnDeckClear, "Decks");
    include(trvBackGrounds, btnBackgroundInclude, btnBackgroundAll, btnBackgroundClear,
            "Backgrounds");
    connect(chkRandomCard, &QCheckBox::clicked, this,
            [this] { chkRandomClick(chkRandomCard, pnlRandomCards); });
    connect(chkRandomDeck, &QCheckBox::clicked, this,
            [this] { chkRandomClick(chkRandomDeck, pnlRandomDecks); });
    connect(chkRandomBackground, &QCheckBox::clicked, this,
            [this] { chkRandomClick(chkRandomBackground, pnlRandomBackgrounds); });
}

// ---- pages and samples ----

void TfrmCustomize::TabbedNotebook1Change() {
    const int page = TabbedNotebook1->currentIndex();
    if (page < 1 || page > 3) return;
    PaintSampleBackgrounds(true);
    if (page == 2) ShowDeckSample();
    if (page == 1) BuildCardSetSamples();
}

void TfrmCustomize::trvCardsChange() {
    PaintSampleBackgrounds(false);
}

void TfrmCustomize::trvDecksChange() {
    ShowDeckSample();
}

void TfrmCustomize::trvBackGroundsChange() {
    QTreeWidgetItem* node = trvBackGrounds->currentItem();
    if (!node) return;
    const int id = ChoiceNodeId(node);
    if (id < 1 && id != CustomItemId && id != AddOnItemId) {
        for (QWidget* button : std::initializer_list<QWidget*>{
                 btnBackgroundInclude, btnBackgroundAll, btnBackgroundClear})
            button->setEnabled(false);
        return;
    }
    SetIncludeButton(trvBackGrounds, btnBackgroundInclude, btnBackgroundAll, btnBackgroundClear,
                     "Backgrounds");
    ShowBackgroundSample();
    lblBackGround->setText(node->text(0));
}

void TfrmCustomize::btnColoreClick() {
    const QColor chosen =
        QColorDialog::getColor(TableColour(CustomColor), this, QStringLiteral("Color"));
    if (!chosen.isValid()) return;
    CustomColor = ColorValue(chosen);
    PaintColorSample(imgBackground, CustomColor);
}

void TfrmCustomize::chkFadeBackgroundClick() {
    const int id = ChoiceNodeId(trvBackGrounds->currentItem());
    if (id == CustomColourId)
        PaintColorSample(imgBackground, CustomColor);
    else if (id > LastPictureId)
        PaintColorSample(imgBackground, id);
}

void TfrmCustomize::ShowEffectPreview(int page) {
    nbkTruePlay->setCurrentIndex(page);
    if (page == 0) {
        LoadResImage(imgShadowed,
                     chkShadowed->isChecked() ? "CARD_WITH_SHADOW" : "CARD_WITHOUT_SHADOW");
    } else if (page == 1) {
        if (Animated_Yes->BitMap().isNull()) {
            Animated_Yes->SetBitMap(LoadResourceBitmap("ANIMATED_YES"));
            Animated_Yes->SetFrameCount(12);
            Animated_Yes->SetInterval(100);
            Animated_No->SetBitMap(LoadResourceBitmap("ANIMATED_NO"));
            Animated_No->SetFrameCount(2);
            Animated_No->SetInterval(500);
        }
        const bool animated = chkAnimated->isChecked();
        Animated_Yes->setVisible(animated);
        Animated_Yes->SetPlay(animated);
        Animated_No->setVisible(!animated);
        Animated_No->SetPlay(!animated);
    } else {
        LoadResImage(imgPiles,
                     chkIrregularPiles->isChecked() ? "CARD_IRR_PILES_YES" : "CARD_IRR_PILES_NO");
    }
}

// ---- the winning animation ----

void TfrmCustomize::cboWinningAnimChange() {
    const bool on = cboWinningAnim->currentText() != QStringLiteral("(None)");
    for (QWidget* control : std::initializer_list<QWidget*>{btnWinningPreview, edtWinningTime,
                                                            spnWinningTimeUp, spnWinningTimeDown})
        control->setEnabled(on);
}

void TfrmCustomize::btnWinningPreviewClick() {
    WinningPreviewRequested = true;
    done(QDialog::Rejected);
}

void TfrmCustomize::StepWinningTime(int step) {
    WinningTimePosition = std::clamp(WinningTimePosition + step, 0, 990);
    edtWinningTime->setText(QString::number(WinningTimePosition));
}

void TfrmCustomize::edtWinningTimeChange() {
    // No time at all would end the animation before it is seen.
    if (edtWinningTime->text() == QStringLiteral("0"))
        edtWinningTime->setText(QStringLiteral("10"));
}

// ---- sounds ----

void TfrmCustomize::chkSoundsEnabledClick() {
    SetSoundsEnabled(!chkSoundsEnabled->isChecked());
}

void TfrmCustomize::SetSoundsEnabled(bool on) {
    trvSounds->setEnabled(on);
    for (QTreeWidgetItem* node : ChoiceNodesInOrder(trvSounds))
        if (FindSoundEvent(ChoiceNodeId(node)))
            SetChoiceNodeImages(node, on ? SoundOnImage : NoImage, on ? SoundOnImage : NoImage,
                                SoundImages);
    if (!on) {
        btnSounds_Add->setEnabled(false);
        btnSounds_Delete->setEnabled(false);
        btnSounds_Go1->hide();
        btnSounds_Stop1->hide();
    }
    trvSounds->viewport()->update();
}

void TfrmCustomize::UpdateSoundButtons() {
    QTreeWidgetItem* node = trvSounds->currentItem();
    const bool item = trvSounds->isEnabled() && FindSoundEvent(ChoiceNodeId(node)) != nullptr;
    const bool on = item && ChoiceNodeImage(node) == SoundOnImage;
    btnSounds_Add->setEnabled(item && !on);
    btnSounds_Delete->setEnabled(item && on);
    btnSounds_Go1->setVisible(item);
    btnSounds_Stop1->setVisible(item);
}

void TfrmCustomize::btnSounds_AddClick() {
    QTreeWidgetItem* node = trvSounds->currentItem();
    if (!FindSoundEvent(ChoiceNodeId(node))) return;
    SetChoiceNodeImages(node, SoundOnImage, SoundOnImage, SoundImages);
    UpdateSoundButtons();
}

void TfrmCustomize::btnSounds_DeleteClick() {
    QTreeWidgetItem* node = trvSounds->currentItem();
    if (!FindSoundEvent(ChoiceNodeId(node))) return;
    SetChoiceNodeImages(node, NoImage, NoImage, SoundImages);
    UpdateSoundButtons();
}

void TfrmCustomize::btnSounds_Go1Click() {
    if (const SoundEvent* event = FindSoundEvent(ChoiceNodeId(trvSounds->currentItem())))
        PlaySoundIfEnabled(event->Sound, true);
}

void TfrmCustomize::btnSounds_Stop1Click() {
    PlaySoundIfEnabled(SilenceSoundName, true);
}

// ---- the player's own backgrounds, decks and card sets ----

void TfrmCustomize::btnCustomizedBackgoundsClick() {
    const QString start =
        lastPictureFolder_.isEmpty() ? ToQtText(ProgramFolderPath) : lastPictureFolder_;
    const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), start,
                                                        QString::fromLatin1(PictureFilter));
    if (chosen.isEmpty()) return;
    lastPictureFolder_ = QFileInfo(chosen).absolutePath();
    AddCustomBackground(FromQtText(chosen));
}

void TfrmCustomize::AddCustomBackground(const std::string& path) {
    const std::string text = BackgroundDisplayText(path);
    AddCustomBackgroundKey(text);
    FillCustomBackgrounds();
    SelectNamedItem(trvBackGrounds, text, false);
}

void TfrmCustomize::mnuDeleteCustomizedBackgroundClick() {
    QTreeWidgetItem* node = trvBackGrounds->currentItem();
    if (ChoiceNodeId(node) != CustomItemId) return;
    if (!Messages().WarnYesNo("Are you sure you want to delete this background?")) return;
    DeleteCustomBackgroundKeys(ChoiceNodeText(node));
    FillCustomBackgrounds();
    SelectFirstCustomItem(trvBackGrounds);
}

void TfrmCustomize::trvBackGroundsDblClick() {
    if (IsCustomizedGroupOrHint(trvBackGrounds->currentItem())) btnCustomizedBackgoundsClick();
}

void TfrmCustomize::mnuAddCustomizedDeckClick() {
    const CustomizeHooks& hooks = InstalledCustomizeHooks();
    if (!hooks.AddDeck) return;
    // The cropper keeps the hourglass to its own creation: the picture dialog and the
    // cropper itself take the player's input.
    const std::string saved = hooks.AddDeck(this);
    FillCustomDecks();
    if (!saved.empty()) SelectNamedItem(trvDecks, saved, true);
}

void TfrmCustomize::mnuDeleteCustomizedDeckClick() {
    QTreeWidgetItem* node = trvDecks->currentItem();
    if (ChoiceNodeId(node) != CustomItemId) return;
    if (!Messages().WarnYesNo("Are you sure you want to delete this deck?")) return;
    const std::string name = ChoiceNodeText(node);
    DeleteFileQuiet(CustomDeckPath(name));
    ForgetDeletedDeck(name);
    FillCustomDecks();
    SelectFirstCustomItem(trvDecks);
}

void TfrmCustomize::trvDecksDblClick() {
    if (IsCustomizedGroupOrHint(trvDecks->currentItem())) mnuAddCustomizedDeckClick();
}

void TfrmCustomize::btnCustomizedCardsSetClick() {
    const CustomizeHooks& hooks = InstalledCustomizeHooks();
    if (!hooks.AddCardSet) return;
    const std::string saved = hooks.AddCardSet(this);
    if (saved.empty()) return;
    FillCustomCardSets();
    SelectNamedItem(trvCards, saved, true);
}

void TfrmCustomize::mnuDeleteCustomizedCardsSetClick() {
    QTreeWidgetItem* node = trvCards->currentItem();
    if (ChoiceNodeId(node) != CustomItemId) return;
    if (!Messages().WarnYesNo("Are you sure you want to delete this cards set?")) return;
    DeleteFileQuiet(CustomCardSetPath(ChoiceNodeText(node)));
    FillCustomCardSets();
    SelectFirstCustomItem(trvCards);
}

void TfrmCustomize::trvCardsDblClick() {
    const HourglassGuard hourglass;
}

void TfrmCustomize::FillCustomBackgrounds() {
    kel::FillCustomBackgrounds(trvBackGrounds, TreeImages);
}

void TfrmCustomize::FillCustomDecks() {
    kel::FillCustomDecks(trvDecks, TreeImages);
}

void TfrmCustomize::FillCustomCardSets() {
    kel::FillCustomCardSets(trvCards, TreeImages);
}

void TfrmCustomize::AddAddOnItems() {
    kel::AddAddOnItems(trvBackGrounds, AddOnBackgroundCatalogue, TreeImages);
    kel::AddAddOnItems(trvDecks, AddOnDeckCatalogue, TreeImages);
    kel::AddAddOnItems(trvCards, AddOnCardSetCatalogue, TreeImages);
}

// ---- the random choice ----

void TfrmCustomize::SaveRandomLists() {
    WriteRandomList(trvCards, "Cards");
    WriteRandomList(trvDecks, "Decks");
    WriteRandomList(trvBackGrounds, "Backgrounds");
}

void TfrmCustomize::btnIncludeClick(QTreeWidget* tree, QToolButton* include, QPushButton* all,
                                    QPushButton* clear, const std::string& section) {
    for (QWidget* button : std::initializer_list<QWidget*>{include, all, clear})
        button->setEnabled(true);
    const bool down = include->isChecked();
    include->setText(down ? QStringLiteral("Unselect") : QStringLiteral("Select"));
    QTreeWidgetItem* node = tree->currentItem();
    if (!IsChoiceItem(node)) return;
    const int image = down ? IncludedImageOf(section) : ExcludedImageOf(section);
    SetChoiceNodeImages(node, image, image, TreeImages);
}

void TfrmCustomize::SetIncludeButton(QTreeWidget* tree, QToolButton* include, QPushButton* all,
                                     QPushButton* clear, const std::string& section) {
    const bool included = ChoiceNodeImage(tree->currentItem()) == IncludedImageOf(section);
    include->setChecked(included);
    btnIncludeClick(tree, include, all, clear, section);
}

void TfrmCustomize::SetAllRandom(QTreeWidget* tree, const std::string& section, bool include) {
    if (!Messages().AskYesNo(include ? "Select all?" : "Clear all?", true)) return;
    const int image = include ? IncludedImageOf(section) : ExcludedImageOf(section);
    for (QTreeWidgetItem* node : ChoiceNodesInOrder(tree))
        if (IsChoiceItem(node)) SetChoiceNodeImages(node, image, image, TreeImages);
    trvCardsChange();
    trvDecksChange();
    trvBackGroundsChange();
}

void TfrmCustomize::chkRandomClick(QCheckBox* box, QWidget* panel) {
    panel->setVisible(box->isChecked());
}

} // namespace kel
