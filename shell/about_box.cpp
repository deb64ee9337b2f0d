// The about box.
#include "shell/about_box.h"

#include "core/cfg_record.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/qt_text.h"
#include "core/sounds.h"
#include "shell/help_viewer.h"
#include "shell/label_link.h"
#include "shell/shell_services.h"
#include "shell/splash.h"
#include "shell/text_macros.h"

#include <QLabel>
#include <QPushButton>

namespace kel {

TfrmAbout::TfrmAbout(QWidget* owner) : C_TAdvancedForm(owner) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About [Program]"));
    setProperty(HelpContextProperty, AboutHelpTopic);
    setFixedSize(420, 240);
    setModal(true);

    imgAbout = new QLabel(this);
    imgAbout->setGeometry(16, 16, 56, 56);
    imgAbout->setAlignment(Qt::AlignCenter);
    imgAbout->setPixmap(ProgramIcon().pixmap(48, 48));

    lblTitle = new QLabel(this);
    lblTitle->setGeometry(88, 16, 316, 22);
    QFont big = lblTitle->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    lblTitle->setFont(big);
    lblVersion = new QLabel(this);
    lblVersion->setGeometry(88, 42, 316, 18);

    auto row = [this](int y, const char* caption, QLabel*& label, C_TLabel_Link*& link) {
        label = new QLabel(QString::fromLatin1(caption), this);
        label->setGeometry(88, y, 130, 18);
        link = new C_TLabel_Link(this);
        link->setGeometry(88, y + 18, 316, 18);
    };
    row(76, "Web site:", lblWebCaption, lblWeb);
    row(114, "Contacts:", lblMailCaption, lblMail);
    row(152, "Technical information:", lblSupportCaption, lblSupport);

    btnNewsletter = new QPushButton(QStringLiteral("Free Newsletter..."), this);
    btnNewsletter->setGeometry(16, 200, 120, 27);
    btnNewsletter->setAutoDefault(false);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setGeometry(330, 200, 74, 27);
    btnOK->setDefault(true);

    connect(lblWeb, &C_TLabel_Link::clicked, this, &TfrmAbout::lblWebClick);
    connect(lblMail, &C_TLabel_Link::clicked, this, &TfrmAbout::lblMailClick);
    connect(lblSupport, &C_TLabel_Link::clicked, this, &TfrmAbout::lblSupportClick);
    connect(btnNewsletter, &QPushButton::clicked, this, &TfrmAbout::btnNewsletterClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmAbout::btnOKClick);
    FormCreate();
}

void TfrmAbout::FormCreate() {
    setWindowTitle(Latin1(ExpandProgramMacros(windowTitle().toLatin1().toStdString())));
    lblTitle->setText(QString::fromLatin1(ProductTitle));
    lblVersion->setText(Latin1(std::string(ProductTitle) + " - Version " + AboutVersionNumber +
                               " - " + AboutVersionDate));
    lblWeb->setText(QString::fromLatin1(MakerWebSite));
    lblSupport->setText(Latin1(std::string(MakerWebSite) + AboutSupportPage));
    lblMail->setText(Latin1(std::string(MakerWebSite) + AboutContactPage));
}

void TfrmAbout::showEvent(QShowEvent* e) {
    C_TAdvancedForm::showEvent(e);
    FormActivate();
}

void TfrmAbout::FormActivate() {
    repaint();
    PlaySoundIfEnabled("About", GetCfg(CfgSoundAbout) == "Y");
}

void TfrmAbout::lblWebClick() {
    OpenLink("HTTP", lblWeb->text().toLatin1().toStdString());
}

void TfrmAbout::lblMailClick() {
    OpenLink("HTTP", lblMail->text().toLatin1().toStdString());
}

void TfrmAbout::lblSupportClick() {
    OpenLink("HTTP", lblSupport->text().toLatin1().toStdString());
}

void TfrmAbout::btnNewsletterClick() {
    if (OpenNewsletter) OpenNewsletter();
}

void TfrmAbout::btnOKClick() {
    done(QDialog::Accepted);
}

void TfrmAbout::done(int result) {
    C_TAdvancedForm::done(result);
    repaint();
    UpdateAllWindows();
    Painter().RedrawSelectedCards(PaintCanvas::BackBuffer, true);
}

} // namespace kel
