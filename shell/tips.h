// The tip of the day: one short hint about playing at a time, the player paging through
// them, with the choice to see a tip each time the program starts.
#pragma once

#include "shell/advanced_form.h"

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace kel {

inline constexpr const char* TipsCaption = "Tip of the Day";
inline constexpr int TipsHelpTopic = 4018;

// The tips compiled into the program (data/tips/tips.txt), in their order.
const std::vector<std::string>& TipTexts();

class TfrmTips : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmTips(QWidget* owner = nullptr);
    // Stores the page shown and the start-up choice, however the dialog was closed.
    ~TfrmTips() override;

    QLabel* imgTips = nullptr;
    QStackedWidget* nbTips = nullptr; // one page per tip, on white
    QCheckBox* chkStartup = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnPrevious = nullptr;
    QPushButton* btnNext = nullptr;

    // Shows the tip after the one shown last ("Tips_Num"), the first past the end, and
    // ticks the start-up box from "Tips_StartUp".
    void FormCreate();
    // The next or previous tip, wrapping around at both ends.
    void btnNextClick();
    void btnPreviousClick();
    void btnCloseClick();
    // Writes "Tips_Num" and "Tips_StartUp".
    void FormDestroy();

    // The 0-based index of the tip on show.
    int PageIndex() const;

public slots:
    // Hides the dialog and lets every window repaint.
    void done(int result) override;

private:
    bool destroyed_ = false;
};

} // namespace kel
