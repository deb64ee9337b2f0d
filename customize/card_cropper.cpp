#include "customize/card_cropper.h"

#include "core/data_folder.h"
#include "core/image_files.h"
#include "core/message_boxes.h"
#include "core/preferences.h"
#include "core/qt_text.h"
#include "core/resource_library.h"
#include "core/shell_service.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "customize/picture_names.h"
#include "render/card_sets.h"
#include "render/globals.h"
#include "render/table_background.h"
#include "shell/help_contexts.h"
#include "shell/res_image.h"
#include "shell/shell_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kel {

namespace {

constexpr int kBorder = 4;
constexpr int kScrollStep = 20;
constexpr int kFrameKeepVisible = 25;
const char* const kZoomItems[] = {"25%", "50%", "75%", "100%", "200%", "400%"};

std::string ToLatin1(const QString& s) {
    return FromQtText(s);
}

bool IsJpegFileName(const QString& path) {
    const QString lower = path.toLower();
    return lower.contains(QStringLiteral(".jpg")) || lower.contains(QStringLiteral(".jpe")) ||
           lower.contains(QStringLiteral(".jpeg"));
}

// Our own card frame for a size until a card's own border takes its place: a dark
// outline and a white margin, the rest transparent.
QImage DefaultBorderPicture(int width, int height) {
    QImage border(width, height, QImage::Format_ARGB32);
    border.fill(Qt::transparent);
    QPainter painter(&border);
    painter.fillRect(0, 0, width, height, QColor(64, 64, 64));
    painter.fillRect(1, 1, width - 2, height - 2, Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(kBorder, kBorder, width - 2 * kBorder, height - 2 * kBorder, Qt::transparent);
    return border;
}

} // namespace

// The picture being cut, drawn at the scroll box's origin on white.
class CropperPicture : public QWidget {
public:
    explicit CropperPicture(QWidget* parent) : QWidget(parent) {}
    void SetPicture(const QImage& picture) {
        picture_ = picture;
        resize(std::max(1, picture.width()), std::max(1, picture.height()));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

// The frame over the picture: its outline only, dragged with the mouse. It lies on the
// scroll box's visible area, so its place plus the scroll position is where it cuts.
class CropperFrame : public QWidget {
public:
    CropperFrame(QWidget* parent, TfrmCustomizeCardSingle& owner) : QWidget(parent), owner_(owner) {
        setAttribute(Qt::WA_TranslucentBackground);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            owner_.imgPointerMouseDown(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        owner_.imgPointerMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent*) override { owner_.imgPointerMouseUp(); }

private:
    TfrmCustomizeCardSingle& owner_;
};

int CropperSizeIndex(char letter) {
    for (std::size_t i = 0; i < CropperSizes.size(); ++i)
        if (CropperSizes[i].Letter == letter) return int(i);
    return -1;
}

QString CropperPictureFolder() {
    // A folder that does not exist would come up as a file name in the dialog.
    const QString documents = ToQ(PersonalFolder());
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

int ParseZoomPercent(const QString& text) {
    const qsizetype percent = text.indexOf(QLatin1Char('%'));
    bool ok = false;
    const int value = (percent < 0 ? text : text.left(percent)).trimmed().toInt(&ok);
    return ok ? value : 0;
}

TfrmCustomizeCardSingle::TfrmCustomizeCardSingle(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmCustomizeCardSingle"));
    setModal(true);
    setWindowTitle(QString::fromLatin1(CustomizeDeckCaption));
    ChoosePictureFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), CropperPictureFolder(),
                                            QString::fromLatin1(CropperPictureFilter));
    };

    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    layout->addLayout(body);

    // The picture side: the tool bar over the scroll box.
    auto* left = new QVBoxLayout;
    body->addLayout(left, 1);
    auto* bar = new QToolBar(this);
    const bool xp =
        ReadPreference(prefsection::Preference, pref::ToolBarXP, prefdefault::ToolBarXP) == "Y";
    btnLoad = new QToolButton(bar);
    btnLoad->setObjectName(QStringLiteral("btnLoad"));
    btnLoad->setText(QStringLiteral("  Load...  "));
    // The pictures' corner colour is their background, not part of the icon.
    btnLoad->setIcon(LoadResSeeThrough(xp ? "TB_OPEN_SMALL" : "2000_TB_OPEN_SMALL"));
    btnLoad->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addWidget(btnLoad);
    btnPaste = new QToolButton(bar);
    btnPaste->setObjectName(QStringLiteral("btnPaste"));
    btnPaste->setText(QStringLiteral("Paste"));
    btnPaste->setIcon(LoadResSeeThrough("MN_PASTE"));
    btnPaste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addWidget(btnPaste);
    left->addWidget(bar);

    scrBoxLoaded = new QScrollArea(this);
    scrBoxLoaded->setObjectName(QStringLiteral("scrBoxLoaded"));
    scrBoxLoaded->setMinimumSize(380, 320);
    scrBoxLoaded->setWidgetResizable(false);
    scrBoxLoaded->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrBoxLoaded->viewport()->setStyleSheet(QStringLiteral("background: white"));
    scrBoxLoaded->viewport()->setCursor(Qt::PointingHandCursor);
    imgLoaded = new CropperPicture(scrBoxLoaded);
    imgLoaded->setObjectName(QStringLiteral("imgLoaded"));
    scrBoxLoaded->setWidget(imgLoaded);
    imgPointer = new CropperFrame(scrBoxLoaded->viewport(), *this);
    imgPointer->setObjectName(QStringLiteral("imgPointer"));
    imgPointer->hide();
    left->addWidget(scrBoxLoaded, 1);

    // The settings side.
    auto* right = new QVBoxLayout;
    body->addLayout(right);
    grpPreview = new QGroupBox(QStringLiteral("Preview "), this);
    auto* previewLayout = new QVBoxLayout(grpPreview);
    imgCard = new QLabel(grpPreview);
    imgCard->setObjectName(QStringLiteral("imgCard"));
    imgCard->setAlignment(Qt::AlignCenter);
    imgCard->setMinimumSize(CropperSizes[3].Width + 10, CropperSizes[3].Height + 10);
    previewLayout->addWidget(imgCard);
    right->addWidget(grpPreview);

    grpSize = new QGroupBox(QStringLiteral("Size "), this);
    auto* sizeLayout = new QVBoxLayout(grpSize);
    cboSize = new QComboBox(grpSize);
    cboSize->setObjectName(QStringLiteral("cboSize"));
    for (const CropperSize& size : CropperSizes)
        cboSize->addItem(QString::fromLatin1(size.Entry));
    sizeLayout->addWidget(cboSize);
    right->addWidget(grpSize);

    auto* image = new QGroupBox(QStringLiteral("Image "), this);
    auto* imageLayout = new QHBoxLayout(image);
    imageLayout->addWidget(new QLabel(QStringLiteral("Zoom:"), image));
    cboZoom = new QComboBox(image);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    cboZoom->setEditable(true);
    cboZoom->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : kZoomItems)
        cboZoom->addItem(QString::fromLatin1(item));
    cboZoom->setCurrentText(QStringLiteral("100%"));
    imageLayout->addWidget(cboZoom);
    chkTile = new QCheckBox(QStringLiteral("Tile"), image);
    chkTile->setObjectName(QStringLiteral("chkTile"));
    imageLayout->addWidget(chkTile);
    right->addWidget(image);

    auto* border = new QGroupBox(QStringLiteral("Border "), this);
    auto* borderLayout = new QGridLayout(border);
    chkNoBorder = new QCheckBox(QStringLiteral("No border"), border);
    chkNoBorder->setObjectName(QStringLiteral("chkNoBorder"));
    borderLayout->addWidget(chkNoBorder, 0, 0, 1, 2);
    // The border is always 4 pixels (or none): the two boxes only show it.
    edtBorderWidth = new QSpinBox(border);
    edtBorderHeight = new QSpinBox(border);
    for (QSpinBox* box : {edtBorderWidth, edtBorderHeight}) {
        box->setValue(kBorder);
        box->setEnabled(false);
    }
    borderLayout->addWidget(new QLabel(QStringLiteral("Width"), border), 1, 0);
    borderLayout->addWidget(edtBorderWidth, 1, 1);
    borderLayout->addWidget(new QLabel(QStringLiteral("Height"), border), 2, 0);
    borderLayout->addWidget(edtBorderHeight, 2, 1);
    right->addWidget(border);
    right->addStretch(1);

    auto* bottom = new QHBoxLayout;
    lblName = new QLabel(QStringLiteral("Deck name:"), this);
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(MaxPictureNameLength);
    lblName->setBuddy(edtName);
    bottom->addWidget(lblName);
    bottom->addWidget(edtName, 1);
    bottom->addStretch(0); // takes the name's room when the name is hidden
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);

    connect(btnLoad, &QToolButton::clicked, this, [this] { LoadPicture(); });
    connect(btnPaste, &QToolButton::clicked, this, [this] { btnPasteClick(); });
    connect(cboSize, &QComboBox::currentIndexChanged, this, [this] { cboSizeChange(); });
    connect(cboZoom, &QComboBox::textActivated, this, [this] { cboZoomChange(); });
    connect(cboZoom->lineEdit(), &QLineEdit::editingFinished, this, [this] { cboZoomChange(); });
    // Enter in the zoom box applies the zoom; it does not press OK.
    cboZoom->installEventFilter(this);
    cboZoom->lineEdit()->installEventFilter(this);
    connect(chkTile, &QCheckBox::clicked, this, [this] { chkTileClick(); });
    connect(chkNoBorder, &QCheckBox::clicked, this, [this] { chkNoBorderClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    for (std::size_t i = 0; i < CropperSizes.size(); ++i)
        BorderPictures[i] = DefaultBorderPicture(CropperSizes[i].Width, CropperSizes[i].Height);
    btnOK->setEnabled(false);
    chkTile->setEnabled(false);
    edtName->setText(QString::fromLatin1(FirstDeckName));
    cboSize->setCurrentIndex(0);
    cboSizeChange();
}

bool TfrmCustomizeCardSingle::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == cboZoom || watched == cboZoom->lineEdit()) && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cboZoomChange();
            return true;
        }
    }
    return C_TAdvancedForm::eventFilter(watched, e);
}

void TfrmCustomizeCardSingle::showEvent(QShowEvent* e) {
    C_TAdvancedForm::showEvent(e);
    if (!firstShow_) return;
    firstShow_ = false;
    setWindowTitle(QString::fromLatin1(CardMode ? CustomizeCardCaption : CustomizeDeckCaption));
    lblName->setVisible(!CardMode);
    edtName->setVisible(!CardMode);
    grpSize->setVisible(!CardMode);
}

int TfrmCustomizeCardSingle::BorderThickness() const {
    return chkNoBorder->isChecked() ? 0 : kBorder;
}

QPoint TfrmCustomizeCardSingle::FramePosition() const {
    return imgPointer->pos();
}

void TfrmCustomizeCardSingle::MoveFrame(int left, int top) {
    imgPointer->move(left, top);
}

bool TfrmCustomizeCardSingle::LoadPicture() {
    const QString chosen = ChoosePictureFile ? ChoosePictureFile(this) : QString();
    if (chosen.isEmpty()) return false;
    return LoadPictureFile(chosen);
}

bool TfrmCustomizeCardSingle::LoadPictureFile(const QString& path) {
    QImage picture;
    const std::string file = ToLatin1(path);
    const PictureFault fault = ReadPictureFile(file, IsJpegFileName(path), picture);
    if (fault != PictureFault::None) {
        ShowInfo(PictureRefusal(fault, file));
        return false;
    }
    pictureFile_ = path;
    Loaded = picture.convertToFormat(QImage::Format_RGB32);
    imgSave = Loaded;
    scrBoxLoaded->horizontalScrollBar()->setValue(0);
    scrBoxLoaded->verticalScrollBar()->setValue(0);
    ResetView();
    cboZoom->setCurrentText(QStringLiteral("100%"));
    return true;
}

void TfrmCustomizeCardSingle::btnPasteClick() {
    const QImage picture = QApplication::clipboard()->image();
    if (picture.isNull()) {
        ShowInfo(InvalidClipboardText);
        return;
    }
    PastePicture(picture);
}

void TfrmCustomizeCardSingle::PastePicture(const QImage& picture) {
    if (!PictureSizeAllowed(picture.width(), picture.height())) {
        ShowInfo(PictureTooLargeText + std::string("(clipboard)"));
        return;
    }
    pictureFile_.clear();
    Loaded = picture.convertToFormat(QImage::Format_RGB32);
    imgSave = Loaded;
    ResetView();
    cboZoom->setCurrentText(QStringLiteral("100%"));
}

void TfrmCustomizeCardSingle::ShowLoaded() {
    imgLoaded->SetPicture(Loaded);
}

void TfrmCustomizeCardSingle::ResetView() {
    ShowLoaded();
    MoveFrame(0, 0);
    imgPointer->show();
    imgPointer->raise();
    ClearPreview();
    UpdatePreview();
    const bool larger = Loaded.width() > frameWidth_ && Loaded.height() > frameHeight_;
    chkTile->setEnabled(!larger);
    if (chkTile->isEnabled()) chkTile->setChecked(false);
    btnOK->setEnabled(true);
}

void TfrmCustomizeCardSingle::cboSizeChange() {
    const int index = std::max(0, cboSize->currentIndex());
    frameWidth_ = CropperSizes[std::size_t(index)].Width;
    frameHeight_ = CropperSizes[std::size_t(index)].Height;
    imgPointer->resize(frameWidth_, frameHeight_);
    CardPicture = QImage(frameWidth_, frameHeight_, QImage::Format_RGB32);
    CardPicture.fill(Qt::white);
    chkNoBorderClick();
}

void TfrmCustomizeCardSingle::DrawBorder() {
    const int index = std::max(0, cboSize->currentIndex());
    QPainter painter(&CardPicture);
    painter.drawImage(0, 0, BorderPictures[std::size_t(index)]);
}

void TfrmCustomizeCardSingle::chkNoBorderClick() {
    if (!chkNoBorder->isChecked()) DrawBorder();
    RoundCorners();
    UpdatePreview();
}

void TfrmCustomizeCardSingle::ClearPreview() {
    if (CardPicture.size() != QSize(frameWidth_, frameHeight_)) {
        CardPicture = QImage(frameWidth_, frameHeight_, QImage::Format_RGB32);
        CardPicture.fill(Qt::white);
    }
    const int b = BorderThickness();
    QPainter painter(&CardPicture);
    painter.fillRect(b, b, frameWidth_ - 2 * b, frameHeight_ - 2 * b, Qt::white);
}

void TfrmCustomizeCardSingle::UpdatePreview() {
    ClearPreview();
    const int b = BorderThickness();
    if (!Loaded.isNull()) {
        const QPoint frame = FramePosition();
        const QRect source(frame.x() + scrBoxLoaded->horizontalScrollBar()->value() + b,
                           frame.y() + scrBoxLoaded->verticalScrollBar()->value() + b,
                           frameWidth_ - 2 * b, frameHeight_ - 2 * b);
        QPainter painter(&CardPicture);
        painter.drawImage(QPoint(b, b), Loaded, source);
    }
    RoundCorners();
    ShowPreview();
}

void TfrmCustomizeCardSingle::RoundCorners() {
    const QRgb background = palette().color(QPalette::Window).rgb();
    const int w = CardPicture.width(), h = CardPicture.height();
    if (w < 2 || h < 2) return;
    const QPoint pixels[] = {{0, 0},     {1, 0},         {0, 1},         {w - 1, 0},
                             {w - 2, 0}, {w - 1, 1},     {0, h - 1},     {1, h - 1},
                             {0, h - 2}, {w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2}};
    for (const QPoint& p : pixels)
        CardPicture.setPixel(p, background);
}

void TfrmCustomizeCardSingle::ShowPreview() {
    imgCard->setPixmap(QPixmap::fromImage(CardPicture));
}

void TfrmCustomizeCardSingle::SetSizeLetter(char letter) {
    const int index = CropperSizeIndex(letter);
    if (index < 0) return;
    const QSignalBlocker block(cboSize);
    cboSize->setCurrentIndex(index);
    cboSizeChange();
}

void TfrmCustomizeCardSingle::SetPreviewPicture(const QImage& picture) {
    QImage card(frameWidth_, frameHeight_, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.drawImage(0, 0, picture);
    painter.end();
    CardPicture = card;
    ShowPreview();
}

void TfrmCustomizeCardSingle::SetBorderLetter(char letter) {
    const int index = CropperSizeIndex(letter);
    if (index < 0) return;
    BorderPictures[std::size_t(index)] = CardPicture.convertToFormat(QImage::Format_ARGB32);
}

void TfrmCustomizeCardSingle::cboZoomChange() {
    const QString text = cboZoom->currentText();
    if (text.isEmpty()) return;
    const HourglassGuard hourglass;
    int value = ParseZoomPercent(text);
    if (value > MaxZoomPercent) {
        value = MaxZoomPercent;
        cboZoom->setCurrentText(QString::number(MaxZoomPercent) + QLatin1Char('%'));
    }
    if (value > 0 && !imgSave.isNull()) {
        const long long width = std::llround(imgSave.width() * value / 100.0);
        const long long height = std::llround(imgSave.height() * value / 100.0);
        if (!PictureSizeAllowed(width, height)) {
            ShowInfo(ZoomTooLargeText);
        } else {
            Loaded = imgSave.scaled(int(std::max(1LL, width)), int(std::max(1LL, height)),
                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    ResetView();
}

void TfrmCustomizeCardSingle::chkTileClick() {
    if (chkTile->isChecked()) {
        if (Loaded.isNull() || (Loaded.width() > frameWidth_ && Loaded.height() > frameHeight_))
            return;
        QImage tiled(2 * frameWidth_, 2 * frameHeight_, QImage::Format_RGB32);
        tiled.fill(Qt::white);
        const QImage tile = Loaded;
        LoadBackgroundPicture(tiled, tiled.width(), tiled.height(), std::string(), false, &tile);
        Loaded = tiled;
        ResetView();
        return;
    }
    if (!pictureFile_.isEmpty()) {
        LoadPictureFile(pictureFile_);
    } else if (!imgSave.isNull()) {
        Loaded = imgSave;
        ResetView();
    }
}

void TfrmCustomizeCardSingle::imgPointerMouseDown(int x, int y) {
    FrameDragging = true;
    FrameGrabX = x;
    FrameGrabY = y;
}

void TfrmCustomizeCardSingle::imgPointerMouseUp() {
    FrameDragging = false;
}

void TfrmCustomizeCardSingle::imgPointerMouseMove(int x, int y) {
    if (!FrameDragging) return;
    QScrollBar* horizontal = scrBoxLoaded->horizontalScrollBar();
    QScrollBar* vertical = scrBoxLoaded->verticalScrollBar();
    const QWidget* view = scrBoxLoaded->viewport();
    // The frame stays shown while it moves: hiding it would end its hold on the mouse.
    const QPoint frame = FramePosition();
    int left = frame.x() + x - FrameGrabX;
    int top = frame.y() + y - FrameGrabY;
    if (left < 0) {
        if (horizontal->value() >= 1 && x < FrameGrabX)
            horizontal->setValue(horizontal->value() - kScrollStep);
        left = 0;
        scrBoxLoaded->repaint();
    }
    if (top < 0) {
        if (vertical->value() >= 1 && y < FrameGrabY)
            vertical->setValue(vertical->value() - kScrollStep);
        top = 0;
        scrBoxLoaded->repaint();
    }
    left = std::min(left, Loaded.width());
    top = std::min(top, Loaded.height());
    if (left + frameWidth_ >= view->width()) {
        horizontal->setValue(horizontal->value() + kScrollStep);
        scrBoxLoaded->repaint();
    }
    if (top + frameHeight_ >= view->height()) {
        vertical->setValue(vertical->value() + kScrollStep);
        scrBoxLoaded->repaint();
    }
    left = std::max(0, std::min(left, view->width() - kFrameKeepVisible));
    top = std::max(0, std::min(top, view->height() - kFrameKeepVisible));
    MoveFrame(left, top);
    UpdatePreview();
}

void TfrmCustomizeCardSingle::btnOKClick() {
    if (!CardMode) {
        SaveDeck();
        return;
    }
    Saved = true;
    if (CardIndex >= 0 && CardIndex < 52) CardBitmaps[std::size_t(CardIndex)] = CardPicture.copy();
    accept();
}

void TfrmCustomizeCardSingle::SaveDeck() {
    const QString typed = edtName->text();
    const std::string refusal = PictureNameRefusal(typed, EmptyDeckNameText);
    const std::string name = PictureNameFromTyped(typed);
    const bool taken = refusal.empty() && name != SavedDeckName && FileExists(CustomDeckPath(name));
    if (!refusal.empty() || taken) {
        ShowInfo(refusal.empty() ? NameInUseText : refusal);
        edtName->setFocus();
        return;
    }
    if (!SaveCustomPicture(CardPicture, CustomDecksFolder, name, CustomDeckExtension)) {
        edtName->setFocus();
        return;
    }
    SavedDeckName = name;
    Saved = true;
    accept();
}

void TfrmCustomizeCardSingle::btnCancelClick() {
    reject();
}

std::string AddCustomDeck(QWidget* owner) {
    std::unique_ptr<TfrmCustomizeCardSingle> cropper;
    {
        const HourglassGuard hourglass;
        cropper = std::make_unique<TfrmCustomizeCardSingle>(owner);
    }
    if (!cropper->LoadPicture()) return std::string();
    cropper->exec();
    cropper->hide();
    UpdateAllWindows();
    return cropper->Saved ? cropper->SavedDeckName : std::string();
}

} // namespace kel
