#pragma once
// Every test fails when an error was swallowed that the test did not say it
// expects: a silent end must be intended, not a hidden fault. Classic
// run-time errors (ended by a handler's trap or at the event boundary) and
// faults of the program (anything else caught at the boundary) are counted
// apart, so a fault never passes for an expected run-time error.

// The running test expects this many more trapped run-time errors.
void expectTrappedErrors(int count);
// The running test expects this many more faults at the event boundary.
void expectFaults(int count);
