#include "shell/family_icons.h"

#include "core/globals.h"
#include "core/main_game.h"
#include "core/resource_library.h"
#include "shell/res_image.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <map>
#include <optional>
#include <utility>

namespace kel {
namespace {

// Per-node data kept beside the text: the id and the two picture indexes.
constexpr int NodeIdRole = Qt::UserRole;
constexpr int NodeImageRole = Qt::UserRole + 1;
constexpr int NodeSelectedImageRole = Qt::UserRole + 2;

// In table order; the pictures are indexes of the image list.
constexpr std::array<FamilySlot, FamilySlotCount> kFamilies{{
    {12, -202005, 25, 52, 73, 98},     {2, -202010, 11, 42, 63, 88},
    {11, -202015, 12, 51, 72, 97},     {3, -202020, 13, 43, 64, 89},
    {4, -202025, 14, 44, 65, 90},      {5, -202030, 15, 45, 66, 91},
    {6, -202035, 16, 46, 67, 92},      {13, -202040, 34, 53, 74, 99},
    {7, -202045, 17, 47, 68, 93},      {8, -202050, 18, 48, 69, 94},
    {9, -202055, 19, 49, 70, 95},      {10, -202060, 20, 50, 71, 96},
    {14, -202070, 30, 54, 75, 100},    {15, -202080, 31, 55, 76, 101},
    {16, -202090, 32, 56, 77, 102},    {17, -202100, 33, 57, 78, 103},
    {18, -202110, 36, 58, 79, 104},    {19, -202120, 24, 59, 80, 105},
    {20, -202130, 37, 60, 81, 106},    {21, -202140, 38, 61, 82, 107},
    {22, -202150, 39, 62, 83, 108},    {800, 0, 23, 40, 41, 109},
    {23, -202160, 84, 85, 86, 87},     {24, -202170, 110, 111, 112, 113},
    {25, -202180, 114, 115, 116, 117}, {26, -202190, 118, 119, 120, 121},
    {27, -202200, 122, 123, 124, 125},
}};

std::array<std::string, ChooserImageCount> BuildImageNames() {
    std::array<std::string, ChooserImageCount> names;
    const char* fixed[][2] = {{"0", "TREE1"},    {"1", "TREE2"},    {"2", "N_TREE3"},
                              {"3", "N_TREE4"},  {"4", "N_TREE5"},  {"5", "F_TREE1"},
                              {"6", "F_TREE2"},  {"7", "S_TREE1"},  {"8", "S_TREE2"},
                              {"9", "D_TREE1"},  {"10", "D_TREE2"}, {"21", "C_TREE1"},
                              {"22", "C_TREE2"}, {"26", "T_TREE1"}, {"27", "T_TREE2"},
                              {"28", "I_TREE1"}, {"29", "I_TREE2"}, {"35", "TREE5_ORIGINAL_TYPE"}};
    for (const auto& entry : fixed)
        names[static_cast<std::size_t>(std::stoi(entry[0]))] = entry[1];
    // Every family's four pictures sit where its slot says.
    for (const FamilySlot& slot : kFamilies) {
        const std::string plain = CategoryResourceName(slot.FamilyCode);
        names[static_cast<std::size_t>(slot.PlainImage)] = plain;
        names[static_cast<std::size_t>(slot.WonImage)] = plain + "_WIN";
        names[static_cast<std::size_t>(slot.NoWinImage)] = plain + "_NOWIN";
        names[static_cast<std::size_t>(slot.NotPlayedImage)] = plain + "_NOPLAYED";
    }
    return names;
}

// The pictures loaded so far, by index.
std::vector<std::optional<QIcon>>& LoadedImages() {
    static std::vector<std::optional<QIcon>> images;
    return images;
}

// A node's picture as the image list gives it: the normal and the selected picture at
// 16 x 16 (a null icon when the list has neither).
QIcon MakeNodeIcon(int image, int selectedImage) {
    auto pictureAt = [](int index) {
        const QIcon picture = ChooserImage(index);
        return picture.isNull() ? QPixmap() : picture.pixmap(16, 16);
    };
    QIcon icon;
    const QPixmap normal = pictureAt(image);
    if (!normal.isNull()) icon.addPixmap(normal, QIcon::Normal);
    const QPixmap selected = pictureAt(selectedImage);
    if (!selected.isNull()) icon.addPixmap(selected, QIcon::Selected);
    return icon;
}

// The node pictures made so far, by their pair of pictures: a list of hundreds of games
// draws a few dozen distinct pictures, each made once.
std::map<std::pair<int, int>, QIcon>& MadeNodeIcons() {
    static std::map<std::pair<int, int>, QIcon> icons;
    return icons;
}

int nodeIconsMade = 0;

// The same picture, made when it is first drawn: a chooser fills every tree with
// hundreds of nodes when it is made, at start-up, and shows only a few of them, later.
class NodeIconEngine final : public QIconEngine {
public:
    NodeIconEngine(int image, int selectedImage) : image_(image), selectedImage_(selectedImage) {}

    QIconEngine* clone() const override { return new NodeIconEngine(*this); }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("KelvaronNodeIcon"); }

private:
    const QIcon& Icon() {
        if (!made_) {
            auto& made = MadeNodeIcons();
            const auto key = std::make_pair(image_, selectedImage_);
            auto found = made.find(key);
            if (found == made.end()) {
                found = made.emplace(key, MakeNodeIcon(image_, selectedImage_)).first;
                ++nodeIconsMade;
            }
            icon_ = found->second;
            made_ = true;
        }
        return icon_;
    }

    int image_;
    int selectedImage_;
    bool made_ = false;
    QIcon icon_;
};

GamePlayStateReader& PlayStateReader() {
    static GamePlayStateReader reader;
    return reader;
}

} // namespace

const std::array<std::string, ChooserImageCount>& ChooserImageNames() {
    static const std::array<std::string, ChooserImageCount> names = BuildImageNames();
    return names;
}

QIcon ChooserImage(int index) {
    if (index < 0 || index >= ChooserImageCount) return QIcon();
    std::vector<std::optional<QIcon>>& images = LoadedImages();
    if (images.empty()) images.resize(ChooserImageCount);
    std::optional<QIcon>& picture = images[static_cast<std::size_t>(index)];
    if (!picture)
        picture = QIcon(LoadResSeeThrough(ChooserImageNames()[static_cast<std::size_t>(index)]));
    return *picture;
}

const std::vector<QIcon>& ChooserImages() {
    static std::vector<QIcon> all;
    all.clear();
    all.reserve(ChooserImageCount);
    for (int index = 0; index < ChooserImageCount; ++index)
        all.push_back(ChooserImage(index));
    return all;
}

void ResetChooserImages() {
    LoadedImages().clear();
    MadeNodeIcons().clear();
}

int NodeIconsMade() {
    return nodeIconsMade;
}

const std::array<FamilySlot, FamilySlotCount>& FamilyTable() {
    return kFamilies;
}

int FamilySlotOfCode(int familyCode) {
    for (int i = 0; i < FamilySlotCount; ++i)
        if (kFamilies[static_cast<std::size_t>(i)].FamilyCode == familyCode) return i;
    return -1;
}

int FamilySlotOfGroup(int groupNodeId) {
    if (groupNodeId == 0) return -1;
    for (int i = 0; i < FamilySlotCount; ++i)
        if (kFamilies[static_cast<std::size_t>(i)].GroupNodeId == groupNodeId) return i;
    return -1;
}

void SetGamePlayStateReader(GamePlayStateReader reader) {
    PlayStateReader() = std::move(reader);
}

int ReadGamePlayState(int gameNumber) {
    return PlayStateReader() ? PlayStateReader()(gameNumber) : 0;
}

int GameNodeImage(int slot, bool showWonLost, int playState) {
    if (slot < 0 || slot >= FamilySlotCount) return -1;
    const FamilySlot& family = kFamilies[static_cast<std::size_t>(slot)];
    if (!showWonLost) return family.PlainImage;
    if (playState == 1) return family.WonImage;
    if (playState == 2) return family.NoWinImage;
    return family.NotPlayedImage;
}

int NodeId(const QTreeWidgetItem* node) {
    if (!node) return -1;
    const QVariant id = node->data(0, NodeIdRole);
    return id.isValid() ? id.toInt() : -1;
}

void SetNodeId(QTreeWidgetItem* node, int id) {
    if (node) node->setData(0, NodeIdRole, id);
}

int NodeImage(const QTreeWidgetItem* node) {
    return node ? node->data(0, NodeImageRole).toInt() : 0;
}

int NodeSelectedImage(const QTreeWidgetItem* node) {
    return node ? node->data(0, NodeSelectedImageRole).toInt() : 0;
}

void SetNodeImages(QTreeWidgetItem* node, int image, int selectedImage) {
    if (!node) return;
    node->setData(0, NodeImageRole, image);
    node->setData(0, NodeSelectedImageRole, selectedImage);
    node->setIcon(0, QIcon(new NodeIconEngine(image, selectedImage)));
}

void SetGameNodeIcon(int gameNumber, int slot, QTreeWidgetItem* node, bool showWonLost) {
    if (!node || slot < 0 || slot >= FamilySlotCount) return;
    const int state = showWonLost ? ReadGamePlayState(gameNumber) : 0;
    const int image = GameNodeImage(slot, showWonLost, state);
    SetNodeImages(node, image, image);
}

void SetGameIconInTree(QTreeWidget* tree, int gameNumber, int slot, bool showWonLost) {
    if (!tree) return;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (NodeId(*it) == gameNumber) SetGameNodeIcon(gameNumber, slot, *it, showWonLost);
}

void RefreshTreeIcons(QTreeWidget* tree, bool showWonLost) {
    if (!tree) return;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const int number = NodeId(*it);
        if (number < 0) continue;
        SetGameNodeIcon(number, FamilySlotOfCode(MainGame.GameTypeFromNumber(number)), *it,
                        showWonLost);
    }
}

} // namespace kel
