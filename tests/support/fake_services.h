#pragma once
// Services for tests: a 1920 x 1080 screen, three font families (any of
// them can be made a symbol font), a recording message box, a
// clipboard in memory, a clock that only moves when told, scripted random
// numbers, a recorded end of the program, and the stamps and spiral lines
// handed to whatever the test sets.
#include "platform/services.h"

#include <QDir>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

class FakeServices : public platform::Services {
public:
    void messageBox(const QString& text, const QString& title) override { messages.emplace_back(title, text); }
    // Scripted answers first; then always the default (Yes).
    bool askYesNo(const QString& text, const QString& title) override
    {
        questions.emplace_back(title, text);
        if (duringQuestion)
            duringQuestion();
        if (answers.empty())
            return defaultAnswer;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    QString startFolder() override { return start; }
    QSize screenPixels() override { return screens.empty() ? screen : screens.front().screen.size(); }
    // One screen, all of it work area unless a test gives panels their part
    // of it; or the screens a test lays side by side.
    std::vector<platform::ScreenArea> screenAreas() override
    {
        if (!screens.empty())
            return screens;
        const QRect whole(QPoint(0, 0), screen);
        return {{whole, work.isNull() ? whole : work}};
    }
    QRect workArea() { return screenAreas().front().work; }
    QStringList screenFonts() override { return fonts; }
    bool writesLatin(const QString& family) override { return !symbolFonts.contains(family); }
    void clipboardClear() override
    {
        clipboard = QImage();
        ++clipboardClears;
    }
    QImage clipboardImage() override { return clipboard; }
    void clipboardSetImage(const QImage& image) override { clipboard = image; }
    double secondsSinceMidnight() override { return clock; }
    double monotonicSeconds() override { return clock; }
    // Scripted values first; then always the default.
    float rnd() override
    {
        if (randoms.empty())
            return defaultRandom;
        const float r = randoms.front();
        randoms.pop_front();
        return r;
    }
    // What "pending events" run during a wait, before the clock jumps to
    // the due time; a test puts a click or a key there.
    void waitUntil(double due) override
    {
        ++waits;
        if (duringWait)
            duringWait();
        if (due > clock)
            clock = due;
    }
    void popupMenu(platform::MenuItem& menu) override;
    bool pointerHeld() override { return pointerDown; }
    void whenPointerReleased(QObject* context, std::function<void()> released) override
    {
        onRelease.emplace_back(context, std::move(released));
    }
    // The test lets go of the pointer: what waited for that runs.
    void releasePointer()
    {
        pointerDown = false;
        auto waiting = std::move(onRelease);
        onRelease.clear();
        for (auto& [context, released] : waiting)
            if (context)
                released();
    }
    void endProgram() override { ended = true; }
    void stamping(Stamp kind) override
    {
        if (onStamp)
            onStamp(kind);
    }
    void spiralLine(const platform::PictureBox& target, float x1, float y1, float x2, float y2,
                    platform::Colour colour) override
    {
        if (onSpiralLine)
            onSpiralLine(target, x1, y1, x2, y2, colour);
    }

    QString start = QDir::currentPath();
    QSize screen{1920, 1080};
    QRect work; // the work area; null: the whole screen
    std::vector<platform::ScreenArea> screens; // empty: the one screen above
    QStringList fonts{QStringLiteral("First Font"), QStringLiteral("Second Font"), QStringLiteral("Third Font")};
    // Families in fonts that draw symbols instead of letters.
    QStringList symbolFonts;
    std::vector<std::pair<QString, QString>> messages; // title, text
    std::vector<std::pair<QString, QString>> questions; // title, text
    std::deque<bool> answers;
    bool defaultAnswer = true;
    QImage clipboard;
    int clipboardClears = 0;
    double clock = 0;
    std::deque<float> randoms;
    float defaultRandom = 0.5f;
    std::vector<QString> popups;
    bool ended = false;
    std::function<void()> duringWait;
    // A pointer button held, and what waits for its release.
    bool pointerDown = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> onRelease;
    // Runs while a question is open (a modal box of the test's own).
    std::function<void()> duringQuestion;
    int waits = 0;
    std::function<void(Stamp)> onStamp;
    std::function<void(const platform::PictureBox&, float, float, float, float, platform::Colour)> onSpiralLine;
};

// The fake services with a 640 x 480 screen, installed for as long as it
// lives.
struct SmallScreen {
    SmallScreen()
    {
        fake.screen = QSize(640, 480);
        platform::setServices(&fake);
    }
    ~SmallScreen() { platform::setServices(nullptr); }
    SmallScreen(const SmallScreen&) = delete;
    SmallScreen& operator=(const SmallScreen&) = delete;
    FakeServices fake;
};
