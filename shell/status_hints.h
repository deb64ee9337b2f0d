// What the status bar says about the pile under the pointer: its kind, how many piles of
// that kind the game has, its cards, the rule for building on it or what a click on it
// does, and the redeals left; the pile-size hint panel that opens next to the pointer
// once it rests; and the drawing of the two owner-drawn panels (the kind with its
// picture, the rule text with suit pictures). The rule sentence is composed from the
// game's rule parameters; a text of the rule file kelr.dat replaces it where it has one.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

class QFontMetrics;
class QPainter;
class QRect;

namespace kel {

class TfrmMain;

// The texts of one hint.
struct StatusHint {
    std::string Kind;        // panel 0: "Stock", "Waste", "Foundation", "Tableau", "Reserve"
    std::string PileCount;   // panel 1: piles of the kind, or the rule file's code
    std::string Cards;       // panel 2: "12 cards"
    std::string Rule;        // panel 3: the rule sentence or click hint
    std::string RedealShort; // the redeal panel under the pile-size hint
    std::string RedealLong;  // panel 4
    int CardCount = 0;
    bool OnPile = false;
    bool OnStock = false;
};

// "Build down in alternating colors (ex. 10 [d] on Jack [c][s])": the sentence of a
// pile's suit rule and direction; override, when not -1, replaces the suit rule.
std::string BuildRuleSentence(int suitRule, int direction, int overrideSuitRule);

// The hint for the named pile ("Mazzo", "Fila03", ...; empty for no pile) of the current
// game, rule-file texts applied.
StatusHint ComposeStatusHint(const std::string& pileName);

// The rule file's value of the plain key ("0012T003"); false when the file, the section
// or the key is missing.
bool ReadRuleText(const std::string& plainKey, std::string& value);

// The top-left corner of the pile-size hint (size) for the pointer at (x, y) on a table
// of that size: beside the pointer, to the left of it near the right edge and above it
// near the bottom edge; on the stock the redeal panel (redealHeight) goes along below.
QPoint PileSizeHintPlace(int x, int y, QSize size, int redealHeight, QSize table, bool onStock);

// The status bar (and, with atHoverPoint, the pile-size hint at the last pointer place)
// for the table point.
void UpdateStatusHint(TfrmMain& window, bool atHoverPoint, int x, int y);

// The pieces of a rule text in drawing order: text, or the resource name of a suit picture
// for each "[h]" "[d]" "[c]" "[s]"; any other three characters from a "[" are dropped.
struct StatusTextPiece {
    QString Text;
    std::string Picture;
};
std::vector<StatusTextPiece> SplitStatusText(const QString& text);

// Panel 3: the text at (left + 3, y), each suit token "[h]" "[d]" "[c]" "[s]" drawn as its
// picture; any other three characters from a "[" are dropped. y is the text's top. A text
// longer than the panel ends in "..." at its right edge rather than in half a letter.
void DrawStatusText(QPainter& painter, const QString& text, const QRect& rect, int y);
// How wide DrawStatusText draws the text, suit pictures included (the 3-pixel indent not).
int StatusTextWidth(const QFontMetrics& metrics, const QString& text);
// Panel 0: the kind's picture at (left + 3, y) and the text after it.
void DrawPileKindPanel(QPainter& painter, const QString& text, const QRect& rect, int y);

} // namespace kel
