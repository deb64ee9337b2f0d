#include "shell/help_viewer.h"

#include "core/data_folder.h"
#include "core/globals.h"
#include "core/message_boxes.h"
#include "core/preferences.h"
#include "core/qt_text.h"
#include "shell/help_page.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace kel {

namespace {

constexpr char kHelpSection[] = "Help";
constexpr char kMissingTopicText[] = "Help topic does not exist.";
constexpr char kMissingFileText[] = "Cannot find file: ";

struct HelpEngineState {
    std::string applicationFile; // "path>window"; empty: the program folder's file
    std::string loadedPath;
    QDateTime loadedStamp;
    bool loaded = false;
    HelpFile file;
    std::map<std::string, QPointer<THelpWindow>> windows;
    bool quitHooked = false;
};

HelpEngineState& State() {
    static HelpEngineState state;
    return state;
}

// "path>window" into its two parts.
void SplitFileAndWindow(const std::string& text, std::string& path, std::string& window) {
    const std::size_t mark = text.rfind('>');
    path = mark == std::string::npos ? text : text.substr(0, mark);
    window = mark == std::string::npos ? std::string() : text.substr(mark + 1);
}

std::string DefaultHelpFilePath() {
    return ResolveFileInFolder(ProgramFolderPath, HelpFileName);
}

// The file at path, read again when it changed on disk; nullptr when it cannot be read.
const HelpFile* HelpFileAt(const std::string& path) {
    HelpEngineState& state = State();
    const QFileInfo info(Latin1(path));
    if (!info.exists()) return nullptr;
    if (state.loaded && state.loadedPath == path && state.loadedStamp == info.lastModified())
        return &state.file;
    state.loaded = LoadHelpFile(path, state.file);
    state.loadedPath = path;
    state.loadedStamp = info.lastModified();
    return state.loaded ? &state.file : nullptr;
}

std::string CurrentHelpFilePath() {
    std::string path;
    std::string window;
    SplitFileAndWindow(ApplicationHelpFile(), path, window);
    return path;
}

THelpWindow* OpenWindow(const std::string& name) {
    HelpEngineState& state = State();
    QPointer<THelpWindow>& window = state.windows[name];
    if (!window) window = new THelpWindow(name);
    if (!state.quitHooked && qApp) {
        state.quitHooked = true;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { CloseHelpWindows(); });
    }
    return window;
}

// A modal dialog blocks every window that is not its own: while one runs, the help window
// becomes a window of the dialog, and a free window again once the dialog is done.
void DetachFromDialog(THelpWindow* window) {
    if (!window || !window->parentWidget()) return;
    if (auto* dialog = qobject_cast<QDialog*>(window->parentWidget()))
        QObject::disconnect(dialog, &QDialog::finished, window, nullptr);
    const QRect place = window->geometry();
    const bool visible = window->isVisible();
    window->setParent(nullptr, Qt::Window);
    window->setGeometry(place);
    if (visible) window->show();
}

void AttachToModalDialog(THelpWindow* window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == window || modal->isAncestorOf(window)) return;
    DetachFromDialog(window);
    const QRect place = window->geometry();
    window->setParent(modal, Qt::Window);
    window->setGeometry(place);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        QObject::connect(dialog, &QDialog::finished, window,
                         [window] { DetachFromDialog(window); });
}

int ContextOf(const QObject* object) {
    bool ok = false;
    const int context = object ? object->property(HelpContextProperty).toInt(&ok) : 0;
    return ok && context > 0 ? context : 0;
}

// F1 in a dialog or over an open menu's item.
class ContextHelpFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            const int context = ContextOf(menu->activeAction());
            if (context == 0) return false;
            // Over a menu item F1 is its help, not the Rules command's shortcut.
            if (e->type() == QEvent::ShortcutOverride) {
                e->accept();
                return true;
            }
            // The menus close first, as a command chosen from them would close them.
            for (QWidget* open = QApplication::activePopupWidget(); open;
                 open = QApplication::activePopupWidget())
                open->close();
            ShowHelpTopic(std::string(), std::string(), context);
            return true;
        }
        // The key reaches the focused control first, then its parents as long as none
        // takes it: the nearest number from there up to the window is the topic.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        // The main window's F1 is its Rules command; only dialogs take context help.
        if (!qobject_cast<QDialog*>(widget->window())) return false;
        const int context = NearestContext(widget);
        if (context == 0) return false;
        // A tool window of the main window (the fast search, the card counter) shares the
        // main window's shortcuts: its own topic must claim the key before the Rules
        // command's F1 does, so that the key press itself comes here.
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        ShowHelpTopic(std::string(), std::string(), context);
        return true;
    }

private:
    static int NearestContext(const QWidget* widget) {
        for (const QWidget* w = widget; w; w = w->parentWidget()) {
            if (const int context = ContextOf(w)) return context;
            if (w->isWindow()) break;
        }
        return 0;
    }
};

} // namespace

// ---- the engine ----

std::string ApplicationHelpFile() {
    const std::string& file = State().applicationFile;
    return file.empty() ? DefaultHelpFilePath() + ">" + HelpWindowProc : file;
}

void SetApplicationHelpFile(const std::string& fileAndWindow) {
    State().applicationFile = fileAndWindow;
}

const HelpFile* LoadedHelpFile() {
    return HelpFileAt(CurrentHelpFilePath());
}

void ShowHelpTopic(const std::string& helpFile, const std::string& window, int context) {
    std::string path;
    std::string suffixWindow;
    SplitFileAndWindow(helpFile.empty() ? ApplicationHelpFile() : helpFile, path, suffixWindow);
    if (path.empty()) SplitFileAndWindow(ApplicationHelpFile(), path, suffixWindow);
    const HelpFile* file = HelpFileAt(path);
    if (!file) {
        ShowInfo(kMissingFileText + path);
        return;
    }
    const HelpTopic* topic = file->Find(context);
    if (!topic) {
        ShowInfo(kMissingTopicText);
        return;
    }
    std::string name = !window.empty() ? window : suffixWindow;
    if (!IsHelpWindowName(name)) name = topic->Window;
    // The windows show the application's file; another file becomes it.
    if (path != CurrentHelpFilePath()) SetApplicationHelpFile(path + ">" + HelpWindowProc);
    THelpWindow* shown = OpenWindow(name);
    AttachToModalDialog(shown);
    shown->ShowTopic(context);
    shown->show();
    shown->MarkPlaced();
    shown->raise();
    shown->activateWindow();
}

void ShowHelpContents() {
    const HelpFile* file = LoadedHelpFile();
    if (!file) {
        ShowInfo(kMissingFileText + CurrentHelpFilePath());
        return;
    }
    ShowHelpTopic(std::string(), HelpWindowProc, file->ContentsContext);
}

void ShowDialogHelp(const QWidget* dialog) {
    if (const int context = ContextOf(dialog))
        ShowHelpTopic(std::string(), HelpWindowRefer, context);
}

void InstallContextHelp(QApplication& app) {
    static QPointer<ContextHelpFilter> filter;
    if (filter) return;
    filter = new ContextHelpFilter(&app);
    app.installEventFilter(filter);
}

THelpWindow* HelpWindow(const std::string& name) {
    const auto found = State().windows.find(name);
    return found == State().windows.end() ? nullptr : found->second.data();
}

void CloseHelpWindows() {
    for (auto& [name, window] : State().windows) {
        if (!window) continue;
        window->close();
        delete window.data();
    }
    State().windows.clear();
}

// ---- a help window ----

THelpWindow::THelpWindow(const std::string& name) : QWidget(nullptr, Qt::Window), name_(name) {
    setObjectName(Latin1("frmHelp_" + name));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto* buttons = new QHBoxLayout();
    auto button = [this, buttons](const char* caption, void (THelpWindow::*handler)()) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromLatin1(caption));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(b, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
        buttons->addWidget(b);
        return b;
    };
    btnContents = button("&Contents", &THelpWindow::btnContentsClick);
    btnBack = button("&Back", &THelpWindow::btnBackClick);
    btnForward = button("&Forward", &THelpWindow::btnForwardClick);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    rchTopic = new QTextBrowser(this);
    rchTopic->setOpenLinks(false);
    connect(rchTopic, &QTextBrowser::anchorClicked, this, &THelpWindow::rchTopicAnchorClicked);
    layout->addWidget(rchTopic, 1);
    RestorePlace();
}

int THelpWindow::CurrentContext() const {
    return at_ >= 0 ? history_[static_cast<std::size_t>(at_)] : -1;
}

void THelpWindow::ShowTopic(int context) {
    if (CurrentContext() != context) {
        history_.resize(static_cast<std::size_t>(at_ + 1));
        history_.push_back(context);
        at_ = static_cast<int>(history_.size()) - 1;
    }
    Render();
}

void THelpWindow::Render() {
    const HelpFile* file = LoadedHelpFile();
    const HelpTopic* topic = file ? file->Find(CurrentContext()) : nullptr;
    if (topic) {
        rchTopic->setHtml(HelpTopicHtml(*file, *topic));
        setWindowTitle(Latin1(topic->Title + " - " + DataFolderProductName + " Help"));
    } else {
        rchTopic->setPlainText(QString::fromLatin1(kMissingTopicText));
    }
    btnBack->setEnabled(at_ > 0);
    btnForward->setEnabled(at_ + 1 < static_cast<int>(history_.size()));
    btnContents->setEnabled(file != nullptr && file->Find(file->ContentsContext) != nullptr);
}

void THelpWindow::btnContentsClick() {
    if (const HelpFile* file = LoadedHelpFile()) ShowTopic(file->ContentsContext);
}

void THelpWindow::btnBackClick() {
    if (at_ <= 0) return;
    --at_;
    Render();
}

void THelpWindow::btnForwardClick() {
    if (at_ + 1 >= static_cast<int>(history_.size())) return;
    ++at_;
    Render();
}

void THelpWindow::rchTopicAnchorClicked(const QUrl& link) {
    bool ok = false;
    const int context = link.path().toInt(&ok);
    if (!ok) return;
    if (link.scheme() == QLatin1String(SimilarLinkScheme))
        ShowSimilarGames(context);
    else if (link.scheme() == QLatin1String(HelpLinkScheme))
        ShowTopic(context);
}

void THelpWindow::ShowSimilarGames(int context) {
    const HelpFile* file = LoadedHelpFile();
    const HelpTopic* topic = file ? file->Find(context) : nullptr;
    if (!topic) return;
    // A small window of its own over the link, gone at the next click elsewhere.
    auto* popup = new QTextBrowser(this);
    popup->setObjectName(QStringLiteral("popSimilarGames"));
    popup->setWindowFlags(Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setOpenLinks(false);
    popup->setHtml(SimilarGamesHtml(*file, *topic));
    connect(popup, &QTextBrowser::anchorClicked, this, [this, popup](const QUrl& link) {
        popup->close();
        rchTopicAnchorClicked(link);
    });
    // As tall as its list, up to a limit past which it scrolls.
    constexpr int kPopupWidth = 240;
    constexpr int kPopupMostHeight = 400;
    const int frame = 2 * popup->frameWidth();
    popup->document()->setTextWidth(kPopupWidth - frame);
    const int height = static_cast<int>(std::ceil(popup->document()->size().height())) + frame;
    popup->resize(kPopupWidth, std::min(height, kPopupMostHeight));
    popup->move(QCursor::pos() + QPoint(8, 8));
    popup->show();
}

void THelpWindow::hideEvent(QHideEvent* e) {
    SavePlace();
    QWidget::hideEvent(e);
}

void THelpWindow::SavePlace() const {
    if (!placed_ || DataFolderPath.empty()) return;
    const QRect place = geometry();
    std::ostringstream text;
    text << place.x() << ',' << place.y() << ',' << place.width() << ',' << place.height();
    WritePreference(kHelpSection, "Window_" + name_, text.str());
}

void THelpWindow::RestorePlace() {
    // Each window has a size that suits its kind until the player gives it another.
    if (name_ == HelpWindowRules)
        resize(480, 560);
    else if (name_ == HelpWindowRefer)
        resize(400, 400);
    else
        resize(460, 520);
    if (DataFolderPath.empty()) return;
    const std::string stored = ReadPreference(kHelpSection, "Window_" + name_, "");
    int x = 0, y = 0, w = 0, h = 0;
    char c1 = 0, c2 = 0, c3 = 0;
    std::istringstream in(stored);
    if (!(in >> x >> c1 >> y >> c2 >> w >> c3 >> h) || c1 != ',' || c2 != ',' || c3 != ',') return;
    if (w < 200 || h < 150 || w > 4000 || h > 4000) return;
    const QRect place(x, y, w, h);
    // A place on a screen that is no longer there would hide the window.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(place)) {
            setGeometry(place);
            return;
        }
    resize(w, h);
}

} // namespace kel
