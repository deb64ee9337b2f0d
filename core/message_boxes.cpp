#include "core/message_boxes.h"

#include "core/link_service.h"
#include "core/message_service.h"
#include "core/preferences.h"
#include "core/util1.h"

#include <QFontDatabase>
#include <QStringList>

namespace kel {

namespace {

std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

GatheredInfos* gatherer = nullptr;

} // namespace

void ShowInfo(const std::string& text) {
    if (gatherer != nullptr)
        gatherer->Add(text);
    else
        Messages().Info(text);
}

GatheredInfos::GatheredInfos() : outer_(gatherer) {
    gatherer = this;
}

GatheredInfos::~GatheredInfos() {
    gatherer = outer_;
}

void ShowAdvice(const std::string& text, const std::string& key, int page) {
    if (ReadPreference(prefsection::ShowMessages, key, prefdefault::Yes) == "N") return;
    // A failed write only means the advice shows again next time.
    if (Messages().Advice(text, page)) WritePreference(prefsection::ShowMessages, key, "N");
}

bool ShowMissingFile(const std::string& path) {
    if (FileExists(path)) return true;
    Messages().Error("Error", "Cannot find file:\r" + path +
                                  "\rCopy the file into the directory that above is specified"
                                  "\ror reinstall the program.");
    // A program that cannot run must not look as if it ended well.
    Messages().ExitProgram(MissingFileExitCode);
    return false;
}

bool OpenLink(const std::string& kind, const std::string& address) {
    const std::string upper = UpperAscii(kind);
    if (upper == "EMAIL") return Links().Open("mailto:" + address);
    if (upper == "HTTP") {
        // The scheme test is exact: "HTTPS://..." gets the prefix as well.
        if (StartsWith(address, "http://") || StartsWith(address, "https://"))
            return Links().Open(address);
        return Links().Open("http://" + address);
    }
    ShowInfo("Error in parameters");
    return false;
}

bool FontInstalled(const std::string& name) {
    const QString wanted = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families)
        if (family.compare(wanted, Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace kel
