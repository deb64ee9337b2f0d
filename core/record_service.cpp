#include "core/record_service.h"

#include "core/globals.h"
#include "core/main_game.h"

namespace kel {

namespace {
RecordService silentRecords;
RecordService* currentRecords = &silentRecords;
} // namespace

RecordService& Records() {
    return *currentRecords;
}

void SetRecordService(RecordService* service) {
    currentRecords = service != nullptr ? service : &silentRecords;
}

bool GameCountsForRecords() {
    return MainGame.StatisticsDisabled != 1 && MainGame.PlayerHasMoved != 0;
}

bool GameCountsForSingleGameValues(int gameNumber) {
    return gameNumber >= 0 && gameNumber < 8000 && MainGame.NewRandomDeal != 0 &&
           GameCountsForRecords();
}

} // namespace kel
