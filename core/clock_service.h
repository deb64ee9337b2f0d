// The wall clock of the program: the date and time of day that the game clock counts
// from and that the records of a finished game carry. The real one reads the system
// clock; tests install a fake that stands still until told to move, so midnight, a
// long game or a pause can be played out without waiting.
#pragma once

#include <QDateTime>

#include <utility>

namespace kel {

class ClockService {
public:
    virtual ~ClockService() = default;
    // The current local date and time.
    virtual QDateTime Now() = 0;
};

ClockService& Clock();
// Installs the service (not owned); nullptr puts the system clock back.
void SetClockService(ClockService* service);

// The current moment as a date-time value in days (the state banks hold times this way):
// whole days since 30 December 1899 plus the fraction of the day, counted on the
// universal time line, so that a change of the clocks for summer time or a midnight in
// between never makes a running game clock jump.
double ClockNowDays();
// A date-time value in days as the local date and time it stands for.
QDateTime DaysToDateTime(double days);
// The local date and time as a date-time value in days.
double DateTimeToDays(const QDateTime& moment);

// A clock that shows a set moment and moves only when told.
class FakeClockService final : public ClockService {
public:
    explicit FakeClockService(QDateTime start) : Moment(std::move(start)) {}
    QDateTime Now() override {
        ++Reads;
        return Moment;
    }
    // Moves the clock on (or back, with a negative count).
    void Advance(long long seconds) { Moment = Moment.addSecs(seconds); }

    QDateTime Moment;
    int Reads = 0;
};

} // namespace kel
