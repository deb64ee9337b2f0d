// The newsletter: the prompt that invites the player to sign up (from the Help menu, the
// about box and, from the fifth launch on, at start-up) and the sign-up dialog it leads to,
// which opens the player's mail program with a message to the newsletter address whose
// subject tells where the program was downloaded from. The program sends nothing itself.
#pragma once

#include "shell/advanced_form.h"
#include "shell/web_site.h"

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kel {

class C_TLabel_Link;

inline constexpr const char* NewsletterCaption = "Newsletter";
inline constexpr int NewsletterHelpTopic = 4017;
inline constexpr const char* NewsletterMailAddress = "newsletter@kelvaron.example";
inline constexpr const char* NewsletterPage = "/newsletter.htm";
inline constexpr const char* NewsletterPicture = "BMP_NEWSLETTER";
inline constexpr const char* NewsletterTooShortText = "Please enter at least 3 characters.";
// The prompt is shown at start-up from this launch on.
inline constexpr int NewsletterFirstLaunch = 5;
// The sign-up waits this long under the hourglass for the mail program to come up.
inline constexpr int MailProgramWaitMs = 5000;

// The invitation: OK leads to the sign-up dialog.
class TfrmNews : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmNews(QWidget* owner = nullptr);

    QLabel* lblDesc1 = nullptr;
    QLabel* imgNewsletter = nullptr;
    QCheckBox* chkNotDisplay = nullptr; // "Don't show this message box again"
    QPushButton* btnSend = nullptr;
    QPushButton* btnCancel = nullptr;

    void FormCreate();
    // Hides the prompt, shows the sign-up dialog with the prompt's picture, then closes.
    void btnSendClick();
    void btnCancelClick();
};

// The sign-up: where the program came from, then a mail message to the newsletter.
class TfrmNews2 : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmNews2(QWidget* owner = nullptr);

    QLabel* imgNewsletter = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblWhere = nullptr;
    QLineEdit* edtWhere = nullptr;
    QLabel* Label4 = nullptr;
    C_TLabel_Link* lblWWW = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void FormCreate();
    // Refuses an answer of fewer than 3 characters; otherwise opens the mail message.
    void btnOKClick();
    void btnCancelClick();
    void lblWWWClick();
};

// The mail address the sign-up opens for an answer: the subject "News (answer)", the
// answer without its trailing blanks, percent-encoded so that no answer can add headers
// or a body of its own.
std::string NewsletterMailTo(const std::string& mailAddress, const std::string& answer);

// The start-up's prompt from the fifth launch on, until the player asks not to see it again;
// the first time without the check box.
void ShowNewsletterPromptAtStartup(QWidget* owner);

} // namespace kel
