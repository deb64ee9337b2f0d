// The splash window shown while the program starts: a borderless picture of 435 x 298
// pixels, centred on the screen and above the other windows, that lives only during
// start-up. The build draws the picture into the resource library: drawing its texts would
// make the first start of every session load three fonts of its own.
#pragma once

#include "render/splash_art.h"
#include "shell/advanced_form.h"

#include <QIcon>
#include <QImage>

class QLabel;

namespace kel {

class TfrmSplashForm : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmSplashForm(QWidget* owner = nullptr);
    ~TfrmSplashForm() override;

    // The picture that fills the window, drawn.
    static QImage SplashPicture();
    // The picture the window shows: the drawn one kept in the current resource library
    // ("SPLASH"), or drawn now when the library has none of the splash's size.
    static QImage ShownPicture();

    // Paints the window at once (the platform's immediate update of invalid areas).
    void PaintNow();

    QLabel* imgSplash = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
};

// The program's icon (its windows, the about box): the splash's fan of three cards on a
// round-cornered square of green felt.
QIcon ProgramIcon();

// The program's icon goes to its windows once, when first wanted: a start marks it due,
// the first cards of a held game come before it is drawn, and a dialog (the game chooser,
// a question) that shows earlier takes it first. Applying it when it is not due does
// nothing.
void SetProgramIconDue(bool due);
void ApplyProgramIconIfDue();

// A message box asked for while the splash shows (a start-up error, a note) would open
// behind it, for the splash stays above every window: the splash goes for good first. The
// box gets the program's icon if it is still due.
void HideSplashForMessage();

// The pixels of an uncompressed 24-bit BMP of the splash's size, as the build writes it;
// a null image for any other file. The general reader takes several times as long for
// this one picture, and the splash comes before everything else.
QImage SplashFromBmp(const QByteArray& data);

// The client size of the splash window.
inline constexpr int SplashWidth = SplashPictureWidth;
inline constexpr int SplashHeight = SplashPictureHeight;

} // namespace kel
