#pragma once
// Run-time errors. The kit throws one exception type for everything the
// program's handlers may "end silently" on; Trap() is the handler-level error
// trap and AtEventBoundary() the last net that keeps any error from ending
// the program.
#include <QString>
#include <exception>
#include <stdexcept>
#include <utility>

namespace platform {

namespace err {
constexpr int InvalidProcedureCall = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int DivisionByZero = 11;
constexpr int FileNotFound = 53;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int DeviceUnavailable = 68;
constexpr int InvalidPropertyValue = 380;
constexpr int InvalidPicture = 481;
} // namespace err

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int number);
    int number() const { return number_; }

private:
    int number_;
};

[[noreturn]] void raise(int number);

// Thrown by EndProgram() to unwind the handler that ended the program; it is
// deliberately not a std::exception so that no handler trap swallows it.
struct EndProgramSignal {};

// Counts of what was swallowed, kept apart so that tests can tell an
// intended silent end from a hidden fault: classic run-time errors that a
// trap or the event boundary ended an event on, and faults of the program
// (anything else) that reached the boundary.
int trappedErrorCount();
void noteTrappedError();
int faultCount();

// Runs f; a run-time error ends it silently. Returns false when it did.
// Anything else is a fault of the program and travels on to the event
// boundary, which reports it.
template <class F>
bool Trap(F&& f)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const RuntimeError&) {
        noteTrappedError();
        return false;
    }
}

// Where an event entered program code: the control (or window) and the
// event, for the report of a fault. Held by pointer: it is only read when
// something went wrong.
struct EventSite {
    const QString* control = nullptr;
    const char* event = "";
};

// A fault that reached the event boundary: logged, counted as a fault,
// survived.
void reportFault(const EventSite& site, const char* what) noexcept;

// How many handlers are running, nested, right now. Windows retired while a
// handler runs are deleted only once the outermost one has returned.
int handlerDepth();
class HandlerScope {
public:
    HandlerScope() noexcept;
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// Every call from Qt into program code goes through here: nothing thrown
// leaves the event handler, and nothing runs once the program is ending.
bool programEnding();
void setProgramEnding(bool ending);

template <class F>
void AtEventBoundary(const EventSite& site, F&& f) noexcept
{
    if (programEnding())
        return;
    HandlerScope scope;
    try {
        std::forward<F>(f)();
    } catch (const EndProgramSignal&) {
    } catch (const RuntimeError&) {
        // A classic run-time error with no trap of its own: the event ends.
        noteTrappedError();
    } catch (const std::exception& e) {
        reportFault(site, e.what());
    } catch (...) {
        reportFault(site, "unknown exception");
    }
}

} // namespace platform
