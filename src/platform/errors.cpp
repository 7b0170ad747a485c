/*
 * Keeps the process-wide counters and flags behind the error helpers: the trapped-error and fault
 * counts, the handler nesting depth, and the ending flag that AtEventBoundary checks first.
 * RuntimeError takes its message from the error number.
 */
#include "platform/errors.h"

#include "platform/forms.h"

#include <QtGlobal>
#include <string>

namespace platform {

namespace {
int g_trapped = 0;
int g_faults = 0;
bool g_ending = false;
int g_depth = 0;

const char* describe(int number)
{
    switch (number) {
    case err::InvalidProcedureCall: return "Invalid procedure call or argument";
    case err::Overflow: return "Overflow";
    case err::SubscriptOutOfRange: return "Subscript out of range";
    case err::DivisionByZero: return "Division by zero";
    case err::FileNotFound: return "File not found";
    case err::PathFileAccess: return "Path/File access error";
    case err::PathNotFound: return "Path not found";
    case err::DeviceUnavailable: return "Device unavailable";
    case err::InvalidPropertyValue: return "Invalid property value";
    case err::InvalidPicture: return "Invalid picture";
    // Numbers not listed, such as err::TypeMismatch, get this generic text.
    default: return "Run-time error";
    }
}
} // namespace

RuntimeError::RuntimeError(int number)
    : std::runtime_error(std::string(describe(number))), number_(number)
{
}

void raise(int number) { throw RuntimeError(number); }

int trappedErrorCount() { return g_trapped; }
void noteTrappedError() { ++g_trapped; }
int faultCount() { return g_faults; }

void reportFault(const EventSite& site, const char* what) noexcept
{
    ++g_faults;
    // A site without a control is logged as "?".
    const QString control = site.control ? *site.control : QStringLiteral("?");
    qCritical("Unexpected error in %s_%s: %s", qPrintable(control), site.event, what);
}

int handlerDepth() { return g_depth; }

HandlerScope::HandlerScope() noexcept { ++g_depth; }

HandlerScope::~HandlerScope()
{
    // Only the outermost scope schedules the sweep: nested handlers go 1, 2, back to 1 with no
    // sweep, then to 0, which sweeps.
    if (--g_depth == 0)
        sweepRetiredFormsLater();
}

bool programEnding() { return g_ending; }
void setProgramEnding(bool ending) { g_ending = ending; }

} // namespace platform
