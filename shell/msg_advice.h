// The advice box: a text, a picture and a switch that hides this advice for good.
#pragma once

#include "shell/advanced_form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace kel {

class TfrmMsgAdvice : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmMsgAdvice(QWidget* owner = nullptr);

    // Shows the picture of the page: 0 "Color", 1 "640x480".
    void ShowPage(int page);

    QLabel* lblMessage;
    QCheckBox* chkNotDisplay;
    QPushButton* btnOK;
    QStackedWidget* Notebook1;

    void done(int result) override;
};

} // namespace kel
