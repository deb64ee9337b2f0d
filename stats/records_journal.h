// The note a finished game's records leave in the data folder while they are written:
// the game log and STAT.DAT are two files, and a program killed between the log's new
// line and the statistics' new record would leave the log one game ahead for good. The
// note says what both files held before and what the statistics record will be, so that
// the next start finishes the game's records from the log, exactly once.
#pragma once

#include "core/record_service.h"

#include <string>

namespace kel {

inline constexpr const char* RecordsJournalFileName = "Stat_pend.dat";

// Written before the first record of a counted game (the log line); false when it could
// not be written, which costs only the repair after a kill. Nothing for a game that is
// not counted.
bool WriteRecordsJournal(const FinishedGame& game);
// Removed once the statistics hold the game, or once everything written was taken back.
void RemoveRecordsJournal();
// At start-up: when a note is left, the game it names is finished in the records. A log
// that holds the game's line gets the statistics record it was to get (unless STAT.DAT
// already has it) and the progression file that misses the game is removed, so that it
// is rebuilt from the log; a log line cut short is taken back. The note goes.
void ReconcileUnfinishedRecords();

} // namespace kel
