#include "tests/support/test_main.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/build_rule_service.h"
#include "core/clock_service.h"
#include "core/file_writes.h"
#include "core/globals.h"
#include "core/ini_engine.h"
#include "core/link_service.h"
#include "core/message_service.h"
#include "core/painter_service.h"
#include "core/private_profile.h"
#include "core/random_service.h"
#include "core/record_service.h"
#include "core/shell_service.h"
#include "core/sound_service.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "core/wait_service.h"

namespace kel::testing {
namespace {

std::vector<void (*)()>& PristineStateResets() {
    static std::vector<void (*)()> resets;
    return resets;
}

// The seed of the default generator at every test's start: a test that draws through
// it without installing its own sees the same numbers in every run and in any order.
constexpr std::uint64_t TestRandomSeed = 20261213;

// The engine's globals and services as a new process has them; the libraries above the
// engine add their own resets.
void ResetCoreState() {
    ResetCoreGlobals();
    SetWaitService(nullptr);
    SetClockService(nullptr);
    SetSoundService(nullptr);
    SetRecordService(nullptr);
    SetPainterService(nullptr);
    SetMessageService(nullptr);
    SetRandomService(nullptr);
    SetShellService(nullptr);
    SetBuildRuleService(nullptr);
    SetLinkService(nullptr);
    SetBeepHandler(nullptr);
    SetFileFaults({});
    SetFileReplaceStep(nullptr);
    DiscardHeldProfileWrites();
    SetUndoRedoHandlers({});
    SeedDefaultRandoms(TestRandomSeed);
}

class PristineStateListener final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        ResetCoreState();
        for (void (*reset)() : PristineStateResets())
            reset();
    }
};

// The modal window a test waits on, if any: the active one, or else any visible window
// that blocks input (offscreen windows are not always made active).
QWidget* WaitingModalWidget() {
    if (QWidget* active = QApplication::activeModalWidget()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal()) return w;
    return nullptr;
}

std::string Describe(const QWidget* w) {
    return std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() +
           "\"";
}

// Watches for a modal dialog that nobody answers: a test that opens one without a
// scripted answer would otherwise wait for a click forever. The timer fires inside the
// dialog's own event loop, so it runs while exec() blocks the test.
class ModalDialogGuard final : public QObject {
public:
    explicit ModalDialogGuard(QObject* parent) : QObject(parent) {
        auto* timer = new QTimer(this);
        timer->setInterval(200);
        connect(timer, &QTimer::timeout, this, &ModalDialogGuard::Check);
        timer->start();
    }

private:
    void Check() {
        QWidget* modal = WaitingModalWidget();
        if (modal != watched.data()) {
            watched = modal;
            upFor.start();
            return;
        }
        if (!modal || upFor.elapsed() < UnansweredDialogLimitMs) return;
        ADD_FAILURE() << "unexpected modal dialog " << Describe(modal)
                      << " was still waiting after " << UnansweredDialogLimitMs
                      << " ms; the test guard closed it";
        watched = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QPointer<QWidget> watched;
    QElapsedTimer upFor;
};

} // namespace

// Runs when a test makes its application object: a widget application gets the guard.
void StartModalDialogGuard() {
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
            new ModalDialogGuard(app);
    });
}

bool RegisterPristineStateReset(void (*reset)()) {
    PristineStateResets().push_back(reset);
    return true;
}

} // namespace kel::testing

static void StartGuardWithTheApplication() {
    kel::testing::StartModalDialogGuard();
}
Q_COREAPP_STARTUP_FUNCTION(StartGuardWithTheApplication)

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new kel::testing::PristineStateListener);
    return RUN_ALL_TESTS();
}
