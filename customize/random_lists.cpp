#include "customize/random_lists.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/private_profile.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "customize/choice_trees.h"
#include "render/card_sets.h"
#include "shell/random_appearance.h"

#include <QFile>
#include <QString>
#include <QTreeWidgetItem>

#include <map>

namespace kel {

namespace {

QString Lower(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toLower();
}

bool IsBackgroundSection(const std::string& section) {
    return Lower(section).contains(QStringLiteral("background"));
}

bool IsCardsSection(const std::string& section) {
    return Lower(section).contains(QStringLiteral("cards"));
}

// The size letter of a [Cards] item: its group's words first, else its picture's size.
char SizeLetterOf(const QTreeWidgetItem* node) {
    const QTreeWidgetItem* parent = node->parent();
    if (!parent) return ' ';
    const QString group = parent->text(0).toLower();
    if (group.contains(QStringLiteral("normal"))) return 'B';
    if (group.contains(QStringLiteral("small"))) return 'M';
    if (group.contains(QStringLiteral("extra"))) return 'X';
    if (group.contains(QStringLiteral("large"))) return 'S';
    // The picture is measured as a customised set's file, whatever the flags say now.
    const std::string custom = GetCfg(CfgCustomCardSet);
    const std::string addOn = GetCfg(CfgAddOnCardSet);
    SetCfg(CfgCustomCardSet, "Y");
    SetCfg(CfgAddOnCardSet, "N");
    char letter = ' ';
    ProbeCardSetImage(CustomCardSetPath(ChoiceNodeText(node)), letter);
    SetCfg(CfgCustomCardSet, custom);
    SetCfg(CfgAddOnCardSet, addOn);
    return letter;
}

} // namespace

int IncludedImageOf(const std::string& section) {
    return IsBackgroundSection(section) ? ImageBackgroundItem : ImageCardItem;
}

int ExcludedImageOf(const std::string& section) {
    return IsBackgroundSection(section) ? ImageBackgroundItemExcluded : ImageCardItemExcluded;
}

std::string RandomListValue(const QTreeWidgetItem* node, const std::string& section) {
    const int image = ChoiceNodeImage(node);
    std::string value(1, image == IncludedImageOf(section)   ? 'y'
                         : image == ExcludedImageOf(section) ? 'n'
                                                             : ' ');
    const int id = ChoiceNodeId(node);
    if (IsCardsSection(section)) {
        value += SizeLetterOf(node);
        const std::string key = BuiltInCardSetKey(id);
        value += key.empty() ? std::to_string(id) : key.substr(0, 3);
    } else {
        value += ' ';
        value += std::to_string(id);
    }
    return value;
}

void WriteRandomList(QTreeWidget* tree, const std::string& section) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (QTreeWidgetItem* node : ChoiceNodesInOrder(tree))
        if (IsChoiceItem(node))
            entries.emplace_back(ChoiceNodeText(node), RandomListValue(node, section));
    ProfileReplaceSection(ResolveDataFile(RandomListsFileName), section, entries);
    const std::string marker = ResolveDataFile(RandomListsMarkerName);
    if (!FileExists(marker)) {
        QFile created(ToQtText(marker));
        created.open(QIODevice::WriteOnly);
    }
}

void ReadRandomList(QTreeWidget* tree, const std::string& section,
                    const std::vector<QPixmap>& images) {
    LineList lines;
    ProfileReadSectionValues(ResolveDataFile(RandomListsFileName), section, lines);
    std::map<QString, std::string> stored;
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            stored.emplace(Lower(line.substr(0, equals)), line.substr(equals + 1));
    }
    const int included = IncludedImageOf(section);
    const int excluded = ExcludedImageOf(section);
    for (QTreeWidgetItem* node : ChoiceNodesInOrder(tree)) {
        if (!IsChoiceItem(node)) continue;
        const auto found = stored.find(node->text(0).toLower());
        const std::string value = found == stored.end() ? std::string("y") : found->second;
        const int image = !value.empty() && value[0] == 'y' ? included : excluded;
        SetChoiceNodeImages(node, image, image, images);
    }
}

} // namespace kel
