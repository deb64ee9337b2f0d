#include "shell/msg_advice.h"

#include "shell/shell_services.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>

namespace kel {

namespace {

constexpr int PictureWidth = 65;
constexpr int PictureHeight = 81;

// Page "Color": a round information sign in colour.
QPixmap ColorPicture() {
    QPixmap picture(PictureWidth, PictureHeight);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient fill(QPointF(26, 30), 34);
    fill.setColorAt(0, QColor(120, 180, 255));
    fill.setColorAt(1, QColor(20, 70, 170));
    p.setPen(QPen(QColor(10, 40, 110), 2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(4, 12, 56, 56));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(28, 21, 8, 8));
    p.drawRoundedRect(QRectF(28, 33, 8, 25), 2, 2);
    return picture;
}

// Page "640x480": a small screen, for the notices about the screen size.
QPixmap ScreenPicture() {
    QPixmap picture(PictureWidth, PictureHeight);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(4, 16, 57, 42), 4, 4);
    p.setBrush(QColor(0, 110, 60));
    p.drawRect(QRectF(9, 21, 47, 32));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(26, 58, 13, 6));
    p.drawRoundedRect(QRectF(16, 64, 33, 5), 2, 2);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    p.drawText(QRectF(9, 21, 47, 32), Qt::AlignCenter, QStringLiteral("640x480"));
    return picture;
}

QLabel* PicturePage(const QPixmap& picture, const QString& name) {
    auto* page = new QLabel;
    page->setObjectName(name);
    page->setPixmap(picture);
    page->setAlignment(Qt::AlignCenter);
    return page;
}

} // namespace

TfrmMsgAdvice::TfrmMsgAdvice(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmMsgAdvice"));
    // A dialog border without system icons: the OK button is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Information"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    setFixedSize(418, 177);

    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(6, 6, PictureWidth, PictureHeight);
    Notebook1->addWidget(PicturePage(ColorPicture(), QStringLiteral("Color")));
    Notebook1->addWidget(PicturePage(ScreenPicture(), QStringLiteral("640x480")));

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(83, 10, 326, 97);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    chkNotDisplay = new QCheckBox(QStringLiteral("&Don't show this message box again"), this);
    chkNotDisplay->setObjectName(QStringLiteral("chkNotDisplay"));
    chkNotDisplay->move(11, 116);
    chkNotDisplay->resize(chkNotDisplay->sizeHint());

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(168, 147, 97, 22);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmMsgAdvice::ShowPage(int page) {
    if (page >= 0 && page < Notebook1->count()) Notebook1->setCurrentIndex(page);
}

void TfrmMsgAdvice::done(int result) {
    C_TAdvancedForm::done(result);
    // The box leaves a hole in the windows beneath it: fill it now, not at the next idle.
    UpdateAllWindows();
}

} // namespace kel
