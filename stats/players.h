// The players: the list of up to twenty names in the preferences, the current player,
// the players dialog where they are added, renamed (with every record of theirs),
// deleted and chosen, its name-entry dialog, the player lists of other dialogs, and the
// one-time check of stored names at the first activation.
#pragma once

#include "shell/advanced_form.h"

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace kel {

inline constexpr int MaxPlayers = 20;
inline constexpr int PlayersHelpContext = 1002;

inline constexpr const char* ForbiddenPlayerCharactersText =
    "A Player name cannot contain any of the following characters: \\ / : * ? \" < > |";
inline constexpr const char* EnterOneCharacterText = "Please enter at least 1 character.";
inline constexpr const char* DuplicatePlayerText = "This player name already exists.";
inline constexpr const char* TooManyPlayersText =
    "There are already 20 players: no more can be added.\rPlease delete a player first.";

// Why the name cannot be a player's name (the message to show); empty when it can.
std::string PlayerNameProblem(const std::string& name);
// Replaces the items with the players (ReadPlayers) and selects the current player.
void FillPlayersList(QComboBox* items);

// The name-entry dialog: a new player or a new name.
class TfrmPlayers2 : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmPlayers2(bool newPlayer, QWidget* owner = nullptr);
    QLineEdit* edtOperatore = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    // The name typed, blanks at both ends removed: Latin-1, with any character beyond
    // it kept (wide_text.h) so that the refusal can name it.
    std::string Name() const;
};

class TfrmPlayers : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmPlayers(QWidget* owner = nullptr);

    QListWidget* lboOperatori = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QToolButton* tbNew = nullptr;
    QToolButton* tbEdit = nullptr;
    QToolButton* tbDelete = nullptr;
    QLabel* lblRename1 = nullptr;
    QLabel* lblRename2 = nullptr;

    // True when every listed name is valid; otherwise tells the player about the first
    // invalid one, selects it and gives false.
    bool CheckPlayerNames();
    // Adds a player (new) or renames the selected one.
    void EditPlayerName(bool newPlayer);
    void DeletePlayer();
    bool IsDuplicatePlayerName(const std::string& name) const;
    // Makes the player current, writing the list when it changed.
    void SavePlayers(const std::string& name);
    void UpdatePlayerButtons();
    // Select (the default button and a double click).
    void btnOKClick();

    // The names in list order.
    std::vector<std::string> Players() const;
    std::string SelectedPlayer() const;
    // Whether Select changed the current player.
    bool PlayerChanged = false;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetPlayers(const std::vector<std::string>& names, const std::string& selected);
    // The name-entry dialog until a name passes the checks; nullopt for Cancel.
    std::optional<std::string> AskName(bool newPlayer, const std::string& current);

    std::string startPlayer_;
    bool changed_ = false;
    bool saveOnClose_ = false;
};

// File "&Players..." and the chooser's "Players...": the players dialog, modal. After a
// change of player the table is cleared and, unless the chooser is showing, the chooser
// opens for the new player. True when the current player changed.
bool ShowPlayersDialog(QWidget* owner);
// The first activation's check, once per installation ("Players_Names_V01"): a stored
// name that cannot be a player's name is reported and the dialog stays until it is
// renamed.
void CheckPlayerNamesOnce(QWidget* owner);

} // namespace kel
