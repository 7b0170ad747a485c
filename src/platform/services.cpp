#include "platform/services.h"

#include "platform/errors.h"
#include "platform/menu.h"
#include "platform/native_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <random>


namespace platform {

namespace {

class QtServices final : public Services {
public:
    QtServices()
        : rng_(static_cast<std::mt19937::result_type>(
              std::chrono::system_clock::now().time_since_epoch().count()))
    {
        clock_.start();
    }

    QString startFolder() override { return startFolder_; }

    void messageBox(const QString& text, const QString& title) override
    {
        // Without a display nobody could press OK.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            return;
        makeMessageBox(text, title, QApplication::activeWindow())->exec();
    }

    bool askYesNo(const QString& text, const QString& title) override
    {
        // Without a display nobody could say Yes: the answer is No.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            return false;
        // The message box's, so its title shows whole too.
        const auto box = makeMessageBox(text, title, QApplication::activeWindow());
        box->setIcon(QMessageBox::Question);
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::No);
        return box->exec() == QMessageBox::Yes;
    }

    QSize screenPixels() override
    {
        if (QScreen* s = QGuiApplication::primaryScreen())
            return s->size();
        return {1024, 768};
    }

    std::vector<ScreenArea> screenAreas() override
    {
        std::vector<ScreenArea> areas;
        QScreen* primary = QGuiApplication::primaryScreen();
        if (primary)
            areas.push_back({primary->geometry(), primary->availableGeometry()});
        for (QScreen* s : QGuiApplication::screens())
            if (s != primary)
                areas.push_back({s->geometry(), s->availableGeometry()});
        return areas;
    }

    QStringList screenFonts() override { return plainFamilies(QFontDatabase::families()); }

    bool writesLatin(const QString& family) override
    {
        // A pictogram font may still claim Latin: the symbol mark outweighs it.
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
        return systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol) &&
               !QFontDatabase::isPrivateFamily(family);
    }

    void clipboardClear() override { QGuiApplication::clipboard()->clear(); }
    QImage clipboardImage() override { return QGuiApplication::clipboard()->image(); }
    void clipboardSetImage(const QImage& image) override { QGuiApplication::clipboard()->setImage(image); }

    double secondsSinceMidnight() override { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }
    double monotonicSeconds() override { return clock_.nsecsElapsed() / 1e9; }

    float rnd() override
    {
        // One generator, seeded once: reseeding per draw would repeat values.
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
    }

    void waitUntil(double due) override
    {
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        } while (!programEnding() && monotonicSeconds() < due);
    }

    void popupMenu(MenuItem& menu) override
    {
        if (QMenu* m = menu.qmenu())
            m->popup(QCursor::pos());
    }

    bool pointerHeld() override { return NativeWindow::pointerHeld(); }

    void whenPointerReleased(QObject* context, std::function<void()> released) override
    {
        // The X server tells no release of a button pressed on another
        // client's window (the frame): it is looked at every so often.
        constexpr int pollMs = 50;
        auto* poll = new QTimer(context);
        poll->setInterval(pollMs);
        QObject::connect(poll, &QTimer::timeout, context, [this, poll, released = std::move(released)] {
            if (pointerHeld())
                return;
            poll->deleteLater();
            poll->stop();
            released();
        });
        poll->start();
    }

    void endProgram() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        QCoreApplication::exit(0);
    }

private:
    std::mt19937 rng_;
    QElapsedTimer clock_;
    // Read when the services are first used, at the program's start.
    const QString startFolder_ = QDir::currentPath();
};

Services* g_current = nullptr;

} // namespace

QStringList plainFamilies(const QStringList& qtFamilies)
{
    static const QRegularExpression foundry(QStringLiteral(R"(\s*\[[^\[\]]*\]$)"));
    QStringList plain;
    for (QString family : qtFamilies) {
        family.remove(foundry);
        if (!family.isEmpty() && !plain.contains(family, Qt::CaseInsensitive))
            plain << family;
    }
    return plain;
}

int captionBarWidth(const QString& title)
{
    // The window system draws the title, in a face Qt cannot ask for; Qt's
    // own title-bar face, in bold as most window systems draw titles, stands
    // in for it. Beside the title go the window system's icon and buttons:
    // room for four of the title's height each, and the edges.
    QFont titleFace = QApplication::font("QMdiSubWindowTitleBar");
    titleFace.setBold(true);
    const QFontMetrics face(titleFace);
    return face.horizontalAdvance(title) + 4 * (face.height() + 8) + 24;
}

std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, const QString& title, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    const int wide = captionBarWidth(title);
    // The box sizes itself from its layout's minimum: a strut widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(wide, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    return box;
}

ScreenArea screenHolding(const QRect& frame)
{
    // A screen of no size (one being unplugged, say) holds no window.
    std::vector<ScreenArea> areas = services().screenAreas();
    areas.erase(std::remove_if(areas.begin(), areas.end(), [](const ScreenArea& a) { return a.screen.isEmpty(); }),
                areas.end());
    if (areas.empty())
        return {};
    if (frame.isEmpty())
        return areas.front();
    // The screen with the largest part of the frame; on none, the nearest
    // (by the gap between the frame's centre and the screen).
    const ScreenArea* best = nullptr;
    long long most = 0;
    for (const ScreenArea& a : areas) {
        const QRect common = a.screen.intersected(frame);
        const long long part = common.isEmpty() ? 0 : (long long)common.width() * common.height();
        if (part > most) {
            most = part;
            best = &a;
        }
    }
    if (!best) {
        const QPoint c = frame.center();
        long long nearest = -1;
        for (const ScreenArea& a : areas) {
            const long long dx = std::max({a.screen.left() - c.x(), 0, c.x() - a.screen.right()});
            const long long dy = std::max({a.screen.top() - c.y(), 0, c.y() - a.screen.bottom()});
            if (nearest < 0 || dx * dx + dy * dy < nearest) {
                nearest = dx * dx + dy * dy;
                best = &a;
            }
        }
    }
    return *best;
}

Services& qtServices()
{
    static QtServices real;
    return real;
}

Services& services() { return g_current ? *g_current : qtServices(); }

void setServices(Services* s) { g_current = s; }

void EndProgram()
{
    setProgramEnding(true);
    services().endProgram();
    throw EndProgramSignal{};
}

void DoEvents() { services().waitUntil(services().monotonicSeconds()); }

} // namespace platform
