#include "shell/status_hints.h"

#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/ini_engine.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/qt_text.h"
#include "core/rule_params.h"
#include "core/rule_texts_file.h"
#include "core/scramble.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "shell/main_window.h"
#include "shell/res_image.h"
#include "shell/status_bar_panels.h"
#include "shell/table_view.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <array>
#include <map>

namespace kel {

namespace {

constexpr char kTopCardText[] =
    "The top card is available for play to the foundations or to the tableau";
constexpr int kTableauKindFilledSlots = 8;
// The pile-size hint keeps this far from the window's right and bottom edges.
constexpr int kHintEdgeMargin = 57;
constexpr int kRedealPanelGap = 5;

struct SuitPhrase {
    const char* Phrase;
    std::array<const char*, 3> Examples; // up, down, up or down
};

const std::array<SuitPhrase, 4> kSuitPhrases{{
    {" in suit",
     {"(ex. 2 [h] on Ace [h])", "(ex. 10 [s] on Jack [s])",
      "(ex. 10 [d] on 9 [d] or on Jack [d])"}},
    {" by the same color",
     {"(ex. 2 [h] on Ace [h][d])", "(ex. 10 [h] on Jack [h][d])",
      "(ex. 10 [d] on 9 [d][h] or on Jack [d][h])"}},
    {" regardless of suit",
     {"(ex. 2 [h] on Ace [h][c][d][s])", "(ex. 10 [d] on Jack [h][c][d][s])",
      "(ex. 10 [c] on any 9 or on any Jack)"}},
    {" in alternating colors",
     {"(ex. 2 [s] on Ace [h][d])", "(ex. 10 [d] on Jack [c][s])",
      "(ex. 10 [h] on 9 [c][s] or on Jack [c][s])"}},
}};

// Directions of the rule parameters: 0 down, 1 up, 2 either.
const char* DirectionWord(int direction) {
    switch (direction) {
    case 1:
        return "up";
    case 0:
        return "down";
    case 2:
        return "up or down";
    default:
        return "";
    }
}

// The example column of a direction: up, down, up or down.
int ExampleColumn(int direction) {
    switch (direction) {
    case 1:
        return 0;
    case 0:
        return 1;
    case 2:
        return 2;
    default:
        return -1;
    }
}

bool HasPrefix(const std::string& name, std::string_view prefix) {
    return name.rfind(prefix, 0) == 0;
}

int CardsIn(const std::string& pileName) {
    const std::string* line = PileLineByName(pileName);
    return line ? PileCellCount(*line) : 0;
}

// The cells of a tableau line that hold a card (the empty slots "000" left out).
int FilledCellCount(int tableauIndex) {
    const std::string& line = TableauPile(tableauIndex);
    int filled = 0;
    for (int i = 0; i < PileCellCount(line); ++i)
        if (PileCellCard(line, i) != 0) ++filled;
    return filled;
}

std::string StockHint(int cards) {
    if (cards > 0) {
        if (Rule(RuleStockImageMode) == 1) {
            const int perClick = Rule(RuleCardsPerStockClick);
            if (perClick == 1) return "Click to turn up one card at a time to the waste";
            if (perClick >= 2)
                return "Click to turn up " + std::to_string(perClick) +
                       " cards at a time to the waste";
            return {};
        }
        if (Rule(RuleTableauStockDeal) > 0)
            return "Click to deal a new row of cards to the tableau";
        if (Rule(RuleReserveStockDeal) > 0)
            return "Click to deal a new row of cards to the reserve";
        return {};
    }
    const int passes = Rule(RuleDealsAllowed);
    if (passes == -1 || MainGame.DealPass < passes) return "Click to redeal";
    return {};
}

char KindLetter(const std::string& kind) {
    if (kind == "Stock") return RuleKindStock;
    if (kind == "Waste") return RuleKindWaste;
    if (kind == "Foundation") return RuleKindFoundation;
    if (kind == "Tableau") return RuleKindTableau;
    return RuleKindReserve;
}

// The rule file's texts for the pile, where it has them.
void ApplyRuleFile(StatusHint& hint, int index) {
    const int game = CurrentGameNumber();
    if (index < 0 || game < 0) return;
    const std::string base = IntToStrZero(game, 4) + KindLetter(hint.Kind);
    std::string text;
    if (ReadRuleText(base + IntToStrZero(index + 1, 3), text) || ReadRuleText(base + "000", text))
        hint.Rule = text;
    std::string display;
    if (!ReadRuleText(base + "D" + IntToStrZero(index + 1, 2), display)) return;
    const std::size_t comma = display.find(',');
    if (comma == std::string::npos) {
        hint.Kind.clear();
        hint.PileCount = display.substr(0, 2);
    } else {
        hint.Kind = display.substr(0, comma);
        hint.PileCount = display.substr(comma + 1, 2);
    }
}

// The status bar repaints on every pointer move: its few pictures are read once.
QPixmap CachedPicture(const std::string& name) {
    static std::map<std::string, QPixmap> pictures;
    const auto found = pictures.find(name);
    if (found != pictures.end()) return found->second;
    const QPixmap picture = LoadResSeeThrough(name);
    if (!picture.isNull()) pictures.emplace(name, picture);
    return picture;
}

const char* SuitPictureName(const QString& token) {
    static const std::array<std::pair<const char*, const char*>, 4> names{{
        {"[h]", "SUIT_HEARTS"},
        {"[d]", "SUIT_DIAMONDS"},
        {"[c]", "SUIT_CLUBS"},
        {"[s]", "SUIT_SPADES"},
    }};
    for (const auto& [text, name] : names)
        if (token == QLatin1String(text)) return name;
    return nullptr;
}

QPixmap KindPicture(const QString& kind) {
    static const std::array<std::pair<const char*, const char*>, 5> names{{
        {"Stock", "STATUSBAR_STOCK"},
        {"Waste", "STATUSBAR_WASTE"},
        {"Foundation", "STATUSBAR_FOUNDATION"},
        {"Tableau", "STATUSBAR_TABLEAU"},
        {"Reserve", "STATUSBAR_RESERVE"},
    }};
    for (const auto& [text, name] : names)
        if (kind == QLatin1String(text)) return CachedPicture(name);
    return {};
}

// Places the pile-size hint (and on the stock the redeal panel) next to the pointer.
void ShowPileSizeHint(TfrmMain& window, const StatusHint& hint, int x, int y) {
    QFrame* size = window.pnlPilesSize;
    QFrame* redeals = window.pnlShowRedeals;
    size->hide();
    redeals->hide();
    window.lblPilesSize->setText(Latin1(hint.Cards));
    window.lblPilesSize->adjustSize();
    const TableView* table = window.imgSfondo;
    // The pointer's table point, where the widget shows it.
    const QPoint pointer = table->ToWidget(QPoint(x, y));
    const QPoint place = PileSizeHintPlace(pointer.x(), pointer.y(), size->size(),
                                           redeals->height(), table->size(), hint.OnStock);
    const int left = place.x();
    const int top = place.y();
    size->move(left, top);
    size->show();
    size->raise();
    size->repaint();
    if (!hint.OnStock) return;
    window.lblShowRedeals->setText(Latin1(hint.RedealShort));
    window.lblShowRedeals->adjustSize();
    redeals->move(left, top + size->height() + kRedealPanelGap);
    redeals->show();
    redeals->raise();
    redeals->repaint();
}

} // namespace

QPoint PileSizeHintPlace(int x, int y, QSize size, int redealHeight, QSize table, bool onStock) {
    int left = x;
    int top = y - size.height() + kHintEdgeMargin;
    if (left + size.width() > table.width() - kHintEdgeMargin) left = x - size.width() - 2;
    const int below = onStock ? redealHeight + kRedealPanelGap : 0;
    if (top + size.height() + below > table.height() - kHintEdgeMargin)
        top = y - size.height() - below - 2;
    return QPoint(left, top);
}

std::string BuildRuleSentence(int suitRule, int direction, int overrideSuitRule) {
    const int rule = overrideSuitRule != -1 ? overrideSuitRule : suitRule;
    if (rule == 4) return "The top card is available for play to the foundations ";
    if (rule < 0 || rule >= static_cast<int>(kSuitPhrases.size())) return " ";
    const SuitPhrase& phrase = kSuitPhrases[static_cast<std::size_t>(rule)];
    const int column = ExampleColumn(direction);
    const std::string example =
        column < 0 ? std::string() : phrase.Examples[static_cast<std::size_t>(column)];
    return std::string("Build ") + DirectionWord(direction) + phrase.Phrase + " " + example;
}

bool ReadRuleText(const std::string& plainKey, std::string& value) {
    const std::string path = ResolveFileInFolder(ProgramFolderPath, RuleTextsFileName);
    if (!FileExists(path)) return false;
    const std::string key = RuleTextsKey();
    std::string coded;
    try {
        if (!ReadIniValue(path, RuleTextsSection, "", AddKeyEncode(plainKey, key), coded))
            return false;
    } catch (const FileOpenError& error) {
        // A file that is there but cannot be read is told once; the composed texts stay.
        static bool told = false;
        if (!told) ShowInfo(error.what());
        told = true;
        return false;
    }
    value = SubKeyDecode(coded, key);
    return !value.empty();
}

StatusHint ComposeStatusHint(const std::string& pileName) {
    StatusHint hint;
    int index = -1;
    if (pileName == StockPileName) {
        hint.Kind = "Stock";
        index = 0;
        hint.PileCount = "1";
        hint.OnStock = true;
        hint.CardCount = CardsIn(pileName);
        hint.Rule = StockHint(hint.CardCount);
    } else if (pileName == WastePileName || pileName == DiscardPileName) {
        hint.Kind = "Waste";
        index = pileName == WastePileName ? 0 : 1;
        hint.PileCount = "1";
        hint.CardCount = CardsIn(pileName);
        if (index == 0) hint.Rule = kTopCardText;
    } else if (HasPrefix(pileName, TableauPrefix)) {
        hint.Kind = "Tableau";
        index = PileNumberFromName(pileName, TableauPrefix) - 1;
        hint.PileCount = std::to_string(Rule(RuleTableauCount));
        hint.CardCount = Rule(RuleTableauLayoutKind) == kTableauKindFilledSlots
                             ? FilledCellCount(index)
                             : CardsIn(pileName);
        hint.Rule =
            BuildRuleSentence(Rule(RuleTableauSuitRule + index), Rule(RuleTableauDirection + index),
                              Rule(RuleTableauSentenceSuitRule));
    } else if (HasPrefix(pileName, FoundationPrefix)) {
        hint.Kind = "Foundation";
        index = PileNumberFromName(pileName, FoundationPrefix) - 1;
        hint.PileCount = std::to_string(Rule(RuleFoundationCount));
        hint.CardCount = CardsIn(pileName);
        hint.Rule = BuildRuleSentence(Rule(RuleFoundationSuitRule + index),
                                      Rule(RuleFoundationDirection + index),
                                      Rule(RuleFoundationSentenceSuitRule));
    } else if (HasPrefix(pileName, ReservePrefix)) {
        hint.Kind = "Reserve";
        index = PileNumberFromName(pileName, ReservePrefix) - 1;
        hint.PileCount = std::to_string(Rule(RuleReserveCount));
        hint.CardCount = CardsIn(pileName);
        hint.Rule = kTopCardText;
    }
    hint.OnPile = !hint.Kind.empty();

    const int passes = Rule(RuleDealsAllowed);
    if (passes == -1) {
        hint.RedealShort = "Unlimited";
        hint.RedealLong = "Unlimited redeals";
    } else if (passes == 0) {
        hint.RedealShort = "none";
        hint.RedealLong = "No redeal";
    } else {
        // The first pass is no redeal: with three passes the first reads 0/2.
        hint.RedealShort = std::to_string(MainGame.DealPass - 1) + "/" + std::to_string(passes - 1);
        hint.RedealLong = hint.RedealShort + " redeals";
    }
    hint.Cards = std::to_string(hint.CardCount) + (hint.CardCount == 1 ? " card" : " cards");

    const bool playing = GetStateFlag(GameInProgress) != 0;
    if (!hint.OnPile || !playing) {
        hint.Kind.clear();
        hint.Cards.clear();
        hint.Rule.clear();
        if (!hint.OnPile) hint.PileCount.clear();
        if (!playing) {
            hint.RedealShort.clear();
            hint.RedealLong.clear();
        }
        return hint;
    }
    ApplyRuleFile(hint, index);
    return hint;
}

void UpdateStatusHint(TfrmMain& window, bool atHoverPoint, int x, int y) {
    if (!atHoverPoint && !window.coolBarStatusBar->isVisibleTo(window.imgSfondo)) return;
    if (atHoverPoint) {
        x = MainGame.HoverX;
        y = MainGame.HoverY;
    }
    CardId card = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    std::string pileName;
    if (x >= 0 || y >= 0) TableHitTest(x, y, card, left, top, right, bottom, true, pileName);
    const StatusHint hint = ComposeStatusHint(pileName);
    if (atHoverPoint && (!hint.OnPile || (hint.CardCount == 0 && !hint.OnStock))) return;
    if (!window.IsCursorOverTable()) return;
    if (atHoverPoint) ShowPileSizeHint(window, hint, x, y);

    StatusBarPanels& bar = *window.sbStatusBar;
    bar.SetPanelText(0, Latin1(hint.Kind));
    bar.SetPanelText(1, Latin1(hint.PileCount));
    bar.SetPanelText(2, Latin1(hint.Cards));
    bar.SetPanelText(3, Latin1(hint.Rule));
    bar.SetPanelText(4, Latin1(hint.RedealLong));
    if (hint.Kind.empty()) bar.repaint();
}

std::vector<StatusTextPiece> SplitStatusText(const QString& text) {
    std::vector<StatusTextPiece> pieces;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('['), at);
        const QString before = text.mid(at, open < 0 ? -1 : open - at);
        if (!before.isEmpty()) pieces.push_back({before, {}});
        if (open < 0) break;
        if (const char* picture = SuitPictureName(text.mid(open, 3)))
            pieces.push_back({QString(), picture});
        at = open + 3;
    }
    return pieces;
}

int StatusTextWidth(const QFontMetrics& metrics, const QString& text) {
    int width = 0;
    for (const StatusTextPiece& piece : SplitStatusText(text))
        width += piece.Picture.empty() ? metrics.horizontalAdvance(piece.Text)
                                       : CachedPicture(piece.Picture).width();
    return width;
}

void DrawStatusText(QPainter& painter, const QString& text, const QRect& rect, int y) {
    const QFontMetrics metrics = painter.fontMetrics();
    int x = rect.left() + 3;
    const int right = rect.right() + 1;
    const bool fits = x + StatusTextWidth(metrics, text) <= right;
    const QString ellipsis = QStringLiteral("...");
    for (const StatusTextPiece& piece : SplitStatusText(text)) {
        if (piece.Picture.empty()) {
            if (!fits && x + metrics.horizontalAdvance(piece.Text) > right) {
                painter.drawText(x, y + metrics.ascent(),
                                 metrics.elidedText(piece.Text, Qt::ElideRight, right - x));
                return;
            }
            painter.drawText(x, y + metrics.ascent(), piece.Text);
            x += metrics.horizontalAdvance(piece.Text);
            continue;
        }
        const QPixmap picture = CachedPicture(piece.Picture);
        if (picture.isNull()) continue;
        if (!fits && x + picture.width() + metrics.horizontalAdvance(ellipsis) > right) {
            painter.drawText(x, y + metrics.ascent(), ellipsis);
            return;
        }
        painter.drawPixmap(x, y + 2, picture);
        x += picture.width();
    }
}

void DrawPileKindPanel(QPainter& painter, const QString& text, const QRect& rect, int y) {
    const QString kind = text.trimmed();
    const QPixmap picture = KindPicture(kind);
    const int x = rect.left() + 3;
    if (!picture.isNull()) painter.drawPixmap(x, y, picture);
    painter.drawText(x + picture.width() + 3, y + painter.fontMetrics().ascent(), text);
}

} // namespace kel
