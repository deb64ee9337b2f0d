// The newsletter prompt and sign-up dialog.
#include "shell/newsletter.h"

#include "core/image_files.h"
#include "core/message_boxes.h"
#include "core/preferences.h"
#include "core/qt_text.h"
#include "core/util1.h"
#include "shell/help_viewer.h"
#include "shell/label_link.h"
#include "shell/shell_services.h"
#include "shell/text_macros.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace kel {

namespace {

QLabel* WrappedLabel(QWidget* parent, const char* text, const QRect& place) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

void SetDialogLook(C_TAdvancedForm& form, const QSize& size) {
    form.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    form.setWindowTitle(QString::fromLatin1(NewsletterCaption));
    form.setFixedSize(size);
    form.setModal(true);
}

} // namespace

// ---- the prompt ----

TfrmNews::TfrmNews(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmNews"));
    setProperty(HelpContextProperty, NewsletterHelpTopic);
    SetDialogLook(*this, QSize(380, 190));

    imgNewsletter = new QLabel(this);
    imgNewsletter->setObjectName(QStringLiteral("imgNewsletter"));
    imgNewsletter->setGeometry(110, 14, 160, 46);
    imgNewsletter->setPixmap(QPixmap::fromImage(LoadResourceBitmap(NewsletterPicture)));
    lblDesc1 = WrappedLabel(this,
                            "If you'd like to be informed of [Program] updates and new releases "
                            "via E-Mail, please sign up for the Kelvaron Newsletter.",
                            QRect(16, 72, 348, 48));
    lblDesc1->setObjectName(QStringLiteral("lblDesc1"));
    chkNotDisplay = new QCheckBox(QStringLiteral("Don't show this message box again"), this);
    chkNotDisplay->setObjectName(QStringLiteral("chkNotDisplay"));
    chkNotDisplay->setGeometry(16, 124, 348, 20);
    btnSend = new QPushButton(QStringLiteral("OK"), this);
    btnSend->setObjectName(QStringLiteral("btnSend"));
    btnSend->setGeometry(200, 152, 78, 26);
    btnSend->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(286, 152, 78, 26);
    btnCancel->setAutoDefault(false);

    connect(btnSend, &QPushButton::clicked, this, &TfrmNews::btnSendClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmNews::btnCancelClick);
    FormCreate();
}

void TfrmNews::FormCreate() {
    lblDesc1->setText(Latin1(ExpandProgramMacros(lblDesc1->text().toLatin1().toStdString())));
}

void TfrmNews::btnSendClick() {
    hide();
    repaint();
    UpdateAllWindows();
    {
        TfrmNews2 signUp(parentWidget());
        if (const QPixmap picture = imgNewsletter->pixmap(); !picture.isNull())
            signUp.imgNewsletter->setPixmap(picture);
        signUp.exec();
    }
    done(QDialog::Accepted);
}

void TfrmNews::btnCancelClick() {
    done(QDialog::Rejected);
}

// ---- the sign-up ----

TfrmNews2::TfrmNews2(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmNews2"));
    setProperty(HelpContextProperty, NewsletterHelpTopic);
    SetDialogLook(*this, QSize(380, 300));

    imgNewsletter = new QLabel(this);
    imgNewsletter->setObjectName(QStringLiteral("imgNewsletter"));
    imgNewsletter->setGeometry(110, 12, 160, 46);
    imgNewsletter->setPixmap(QPixmap::fromImage(LoadResourceBitmap(NewsletterPicture)));
    Label3 = WrappedLabel(this, "Please send an E-Mail containing your E-Mail address at",
                          QRect(16, 68, 348, 18));
    lblEmail = new QLabel(this);
    lblEmail->setObjectName(QStringLiteral("lblEmail"));
    lblEmail->setGeometry(16, 88, 348, 18);
    QFont bold = lblEmail->font();
    bold.setBold(true);
    lblEmail->setFont(bold);
    lblEmail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label1 =
        WrappedLabel(this, "and make sure the word \"News\" shows up in \"Subject\". Thank you.",
                     QRect(16, 110, 348, 34));
    lblWhere = new QLabel(QStringLiteral("Downloaded from:"), this);
    lblWhere->setGeometry(16, 152, 110, 22);
    edtWhere = new QLineEdit(this);
    edtWhere->setObjectName(QStringLiteral("edtWhere"));
    edtWhere->setGeometry(128, 152, 236, 22);
    lblWhere->setBuddy(edtWhere);
    Label4 = WrappedLabel(this,
                          "You can also sign up for Kelvaron NewsLetter linking at this Web page: ",
                          QRect(16, 186, 348, 34));
    lblWWW = new C_TLabel_Link(this);
    lblWWW->setObjectName(QStringLiteral("lblWWW"));
    lblWWW->setGeometry(16, 222, 348, 18);
    btnOK = new QPushButton(QStringLiteral("Send E-Mail"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(172, 260, 100, 26);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(280, 260, 84, 26);
    btnCancel->setAutoDefault(false);

    connect(btnOK, &QPushButton::clicked, this, &TfrmNews2::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmNews2::btnCancelClick);
    connect(lblWWW, &C_TLabel_Link::clicked, this, &TfrmNews2::lblWWWClick);
    FormCreate();
}

void TfrmNews2::FormCreate() {
    lblEmail->setText(QString::fromLatin1(NewsletterMailAddress));
    lblWWW->setText(Latin1(std::string(MakerWebSite) + NewsletterPage));
}

std::string NewsletterMailTo(const std::string& mailAddress, const std::string& answer) {
    const std::string subject = "News (" + TrimRightSpaces(answer) + ")";
    const QByteArray encoded = QUrl::toPercentEncoding(Latin1(subject));
    return mailAddress + "?subject=" + std::string(encoded.constData(), encoded.size());
}

void TfrmNews2::btnOKClick() {
    const std::string answer = edtWhere->text().toLatin1().toStdString();
    if (answer.size() < 3) {
        ShowInfo(NewsletterTooShortText);
        edtWhere->setFocus();
        return;
    }
    hide();
    repaint();
    UpdateAllWindows();
    OpenLink("EMAIL", NewsletterMailTo(lblEmail->text().toLatin1().toStdString(), answer));
    // The mail program takes a moment to come up.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DelayProcessMessages(MailProgramWaitMs);
    QApplication::restoreOverrideCursor();
    done(QDialog::Accepted);
}

void TfrmNews2::btnCancelClick() {
    done(QDialog::Rejected);
}

void TfrmNews2::lblWWWClick() {
    OpenLink("HTTP", lblWWW->text().toLatin1().toStdString());
}

// ---- the start-up ----

void ShowNewsletterPromptAtStartup(QWidget* owner) {
    const char* section = prefsection::Preference;
    if (GetLaunchCount() < NewsletterFirstLaunch ||
        ReadPreference(section, pref::NewsQuestion, prefdefault::NewsQuestion) == "N")
        return;
    {
        TfrmNews prompt(owner);
        if (ReadPreference(section, pref::NewsFirstDisplay, prefdefault::NewsFirstDisplay) == "Y")
            prompt.chkNotDisplay->hide();
        prompt.exec();
        if (prompt.chkNotDisplay->isChecked()) WritePreference(section, pref::NewsQuestion, "N");
        WritePreference(section, pref::NewsFirstDisplay, "N");
    }
    if (owner) owner->repaint();
}

} // namespace kel
