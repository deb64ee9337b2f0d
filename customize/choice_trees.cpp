#include "customize/choice_trees.h"

#include "core/data_folder.h"
#include "core/message_boxes.h"
#include "core/preferences.h"
#include "core/private_profile.h"
#include "core/qt_text.h"
#include "core/text_lines.h"
#include "core/util1.h"
#include "render/card_sets.h"
#include "shell/game_groups.h"
#include "shell/res_image.h"

#include <QBrush>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <utility>

namespace kel {

namespace {

constexpr int IdRole = Qt::UserRole;
constexpr int ImageRole = Qt::UserRole + 1;
constexpr int SelectedImageRole = Qt::UserRole + 2;

struct DesignedItem {
    const char* text;
    int id;
};

struct DesignedGroup {
    const char* text;
    int id;
    std::vector<DesignedItem> items;
};

// The groups after "Customized", each with its items, as the tree shows them.
void BuildDesigned(QTreeWidget* tree, const std::vector<DesignedGroup>& groups, int itemImage,
                   const std::vector<QPixmap>& images) {
    tree->clear();
    NewChoiceNode(tree, nullptr, CustomizedGroupText, CustomizedGroupId, ImageGroup,
                  ImageGroupSelected, images);
    for (const DesignedGroup& group : groups) {
        const int selected = group.id == ClassicsGroupId ? ImageGroup : ImageGroupSelected;
        QTreeWidgetItem* node =
            NewChoiceNode(tree, nullptr, group.text, group.id, ImageGroup, selected, images);
        for (const DesignedItem& item : group.items)
            NewChoiceNode(tree, node, item.text, item.id, itemImage, itemImage, images);
    }
}

QTreeWidgetItem* CustomizedGroupOf(QTreeWidget* tree) {
    QTreeWidgetItem* group = FindChoiceNode(tree, CustomizedGroupId);
    if (!group)
        ShowInfo(NodeNotFoundText);
    else
        while (group->childCount() > 0)
            delete group->child(group->childCount() - 1);
    return group;
}

bool FillCustomPictures(QTreeWidget* tree, const char* folder, const char* extension,
                        const char* placeholder, const std::vector<QPixmap>& images) {
    QTreeWidgetItem* group = CustomizedGroupOf(tree);
    if (!group) return false;
    const std::vector<std::string> names = CustomPictureNames(folder, extension);
    for (const std::string& name : names)
        NewChoiceNode(tree, group, name, CustomItemId, ImageCardItem, ImageCardItem, images);
    if (names.empty() && placeholder)
        NewChoiceNode(tree, group, placeholder, CustomizedPlaceholderId, ImageCardItem,
                      ImageCardItem, images);
    return true;
}

std::string CustomBackgroundKey(int n) {
    return CustomizedBackgroundsKeyPrefix + IntToStrZero(n, 3);
}

// One section of an INI-style catalogue: its name and the values of its keys in order.
struct CatalogueSection {
    std::string name;
    std::vector<std::string> values;
};

std::string Trimmed(const std::string& text) {
    return TrimLeftSpaces(TrimRightSpaces(text));
}

std::vector<CatalogueSection> ReadCatalogueSections(const std::string& path) {
    std::vector<CatalogueSection> sections;
    ForEachTextFileLine(path, [&](std::string_view raw) {
        const std::string line = Trimmed(std::string(raw));
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            sections.push_back({line.substr(1, line.size() - 2), {}});
            return;
        }
        const std::size_t equals = line.find('=');
        if (sections.empty() || equals == std::string::npos || line[0] == ';') return;
        const std::string value = Trimmed(line.substr(equals + 1));
        if (!value.empty()) sections.back().values.push_back(value);
    });
    return sections;
}

// The group of an add-on section: the first group at or after its name in ordinal order,
// or a new group in that place.
QTreeWidgetItem* AddOnGroup(QTreeWidget* tree, const std::string& section,
                            const std::vector<QPixmap>& images) {
    for (QTreeWidgetItem* node : ChoiceNodesInOrder(tree)) {
        if (node->childCount() == 0) continue;
        const std::string text = ChoiceNodeText(node);
        if (text == section) return node;
        if (text > section) {
            auto* group = new QTreeWidgetItem;
            group->setText(0, Latin1(section));
            group->setData(0, IdRole, 0);
            SetChoiceNodeImages(group, ImageGroup, ImageGroupSelected, images);
            if (QTreeWidgetItem* parent = node->parent())
                parent->insertChild(parent->indexOfChild(node), group);
            else
                tree->insertTopLevelItem(tree->indexOfTopLevelItem(node), group);
            return group;
        }
    }
    return NewChoiceNode(tree, nullptr, section, 0, ImageGroup, ImageGroupSelected, images);
}

} // namespace

std::vector<QPixmap> LoadImageList(const std::vector<std::string>& names) {
    std::vector<QPixmap> images;
    for (const std::string& name : names)
        images.push_back(LoadResSeeThrough(name));
    return images;
}

int ChoiceNodeId(const QTreeWidgetItem* node) {
    if (!node) return -1;
    const QVariant id = node->data(0, IdRole);
    return id.isValid() ? id.toInt() : -1;
}

int ChoiceNodeImage(const QTreeWidgetItem* node) {
    if (!node) return NoImage;
    const QVariant image = node->data(0, ImageRole);
    return image.isValid() ? image.toInt() : NoImage;
}

int ChoiceNodeSelectedImage(const QTreeWidgetItem* node) {
    if (!node) return NoImage;
    const QVariant image = node->data(0, SelectedImageRole);
    return image.isValid() ? image.toInt() : NoImage;
}

void SetChoiceNodeImages(QTreeWidgetItem* node, int image, int selectedImage,
                         const std::vector<QPixmap>& images) {
    if (!node) return;
    node->setData(0, ImageRole, image);
    node->setData(0, SelectedImageRole, selectedImage);
    const auto pictureAt = [&](int index) {
        if (index < 0 || index >= static_cast<int>(images.size())) return QPixmap();
        return images[static_cast<std::size_t>(index)];
    };
    QIcon icon;
    if (image == NoImage && !images.empty() && !images.front().isNull()) {
        // No picture still takes a picture's room, so that the texts stay in line.
        QPixmap blank(images.front().size());
        blank.fill(Qt::transparent);
        icon.addPixmap(blank, QIcon::Normal);
    }
    if (const QPixmap normal = pictureAt(image); !normal.isNull())
        icon.addPixmap(normal, QIcon::Normal);
    if (const QPixmap selected = pictureAt(selectedImage); !selected.isNull())
        icon.addPixmap(selected, QIcon::Selected);
    node->setIcon(0, icon);
    const bool excluded = image == ImageCardItemExcluded || image == ImageBackgroundItemExcluded;
    if (excluded)
        node->setForeground(
            0, QGuiApplication::palette().brush(QPalette::Disabled, QPalette::WindowText));
    else
        node->setData(0, Qt::ForegroundRole, QVariant());
}

QTreeWidgetItem* NewChoiceNode(QTreeWidget* tree, QTreeWidgetItem* parent, const std::string& text,
                               int id, int image, int selectedImage,
                               const std::vector<QPixmap>& images) {
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, Latin1(text));
    node->setData(0, IdRole, id);
    SetChoiceNodeImages(node, image, selectedImage, images);
    return node;
}

std::vector<QTreeWidgetItem*> ChoiceNodesInOrder(QTreeWidget* tree) {
    std::vector<QTreeWidgetItem*> nodes;
    if (!tree) return nodes;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        nodes.push_back(*it);
    return nodes;
}

bool IsChoiceItem(const QTreeWidgetItem* node) {
    const int id = ChoiceNodeId(node);
    return node && (id > 0 || id == CustomItemId || id == AddOnItemId);
}

QTreeWidgetItem* FindChoiceNode(QTreeWidget* tree, int id) {
    for (QTreeWidgetItem* node : ChoiceNodesInOrder(tree))
        if (ChoiceNodeId(node) == id) return node;
    return nullptr;
}

QTreeWidgetItem* FindChoiceNodeByText(QTreeWidget* tree, const std::string& text, bool ignoreCase) {
    const QString wanted = Latin1(text);
    const Qt::CaseSensitivity sensitivity = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (QTreeWidgetItem* node : ChoiceNodesInOrder(tree))
        if (node->text(0).compare(wanted, sensitivity) == 0) return node;
    return nullptr;
}

std::string ChoiceNodeText(const QTreeWidgetItem* node) {
    return node ? node->text(0).toLatin1().toStdString() : std::string();
}

void BuildCardSetTree(QTreeWidget* tree, const std::vector<QPixmap>& images) {
    BuildDesigned(
        tree,
        {{"Large size", 0, {{"Classic large 1", 4}}},
         {"Normal size",
          0,
          {{"Default", 1}, {"Classic 1", 2}, {"Classic 2", 5}, {"Classic 3 (16 colors)", 3}}},
         {"Small size", 0, {{"Classic small 1", 6}}}},
        ImageCardItem, images);
}

void BuildDeckTree(QTreeWidget* tree, const std::vector<QPixmap>& images) {
    BuildDesigned(
        tree,
        {{"Animals", 0, {{"Eagle", 18}, {"Horse", 27}, {"Penguin", 24}, {"Tropical fish", 19}}},
         {"Children", 0, {{"Dragon", 4}, {"Flowers", 5}, {"Snowman", 3}, {"Teddy bear", 13}}},
         {"Classics",
          ClassicsGroupId,
          {{"Classic blue", 7}, {"Classic orange", 9}, {"Classic red", 8}, {"Sun", 10}}},
         {"Famous pictures",
          0,
          {{"Botticelli", 16},
           {"Goya", 2},
           {"Leonardo da Vinci", 1},
           {"Renoir", 28},
           {"Van Gogh", 12}}},
         {"Flowers", 0, {{"Flower", 15}, {"Roses", 14}}},
         {"Geometric", 0, {{"Plaiting", 11}, {"Plaiting 02", 6}, {"Stars", 17}}},
         {"Nature",
          0,
          {{"Clouds", 21},
           {"Hills", 26},
           {"Lake", 20},
           {"Mountains", 23},
           {"Mountains 02", 25},
           {"Sea", 22}}}},
        ImageCardItem, images);
}

void BuildBackgroundTree(QTreeWidget* tree, const std::vector<QPixmap>& images) {
    BuildDesigned(
        tree,
        {{"Colors",
          0,
          {{"(Custom color)", CustomColourId},
           {"Blue", 16711680},
           {"Green", 32768},
           {"Navy", 8388608},
           {"Olive", 32896},
           {"Teal", 8421376},
           {"White", 16777215}}},
         {"Colors fantasy",
          0,
          {{"Fantasy", 279},
           {"Fantasy 02", 271},
           {"Fantasy 03", 283},
           {"Fantasy 04", 275},
           {"Puzzle", 316}}},
         {"Fractal", 0, {{"Fractal", 322}, {"Fractal 02", 286}}},
         {"Geometricals",
          0,
          {{"Cane-brake", 104},
           {"Cloth", 103},
           {"Labyrinth", 278},
           {"Moquette", 102},
           {"Parquet", 101},
           {"Thousand rows", 105},
           {"Zigzag", 276}}},
         {"Marbles",
          0,
          {{"Granite", 262}, {"Marble", 263}, {"Marble 02", 261}, {"Marble 03", 260}}},
         {"Metal", 0, {{"Metal blue", 272}, {"Metal gold", 287}, {"Ribbon", 301}}},
         {"Nature",
          0,
          {{"Clouds", 274},
           {"Meadow", 324},
           {"River's stones", 281},
           {"Starry sky", 282},
           {"Water", 257}}},
         {"Others",
          0,
          {{"Bubbles", 265},
           {"Reticular", 273},
           {"Floor", 285},
           {"Letters", 284},
           {"Spheres in the sky", 307},
           {"Wax", 299},
           {"Fantasy", 310}}},
         {"Paper", 0, {{"Fold paper", 303}, {"Wall-paper", 259}}},
         {"Patterns",
          0,
          {{"Pattern", 302}, {"Pattern 02", 318}, {"Pattern 03", 319}, {"Pattern 04", 320}}},
         {"Surfaces",
          0,
          {{"Glass", 297},
           {"Surface", 264},
           {"Surface 02", 293},
           {"Surface 03", 291},
           {"Surface 04", 290},
           {"Surface 05", 292},
           {"Surface 06", 288},
           {"Surface 07", 295},
           {"Surface 08", 306}}},
         {"Tissue",
          0,
          {{"Carpet", 267},
           {"Cloth", 317},
           {"Straw", 258},
           {"Linen", 268},
           {"Moquette", 296},
           {"Moquette 02", 321},
           {"Moquette 03", 266}}},
         {"Walls", 0, {{"Brick wall", 304}, {"Brick wall 02", 305}, {"Stone wall", 308}}},
         {"Wood",
          0,
          {{"Carved wood", 270},
           {"Cork", 309},
           {"Dark brown", 315},
           {"Dark brown 02", 314},
           {"Light", 269},
           {"Light 02", 313},
           {"Light brown", 312},
           {"Parquet", 311},
           {"Ply-wood", 289}}}},
        ImageBackgroundItem, images);
}

std::string BuiltInCardSetKey(int id) {
    static const char* const keys[] = {"001B", "002B", "003B", "001S", "005B", "003M", "003L"};
    return id >= 1 && id <= 7 ? keys[id - 1] : std::string();
}

std::string BackgroundDisplayText(const std::string& path) {
    const std::string slashed = ToSlashSeparators(path);
    const std::size_t cut = slashed.rfind('/');
    if (cut == std::string::npos) return path + " ()";
    return path.substr(cut + 1) + " (" + path.substr(0, cut + 1) + ")";
}

std::vector<std::string> ReadCustomBackgroundTexts() {
    std::vector<std::string> texts;
    for (int n = 0; n < 1000; ++n) {
        const std::string value = TrimRightSpaces(ReadPreference(
            prefsection::CustomizedBackgrounds, CustomBackgroundKey(n), std::string()));
        if (value.empty()) break;
        texts.push_back(value);
    }
    return texts;
}

void AddCustomBackgroundKey(const std::string& displayText) {
    for (int n = 0; n < 1000; ++n) {
        if (!ReadPreference(prefsection::CustomizedBackgrounds, CustomBackgroundKey(n),
                            std::string())
                 .empty())
            continue;
        WritePreference(prefsection::CustomizedBackgrounds, CustomBackgroundKey(n), displayText);
        return;
    }
}

void DeleteCustomBackgroundKeys(const std::string& displayText) {
    const std::vector<std::string> texts = ReadCustomBackgroundTexts();
    const std::string file = PreferencesFilePath();
    for (std::size_t n = 0; n < texts.size(); ++n)
        ProfileDeleteKey(file, prefsection::CustomizedBackgrounds, CustomBackgroundKey(int(n)));
    int next = 0;
    for (const std::string& text : texts)
        if (text != displayText)
            WritePreference(prefsection::CustomizedBackgrounds, CustomBackgroundKey(next++), text);
}

std::vector<std::string> CustomPictureNames(const char* folder, const char* extension) {
    std::vector<std::string> names;
    const QDir dir(Latin1(ResolveDataFile(folder)));
    if (!dir.exists()) return names;
    const QString ending = QString::fromLatin1(extension);
    QStringList files = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        if (!file.endsWith(ending, Qt::CaseInsensitive)) continue;
        const std::string name =
            TrimRightSpaces(file.left(file.size() - ending.size()).toLatin1().toStdString());
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

bool FillCustomBackgrounds(QTreeWidget* tree, const std::vector<QPixmap>& images) {
    QTreeWidgetItem* group = CustomizedGroupOf(tree);
    if (!group) return false;
    const std::vector<std::string> texts = ReadCustomBackgroundTexts();
    for (const std::string& text : texts)
        NewChoiceNode(tree, group, text, CustomItemId, ImageBackgroundItem, ImageBackgroundItem,
                      images);
    if (texts.empty())
        NewChoiceNode(tree, group, AddBackgroundHintText, CustomizedPlaceholderId,
                      ImageBackgroundItem, ImageBackgroundItem, images);
    return true;
}

bool FillCustomDecks(QTreeWidget* tree, const std::vector<QPixmap>& images) {
    return FillCustomPictures(tree, CustomDecksFolder, CustomDeckExtension, AddDeckHintText,
                              images);
}

bool FillCustomCardSets(QTreeWidget* tree, const std::vector<QPixmap>& images) {
    return FillCustomPictures(tree, CustomCardSetsFolder, CustomCardSetExtension, nullptr, images);
}

void AddAddOnItems(QTreeWidget* tree, const char* catalogueFile,
                   const std::vector<QPixmap>& images) {
    for (const CatalogueSection& section : ReadCatalogueSections(AddOnFilePath(catalogueFile))) {
        QTreeWidgetItem* group = AddOnGroup(tree, section.name, images);
        for (const std::string& text : section.values) {
            auto* item = new QTreeWidgetItem;
            item->setText(0, Latin1(text));
            item->setData(0, IdRole, AddOnItemId);
            SetChoiceNodeImages(item, ImageGroup, ImageGroup, images);
            int at = group->childCount();
            for (int i = 0; i < group->childCount(); ++i)
                if (ChoiceNodeText(group->child(i)) > text) {
                    at = i;
                    break;
                }
            group->insertChild(at, item);
        }
    }
}

} // namespace kel
