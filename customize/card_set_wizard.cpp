#include "customize/card_set_wizard.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/image_files.h"
#include "core/message_boxes.h"
#include "core/qt_text.h"
#include "core/rule_params.h"
#include "core/saved_games.h"
#include "core/shell_service.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "customize/card_cropper.h"
#include "customize/choice_trees.h"
#include "customize/customize_hooks.h"
#include "customize/picture_names.h"
#include "render/card_corners.h"
#include "render/card_images.h"
#include "render/card_set_choice.h"
#include "render/card_sets.h"
#include "render/globals.h"
#include "shell/help_viewer.h"
#include "shell/shell_services.h"

#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryFile>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace kel {

namespace {

constexpr int kSuits = 4;
constexpr int kRanks = 13;
constexpr int kCellColumns = 5;
constexpr int kHoverWidth = 3;

// Hides a step while the next one is shown over it, and brings it back after; the step's
// own modal showing goes on meanwhile, so that it can still come back.
void HideStep(C_TAdvancedForm* step) {
    step->HideKeepingModal();
    UpdateAllWindows();
}

void ShowStepAgain(C_TAdvancedForm* step) {
    step->ShowKeepingModal();
    step->repaint();
    UpdateAllWindows();
}

QPushButton* AddButton(QHBoxLayout* row, QWidget* owner, const char* text, const char* name) {
    auto* button = new QPushButton(QString::fromLatin1(text), owner);
    button->setObjectName(QString::fromLatin1(name));
    row->addWidget(button);
    return button;
}

// The "< Back", "Next >" and "Cancel" row of a step.
QHBoxLayout* ButtonRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    layout->addLayout(row);
    return row;
}

// The "< Back", "Next >" and "Cancel" buttons of a step, wired to its handlers.
template <typename Step> void AddStepButtons(Step* step, QVBoxLayout* layout) {
    QHBoxLayout* row = ButtonRow(layout);
    step->btnBack = AddButton(row, step, "< &Back", "btnBack");
    step->btnNext = AddButton(row, step, "&Next >", "btnNext");
    step->btnCancel = AddButton(row, step, "Cancel", "btnCancel");
    step->btnNext->setDefault(true);
    QObject::connect(step->btnBack, &QPushButton::clicked, step, [step] { step->btnBackClick(); });
    QObject::connect(step->btnNext, &QPushButton::clicked, step, [step] { step->btnNextClick(); });
    QObject::connect(step->btnCancel, &QPushButton::clicked, step,
                     [step] { step->btnCancelClick(); });
}

void SetUpStep(C_TAdvancedForm* step, const char* name, const char* caption) {
    step->setObjectName(QString::fromLatin1(name));
    step->setWindowTitle(QString::fromLatin1(caption));
    step->setModal(true);
    step->setProperty(HelpContextProperty, CardSetWizardHelpContext);
}

} // namespace

// The grid picture of the editor, reporting the pointer over it.
class CardGridView : public QWidget {
public:
    explicit CardGridView(TfrmCustomizeCardSet& editor, QWidget* parent)
        : QWidget(parent), editor_(editor) {
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, editor_.Grid);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        editor_.imgCardsBackgroundMouseMove(p.x(), p.y());
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        const QPoint p = e->position().toPoint();
        editor_.imgCardsBackgroundMouseDown(p.x(), p.y());
    }

private:
    TfrmCustomizeCardSet& editor_;
};

QImage BuildCardSetPicture(const std::array<QImage, 53>& cards, QRect cell) {
    const int w = cell.width(), h = cell.height();
    QImage picture(kCellColumns * w, 12 * h, QImage::Format_RGB32);
    picture.fill(CardSetFillColour);
    QPainter painter(&picture);
    for (int card = 0; card < kSuits * kRanks; ++card) {
        const int suit = card / kRanks, rank = card % kRanks;
        const int row = 3 * suit + rank / kCellColumns, column = rank % kCellColumns;
        painter.drawImage(QPoint(column * w, row * h), cards[std::size_t(card)], cell);
    }
    return picture;
}

int CardGridIndexAt(int x, int y, int cardWidth, int cardHeight) {
    int row = -1, column = -1;
    for (int r = 0, top = CardGridGap; r < kSuits; ++r, top += cardHeight + CardGridGap)
        if (y >= top && y <= top + cardHeight) {
            row = r;
            break;
        }
    for (int c = 0, left = CardGridGap; c < kRanks; ++c, left += cardWidth + CardGridGap)
        if (x >= left && x <= left + cardWidth) {
            column = c;
            break;
        }
    if (row < 0 || column < 0) return -1;
    return (kRanks - 1 - column) + kRanks * row;
}

QRect CardGridRect(int index, int cardWidth, int cardHeight) {
    const int row = index / kRanks, column = kRanks - 1 - index % kRanks;
    return QRect(CardGridGap + column * (cardWidth + CardGridGap),
                 (row + 1) * CardGridGap + row * cardHeight, cardWidth, cardHeight);
}

// ---- step 1 ----

TfrmCustomizeCardSetAdd1::TfrmCustomizeCardSetAdd1(QWidget* owner) : C_TAdvancedForm(owner) {
    SetUpStep(this, "frmCustomizeCardSetAdd1", CustomizedCardSetsCaption);
    auto* layout = new QVBoxLayout(this);
    Notebook1 = new QStackedWidget(this);
    layout->addWidget(Notebook1);

    auto page = [this](const char* question, const char* group, const char* first,
                       const char* second, QGroupBox*& box, QRadioButton*& one,
                       QRadioButton*& two) {
        auto* widget = new QWidget(Notebook1);
        auto* pageLayout = new QVBoxLayout(widget);
        pageLayout->addWidget(new QLabel(QString::fromLatin1(question), widget));
        box = new QGroupBox(QString::fromLatin1(group), widget);
        auto* boxLayout = new QVBoxLayout(box);
        one = new QRadioButton(QString::fromLatin1(first), box);
        two = new QRadioButton(QString::fromLatin1(second), box);
        one->setChecked(true);
        boxLayout->addWidget(one);
        boxLayout->addWidget(two);
        pageLayout->addWidget(box);
        pageLayout->addStretch(1);
        Notebook1->addWidget(widget);
    };
    page("You want to Create a new Card Set or modify an existing one:", "Create or Modify  ",
         "Create a new Card Set", "Modify a customized Card Set", rgAddMod, rbCreate, rbModify);
    page("Create a new Card Set starting from:", "Start from ",
         "Start from the default Card Set (recommended)", "Choose a Card Set to start from",
         rgStartFrom, rbStartDefault, rbStartChoose);
    rgAddMod->setObjectName(QStringLiteral("rgAddMod"));
    rgStartFrom->setObjectName(QStringLiteral("rgStartFrom"));

    AddStepButtons(this, layout);

    btnBack->setVisible(false);
    Notebook1->setCurrentIndex(0);
    SavedCardSetName.clear();
}

void TfrmCustomizeCardSetAdd1::btnNextClick() {
    const bool create = rbCreate->isChecked();
    const int page = Notebook1->currentIndex();
    if (page == 0 && create) {
        btnBack->setVisible(true);
        Notebook1->setCurrentIndex(1);
        return;
    }
    if (page == 0 || rbStartChoose->isChecked()) {
        HideStep(this);
        std::unique_ptr<TfrmCustomizeCardSetAdd2> step2;
        {
            const HourglassGuard hourglass;
            step2 = std::make_unique<TfrmCustomizeCardSetAdd2>(this);
        }
        step2->CreateMode = create;
        step2->exec();
        if (step2->Cancelled) {
            reject();
            return;
        }
        if (!step2->NextPressed) {
            ShowStepAgain(this);
            return;
        }
        const int id = step2->ChosenSetId;
        const std::string text = step2->ChosenSetText;
        step2.reset();
        RunEditor([&](TfrmCustomizeCardSet& editor) {
            if (id > 0) {
                editor.StartFromBuiltInSet(BuiltInCardSetKey(id));
            } else {
                const bool addOn = id == AddOnItemId;
                editor.StartFromPicture(
                    addOn ? ReadAddOnCatalogue(text, "Cards") : CustomCardSetPath(text), addOn);
                // A set of the player's own that he chose to modify keeps its name.
                if (!create && !addOn) editor.ModifiedName = text;
            }
        });
        return;
    }
    RunEditor([](TfrmCustomizeCardSet& editor) {
        editor.StartFromBuiltInSet(std::string(DefaultCardSet) + CardSizeNormal);
    });
}

void TfrmCustomizeCardSetAdd1::RunEditor(const std::function<void(TfrmCustomizeCardSet&)>& start) {
    HideStep(this);
    std::unique_ptr<TfrmCustomizeCardSet> editor;
    {
        const HourglassGuard hourglass;
        editor = std::make_unique<TfrmCustomizeCardSet>(this);
    }
    start(*editor);
    editor->exec();
    if (editor->Saved) {
        SavedCardSetName = editor->CardSetName;
        accept();
        return;
    }
    if (editor->Cancelled) {
        reject();
        return;
    }
    ShowStepAgain(this);
}

void TfrmCustomizeCardSetAdd1::btnBackClick() {
    Notebook1->setCurrentIndex(0);
    btnBack->setVisible(false);
}

void TfrmCustomizeCardSetAdd1::btnCancelClick() {
    reject();
}

// ---- step 2 ----

TfrmCustomizeCardSetAdd2::TfrmCustomizeCardSetAdd2(QWidget* owner) : C_TAdvancedForm(owner) {
    SetUpStep(this, "frmCustomizeCardSetAdd2", CreateCardSetCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Step 2 of 3"), this));
    auto* body = new QHBoxLayout;
    layout->addLayout(body);
    trvCards = new QTreeWidget(this);
    trvCards->setObjectName(QStringLiteral("trvCards"));
    trvCards->setHeaderHidden(true);
    body->addWidget(trvCards, 1);
    imgSample = new QLabel(this);
    imgSample->setMinimumSize(110, 140);
    body->addWidget(imgSample);
    AddStepButtons(this, layout);
    connect(trvCards, &QTreeWidget::currentItemChanged, this, [this] { trvCardsChange(); });
    connect(trvCards, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (IsChoiceItem(node)) btnNextClick();
    });
}

void TfrmCustomizeCardSetAdd2::showEvent(QShowEvent* e) {
    C_TAdvancedForm::showEvent(e);
    if (firstShow_) FormShow();
}

void TfrmCustomizeCardSetAdd2::FormShow() {
    firstShow_ = false;
    setWindowTitle(QString::fromLatin1(CreateMode ? CreateCardSetCaption : ModifyCardSetCaption));
    // The card-set tree as the Customize dialog shows it, its own sets included.
    const std::vector<QPixmap> images = LoadImageList(
        std::vector<std::string>(std::begin(ChoiceImageNames), std::end(ChoiceImageNames)));
    trvCards->clear();
    BuildCardSetTree(trvCards, images);
    FillCustomCardSets(trvCards, images);
    AddAddOnItems(trvCards, AddOnCardSetCatalogue, images);
    if (!CreateMode) {
        // The size groups of the built-in sets go, their sets with them: a node is taken
        // away only once, with the group that holds it.
        std::vector<QTreeWidgetItem*> builtIn;
        for (QTreeWidgetItem* node : ChoiceNodesInOrder(trvCards)) {
            if (ChoiceNodeId(node) != 0) continue;
            const bool inTakenGroup =
                std::any_of(builtIn.begin(), builtIn.end(), [node](QTreeWidgetItem* group) {
                    for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
                        if (up == group) return true;
                    return false;
                });
            if (!inTakenGroup) builtIn.push_back(node);
        }
        for (QTreeWidgetItem* group : builtIn)
            delete group;
    }
    trvCards->expandAll();
    // The first set there is to choose stands chosen.
    for (QTreeWidgetItem* node : ChoiceNodesInOrder(trvCards))
        if (IsChoiceItem(node)) {
            trvCards->setCurrentItem(node);
            break;
        }
    trvCardsChange();
}

void TfrmCustomizeCardSetAdd2::trvCardsChange() {
    btnNext->setEnabled(IsChoiceItem(trvCards->currentItem()));
}

void TfrmCustomizeCardSetAdd2::btnNextClick() {
    QTreeWidgetItem* node = trvCards->currentItem();
    if (!IsChoiceItem(node)) return;
    ChosenSetId = ChoiceNodeId(node);
    ChosenSetText = ChoiceNodeText(node);
    NextPressed = true;
    accept();
}

void TfrmCustomizeCardSetAdd2::btnCancelClick() {
    Cancelled = true;
    reject();
}

void TfrmCustomizeCardSetAdd2::btnBackClick() {
    reject();
}

// ---- the editor ----

TfrmCustomizeCardSet::TfrmCustomizeCardSet(QWidget* owner) : C_TAdvancedForm(owner) {
    SetUpStep(this, "frmCustomizeCardSet", CreateCardSetCaption);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    grpCardSet = new QGroupBox(QStringLiteral("Card Set "), this);
    auto* groupLayout = new QVBoxLayout(grpCardSet);
    groupLayout->setContentsMargins(10, 20, 10, 10);
    scrBox = new QScrollArea(grpCardSet);
    imgCardsBackground = new CardGridView(*this, scrBox);
    imgCardsBackground->setObjectName(QStringLiteral("imgCardsBackground"));
    scrBox->setWidget(imgCardsBackground);
    groupLayout->addWidget(scrBox);
    layout->addWidget(grpCardSet, 1);
    layout->addWidget(new QLabel(QStringLiteral("To edit a Card, click on it."), this));
    AddStepButtons(this, layout);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableSize();
        resize(std::min(available.width(), 13 * 71 + 14 * CardGridGap + 60),
               std::min(available.height() - 40, 4 * 96 + 5 * CardGridGap + 130));
    }

    QTemporaryFile temp(QDir::tempPath() + QStringLiteral("/kelXXXXXX.tmp"));
    temp.setAutoRemove(false);
    if (temp.open()) {
        TempFileName = FromQtText(temp.fileName());
    }
}

TfrmCustomizeCardSet::~TfrmCustomizeCardSet() {
    if (!TempFileName.empty()) DeleteFileQuiet(TempFileName);
}

void TfrmCustomizeCardSet::showEvent(QShowEvent* e) {
    C_TAdvancedForm::showEvent(e);
    if (firstShow_) FormShow();
}

void TfrmCustomizeCardSet::StartFromBuiltInSet(const std::string& key) {
    StartSet = key.substr(0, 3);
    // The miniature cards have no card-set picture of their size: the set starts in the
    // normal size.
    char letter = key.size() > 3 ? key[3] : CardSizeNormal;
    if (letter == CardSizeMiniature) letter = CardSizeNormal;
    StartSize = std::string(1, letter);
    const CardPixelSize size = CardSizeForLetter(letter);
    CardCellRect = QRect(0, 0, size.width, size.height);
}

void TfrmCustomizeCardSet::StartFromPicture(const std::string& name, bool addOn) {
    StartSet.clear();
    StartPicture = name;
    StartAddOn = addOn;
    // The probe reads a resource name of the add-on pack while its switch is on.
    const std::string addOnSwitch = GetCfg(CfgAddOnCardSet);
    SetCfg(CfgAddOnCardSet, addOn ? "Y" : "N");
    char letter = ' ';
    ProbeCardSetImage(name, letter);
    SetCfg(CfgAddOnCardSet, addOnSwitch);
    if (letter == ' ') letter = CardSizeNormal;
    StartSize = std::string(1, letter);
    const CardPixelSize size = CardSizeForLetter(letter);
    CardCellRect = QRect(0, 0, size.width, size.height);
}

void TfrmCustomizeCardSet::FormShow() {
    firstShow_ = false;
    const HourglassGuard hourglass;
    if (StartSet.empty() && !StartPicture.empty()) {
        // A set of the player's own or of the add-on pack, cut in its own size.
        SetCfg(CfgCardSize, StartSize);
        SetCfg(CfgCustomCardSet, StartAddOn ? "N" : "Y");
        SetCfg(CfgAddOnCardSet, StartAddOn ? "Y" : "N");
        SetCardSizeFromLetter(StartSize[0]);
        const int variant = Rule(RuleSuitImageVariant);
        GameRules[RuleSuitImageVariant] = 0;
        LoadCustomCardSet(StartPicture, false);
        GameRules[RuleSuitImageVariant] = variant;
        // From here on the editor's set is the picture in its temporary file.
        SetCfg(CfgCustomCardSet, "Y");
        SetCfg(CfgAddOnCardSet, "N");
    }
    if (!StartSet.empty()) {
        SetCfg(CfgCardSet, StartSet);
        SetCfg(CfgCardSize, StartSize);
        SetCfg(CfgCustomCardSet, "N");
        SetCfg(CfgAddOnCardSet, "N");
        // The set's own pictures, whatever suits the game in play shows.
        const int variant = Rule(RuleSuitImageVariant);
        GameRules[RuleSuitImageVariant] = 0;
        SelectCardSet();
        GameRules[RuleSuitImageVariant] = variant;
    }
    if (WriteCardSetPicture()) {
        const int variant = Rule(RuleSuitImageVariant);
        GameRules[RuleSuitImageVariant] = 0;
        LoadCustomCardSet(TempFileName, false);
        GameRules[RuleSuitImageVariant] = variant;
    }
    if (StartSize.empty()) {
        char letter = ' ';
        ProbeCardSetImage(TempFileName, letter);
        StartSize = std::string(1, letter);
    }
    int height = 4 * CardCellRect.height() + 5 * CellGap;
    int width = 13 * CardCellRect.width() + 14 * CellGap;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        height = std::max(height, screen->size().height());
        width = std::max(width, screen->size().width());
    }
    Grid = QImage(width, height, QImage::Format_RGB32);
    Grid.fill(Qt::white);
    imgCardsBackground->resize(width, height);
    DrawCardGrid();
}

void TfrmCustomizeCardSet::DrawCardGrid() {
    for (int row = 0; row < kSuits; ++row)
        DrawCardRow(row);
    imgCardsBackground->update();
}

void TfrmCustomizeCardSet::DrawCardRow(int row) {
    const int w = CardCellRect.width(), h = CardCellRect.height();
    QPainter painter(&Grid);
    for (int rank = kRanks - 1; rank >= 0; --rank) {
        const int index = row * kRanks + rank;
        QImage card(w, h, QImage::Format_RGB32);
        card.fill(Qt::white);
        {
            QPainter cardPainter(&card);
            cardPainter.drawImage(QPoint(0, 0), CardBitmaps[std::size_t(index)], CardCellRect);
        }
        const QRect place = CardGridRect(index, w, h);
        RestoreCardCorners(Grid, place, card, MiniatureCardWidth, card.rect());
        painter.drawImage(place.topLeft(), card);
    }
}

int TfrmCustomizeCardSet::CardAtPoint(int x, int y) const {
    return CardGridIndexAt(x, y, CardCellRect.width(), CardCellRect.height());
}

void TfrmCustomizeCardSet::DrawHoverFrame(const QRect& card) {
    QPainter painter(&Grid);
    painter.setBrush(Qt::NoBrush);
    const auto outline = [&painter](const QRect& rect, QColor colour) {
        QPen pen(colour, kHoverWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // A pen of 3 pixels centred one pixel inside the rectangle's edge fills its outer
        // three pixels.
        painter.drawRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5));
    };
    if (HoverRect.left() >= 0) outline(HoverRect, Qt::white);
    HoverRect = card.adjusted(-kHoverWidth, -kHoverWidth, kHoverWidth, kHoverWidth);
    outline(HoverRect, QColor::fromRgb(HoverFrameColour));
    imgCardsBackground->update();
}

void TfrmCustomizeCardSet::imgCardsBackgroundMouseMove(int x, int y) {
    const int index = CardAtPoint(x, y);
    if (index < 0) return;
    const QRect card = CardGridRect(index, CardCellRect.width(), CardCellRect.height());
    if (HoverRect == card.adjusted(-kHoverWidth, -kHoverWidth, kHoverWidth, kHoverWidth)) return;
    DrawHoverFrame(card);
}

void TfrmCustomizeCardSet::imgCardsBackgroundMouseDown(int x, int y) {
    const int index = CardAtPoint(x, y);
    if (index >= 0) EditCard(index);
}

void TfrmCustomizeCardSet::EditCard(int index) {
    bool replaced = false;
    if (EditCardHook) {
        replaced = EditCardHook(*this, index);
    } else {
        std::unique_ptr<TfrmCustomizeCardSingle> cropper;
        {
            const HourglassGuard hourglass;
            cropper = std::make_unique<TfrmCustomizeCardSingle>(this);
            cropper->CardMode = true;
            cropper->CardIndex = index;
            const char letter = StartSize.empty() ? 'B' : StartSize[0];
            cropper->SetSizeLetter(letter);
            cropper->SetPreviewPicture(CardBitmaps[std::size_t(index)]);
            cropper->SetBorderLetter(letter);
        }
        cropper->exec();
        replaced = cropper->Saved;
    }
    if (!replaced) return;
    WriteCardSetPicture();
    DrawCardGrid();
}

bool TfrmCustomizeCardSet::WriteCardSetPicture() {
    if (TempFileName.empty()) {
        ShowInfo(std::string(SaveErrorText) + QDir::tempPath().toStdString());
        return false;
    }
    const QImage picture = BuildCardSetPicture(CardBitmaps, CardCellRect);
    if (!picture.save(ToQ(TempFileName), "BMP")) {
        ShowInfo(std::string(SaveErrorText) + TempFileName);
        return false;
    }
    return true;
}

bool TfrmCustomizeCardSet::SaveCardSet(const std::string& name) {
    if (TempFileName.empty() || !WriteCardSetPicture()) return false;
    if (!MoveCustomFile(TempFileName, CustomCardSetsFolder, name, CustomCardSetExtension))
        return false;
    TempFileName.clear();
    return true;
}

void TfrmCustomizeCardSet::btnNextClick() {
    std::string name;
    HideStep(this);
    if (AskNameHook) {
        name = AskNameHook(*this);
    } else {
        TfrmCustomizeCardSetSave step3(this);
        if (!ModifiedName.empty()) {
            step3.edtName->setText(ToQ(ModifiedName));
            step3.KeptName = ModifiedName;
        }
        step3.exec();
        if (step3.Confirmed) name = PictureNameFromTyped(step3.edtName->text());
    }
    if (!name.empty() && SaveCardSet(name)) {
        CardSetName = name;
        Saved = true;
        accept();
        return;
    }
    ShowStepAgain(this);
}

void TfrmCustomizeCardSet::btnBackClick() {
    reject();
}

void TfrmCustomizeCardSet::btnCancelClick() {
    Cancelled = true;
    reject();
}

// ---- step 3 ----

TfrmCustomizeCardSetSave::TfrmCustomizeCardSetSave(QWidget* owner) : C_TAdvancedForm(owner) {
    SetUpStep(this, "frmCustomizeCardSetSave", SaveCardSetCaption);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("E&nter a name for the new Card Set:"), this);
    edtName = new QLineEdit(QString::fromLatin1(FirstCardSetName), this);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(MaxPictureNameLength);
    label->setBuddy(edtName);
    layout->addWidget(label);
    layout->addWidget(edtName);
    layout->addWidget(new QLabel(
        QStringLiteral("This Card Set will be added to the folder 'Customized' Card Sets."), this));
    QHBoxLayout* row = ButtonRow(layout);
    btnBack = AddButton(row, this, "< &Back", "btnBack");
    btnFinish = AddButton(row, this, "&Finish", "btnFinish");
    btnFinish->setDefault(true);
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
    connect(btnFinish, &QPushButton::clicked, this, [this] { btnFinishClick(); });
}

void TfrmCustomizeCardSetSave::btnFinishClick() {
    const QString typed = edtName->text();
    std::string refusal = PictureNameRefusal(typed, EmptyCardSetNameText);
    // The set being modified may keep its own name; any other set's name is taken.
    const std::string name = PictureNameFromTyped(typed);
    if (refusal.empty() && FileExists(CustomCardSetPath(name)) &&
        (KeptName.empty() || ToQ(name).compare(ToQ(KeptName), Qt::CaseInsensitive) != 0))
        refusal = NameInUseText;
    if (!refusal.empty()) {
        ShowInfo(refusal);
        edtName->setFocus();
        return;
    }
    Confirmed = true;
    accept();
}

void TfrmCustomizeCardSetSave::btnBackClick() {
    reject();
}

std::string RunCardSetWizard(QWidget* owner) {
    TfrmCustomizeCardSetAdd1 step1(owner);
    step1.exec();
    step1.hide();
    UpdateAllWindows();
    return step1.SavedCardSetName;
}

void InstallCardPictureDialogs() {
    CustomizeHooks hooks = InstalledCustomizeHooks();
    hooks.AddCardSet = &RunCardSetWizard;
    hooks.AddDeck = &AddCustomDeck;
    SetCustomizeHooks(hooks);
}

} // namespace kel
