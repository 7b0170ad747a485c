#pragma once
// Every test fails when an error was trapped (by a handler's trap or at the
// event boundary) that the test did not say it expects: a silent end must be
// intended, not a hidden fault.

// The running test expects this many more trapped errors.
void expectTrappedErrors(int count);
