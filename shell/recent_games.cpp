#include "shell/recent_games.h"

#include "core/globals.h"
#include "core/main_game.h"
#include "core/preferences.h"
#include "core/util1.h"
#include "shell/family_icons.h"
#include "shell/fast_search.h"
#include "shell/game_groups.h"
#include "shell/open_game.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>

namespace kel {

namespace {

constexpr std::size_t kNameWidth = 50;

void WriteRecentList(const char* section, const std::vector<std::string>& values) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < RecentListLength; ++i)
        entries.emplace_back(RecentGameKey(i + 1), i < static_cast<int>(values.size())
                                                       ? values[static_cast<std::size_t>(i)]
                                                       : std::string());
    WritePreferences(section, entries);
}

// One recent game as the merge sorts it: name padded to 50, family (3), number (4).
struct RecentEntry {
    std::string Name;
    int Family = -1;
    int Number = -1;
    std::string Sorted;
};

std::vector<RecentEntry> RecentEntries(const std::vector<std::string>& numbers) {
    std::vector<RecentEntry> entries;
    for (const std::string& text : numbers) {
        if (text.empty()) break;
        if (!IsDigitsOnly(TrimRightSpaces(text))) continue;
        RecentEntry entry;
        entry.Number = std::stoi(TrimRightSpaces(text));
        MainGame.GameNameFromNumber(entry.Number, entry.Name);
        // A deleted custom game has no name any more.
        if (entry.Name.empty()) continue;
        entry.Family = MainGame.GameTypeFromNumber(entry.Number);
        entry.Sorted = PadRight(entry.Name, kNameWidth);
        entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RecentEntry& a, const RecentEntry& b) {
                         return TextLessNoCase(a.Sorted, b.Sorted);
                     });
    return entries;
}

bool FastSearchShowsRecents() {
    return frmFastSearch != nullptr && MainGame.FastSearchType == FastSearchRecentGames;
}

QTreeWidget* ChooserRecentsTree() {
    // Only a shown list follows at once; the chooser merges the list when it shows it.
    QTreeWidget* tree = frmOpenGame ? frmOpenGame->MadeTree(RecentsTree) : nullptr;
    return tree && !tree->isHidden() ? tree : nullptr;
}

} // namespace

std::vector<std::string> ReadRecentList(const char* section) {
    std::vector<std::string> keys;
    for (int i = 1; i <= RecentListLength; ++i)
        keys.push_back(RecentGameKey(i));
    return ReadPreferences(section, keys, "");
}

void AddToLastPlayed(int gameNumber) {
    std::vector<std::string> values = ReadRecentList(prefsection::LastPlayedGames);
    const std::string number = IntToStrZero(gameNumber, 4);
    if (std::find(values.begin(), values.end(), number) != values.end()) return;
    values.insert(values.begin(), number);
    values.resize(RecentListLength);
    WriteRecentList(prefsection::LastPlayedGames, values);
    FillLastPlayedTree(&values, -1);
}

void RemoveFromLastPlayed(int gameNumber) {
    std::vector<std::string> values = ReadRecentList(prefsection::LastPlayedGames);
    const auto found = std::find(values.begin(), values.end(), IntToStrZero(gameNumber, 4));
    if (found == values.end()) return;
    values.erase(found);
    values.emplace_back();
    WriteRecentList(prefsection::LastPlayedGames, values);
}

void RememberDealNumber(const std::string& dealNumber) {
    if (dealNumber.empty()) return;
    std::vector<std::string> values = ReadRecentList(prefsection::GameNumbers);
    values.erase(std::remove(values.begin(), values.end(), dealNumber), values.end());
    values.insert(values.begin(), dealNumber);
    values.resize(RecentListLength);
    WriteRecentList(prefsection::GameNumbers, values);
}

void MergeRecentGames(QTreeWidget* tree, const std::vector<std::string>& numbers) {
    if (!tree) return;
    const std::vector<RecentEntry> entries = RecentEntries(numbers);
    const bool marks = ChooserWonLostMarksShown();
    for (const RecentEntry& entry : entries) {
        const QString name = QString::fromLatin1(entry.Name.c_str());
        int place = tree->topLevelItemCount();
        bool present = false;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QString text = tree->topLevelItem(i)->text(0);
            if (text == name) {
                present = true;
                break;
            }
            if (place == tree->topLevelItemCount() && text > name) place = i;
        }
        if (present) continue;
        auto* node = new QTreeWidgetItem();
        node->setText(0, name);
        SetNodeId(node, entry.Number);
        SetGameNodeIcon(entry.Number, FamilySlotOfCode(entry.Family), node, marks);
        tree->insertTopLevelItem(place, node);
    }
    // Every node that names no recent game any more goes (a game pushed out, a deleted
    // custom game), not only the first one.
    for (int i = tree->topLevelItemCount() - 1; i >= 0; --i) {
        const std::string text = tree->topLevelItem(i)->text(0).toLatin1().toStdString();
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&](const RecentEntry& e) { return e.Name == text; });
        if (!listed) delete tree->takeTopLevelItem(i);
    }
    tree->viewport()->update();
}

void FillLastPlayedTree(const std::vector<std::string>* list, int selectGame) {
    QTreeWidget* fastSearch = FastSearchShowsRecents() ? frmFastSearch->trvFastSearch : nullptr;
    QTreeWidget* chooser = ChooserRecentsTree();
    if (!fastSearch && !chooser) return;
    const std::vector<std::string> numbers =
        list ? *list : ReadRecentList(prefsection::LastPlayedGames);
    MergeRecentGames(fastSearch, numbers);
    MergeRecentGames(chooser, numbers);
    if (chooser && selectGame >= 0)
        if (QTreeWidgetItem* node = FindNodeById(chooser, selectGame))
            chooser->setCurrentItem(node);
}

} // namespace kel
