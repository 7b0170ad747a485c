// The services over Qt: the screen's fonts and the message box.
#include "platform/services.h"
#include "support/fake_services.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <gtest/gtest.h>

// Qt names a family that several foundries make once per foundry; the
// font lists show each family once, by its plain name.
TEST(ScreenFonts, EachFamilyComesOnceByItsPlainName)
{
    const QStringList qt{QStringLiteral("C059 [UKWN]"), QStringLiteral("C059 [urw]"),  QStringLiteral("D050000L [URW]"),
                         QStringLiteral("D050000L [urw]"), QStringLiteral("DejaVu Sans"), QStringLiteral("dejavu sans"),
                         QStringLiteral("Nimbus Sans [urw]"), QStringLiteral("Odd [Name] Font"), QString()};
    EXPECT_EQ(platform::plainFamilies(qt),
              (QStringList{QStringLiteral("C059"), QStringLiteral("D050000L"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Nimbus Sans"), QStringLiteral("Odd [Name] Font")}));
    // The real list, whatever fonts the machine has.
    const QStringList real = platform::qtServices().screenFonts();
    for (const QString& family : real) {
        EXPECT_FALSE(family.endsWith(QLatin1Char(']'))) << family.toStdString();
        EXPECT_EQ(real.filter(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(family)),
                                                 QRegularExpression::CaseInsensitiveOption)).size(),
                  1)
            << family.toStdString();
    }
}

// The window system draws a message box's title beside its own buttons:
// the box is wide enough for the title whole, however short its text.
TEST(MessageBoxes, AreWideEnoughForTheirTitle)
{
    for (const QString& title : {QStringLiteral("Keyboard Shortcuts"), QStringLiteral("Optimize Display..."),
                                 QStringLiteral("                                            WHO'S IDEA WAS THIS?!!")}) {
        auto box = platform::makeMessageBox(QStringLiteral("Copy : SpaceBar\r\nEnd: Escape Key"), title, nullptr);
        box->show();
        QCoreApplication::processEvents();
        QFont titleFace = QApplication::font("QMdiSubWindowTitleBar");
        titleFace.setBold(true);
        const QFontMetrics face(titleFace);
        // The title in bold, and the window system's icon and three buttons,
        // each half as wide again as the title is high.
        EXPECT_GE(box->frameGeometry().width(), face.horizontalAdvance(title) + 4 * face.height() * 3 / 2)
            << title.toStdString();
        box->hide();
    }
}

// A window belongs to the screen that holds the largest part of its frame,
// or to the nearest screen when it lies on none; never to a screen of no
// size (one going away), though it be the nearest.
TEST(Screens, AFrameBelongsToTheScreenHoldingMostOfIt)
{
    FakeServices fake;
    const QRect left(0, 0, 800, 600), right(800, 100, 1024, 768), gone(2100, 1000, 0, 0);
    fake.screens = {{left, left.adjusted(0, 0, 0, -30)}, {right, right.adjusted(0, 20, 0, 0)}, {gone, gone}};
    platform::setServices(&fake);
    const auto restore = qScopeGuard([] { platform::setServices(nullptr); });
    struct Case {
        const char* what;
        QRect frame;
        QRect screen;
    };
    const Case cases[] = {
        {"wholly on the first", {100, 100, 300, 200}, left},
        {"across, mostly on the second", {700, 200, 400, 300}, right},
        {"across, mostly on the first", {500, 200, 400, 300}, left},
        {"on none, nearest the second", {1900, 950, 200, 100}, right},
        {"on none, above the first", {100, -400, 300, 200}, left},
        {"empty: the primary screen's", {}, left},
    };
    for (const Case& c : cases) {
        const platform::ScreenArea s = platform::screenHolding(c.frame);
        EXPECT_EQ(s.screen, c.screen) << c.what;
        EXPECT_EQ(s.work, c.screen == left ? left.adjusted(0, 0, 0, -30) : right.adjusted(0, 20, 0, 0)) << c.what;
    }
}
