#include "customize/sound_events.h"

namespace kel {

const std::array<SoundEvent, SoundEventCount>& SoundEvents() {
    static const std::array<SoundEvent, SoundEventCount> events = {{
        {1, "New game", "Actions", "Sounds_NewGame", CfgSoundNewGame, "New"},
        {2, "Redo", "Actions", "Sounds_Redo", CfgSoundRedo, "Redo"},
        {3, "Restart game", "Actions", "Sounds_Restart", CfgSoundRestart, "Restart"},
        {4, "Undo", "Actions", "Sounds_Undo", CfgSoundUndo, "Undo"},
        {5, "Automatic deal", "Cards", "Sounds_Shuffle", CfgSoundShuffle, "Shuffle"},
        {6, "Autoplay move", "Cards", "Sounds_Autoplay", CfgSoundAutoplay, "Autoplay"},
        {7, "Card down", "Cards", "Sounds_CardDown", CfgSoundCardDown, "Card_down"},
        {8, "Card up", "Cards", "Sounds_CardUp", CfgSoundCardUp, "Card_up"},
        {9, "Deal a card from the stock", "Cards", "Sounds_Stock", CfgSoundStock, "Stock"},
        {10, "Turn a card face up", "Cards", "Sounds_FaceUp", CfgSoundFaceUp, "Face_up"},
        {11, "Pairing cards", "Cards", "Sounds_Pairing", CfgSoundPairing, "Pairing"},
        {12, "Play a card to a foundation", "Cards", "Sounds_Foundation", CfgSoundFoundation,
         "Foundation"},
        {13, "Play a card to the tableau", "Cards", "Sounds_Tableau", CfgSoundTableau, "Tableau"},
        {14, "Redeal with animation", "Cards", "Sounds_Redeal", CfgSoundRedeal, "Redeal"},
        {15, "About", "Dialog box", "Sounds_About", CfgSoundAbout, "About"},
        {16, "Hi-Scores", "Dialog box", "Sounds_HiScores", CfgSoundHiScores, "Hi-Scor"},
        {17, "Enter Hi-Scores", "System", "Sounds_NewHiScores", CfgSoundNewHiScores, "Scores"},
        {18, "Game won (applause)", "System", "Sounds_GameWon", CfgSoundGameWon, "Won"},
        {19, "Redeal without animation", "Cards", "Sounds_Redeal_Without_Animation",
         CfgSoundRedealWithoutAnimation, "red_no_a"},
    }};
    return events;
}

const SoundEvent* FindSoundEvent(int id) {
    if (id < 1 || id > SoundEventCount) return nullptr;
    return &SoundEvents()[static_cast<std::size_t>(id - 1)];
}

} // namespace kel
