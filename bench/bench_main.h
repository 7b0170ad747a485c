#pragma once
// The one main of the window benchmarks: offscreen unless told otherwise,
// the given services installed, every window thrown away at the end.
#include "platform/forms.h"
#include "platform/services.h"

#include <QApplication>
#include <benchmark/benchmark.h>

inline int runWindowBenchmarks(int argc, char** argv, platform::Services& services)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setServices(&services);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    platform::unloadAllForms();
    return 0;
}
