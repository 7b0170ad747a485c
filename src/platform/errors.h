#pragma once
// Run-time errors. The kit throws one exception type for everything the
// program's handlers may "end silently" on; Trap() is the handler-level error
// trap and AtEventBoundary() the last net that keeps any error from ending
// the program.
#include <stdexcept>
#include <utility>

namespace platform {

namespace err {
constexpr int InvalidProcedureCall = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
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

// Counts errors that a trap swallowed; tests read it to tell an intended
// silent end from a hidden fault.
int trappedErrorCount();
void noteTrappedError();

// Runs f; a run-time error ends it silently. Returns false when it did.
template <class F>
bool Trap(F&& f)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception&) {
        noteTrappedError();
        return false;
    }
}

// Every call from Qt into program code goes through here: nothing thrown
// leaves the event handler, and nothing runs once the program is ending.
bool programEnding();
void setProgramEnding(bool ending);

template <class F>
void AtEventBoundary(F&& f) noexcept
{
    if (programEnding())
        return;
    try {
        std::forward<F>(f)();
    } catch (const EndProgramSignal&) {
    } catch (...) {
        noteTrappedError();
    }
}

} // namespace platform
