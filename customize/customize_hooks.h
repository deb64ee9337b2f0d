// The dialogs the Customize and advanced options dialogs open that other modules own:
// the card-set wizard and the picture cropper that make the player's own card sets and
// decks, and the Clear values dialog of the records. Each owner installs its dialog; the
// buttons and menu items that open a dialog nobody installed stay disabled.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace kel {

struct CustomizeHooks {
    // The card-set wizard: the name of the card set it saved, empty when none was saved.
    std::function<std::string(QWidget* owner)> AddCardSet;
    // The picture cropper for a card back: the name of the deck it saved, empty when
    // none (also when it could not load a picture and so was never shown).
    std::function<std::string(QWidget* owner)> AddDeck;
    // The Clear values dialog (its effect is immediate, whatever the opener does next).
    std::function<void(QWidget* owner)> ShowClearValues;
};

// Installs the hooks (a copy); an empty struct removes them all.
void SetCustomizeHooks(const CustomizeHooks& hooks);
const CustomizeHooks& InstalledCustomizeHooks();

} // namespace kel
