#include "shell/qt_message_service.h"

#include "core/wide_text.h"

#include "shell/msg_advice.h"
#include "shell/splash.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>

namespace kel {

namespace {

// The program's texts are Latin-1 (a path or a name from the system may hold wider
// characters, escaped) and break lines with CR (or CR LF).
QString BoxText(const std::string& text) {
    QString s = ToQtText(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// While a box is up it is in front (not behind the start-up splash) and the pointer is
// the arrow, even where an hourglass was shown for the work that led to the box.
class BoxScope {
public:
    BoxScope() {
        HideSplashForMessage();
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~BoxScope() { QApplication::restoreOverrideCursor(); }
    BoxScope(const BoxScope&) = delete;
    BoxScope& operator=(const BoxScope&) = delete;
};

} // namespace

void QtMessageService::Info(const std::string& text) {
    const BoxScope scope;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), BoxText(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtMessageService::Advice(const std::string& text, int page) {
    const BoxScope scope;
    TfrmMsgAdvice form(QApplication::activeWindow());
    form.lblMessage->setText(BoxText(text));
    form.ShowPage(page);
    form.exec();
    return form.chkNotDisplay->isChecked();
}

void QtMessageService::Error(const std::string& caption, const std::string& text) {
    const BoxScope scope;
    QMessageBox box(QMessageBox::Critical, BoxText(caption), BoxText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void QtMessageService::Plain(const std::string& caption, const std::string& text) {
    const BoxScope scope;
    QMessageBox box(QMessageBox::NoIcon, BoxText(caption), BoxText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool QtMessageService::Confirm(const std::string& text) {
    const BoxScope scope;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), BoxText(text),
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

bool QtMessageService::ConfirmYesNo(const std::string& text) {
    return AskYesNo(text, false);
}

bool QtMessageService::WarnYesNo(const std::string& text) {
    const BoxScope scope;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), BoxText(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

bool QtMessageService::AskYesNo(const std::string& text, bool informationIcon) {
    const BoxScope scope;
    QMessageBox box(informationIcon ? QMessageBox::Information : QMessageBox::Question,
                    QStringLiteral("Confirm"), BoxText(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace kel
