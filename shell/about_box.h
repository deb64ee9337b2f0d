// The about box: the product's name and version and the links to the maker's web pages.
#pragma once

#include "shell/advanced_form.h"
#include "shell/web_site.h"

#include <functional>

class QLabel;
class QPushButton;

namespace kel {

class C_TLabel_Link;

inline constexpr int AboutHelpTopic = 2005;
// The host of the maker's pages; the about box adds the paths below.
inline constexpr const char* AboutSupportPage = "/support.htm";
inline constexpr const char* AboutContactPage = "/contact.htm";
inline constexpr const char* AboutVersionNumber = "11.0";
inline constexpr const char* AboutVersionDate = "June 15, 2002";

class TfrmAbout : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* owner = nullptr);

    // What the "Free Newsletter..." button runs (the Help menu's newsletter command).
    std::function<void()> OpenNewsletter;

    QLabel* imgAbout = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblWebCaption = nullptr;
    C_TLabel_Link* lblWeb = nullptr;
    QLabel* lblMailCaption = nullptr;
    C_TLabel_Link* lblMail = nullptr;
    QLabel* lblSupportCaption = nullptr;
    C_TLabel_Link* lblSupport = nullptr;
    QPushButton* btnNewsletter = nullptr;
    QPushButton* btnOK = nullptr;

    // Caption, version line and the links' captions.
    void FormCreate();
    // Plays "About" when its sound switch is on.
    void FormActivate();
    // Each link opens the page its caption shows.
    void lblWebClick();
    void lblMailClick();
    void lblSupportClick();
    void btnNewsletterClick();
    void btnOKClick();

public slots:
    // Hides the box, lets every window repaint and draws the special games' selected
    // cards again, which the box may have covered.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace kel
